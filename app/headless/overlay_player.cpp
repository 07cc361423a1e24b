/*
 * Deals with the platform overlay as a person would: finds its panels by path, reads whether they
 * show and taps them through the Player. The Player calls Clear while an ordinary tap waits, and
 * Clear taps through the same Player, so clearing_ breaks that circle. Server answers arrive in
 * real time while frames run as fast as they can, so those waits go by the steady clock and not by
 * a count of frames. The badge titles and ad counts gathered on the way end up in Summary.
 */
#include "headless/overlay_player.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "game_setup.h"
#include "headless/game_state.h"
#include "headless/player.h"
#include "host/engine.h"
#include "host/ui/graphic.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/ads/dynamic_ad_manager.h"
#include "platform/ui/simple_panel.h"

namespace headless {

namespace {

using Corvane::Quorbit::UI::SimplePanel;

const std::string kRoot = "QuorbitOverlay/";
const char* const kBadgePopup = "BadgePopup";
const char* const kContinue = "BadgePopup/ContinueButton";
const char* const kBadgeTitle = "BadgePopup/Title";
const char* const kDarkener = "OverlayFade";
const char* const kButton = "QuorbitButtonSlot/QuorbitButton";
const char* const kMainMenu = "MainMenu";
const std::string kTile = "MenuUI/SponsorTile1";
// Long enough for the tile to finish sliding out.
constexpr float kSlideSeconds = 0.5f;
constexpr int kBadgeCount = 3;
// The embedded server answers from its own threads: the frames wait for it in real time.
constexpr auto kAnswerPatience = std::chrono::seconds(30);

// A missing object, or one without a SimplePanel, counts as not showing, so callers need not ask
// first whether the overlay exists.
bool Showing(const std::string& path) {
    const host::SceneObject* object = host::Engine::Current().FindObject(kRoot + path);
    const SimplePanel* panel = object ? object->GetComponent<SimplePanel>() : nullptr;
    return panel && panel->showing;
}

std::string TextAt(const std::string& path) {
    const host::SceneObject* object = host::Engine::Current().FindObject(kRoot + path);
    const host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
    return text ? text->text : "";
}

}  // namespace

std::optional<std::string> OverlayPlayer::Clear() {
    // ClearOnce taps with Player::Tap, whose wait calls Clear again. That inner call returns
    // nothing here, which lets the tap go on; without the flag the two would call each other
    // without end.
    if (clearing_) return std::nullopt;
    clearing_ = true;
    std::optional<std::string> stuck = ClearOnce();
    clearing_ = false;
    return stuck;
}

std::optional<std::string> OverlayPlayer::ClearOnce() {
    // Keeps the highest count seen: after a look at 5 records, a later manager holding 2 leaves it
    // at 5.
    if (const auto& ads = Corvane::Quorbit::DynamicAdManager::instance)
        adsLoaded_ = std::max(adsLoaded_, ads->RecordCount());
    // The title is read before the tap, which may take the popup away. The set holds a title once,
    // however many looks find it.
    if (Showing(kBadgePopup)) {
        // A guest is shown only the overlay's own bronze badge; a player, the platform's.
        if (Corvane::Net::WebComms::LoggedIn()) shownBadges_.insert(TextAt(kBadgeTitle));
        if (auto stuck = player_.Tap(kRoot + kContinue)) return stuck;
    }
    // TapCorner does its own check of what lies in the corner and never calls Clear.
    if (Showing("SignInPromptPopup") || Showing("GameLockedWarningPopup"))
        return player_.TapCorner(kRoot + kDarkener);
    return std::nullopt;
}

std::optional<std::string> OverlayPlayer::OpenMenuTile(bool online) {
    using Corvane::Quorbit::DynamicAdManager;
    // A main menu that does not come up in the Player's patience counts as having no tile, which
    // is no error.
    if (!player_.StepUntil([] { return SceneName() == kMainMenu; })) return std::nullopt;
    const host::SceneObject* tile = host::Engine::Current().FindObject(kTile);
    if (!tile || !tile->activeInHierarchy()) return std::nullopt;
    if (auto stuck = player_.Tap(kTile + "/TrayButton")) return stuck;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerPatience;
    // Offline, or without a manager, there is nothing to wait for. Online all three must hold at
    // once: no search running, no entries left in the map, and every record present.
    auto settled = [online] {
        const DynamicAdManager* ads = DynamicAdManager::instance.get();
        if (!ads || !online) return true;
        return !ads->FindingAds() && Corvane::Net::WebComms::adHashStringMap.empty() && ads->HasEveryRecord();
    };
    // Running out of time is not reported: the loop just ends and the tile is tried with whatever
    // has arrived. The sleep leaves the server's threads time to work between frames.
    while (!settled() && std::chrono::steady_clock::now() < deadline) {
        player_.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (const auto& ads = DynamicAdManager::instance) adsLoaded_ = std::max(adsLoaded_, ads->RecordCount());
    const auto* panel = tile->GetComponent<SimplePanel>();
    if (!panel || !panel->showing) return std::nullopt;
    // The panel counts as showing before its slide is over, so the tap waits half a game second,
    // 30 frames, for the picture to come to rest.
    player_.Wait(kSlideSeconds);
    return player_.Tap(kTile + "/Picture");
}

std::optional<std::string> OverlayPlayer::SignIn(const std::string& email, const std::string& password) {
    // Signed in by itself at the start, with the tokens of an earlier run.
    if (Corvane::Net::WebComms::LoggedIn()) return ContinueBadges();
    if (auto stuck = player_.Tap(kRoot + kButton)) return stuck;
    // As at a keyboard: Tab on to the password, whose Enter sends the form.
    if (auto stuck = player_.Type(kRoot + "SignInPanel/EmailField", email, host::EditKey::Tab)) return stuck;
    // Type steps a frame after queueing the Enter, so that frame has passed when ContinueBadges
    // first asks whether a sign-in is running.
    if (auto stuck = player_.Type(kRoot + "SignInPanel/PasswordField", password)) return stuck;
    return ContinueBadges();
}

// Waits for the sign-in to be answered and the badges to run out, with Clear tapping each popup
// away between frames. A guest is done as soon as no sign-in is under way.
std::optional<std::string> OverlayPlayer::ContinueBadges() {
    using Corvane::Net::WebComms;
    using Corvane::Quorbit::BadgeController;
    using Corvane::Quorbit::EventManagerBase;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerPatience;
    auto settled = [] {
        if (!WebComms::LoggedIn()) return !WebComms::loggingIn;
        // The popup is asked about as well as the queue, because the queue can be empty while the
        // last badge is still on screen.
        return !EventManagerBase::waitingForBadgeData && !BadgeController::loadingBadges &&
               !BadgeController::CheckForQueuedBadges() && !Showing(kBadgePopup);
    };
    while (!settled() && std::chrono::steady_clock::now() < deadline) {
        if (auto stuck = Clear()) return stuck;
        player_.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The form or the menu is closed again, as a player would (a tap beside it), whatever the
    // answer was.
    if (Showing("MainMenuPanel") || Showing("SignInPanel")) return player_.TapCorner(kRoot + kDarkener);
    return std::nullopt;
}

// A run that never signed in reads "platform: not signed in; badges shown 0/3; ads loaded 4",
// since ClearOnce keeps titles only while someone is signed in.
std::string OverlayPlayer::Summary(bool online) const {
    if (!online) return "platform: offline";
    const std::string who = Corvane::Net::WebComms::LoggedIn()
                                ? "signed in as " + Corvane::Quorbit::CurrentLudor::firstName
                                : "not signed in";
    return "platform: " + who + "; badges shown " + std::to_string(shownBadges_.size()) + "/" +
           std::to_string(kBadgeCount) + "; ads loaded " + std::to_string(adsLoaded_);
}

}  // namespace headless
