#include "platform/ui/story_milestones.h"

#include "host/scene_object.h"
#include "host/translation.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/ui/quorbit_ui_manager.h"

namespace Corvane::Quorbit {

using Corvane::Net::WebComms;

void StoryMilestones::Awake() { gameObject()->DontDestroyOnLoad(); }

void StoryMilestones::FollowGameLanguage() {
    if (TarnLocalizationManager::instance)
        TarnLocalizationManager::instance->SetGameLanguage(host::Translation::Language());
}

void StoryMilestones::GiveBronzeBadge() {
    EventManagerBase::GiveBronzeBadge();
    if (QuorbitUIManager::instance && !WebComms::LoggedIn())
        QuorbitUIManager::instance->ShowOfflineBronzeBadge();
}

void StoryMilestones::GiveSilverBadge() { EventManagerBase::GiveSilverBadge(); }

void StoryMilestones::GiveGoldBadge() { EventManagerBase::GiveGoldBadge(); }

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
