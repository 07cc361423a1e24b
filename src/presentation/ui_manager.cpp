/*
 * Gates panel taps on one flag: AcceptTap reads canInteract, and each tap it lets through starts a
 * Pause routine that clears the flag and restores it after the delay.
 */
#include "presentation/ui_manager.h"

#include "host/engine.h"

void UIManager::PauseInteraction() { StartRoutine(Pause()); }

host::Routine UIManager::Pause() {
    canInteract = false;
    pausing_ = true;
    co_yield host::WaitForSeconds{uiInteractionDelay};
    canInteract = true;
    pausing_ = false;
}

void UIManager::OnDisable() {
    // canInteract can also be false from its authored value, so it is freed here only when a pause
    // had taken it.
    if (!pausing_) return;
    canInteract = true;
    pausing_ = false;
}

bool UIManager::AcceptTap(host::Ref<UIManager>& known, bool overrideBlock) {
    if (!known) known = host::FindObjectOfType<UIManager>();
    if (!known) return true;
    if (!overrideBlock && !known->canInteract) return false;
    known->PauseInteraction();
    return true;
}
