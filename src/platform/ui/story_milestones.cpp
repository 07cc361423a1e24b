/*
 * Turns story milestones into badge events and overlay popups. A badge call hands the badge to
 * EventManagerBase and reports it for a signed-in player; a guest's bronze badge waits in
 * `bronzeWaiting_` instead. `busy_` counts the story's own popups, and the overlay's are held
 * while it is above zero. Hold(false) both releases them and shows the waiting badge.
 */
#include "platform/ui/story_milestones.h"

#include <algorithm>

#include "host/scene.h"
#include "host/scene_manager.h"
#include "host/scene_object.h"
#include "host/translation.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/ui/quorbit_ui_manager.h"

namespace Corvane::Quorbit {

using Corvane::Net::WebComms;

void StoryMilestones::Awake() {
    gameObject()->DontDestroyOnLoad();
    host::Ref<StoryMilestones> self = this;
    scenesToken_ = host::SceneManager::sceneLoaded().Add([self](host::Scene&) {
        if (!self) return;
        // A popup that vanishes with its scene may never call StoryFree, and the count it left
        // would hold the overlay's popups for good.
        self->busy_ = 0;
        self->Hold(false);
    });
}

void StoryMilestones::OnDestroy() { host::SceneManager::sceneLoaded().Remove(scenesToken_); }

void StoryMilestones::StoryBusy() {
    ++busy_;
    Hold(true);
}

void StoryMilestones::StoryFree() {
    // A StoryFree can come after a scene load has zeroed the count; 0 - 1 is kept at 0, so the
    // next StoryBusy still counts to 1.
    busy_ = std::max(0, busy_ - 1);
    if (busy_ == 0) Hold(false);
}

void StoryMilestones::Hold(bool hold) {
    QuorbitUIManager* overlay = QuorbitUIManager::instance.get();
    // Leaving before `bronzeWaiting_` is cleared keeps the badge for a later release.
    if (!overlay) return;
    overlay->HoldPopups(hold);
    if (hold || !bronzeWaiting_) return;
    bronzeWaiting_ = false;
    if (!WebComms::LoggedIn()) overlay->ShowOfflineBronzeBadge();
}

namespace {

// A signed-in player's badge reaches the platform at once, which answers with it to show; it
// awards each badge once, so the next sign-in's event shows nothing twice.
void Report() {
    if (!WebComms::LoggedIn()) return;
    EventManagerBase::SendBadgeEvent();
    EventManagerBase::ReadyToShowBadges();
}

}  // namespace

void StoryMilestones::FollowGameLanguage() {
    // The language is the game's already; the overlay's labels follow it.
    if (TarnLocalizationManager::instance) TarnLocalizationManager::instance->SetAllTextObjects();
}

void StoryMilestones::GiveBronzeBadge() {
    EventManagerBase::GiveBronzeBadge();
    Report();
    if (WebComms::LoggedIn()) return;
    bronzeWaiting_ = true;
    // With the story idle no StoryFree is due to release the badge, so it is shown now.
    if (busy_ == 0) Hold(false);
}

void StoryMilestones::GiveSilverBadge() {
    EventManagerBase::GiveSilverBadge();
    Report();
}

void StoryMilestones::GiveGoldBadge() {
    EventManagerBase::GiveGoldBadge();
    Report();
}

void StoryMilestones::RequestCertificate() {
    QuorbitUIManager* overlay = QuorbitUIManager::instance.get();
    if (!overlay) return;
    if (WebComms::LoggedIn()) {
        overlay->ShowEmailCertificateChickenbox();
    } else {
        overlay->ShowLockedWarningPrompt();
    }
}

}  // namespace Corvane::Quorbit
