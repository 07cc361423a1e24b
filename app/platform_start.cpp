/*
 * Connects one run of the game to its platform in two stages. The constructor decides between
 * online and offline and configures the client before the engine is needed; BringUp then creates
 * the scene objects and starts listening for scene loads. Every failure to get a platform ends in
 * the same offline state, with blank addresses, so the game can go on. The client's state is
 * shared by the whole process, which is why a new run sets it afresh and ForgetPreviousRun exists,
 * and the scene listener lives exactly as long as its PlatformStart.
 */
#include "platform_start.h"

#include <cmath>
#include <utility>

#include "host/engine.h"
#include "host/log.h"
#include "host/number_text.h"
#include "host/scene.h"
#include "host/scene_loader.h"
#include "host/scene_manager.h"
#include "host/scene_object.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/ads/main_menu_ads.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/generate_uuid.h"
#include "platform/net/get_zip_code.h"
#include "platform/net/platform_settings.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/web/platform_site.h"

namespace {

using Corvane::Net::PlatformSettings;

const char* const kOverlay = "Prefabs/QuorbitContainer";
const char* const kMilestones = "Prefabs/StoryMilestones";
const char* const kLocationObject = "Location";
const char* const kMainMenu = "MainMenu";
const char* const kEpilogue = "Epilogue";
const char* const kOffline = "Platform: offline";
const char* const kNoTemplate = "Platform: no template at ";

// The number must fill the whole text and be finite. The finite test matters to the range check in
// ParseCoordinates: every comparison with a NaN is false, so one would pass as being within 90
// degrees.
bool ParseNumber(std::string_view text, float& out) {
    auto [end, error] = host::ReadNumber(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

std::optional<Coordinates> ParseCoordinates(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    Coordinates at;
    std::string_view view(text);
    if (!ParseNumber(view.substr(0, comma), at.lat) || !ParseNumber(view.substr(comma + 1), at.lon))
        return std::nullopt;
    // The limits themselves are valid: "90,180" is accepted and "90.5,0" is not. "40.4,-3.7" gives
    // lat 40.4 and lon -3.7.
    if (std::fabs(at.lat) > 90 || std::fabs(at.lon) > 180) return std::nullopt;
    return at;
}

PlatformStart::PlatformStart(const std::string& contentDir, const PlatformOptions& options)
    : options_(options) {
    // From here on an empty `settings` means offline, whether by option, because none were loaded,
    // or because the embedded server did not start.
    std::optional<PlatformSettings> settings = options.offline ? std::nullopt : PlatformSettings::Load();
    if (settings && settings->rootUrl.starts_with(PlatformSettings::kEmbedded)) {
        const std::string root = StartEmbedded(contentDir);
        if (!root.empty()) {
            // The settings name the embedded server only by a marker; its real root address is
            // known once it runs, so this has to come before Apply.
            settings->ResolveEmbedded(root);
        } else {
            settings.reset();
        }
    }
    if (!settings) {
        // No address at all: the pipeline's calls end as unanswered, and the game plays on.
        host::Log::Info(kOffline);
        Corvane::Net::AWSWrapper::Configure("", "");
        Corvane::Quorbit::PlatformSite::Set("", "");
    } else {
        // Settings alone do not make the run online: Apply has the last word, and BringUp asks
        // `online_` before it looks up a location.
        online_ = settings->Apply();
        Corvane::Quorbit::PlatformSite::Set(settings->profileSite, settings->gamesLink);
    }
    // The client takes this run's key, also when an earlier game of the process had another.
    Corvane::Net::WebComms::UnInit();
    Corvane::Net::WebComms::Init();
}

PlatformStart::~PlatformStart() {
    // The listener captures `this`, so it must be gone before the object is. A zero token means
    // BringUp never registered one.
    if (scenesToken_) host::SceneManager::sceneLoaded().Remove(scenesToken_);
}

// Touches only process-wide state and so needs no PlatformStart. For a program that plays several
// games in turn, it belongs between the end of one and the start of the next.
void PlatformStart::ForgetPreviousRun() {
    using Corvane::Net::WebComms;
    using Corvane::Quorbit::EventManagerBase;
    WebComms::ClearLogin();
    WebComms::loggingIn = false;
    Corvane::Quorbit::CurrentLudor::ClearLudor();
    EventManagerBase::UIManagerShouldShowBadges = false;
    // Back to true, unlike the flags around it: the next run has to wait for badge data of its
    // own.
    EventManagerBase::waitingForBadgeData = true;
    Corvane::Quorbit::BadgeController::loadingBadges = false;
}

void PlatformStart::BringUp() {
    Corvane::Net::GenerateUUID::Init();
    // A template that cannot be instantiated is logged and skipped; the rest still comes up, and
    // the scene listener copes with a missing overlay.
    for (const char* resourcePath : {kOverlay, kMilestones})
        if (!host::Instantiate(resourcePath)) host::Log::Error(std::string(kNoTemplate) + resourcePath);
    // The lookup's component outlives the scenes, so every guest ad request finds its postal code.
    host::SceneObject* location = host::SceneObject::Create(kLocationObject);
    location->DontDestroyOnLoad();
    auto* zip = location->AddComponent<Corvane::Net::GetZipCode>();
    // Needs both a given location and a platform; offline, the component exists but no lookup is
    // started.
    if (options_.location && online_) zip->GetAddress(options_.location->lat, options_.location->lon);
    WatchScenes();
}

// To be called once per object: a second call would overwrite the token, and the destructor could
// then remove only the later listener.
void PlatformStart::WatchScenes() {
    scenesToken_ = host::SceneManager::sceneLoaded().Add([this](host::Scene& scene) {
        // Swapped before any of the early returns below, so the previous scene is right on every
        // load, even while there is no overlay.
        const std::string previous = std::exchange(lastScene_, scene.name());
        if (scene.name() == kMainMenu && previous == kEpilogue)
            for (auto* ads : host::FindObjectsOfType<Corvane::Quorbit::MainMenuAds>())
                ads->QueueFullScreenAd();
        // Looked up at each load, not kept, since the overlay may not be there. Returning here
        // leaves `appOpened_` alone, so the event waits for a main menu that comes in with an
        // overlay.
        auto& overlay = Corvane::Quorbit::QuorbitUIManager::instance;
        if (!overlay) return;
        // The first scene has the overlay's own start; each later one brings the button back,
        // which a closed overlay took away.
        if (appOpened_) overlay->ShowMainButton();
        // On the first main menu `appOpened_` is still false: the button is left alone, the flag
        // is set and the event sent. On the next load, of any scene, the button is shown and this
        // line returns.
        if (scene.name() != kMainMenu || appOpened_) return;
        appOpened_ = true;
        overlay->SendAppOpenedEvent();
    });
}
