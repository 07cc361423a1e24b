#include "platform/ads/main_menu_ads.h"

#include <string>
#include <string_view>

#include "host/log.h"
#include "host/time.h"
#include "host/translation.h"
#include "platform/account/web_comms.h"
#include "platform/net/get_zip_code.h"

namespace Corvane::Quorbit {

namespace {
const char* const kNoManager = "MainMenuAds: no ad manager in the scene";
// Past this the menu asks again even if the first answers have not all come.
constexpr float kLongestWait = 10.0f;
const char* const kNoZip = "-1";

std::string_view DeviceZip() {
    const auto& lookup = Corvane::Net::GetZipCode::instance;
    return lookup ? std::string_view(lookup->zipCodeFromLocationServices) : kNoZip;
}

}  // namespace

DynamicAdManager* MainMenuAds::Manager() const {
    return manager ? manager.get() : DynamicAdManager::instance.get();
}

void MainMenuAds::Start() {
    started = true;
    askedZip = DeviceZip();
    askedLanguage = host::Translation::Language();
    DynamicAdManager* ads = Manager();
    if (!ads) {
        host::Log::Warning(kNoManager);
        return;
    }
    ads->SearchForAds();
    ads->ShowMainMenuAds(delay);
    StartRoutine(updateAfterFirstAnswers(ads));
    if (fullScreenAdQueued) StartRoutine(showFullScreenAdOnceFound());
}

void MainMenuAds::Update() {
    using Corvane::Net::WebComms;
    if (const int language = host::Translation::Language(); language != askedLanguage) {
        askedLanguage = language;
        if (DynamicAdManager* ads = Manager(); ads && !WebComms::loggingIn) ads->UpdateAdData(true);
    }
    const std::string_view zip = DeviceZip();
    if (zip == askedZip) return;
    askedZip = zip;
    // A player's region comes with the profile, which asks again by itself.
    if (askedZip == kNoZip || WebComms::LoggedIn() || WebComms::loggingIn) return;
    if (DynamicAdManager* ads = Manager()) ads->UpdateAdData(true);
}

void MainMenuAds::QueueFullScreenAd() {
    if (!started) {
        fullScreenAdQueued = true;
        return;
    }
    StartRoutine(showFullScreenAdOnceFound());
}

// The manager knows only the views its search found; the full-screen ad is not one it is given.
// It comes up whole: once the records asked for have answered and its picture is in, so it never
// swaps from the default to the region's picture before the player's eyes.
host::Routine MainMenuAds::showFullScreenAdOnceFound() {
    fullScreenAdQueued = false;
    host::Ref<DynamicAdManager> ads = Manager();
    while (ads && ads->FindingAds()) co_yield host::NextFrame{};
    // The update that waited for the same search sends its requests in the next frame.
    co_yield host::NextFrame{};
    const float giveUp = host::Time::realtimeSinceStartup() + kLongestWait;
    const auto loading = [&] {
        const DynamicAd* view = ads ? ads->FirstWithId(fullScreenAdId) : nullptr;
        return !askedForEveryAd || !Corvane::Net::WebComms::adHashStringMap.empty() ||
               (view && view->PicturesPending() > 0);
    };
    while (ads && loading() && host::Time::realtimeSinceStartup() < giveUp) co_yield host::NextFrame{};
    if (ads) ads->ShowFullScreenAd(fullScreenAdId);
}

// The manager asks for its tiles on its first frame; an update sent before those answers would
// ask for the same ids twice.
host::Routine MainMenuAds::updateAfterFirstAnswers(host::Ref<DynamicAdManager> ads) {
    co_yield host::NextFrame{};
    const float giveUp = host::Time::realtimeSinceStartup() + kLongestWait;
    while (!Corvane::Net::WebComms::adHashStringMap.empty() && host::Time::realtimeSinceStartup() < giveUp)
        co_yield host::NextFrame{};
    if (ads) ads->UpdateAdData(false);
    askedForEveryAd = true;
}

}  // namespace Corvane::Quorbit
