/*
 * Dims the screen through tweens and keeps tap handling in step with what is visible.
 */
#include "platform/ui/overlay_fade_controller.h"

#include "platform/ui/tween_play.h"

namespace Corvane::Quorbit::UI {

void OverlayFadeController::SetDark(bool dark) {
    Play(fadeTween, dark);
    if (canvasGroup) {
        canvasGroup->blocksRaycasts = dark;
        canvasGroup->interactable = dark;
    }
    if (darkImage) darkImage->raycastTarget = dark;
}

void Vask_Darkener::Darken() { Play(tween, true); }

void Vask_Darkener::UnDarken() { Play(tween, false); }

// Follows the opacity every frame, so a group in mid-fade still catches taps until its alpha
// reaches 0.
void AlphaSetsInteractable::Update() {
    if (!canvasGroup) return;
    const bool visible = canvasGroup->alpha > 0;
    canvasGroup->blocksRaycasts = visible;
    canvasGroup->interactable = visible;
}

}  // namespace Corvane::Quorbit::UI
