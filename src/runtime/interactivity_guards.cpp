/*
 * Copies a condition, opacity or a running tween, into the interactable flag of components looked
 * up once in Start, afresh on each Update.
 */
#include "runtime/interactivity_guards.h"

void DisableWhileInvisible::Start() { canvasGroup_ = GetComponent<host::CanvasGroup>(); }

void DisableWhileInvisible::Update() {
    if (!canvasGroup_) return;
    const bool visible = canvasGroup_->alpha >= alphaCutoff;
    canvasGroup_->interactable = visible;
    canvasGroup_->blocksRaycasts = visible;
}

void DisableWhileTweening::Start() {
    button_ = GetComponent<host::Button>();
    canvasGroup_ = GetComponent<host::CanvasGroup>();
}

void DisableWhileTweening::Update() {
    // A missing tweener counts as idle, so the control stays usable.
    const bool idle = !tweener || !tweener->IsActiveAndEnabled();
    if (button_) {
        button_->interactable = idle;
    } else if (canvasGroup_) {
        canvasGroup_->interactable = idle;
    }
}
