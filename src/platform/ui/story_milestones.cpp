#include "platform/ui/story_milestones.h"

#include "host/scene_object.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/ui/quorbit_ui_manager.h"

namespace Corvane::Quorbit {

using Corvane::Net::WebComms;

void StoryMilestones::Awake() { gameObject()->DontDestroyOnLoad(); }

namespace {

// A signed-in player's badge reaches the platform at once, which answers with it to show; it
// awards each badge once, so the next sign-in's event shows nothing twice.
void Report() {
    if (!WebComms::LoggedIn()) return;
    EventManagerBase::SendBadgeEvent();
    EventManagerBase::ReadyToShowBadges();
}

}  // namespace

void StoryMilestones::GiveBronzeBadge() {
    EventManagerBase::GiveBronzeBadge();
    Report();
    if (QuorbitUIManager::instance && !WebComms::LoggedIn())
        QuorbitUIManager::instance->ShowOfflineBronzeBadge();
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
