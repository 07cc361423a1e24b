/*
 * Runs the shipped game together with its platform: the embedded server, the overlay, sign-in,
 * badges, ads and the certificate mail. The fixture gives each test a credential store in its data
 * folder and can imitate a restart by closing the store, resetting the platform's static state and
 * opening the store again. Most checks read what a run leaves behind, such as the printed summary,
 * the log, the overlay's panels and the files in the data folder. The server answers on its own
 * threads, so results are waited for frame by frame instead of being expected at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "e2e/game_fixture.h"
#include "host/credentials/credentials.h"
#include "host/device/browser.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/input/input.h"
#include "host/settings.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/raycast.h"
#include "host/ui/rect_transform.h"
#include "host/web/recording_web_view.h"
#include "platform/account/current_ludor.h"
#include "platform/account/web_comms.h"
#include "platform/ads/dynamic_ad_manager.h"
#include "platform/net/generate_uuid.h"
#include "platform/support/platform_fixture.h"
#include "platform/ui/simple_panel.h"
#include "platform_server/platform_server.h"

namespace e2etest {
namespace {

using Corvane::Net::WebComms;
using Corvane::Quorbit::UI::SimplePanel;

// Ends in a slash so that an overlay object's path can be appended directly.
constexpr const char* kOverlay = "QuorbitOverlay/";
constexpr const char* kSignedInLine = "platform: signed in as Orrin; badges shown 3/3; ads loaded 3";
constexpr const char* kTile = "MenuUI/SponsorTile1";
constexpr const char* kFullScreenAd = "FullScreenAd/Popup";

// A line counts only once its newline is there: "a\nb" gives just "a". The tests can therefore
// count back from the end without meeting an empty last entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

PlatformOptions Offline() {
    PlatformOptions options;
    options.offline = true;
    return options;
}

platform_server::Fault Failing(platform_server::Fault::Kind kind, int status = 500) {
    platform_server::Fault fault;
    fault.kind = kind;
    fault.status = status;
    return fault;
}

// The shipped game with its platform: the embedded server in the data folder, the overlay on top.
class PlatformGameTest : public GameTest {
  protected:
    // The credential store has to be open before a test starts the game, which looks there for
    // stored tokens.
    PlatformGameTest() { Reopen(); }
    // The platform keeps its state in statics, which would otherwise carry a signed-in player into
    // the next test.
    ~PlatformGameTest() override {
        host::Credentials::Close();
        platformtest::ResetPlatformStatics();
    }

    // As when the program ends and starts again: nothing of the last run is left in memory.
    void Reopen() {
        host::Credentials::Close();
        platformtest::ResetPlatformStatics();
        // The same folder as before, so the sealed file written by the earlier run is found again.
        host::Credentials::Open({data.path(), host::CredentialStoreKind::SealedFile});
    }

    // Usable only after StartPlatformGame and not for an offline start, since it follows the
    // platform and server pointers unchecked.
    platform_server::PlatformServer& server() { return *game().platform()->server(); }
    std::string Static(const std::string& file) { return server().rootUrl() + "/static/" + file; }
    // Null both when there is no such object and when the object lacks the component, so callers
    // need one check. Unlike Showing and TextAt it takes the full path, without the overlay's
    // prefix.
    template <class T>
    T* SceneView(const std::string& path) {
        host::SceneObject* object = host::Engine::Current().FindObject(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The path is relative to the overlay and has to name a panel: an object that is found is
    // expected to carry a SimplePanel.
    bool Showing(const std::string& path) {
        const host::SceneObject* object = host::Engine::Current().FindObject(kOverlay + path);
        return object && object->GetComponent<SimplePanel>()->showing;
    }
    // Frames until `done`, pausing for the server's threads between them.
    bool WaitFor(const std::function<bool()>& done) {
        // At most 3000 frames with half a millisecond of sleep after each, so a condition that
        // never holds costs at least 1.5 seconds. The condition is tested before each frame and
        // once more after the last, so a change made by the final frame still counts.
        for (int frame = 0; frame < 3000; ++frame) {
            if (done()) return true;
            player().Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // Empty when the object or its text is missing, so a comparison with an expected message fails
    // instead of crashing.
    std::string TextAt(const std::string& path) {
        const host::SceneObject* object = host::Engine::Current().FindObject(kOverlay + path);
        const host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
        return text ? text->text : "";
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log.lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    int Outbox() {
        const std::filesystem::path folder = data.File("outbox");
        // The folder need not exist before the first mail, and iterating over a missing folder
        // would throw.
        if (!std::filesystem::exists(folder)) return 0;
        auto files = std::filesystem::directory_iterator(folder);
        return static_cast<int>(std::distance(begin(files), end(files)));
    }
    // Everything this run wrote in the clear: what it printed, its log, the server's log and the
    // stored settings.
    std::string EverythingWritten() {
        std::string all = out.str();
        for (const auto& line : log.lines()) all += line.text + "\n";
        for (const char* file : {"platform-server.log", "settings.sqlite3"})
            all += host::Files::ReadAll(data.File(file)).value_or("");
        return all;
    }
};

TEST_F(PlatformGameTest, AutoplaySignsInAtTheEndAndSeesEveryBadge) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    StartPlatformGame({});
    ASSERT_TRUE(game().platform()->online());
    // A UUID in its usual text form: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(Corvane::Net::GenerateUUID::GetUUID().size(), 36u);
    // Autoplay returns 0 when it got to the end; what it printed so far is shown if it did not.
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 2u);
    // The platform's summary comes just before the closing autoplay line, so it is the second from
    // the end.
    EXPECT_EQ(lines[lines.size() - 2], kSignedInLine);
    EXPECT_TRUE(lines.back().starts_with("autoplay: reached Epilogue after ")) << lines.back();
    EXPECT_TRUE(Logged("Found a badge: "));
    // The sponsor tile it tapped first opened the embedded server's page in the browser.
    const auto& opened = dynamic_cast<host::RecordingBrowser&>(host::Browser::backend()).opened();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), server().rootUrl() + "/sponsor/veltrane") << opened.back();

    // The certificate goes to the outbox once the player confirms it.
    ASSERT_TRUE(!player().Tap("EpilogueUI/CertificateButton"));
    ASSERT_TRUE(WaitFor([&] { return Showing("EmailCertificateChickenbox"); }));
    ASSERT_TRUE(!player().Tap(std::string(kOverlay) + "EmailCertificateChickenbox/SendButton"));
    // The outbox is counted only after the notification, because the mail goes through the server
    // and is not there right after the tap.
    ASSERT_TRUE(WaitFor([&] { return Showing("EmailCertificateNotification"); }));
    EXPECT_EQ(Outbox(), 1);

    // The next start signs in by itself with the stored tokens.
    const std::string token = WebComms::accessToken;
    Reopen();
    StartPlatformGame({});
    // Nothing here signs in, so only the stored tokens can make this true.
    ASSERT_TRUE(WaitFor([] { return WebComms::LoggedIn(); }));
    EXPECT_EQ(Corvane::Quorbit::CurrentLudor::firstName, "Orrin");
    // The token had to be stored for the second start to work, yet it must not be readable in the
    // output, the logs or the settings.
    EXPECT_EQ(EverythingWritten().find(token), std::string::npos);
}

// Signed in before NEW GAME, the player is shown each badge as the story earns it: the badge
// event goes out while the later badges are still to come.
TEST_F(PlatformGameTest, AutoplaySignedInFirstSeesEachBadgeAsTheStoryEarnsIt) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    StartPlatformGame({});
    // The two empty arguments keep their defaults; only the moment of signing in differs from the
    // test above.
    ASSERT_EQ(headless::Autoplay(game(), out, {}, {}, {.signInFirst = true}), 0) << out.str();
    std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], kSignedInLine);
    std::vector<std::string> found;
    // Two badge waits that end together find the same badge, which shows once.
    for (const auto& line : log.lines())
        if (line.text.starts_with("Found a badge: ") && (found.empty() || found.back() != line.text))
            found.push_back(line.text);
    // Compared as a whole list, so the order counts as well. Only neighbouring repeats were
    // dropped above: a badge showing again after another one would still make this fail.
    EXPECT_EQ(found, (std::vector<std::string>{"Found a badge: Bronze: Handy Start",
                                               "Found a badge: Silver: Charger Found",
                                               "Found a badge: Gold: Test Passed"}));
    // The bronze badge is reported as completed while silver is still false, which shows that the
    // event was sent at that moment and not at the end of the story.
    EXPECT_TRUE(Logged(R"({"event":"bronzeBadgeChange","data": {"bronzeBadgeCompleted":true}},)"
                       R"({"event":"silverBadgeChange","data": {"silverBadgeCompleted":false}})"));
}

// A second start with stored tokens and badges the platform has not heard of: they pop up over
// the menu while the walkthrough is busy there (the practice quiz), and nothing gets stuck.
TEST_F(PlatformGameTest, BadgesPendingAtASecondStartPopUpOverTheMenuAndTheRunGoesOn) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    StartPlatformGame({});
    ASSERT_FALSE(player().overlay().SignIn(platformtest::kEmail, platformtest::kPassword));
    ASSERT_TRUE(WebComms::LoggedIn());
    // Copied because Reopen resets the statics, and the settings' keys begin with it.
    const std::string luid = Corvane::Quorbit::CurrentLudor::luid;
    // Marks the two badges as earned for this player behind the platform's back, so that the next
    // start finds them still to be reported.
    host::Settings::SetInt(luid + "silverBadge", 1);
    host::Settings::SetInt(luid + "goldBadge", 1);

    Reopen();
    StartPlatformGame({});
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 2u);
    // The summary still has to count 3 of 3 badges, including the two that were pending from the
    // start.
    EXPECT_EQ(lines[lines.size() - 2], kSignedInLine);
}

// The platform's round button stands in the top left corner of every scene, over the game's own,
// and the greeting beside it covers none of them either.
TEST_F(PlatformGameTest, ThePlatformButtonAndTheGreetingCoverNoButtonOfTheMenuOrOfARoom) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    StartPlatformGame({});
    const std::string platformButton = std::string(kOverlay) + "QuorbitButtonSlot/QuorbitButton";
    const std::string greeting = std::string(kOverlay) + "MessageBanner";
    auto rectOf = [&](const std::string& path) {
        const host::SceneObject* object = host::Engine::Current().FindObject(path);
        const auto* rect = object ? object->GetComponent<host::RectTransform>() : nullptr;
        // Not an ASSERT, because a fatal check can only be used where the function returns
        // nothing. The failure is recorded and the empty rectangle lets the test go on.
        EXPECT_NE(rect, nullptr) << path;
        return rect ? rect->worldRect() : host::Rect{};
    };
    // Two rectangles are clear of each other when one ends before the other begins on at least one
    // axis. Touching is allowed: one ending at x 100 is clear of one starting at x 100.
    auto clearOf = [&](const std::string& overlay, const std::string& path) {
        const host::Rect a = rectOf(overlay), b = rectOf(path);
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    // Once both have come in, at their places.
    auto shown = [&] {
        // Waits for an alpha of exactly 1 and for the banner to be showing, since positions taken
        // while things still move in would prove nothing.
        const host::SceneObject* button = host::Engine::Current().FindObject(platformButton);
        return button && button->GetComponent<host::CanvasGroup>()->alpha == 1 && Showing("MessageBanner");
    };
    ASSERT_FALSE(player().ExpectScene("MainMenu"));
    ASSERT_TRUE(WaitFor(shown));
    for (const char* button :
         {"MenuUI/NewGame", "MenuUI/Achievements", "MenuUI/PracticeQuiz", "MenuUI/Title"}) {
        EXPECT_TRUE(clearOf(platformButton, button)) << button;
        EXPECT_TRUE(clearOf(greeting, button)) << button;
    }
    ASSERT_FALSE(player().Tap("MenuUI/NewGame"));
    ASSERT_FALSE(player().ExpectScene("Bedroom"));
    // Waited for again, as the change of scene may have taken the button or the greeting off the
    // screen.
    ASSERT_TRUE(WaitFor(shown));
    for (const char* button : {"RoomUI/MenuButton", "RoomUI/GoalsButton", "AudioManager/MuteButton"}) {
        EXPECT_TRUE(clearOf(platformButton, button)) << button;
        EXPECT_TRUE(clearOf(greeting, button)) << button;
    }
}

// The game's windows dim the platform's button with the rest of the room, and take its taps.
TEST_F(PlatformGameTest, ThePlatformButtonStaysUnderTheGamesWindows) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    StartPlatformGame(Offline());
    const std::string platformButton = std::string(kOverlay) + "QuorbitButtonSlot/QuorbitButton";
    const host::SceneObject* button = host::Engine::Current().FindObject(platformButton);
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(player().ExpectScene("MainMenu"));
    ASSERT_FALSE(player().Tap("MenuUI/NewGame"));
    ASSERT_FALSE(player().ExpectScene("Bedroom"));
    ASSERT_FALSE(player().Advance());
    ASSERT_TRUE(WaitFor([&] { return button->GetComponent<host::CanvasGroup>()->alpha == 1; }));
    // Taken once, while nothing covers the button, and used again below: the same point has to hit
    // the button first and the room's menu afterwards.
    const std::optional<host::Vector2> aim = host::Input::AimPoint(*button);
    ASSERT_TRUE(aim);
    EXPECT_EQ(host::RaycastUi(*aim)->gameObject()->Path(), platformButton);
    ASSERT_FALSE(player().Tap("RoomUI/MenuButton"));
    const auto* menu =
        host::Engine::Current().FindObject("Settings/RoomMenu")->GetComponent<host::CanvasGroup>();
    // The ray is cast only once the menu has faded in completely, so a half-open window cannot
    // decide the result.
    ASSERT_TRUE(WaitFor([&] { return menu->alpha == 1; }));
    // The hit is the window itself, so a tap aimed at the button does not reach it.
    EXPECT_EQ(host::RaycastUi(*aim)->gameObject()->Path(), "Settings/RoomMenu");
}

TEST_F(PlatformGameTest, AGuestIsWarnedThatTheCertificateNeedsAnAccount) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    StartPlatformGame(Offline());
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "platform: offline");
    // An offline start runs no embedded server, so its database must not appear in the data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(data.File("platform.sqlite3")));
    ASSERT_TRUE(!player().Tap("EpilogueUI/CertificateButton"));
    EXPECT_TRUE(WaitFor([&] { return Showing("GameLockedWarningPopup"); }));
    // Checked after the warning has come up: by then the tap has been handled, and a mail panel
    // opened by mistake would be showing.
    EXPECT_FALSE(Showing("EmailCertificateChickenbox"));
}

// A path of the server, the fault set on it and the message expected both in the log and on the
// sign-in panel.
struct FaultCase {
    const char* path;
    platform_server::Fault fault;
    const char* error;
};

TEST_F(PlatformGameTest, AFaultedServerLeavesAGuestWhoStillReachesTheEpilogue) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    using Kind = platform_server::Fault::Kind;
    const FaultCase cases[] = {
        {"/ludors/login", Failing(Kind::Status, 500), "Login error: 500"},
        // A connection closed before any answer is told as a time-out.
        {"/ludors/login", Failing(Kind::Close), "Timeout"},
        {"/ludors/getprofile", Failing(Kind::Status, 503), "Couldn't get Profile. (Error code: 503)"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.error);
        // The cases share one fixture. Without clearing the settings, memory, output and log, what
        // an earlier case left could satisfy the checks of a later one: an old "Timeout" in the
        // log would do for any case that expects it.
        ForgetSettingsAndSaves();
        Reopen();
        out.str("");
        log.Clear();
        StartPlatformGame({});
        // The server exists only once the game has started, and the fault has to be in place
        // before autoplay signs in.
        server().faults().Set(c.path, c.fault);
        ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
        std::vector<std::string> lines = Lines(out.str());
        ASSERT_GE(lines.size(), 2u);
        // The ads still load because the fault is bound to one path; the server's other answers go
        // on as usual.
        EXPECT_EQ(lines[lines.size() - 2], "platform: not signed in; badges shown 0/3; ads loaded 3");
        EXPECT_TRUE(Logged(c.error));
        EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), c.error);
    }
}

TEST_F(PlatformGameTest, AWholeRunWritesNoSecret) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    StartPlatformGame({});
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();
    // The tokens are read after the run, when signing in has filled them.
    const std::string access = WebComms::accessToken;
    const std::string refresh = WebComms::refreshToken;
    ASSERT_FALSE(access.empty());
    ASSERT_FALSE(refresh.empty());
    const std::string all = EverythingWritten();
    for (const std::string& secret :
         {access, refresh, std::string(platformtest::kPassword), WebComms::_key}) {
        // Searching for an empty string finds it at position 0, so an empty secret would be
        // reported as a leak below.
        ASSERT_FALSE(secret.empty());
        // On a failure only the first four characters are printed, so the test's own output does
        // not give the secret away.
        EXPECT_EQ(all.find(secret), std::string::npos) << secret.substr(0, 4);
    }
}

// A guest's ads come from the device's place, a player's from the profile's postal code.
TEST_F(PlatformGameTest, TheMenusAdsAreThoseOfTheGuestsPlaceThenOfThePlayersRegion) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    PlatformOptions newYork;
    newYork.location = Coordinates{40.7506f, -73.9972f};  // 10001, in the east
    StartPlatformGame(newYork);
    using Corvane::Quorbit::DynamicPopupAd;
    using Corvane::Quorbit::QuorbitLayerAd;
    // True only when the tile's words, its picture and the full-screen ad's words all belong to
    // the same region. The objects are looked up on every call, so it can be polled before they
    // exist.
    auto shows = [&](const char* tileText, const char* tilePicture, const char* fairText) {
        auto* tile = SceneView<QuorbitLayerAd>(kTile);
        auto* fair = SceneView<DynamicPopupAd>(kFullScreenAd);
        return tile && fair && tile->loadedText == tileText &&
               tile->image->texture.path() == Static(tilePicture) && fair->loadedText == fairText;
    };
    EXPECT_TRUE(WaitFor([&] {
        return shows("Veltrane Prep East: open workshop days every Saturday.", "ad-veltrane-east-tile.svg",
                     "Maker Fair East: Pier 12, Saturday from ten.");
    }));
    // Signing in replaces the device's place with the profile's postal code, so the same two ads
    // have to change from east to west.
    ASSERT_FALSE(player().overlay().SignIn(platformtest::kEmail, platformtest::kPassword));
    ASSERT_TRUE(WebComms::LoggedIn());
    EXPECT_TRUE(WaitFor([&] {
        return shows("Veltrane Prep West: try a welding class for free.", "ad-veltrane-west-tile.svg",
                     "Maker Fair West: Mission Hall, Sunday from noon.");
    })) << "Orrin lives at 94110";
}

TEST_F(PlatformGameTest, BackFromTheEpilogueTheMenuShowsItsFullScreenAdWhoseLinkOpensInTheWebView) {
    if (!ShippedContentIsThere()) GTEST_SKIP();
    // Asked for before the game starts; from then on the pages to be opened are recorded, and the
    // last one can be read at the end.
    host::RecordingWebViews& pages = host::WebViews::UseRecording();
    StartPlatformGame({});
    using Corvane::Quorbit::DynamicAdManager;
    // Waits until every ad record is there and no search is running. Otherwise the ad could be
    // invisible below simply because it had not loaded yet.
    ASSERT_TRUE(WaitFor([] {
        const DynamicAdManager* ads = DynamicAdManager::instance.get();
        return ads && !ads->FindingAds() && ads->HasEveryRecord();
    }));
    auto* fair = SceneView<Corvane::Quorbit::DynamicPopupAd>(kFullScreenAd);
    ASSERT_NE(fair, nullptr);
    EXPECT_FALSE(fair->IsVisible()) << "not as the game starts";
    ASSERT_EQ(headless::Autoplay(game(), out), 0) << out.str();

    ASSERT_FALSE(player().Tap("EpilogueUI/MenuButton"));
    ASSERT_FALSE(player().ExpectScene("MainMenu"));
    // Looked up again because the menu has been left and loaded anew, so the earlier pointer may
    // belong to an object that is gone.
    fair = SceneView<Corvane::Quorbit::DynamicPopupAd>(kFullScreenAd);
    ASSERT_NE(fair, nullptr);
    ASSERT_TRUE(WaitFor([&] { return fair->IsVisible(); }));
    // Whole as it comes up: the region's words and picture, never the defaults first.
    EXPECT_EQ(fair->loadedText, "Maker Fair West: Mission Hall, Sunday from noon.");
    // The caption is what the player reads; loadedText alone would not show that the words reached
    // it.
    EXPECT_EQ(fair->caption->text, fair->loadedText);
    EXPECT_EQ(fair->image->texture.path(), Static("ad-makerfair-west.svg"));

    ASSERT_FALSE(player().Tap(std::string(kFullScreenAd) + "/VisitButton"));
    // Following the link also closes the ad, so it does not stay over the menu behind the web
    // page.
    EXPECT_FALSE(fair->IsVisible());
    ASSERT_NE(pages.last(), nullptr);
    // The address carries the postal code of the signed-in player, which ties the page to the ad's
    // region and not to the device's place.
    EXPECT_EQ(pages.last()->loads.back(), server().rootUrl() + "/sponsor/makerfair?threeDigitZip=94110")
        << "the page of the ad's region";
}

}  // namespace
}  // namespace e2etest
