#include "platform/ads/main_menu_ads.h"

#include "host/log.h"
#include "host/time.h"
#include "platform/account/web_comms.h"

namespace Corvane::Quorbit {

namespace {
const char* const kNoManager = "MainMenuAds: no ad manager in the scene";
// Past this the menu asks again even if the first answers have not all come.
constexpr float kLongestWait = 10.0f;
}  // namespace

void MainMenuAds::Start() {
    DynamicAdManager* ads = manager ? manager.get() : DynamicAdManager::instance.get();
    if (!ads) {
        host::Log::Warning(kNoManager);
        return;
    }
    ads->SearchForAds();
    ads->ShowMainMenuAds(delay);
    StartRoutine(updateAfterFirstAnswers(ads));
}

// The manager asks for its tiles on its first frame; an update sent before those answers would
// ask for the same ids twice.
host::Routine MainMenuAds::updateAfterFirstAnswers(host::Ref<DynamicAdManager> ads) {
    co_yield host::NextFrame{};
    const float giveUp = host::Time::realtimeSinceStartup() + kLongestWait;
    while (!Corvane::Net::WebComms::adHashStringMap.empty() && host::Time::realtimeSinceStartup() < giveUp)
        co_yield host::NextFrame{};
    if (ads) ads->UpdateAdData(false);
}

}  // namespace Corvane::Quorbit
