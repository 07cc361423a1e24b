/*
 * Rewrites the scroll view's velocity whenever it drifts from targetVelocity. Drags and resets
 * share one pause timer, which Update must run out before it steers again.
 */
#include "runtime/auto_scroll.h"

#include "host/time.h"

namespace {
// Velocities this close count as equal.
constexpr float kSameVelocity = 9.9999994e-11f;
}  // namespace

void AutoScroll::Awake() {
    scrollRect_ = GetComponent<host::ScrollRect>();
    if (scrollRect_)
        dragToken_ = scrollRect_->onDrag.Add([this](host::DragPhase, host::Vector2) { PauseOnDrag(); });
    paused_ = false;
    ResetScroll();
}

void AutoScroll::OnDestroy() {
    if (scrollRect_) scrollRect_->onDrag.Remove(dragToken_);
}

void AutoScroll::ResetScroll() {
    if (scrollRect_) {
        host::Vector2 position = scrollRect_->normalizedPosition();
        position.y = 1;
        scrollRect_->SetNormalizedPosition(position);
    }
    paused_ = true;
    pausedTime_ = 0;
}

void AutoScroll::PauseOnDrag() {
    paused_ = true;
    pausedTime_ = 0;
}

void AutoScroll::Update() {
    if (paused_) {
        pausedTime_ += host::Time::deltaTime();
        // The frame that ends the pause still returns: with a delay of 2 and frames of 0.5
        // seconds, the fourth clears the flag and the fifth sets the velocity.
        if (pausedTime_ >= delayToRestart) paused_ = false;
        return;
    }
    if (!scrollRect_) return;
    const host::Vector2 difference = scrollRect_->velocity - targetVelocity;
    // Compares squared length, so no root is needed.
    if (difference.x * difference.x + difference.y * difference.y >= kSameVelocity)
        scrollRect_->velocity = targetVelocity;
}
