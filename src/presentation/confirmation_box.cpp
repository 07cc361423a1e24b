/*
 * Holds a step back until the player confirms it, with asking_ marking an open question.
 */
#include "presentation/confirmation_box.h"

#include "presentation/panel_parts.h"

void ConfirmationBox::Ask() {
    if (askWhileActive && !askWhileActive->activeInHierarchy()) return onConfirmed.Invoke();
    asking_ = true;
    panel::Play(showTween, true);
}

void ConfirmationBox::Confirm() {
    if (!asking_) return;
    // Clears asking_ before the callbacks run, so a second tap cannot repeat the step and a
    // callback may ask anew.
    Cancel();
    onConfirmed.Invoke();
}

void ConfirmationBox::Cancel() {
    asking_ = false;
    panel::Play(showTween, false);
}
