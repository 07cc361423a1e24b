/*
 * Plays the chime, then restarts the sparkle's tweens unless motion is reduced or no sparkle is
 * set.
 */
#include "presentation/celebration.h"

#include "runtime/audio_manager.h"
#include "runtime/tweener.h"

void Celebration::Start() {
    if (onStart) Celebrate();
}

void Celebration::Celebrate() {
    if (AudioManager::instance) AudioManager::instance->PlayCelebration();
    if (runtime::Tweener::reduceMotion || !sparkle) return;
    for (runtime::Tweener* tween : sparkle->GetComponents<runtime::Tweener>()) {
        // Rewound first, so a repeated celebration plays in full.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
