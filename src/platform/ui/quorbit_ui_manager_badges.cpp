// The overlay manager's badges: waiting for the queue, the popup, and the bronze badge shown to a
// player who is not signed in.
#include "host/log.h"
#include "platform/account/badge_controller.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/vask_badge_popup.h"

namespace Corvane::Quorbit {

void QuorbitUIManager::CheckForBadges() {
    host::Log::Info("checking for badges");
    StartRoutine(WaitForBadges());
}

host::Routine QuorbitUIManager::WaitForBadges() {
    while (BadgeController::loadingBadges || EventManagerBase::waitingForBadgeData || popupsHeld_)
        co_yield host::NextFrame{};
    if (std::shared_ptr<Badge> badge = BadgeController::GetLatestBadge()) ShowBadge(std::move(badge), false);
}

void QuorbitUIManager::ShowBadge(std::shared_ptr<Badge> newBadge, bool offline) {
    if (overlayFade) overlayFade->Darken();
    // Over an open form or menu, the form dims under the popup too.
    if (FormOpen() && windowFade) windowFade->Darken();
    if (badgePopup) badgePopup->ShowBadge(std::move(newBadge), offline);
}

// Skips the badge queue, so no badge data has to load first.
void QuorbitUIManager::ShowOfflineBronzeBadge() {
    ShowBadge(std::make_shared<Badge>(bronzeBadgeTitle, bronzeBadgeDesc, bronzeBadgeTitle_sp,
                                      bronzeBadgeDesc_sp, bronzeBadgeSprite.texture()),
              true);
    shownBronzeBadge = true;
}

void QuorbitUIManager::BadgePopupContinueButton_OnTap() {
    if (badgePopup) badgePopup->Hide();
    if (BadgeController::CheckForQueuedBadges()) {
        CheckForBadges();
        return;
    }
    if (!Corvane::Net::WebComms::LoggedIn()) {
        ShowSignInPrompt();
        return;
    }
    if (windowFade) windowFade->Undarken();
    if (!FormOpen() && overlayFade) overlayFade->Undarken();
}

}  // namespace Corvane::Quorbit
