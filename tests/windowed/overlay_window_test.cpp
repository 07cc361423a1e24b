/*
 * Plays the game with its overlay in a window on a virtual display, against a server running in
 * the test's own process. SetUp builds the server, credentials, game, window, page recorder and
 * overlay in that order, and each test starts from there. Tests act by posting clicks and text or
 * by calling the overlay's manager, step frames, and then read component state or the pixels of a
 * saved screenshot. Answers from the server take an unknown number of frames, so tests wait for
 * them with FramesUntil and use fixed counts for animations.
 */
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game_setup.h"
#include "host/credentials/credentials.h"
#include "host/device/application.h"
#include "host/device_env.h"
#include "host/engine.h"
#include "host/input/collider.h"
#include "host/input/world_raycast.h"
#include "host/scene_loader.h"
#include "host/scene_manager.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/ui/rect_transform.h"
#include "host/web/recording_web_view.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/ads/dynamic_ad_manager.h"
#include "platform/ads/example_of_renderer_based_ad.h"
#include "platform/ads/main_menu_ads.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/net/aws_wrapper.h"
#include "platform/support/platform_fixture.h"
#include "platform/ui/quorbit_button.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/simple_panel.h"
#include "platform/web/platform_site.h"
#include "platform_server/platform_server.h"
#include "support/temp_dir.h"
#include "windowed/game_window.h"
#include "windowed/virtual_display.h"
#include "windowed/window_fixture.h"

namespace {

using Corvane::Net::WebComms;
using testsupport::Picture;
using testsupport::Rgb;

// The shipped game with the overlay over it, in a window on a display of the test's own, signed in
// against the embedded reference server by clicking and typing.
class OverlayWindowTest : public ::testing::Test {
  protected:
    // The display is made once for the whole suite and shared by its tests, while the server, game
    // and window are made anew for each test.
    static void SetUpTestSuite() { display_ = new testsupport::VirtualDisplay(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, so the server, game, window and overlay stay null;
        // googletest still calls TearDown afterwards.
        if (!display_->available()) GTEST_SKIP() << display_->problem();
        platformtest::ResetPlatformStatics();
        platform_server::ServerOptions serverOptions;
        serverOptions.dataFolder = serverDir.File("data");
        serverOptions.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
        serverOptions.apiKey = platformtest::kApiKey;
        serverOptions.passwordCost = platform_server::PasswordCost::Minimum();
        serverOptions.threads = 4;
        server = std::make_unique<platform_server::PlatformServer>(serverOptions);
        // Start gives the server's root address, or nothing if it fails. The network layer and the
        // site settings are pointed at that address before the game is created, so the game does
        // not start with other addresses.
        const std::optional<std::string> root = server->Start();
        ASSERT_TRUE(root) << server->error();
        Corvane::Net::AWSWrapper::Configure(*root, platformtest::kApiKey);
        Corvane::Quorbit::PlatformSite::Set(*root, *root + "/games");
        host::Credentials::Open({data.path(), host::CredentialStoreKind::SealedFile});
        game = std::make_unique<Game>(ORRIN_CONTENT_DIR);
        ASSERT_TRUE(game->started());
        orrin::windowed::WindowOptions options;
        // Without vsync a step does not wait for the display's refresh, so long runs of frames
        // finish quickly.
        options.vsync = false;
        window = orrin::windowed::GameWindow::Open(game->engine(), options);
        ASSERT_TRUE(window);
        // The window brings its own web views; the pages are recorded instead, after it.
        pages = &host::WebViews::UseRecording();
        WebComms::Init();
        // Given before the overlay exists and before anyone has signed in. The sign-in test later
        // waits for a bronze badge's popup.
        Corvane::Quorbit::EventManagerBase::GiveBronzeBadge();
        // 40 frames of 1/20 second give the game two seconds of its own time before the overlay is
        // put over it.
        for (int i = 0; i < 40; ++i) window->Step(kDt);
        overlay = host::Instantiate("Prefabs/QuorbitContainer");
        ASSERT_NE(overlay, nullptr);
        manager = Corvane::Quorbit::QuorbitUIManager::instance.get();
    }

    // The window goes first because it was opened on the game's engine, and the server stops only
    // after the game that talks to it is gone. This also runs when SetUp was skipped or failed
    // halfway, which is why the server is checked for null.
    void TearDown() override {
        window.reset();
        game.reset();
        host::Credentials::Close();
        if (server) server->Stop();
        platformtest::ResetPlatformStatics();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window->Step(kDt);
            // Game time moves by a fixed 1/20 second a frame, but the server's threads need real
            // time. The pause gives them at least a millisecond per frame.
            SDL_Delay(1);
        }
    }
    // Steps frames until `done` holds or `most` have passed, then asks once more, so the result
    // describes the state after the last frame. `done` is called many times and has to bear that.
    // The default of 1200 frames is 60 seconds of game time.
    template <class F>
    bool FramesUntil(F done, int most = 1200) {
        for (int i = 0; i < most && !done(); ++i) Frames(1);
        return done();
    }

    // Paths are relative to the overlay, so objects of the game's own scenes cannot be reached
    // this way; tests look those up through the engine.
    host::Vector2 Centre(const std::string& path) {
        const host::Rect area = host::PlacementOf(*overlay->Find(path)).world();
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    // A point of a UI object's picture: (0, 0) its upper left corner, (1, 1) its lower right.
    static host::Vector2 PointOf(const host::SceneObject& object, host::Vector2 within) {
        const host::Rect area = host::PlacementOf(object).world();
        // The area's y is its lower edge and grows upwards, hence 1 - within.y. For {0.95, 0.9}
        // the point lies a tenth of the height above the bottom edge.
        return {area.x + area.width * within.x, area.y + area.height * (1 - within.y)};
    }
    // The 8 frames after the click, 0.4 seconds of game time, let a panel react before the test
    // looks at it.
    void Click(const std::string& path) {
        testsupport::Click(*window, Centre(path));
        Frames(8);
    }
    // Posts the text as an SDL text input event instead of single key presses. The event names no
    // field, so the tests click the field they mean first. SDL2's event buffer holds 32 bytes with
    // the terminator, and SDL_strlcpy cuts longer text to fit.
    void Type(const std::string& text) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(window->window());
        SDL_strlcpy(event.text.text, text.c_str(), sizeof(event.text.text));
        SDL_PushEvent(&event);
        Frames(2);
    }
    bool Showing(const std::string& path) {
        return overlay->Find(path)->GetComponent<Corvane::Quorbit::UI::SimplePanel>()->showing;
    }
    std::string TextAt(const std::string& path) {
        return overlay->Find(path)->GetComponent<host::Text>()->text;
    }

    // Kept where ORRIN_SHOTS names a folder, to be looked at.
    Picture Screenshot(const std::string& name) {
        // Without the variable the picture goes into the test's own data folder. In both cases it
        // is read back from the saved file, so pixel checks see exactly what was kept.
        const char* keep = std::getenv("ORRIN_SHOTS");
        const std::string file = keep ? std::string(keep) + "/" + name : data.File(name);
        EXPECT_TRUE(window->SaveScreenshot(file));
        return Picture(file);
    }

    static constexpr float kDt = 1.0f / 20;
    static inline testsupport::VirtualDisplay* display_ = nullptr;
    // Members are initialised before SetUp runs, so the variable is set before the game starts.
    // SDL's dummy driver needs no sound device.
    testsupport::ScopedEnv env_{{"SDL_AUDIODRIVER", "dummy"}};
    testsupport::ScopedDataFolder data;
    // Declared before the server, so the reverse order of destruction keeps this folder until the
    // server that stores its data there is gone.
    testsupport::TempDir serverDir;
    std::unique_ptr<platform_server::PlatformServer> server;
    std::unique_ptr<Game> game;
    std::unique_ptr<orrin::windowed::GameWindow> window;
    // This pointer and the two below own nothing. They are set at the end of SetUp and must not be
    // used once TearDown has released the window and the game.
    host::RecordingWebViews* pages = nullptr;
    host::SceneObject* overlay = nullptr;
    Corvane::Quorbit::QuorbitUIManager* manager = nullptr;
};

TEST_F(OverlayWindowTest, APlayerSignsInSeesTheBadgeSwitchesToSpanishAndOpensTheProfile) {
    const std::string button = "QuorbitButtonSlot/QuorbitButton";
    auto* platformButton = overlay->Find(button)->GetComponent<Corvane::Quorbit::UI::QuorbitButton>();
    ASSERT_TRUE(FramesUntil([&] { return platformButton->visible(); }));
    // 12 frames, 0.6 seconds, let the button finish coming in before its pixels are compared.
    Frames(12);
    const Picture start = Screenshot("overlay-start.png");
    // Screen y grows upwards, so this looks 40 pixels above the button's centre, on the ring and
    // away from the middle.
    EXPECT_TRUE(start.At(Centre(button) + host::Vector2{0, 40})
                    .Near(Rgb::Of({0x2a / 255.0f, 0x9d / 255.0f, 0x8f / 255.0f, 1}), 24))
        << "the platform button's ring";

    Click(button);
    ASSERT_TRUE(Showing("SignInPanel"));
    Click("SignInPanel/EmailField");
    Type(platformtest::kEmail);
    Click("SignInPanel/PasswordField");
    Type(platformtest::kPassword);
    Screenshot("overlay-sign-in.png");
    std::string dots;
    // Adds one dot for each byte of the password, which is one for each character as long as the
    // password is plain ASCII.
    for (std::size_t i = 0; i < std::string(platformtest::kPassword).size(); ++i)
        dots += host::InputField::kPasswordDot;
    EXPECT_EQ(TextAt("SignInPanel/PasswordField/Text"), dots) << "the password shows as dots";
    Click("SignInPanel/SignInButton");

    ASSERT_TRUE(FramesUntil([&] { return Showing("MainMenuPanel"); }));
    EXPECT_EQ(TextAt("MessageBanner/Sub"), "Orrin Tinker");
    EXPECT_EQ(TextAt(button + "/Initials/Text"), "OT");
    ASSERT_TRUE(FramesUntil([&] { return Showing("BadgePopup"); }));
    Frames(8);
    Screenshot("overlay-badge.png");
    EXPECT_EQ(TextAt("BadgePopup/Title"), "Bronze: Handy Start");
    Click("BadgePopup/ContinueButton");
    EXPECT_FALSE(Showing("BadgePopup"));
    Screenshot("overlay-menu.png");

    Click("MainMenuPanel/SpanishButton");
    EXPECT_EQ(TextAt("MainMenuPanel/ProfileButton/Label"), "PERFIL");
    Screenshot("overlay-menu-es.png");
    Click("MainMenuPanel/ProfileButton");
    ASSERT_NE(pages->last(), nullptr);
    // rfind with position 0 can match only at the very start, so a result of 0 means the address
    // begins with the profile path. Whatever follows "/profile/" is left open.
    EXPECT_EQ(
        pages->last()->loads.back().rfind(Corvane::Quorbit::PlatformSite::profileSite() + "/profile/", 0),
        0u);
    EXPECT_EQ(TextAt("WebPanel/SafeArea/Header/Title"), "PERFIL DE QUORBIT");
    EXPECT_EQ(host::Application::preferredLanguage(), "es") << "the page is asked for in Spanish";
    Frames(8);
    Screenshot("overlay-profile.png");
}

// A wrong password, as a new player makes it: the error comes in where the loading cover was, and
// its OK gives back the form with the password cleared. Then the guest's own bronze badge and the
// invitation to sign in that follows it.
TEST_F(OverlayWindowTest, AWrongPasswordsErrorClosesAndTheGuestIsInvitedToSignIn) {
    const std::string button = "QuorbitButtonSlot/QuorbitButton";
    auto* platformButton = overlay->Find(button)->GetComponent<Corvane::Quorbit::UI::QuorbitButton>();
    ASSERT_TRUE(FramesUntil([&] { return platformButton->visible(); }));
    Frames(12);
    Click(button);
    Click("SignInPanel/EmailField");
    Type(platformtest::kEmail);
    Click("SignInPanel/PasswordField");
    Type("not-the-password");
    Click("SignInPanel/SignInButton");
    auto* error =
        overlay->Find("SignInPanel/SignInErrorPanel")->GetComponent<Corvane::Quorbit::UI::ErrorPanel>();
    ASSERT_TRUE(FramesUntil([&] { return error->showing(); }));
    // Two frames in, 0.1 seconds, the error is caught on its way in; the eight frames after that
    // show it settled.
    Frames(2);
    Screenshot("overlay-error-fading-in.png");
    Frames(8);
    Screenshot("overlay-error.png");
    Click("SignInPanel/SignInErrorPanel/OkButton");
    EXPECT_FALSE(error->showing());
    Frames(8);
    Screenshot("overlay-error-ok.png");
    EXPECT_EQ(TextAt("SignInPanel/PasswordField/Text"), "");
    EXPECT_EQ(TextAt("SignInPanel/EmailField/Text"), platformtest::kEmail);

    manager->ShowOfflineBronzeBadge();
    Frames(8);
    Screenshot("overlay-guest-badge.png");
    Click("BadgePopup/ContinueButton");
    ASSERT_TRUE(Showing("SignInPromptPopup"));
    Frames(8);
    Screenshot("overlay-prompt.png");
}

// The rows of buttons of each overlay window: in Spanish each row's words share one size and sit
// on one line inside their boxes.
TEST_F(OverlayWindowTest, InSpanishTheButtonsOfARowShareOneSizeAndFitTheirBoxes) {
    // Language 1 is Spanish here. The manager is reached through a static instance rather than a
    // member of the fixture, so the test sets the language back to 0 at its end.
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(1);
    // One overlay window: how to open it, the name of its screenshot, and the buttons that have to
    // agree in size.
    struct Row {
        std::function<void()> show;
        const char* shot;
        std::vector<std::string> buttons;
    };
    // The buttons of a row have to sit directly under the window's panel, because the loop closes
    // the window by hiding the parent of the row's first button.
    const Row rows[] = {
        {[&] { manager->ShowSignInPrompt(); },
         "overlay-prompt-es.png",
         {"SignInPromptPopup/SignInButton", "SignInPromptPopup/CreateAccountButton"}},
        {[&] { manager->ShowLocationPermissionWindow(); },
         "overlay-location-es.png",
         {"LocationPermissionWindow/AllowButton", "LocationPermissionWindow/DenyButton"}},
        {[&] { manager->ShowEmailCertificateChickenbox(); },
         "overlay-certificate-es.png",
         {"EmailCertificateChickenbox/SendButton", "EmailCertificateChickenbox/CancelButton"}},
        {[&] { manager->SignInPrompt_SignInButton_OnTap(); },
         "overlay-sign-in-es.png",
         {"SignInPanel/SignInButton"}},
        {[&] { manager->EmailSentSuccessfully(); },
         "overlay-certificate-sent-es.png",
         {"EmailCertificateNotification/OkButton"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shot);
        row.show();
        Frames(12);
        Screenshot(row.shot);
        // A set keeps one entry for each different size, so a single entry at the end means that
        // all labels of the row agree. Rows with one button pass that check by themselves, but
        // still have their line count and fit tested.
        std::set<int> sizes;
        for (const std::string& path : row.buttons) {
            const host::TextBlock& words =
                overlay->Find(path + "/Label")->GetComponent<host::Text>()->Layout();
            sizes.insert(words.fontSize);
            EXPECT_EQ(words.lines.size(), 1u) << path << ": " << ::testing::PrintToString(words.lines);
            EXPECT_TRUE(words.fits) << path;
        }
        EXPECT_EQ(sizes.size(), 1u) << ::testing::PrintToString(sizes);
        // The window goes, so the next one is seen alone.
        overlay->Find(row.buttons[0])->parent()->GetComponent<Corvane::Quorbit::UI::SimplePanel>()->Hide();
        Frames(12);
    }
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(0);
}

// The ad pictures' grounds, as the server's pictures paint them (the content's defaults are the
// default region's pictures, so the address tells which one came).
const Rgb kVeltraneTileGround{0x1d, 0x6f, 0xa3};
const Rgb kJobFairGround{0xf4, 0xd3, 0x5e};
const Rgb kMakerFairGround{0xe7, 0x6f, 0x51};
// A corner of the picture that no word or emblem covers.
constexpr host::Vector2 kBareGround{0.95f, 0.1f};

TEST_F(OverlayWindowTest, AMenuTileShowsThePictureTheServerSent) {
    host::SceneObject* tile = host::Engine::Current().FindObject("MenuUI/SponsorTile1");
    ASSERT_NE(tile, nullptr);
    auto* view = tile->GetComponent<Corvane::Quorbit::QuorbitLayerAd>();
    auto* panel = tile->GetComponent<Corvane::Quorbit::UI::SimplePanel>();
    // A path starting with "http" marks a picture fetched from the server, as opposed to the
    // content's own default. The panel has to be showing as well, or the tile would not be on
    // screen.
    ASSERT_TRUE(
        FramesUntil([&] { return view->image->texture.path().starts_with("http") && panel->showing; }));
    Frames(12);  // out of the tray
    // Worked out once, while the tile is out, and used for all three screenshots. The last check
    // therefore looks at the place the tile has left, not at where it went.
    const host::Vector2 ground = PointOf(*view->image->gameObject(), {0.95f, 0.9f});
    const Rgb shown = Screenshot("ads-menu-tile.png").At(ground);
    EXPECT_TRUE(shown.Near(kVeltraneTileGround, 8)) << shown;

    // In Spanish the tiles are asked for again and show the sponsor's Spanish pictures.
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(1);
    // The ground has the same colour in both languages, so only the path's ending tells that the
    // Spanish picture has arrived.
    ASSERT_TRUE(FramesUntil([&] { return view->image->texture.path().ends_with("-es.svg"); }));
    Frames(4);
    EXPECT_TRUE(Screenshot("ads-menu-tile-es.png").At(ground).Near(kVeltraneTileGround, 8));
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(0);

    view->TrayButton_OnTap();
    Frames(12);
    EXPECT_FALSE(Screenshot("ads-menu-tray.png").At(ground).Near(kVeltraneTileGround, 8))
        << "back in the tray";
}

// The manager dims the overlay behind a full-screen ad: the ad itself must stand over the dimming.
TEST_F(OverlayWindowTest, AFullScreenAdStandsBrightOverTheDimmedMenu) {
    host::SceneObject* popup = host::Engine::Current().FindObject("FullScreenAd/Popup");
    ASSERT_NE(popup, nullptr);
    auto* ad = popup->GetComponent<Corvane::Quorbit::DynamicPopupAd>();
    host::Engine::Current()
        .FindObject("Ads")
        ->GetComponent<Corvane::Quorbit::MainMenuAds>()
        ->QueueFullScreenAd();
    // Being visible is not enough: the ad could still show a default picture, and the colour check
    // below is meant for the server's.
    ASSERT_TRUE(
        FramesUntil([&] { return ad->IsVisible() && ad->image->texture.path().starts_with("http"); }));
    Frames(12);
    const Picture shot = Screenshot("ads-fullscreen.png");
    const Rgb shown = shot.At(PointOf(*ad->image->gameObject(), kBareGround));
    EXPECT_TRUE(shown.Near(kMakerFairGround, 8)) << shown;
    // The fade's blocksRaycasts serves as the sign that the dimming is up, and it has to be off
    // again once the ad is closed.
    EXPECT_TRUE(manager->overlayFade->canvasGroup->blocksRaycasts) << "the menu behind it is dimmed";

    testsupport::Click(*window, PointOf(*popup->Find("CloseButton"), {0.5f, 0.5f}));
    Frames(12);
    EXPECT_FALSE(ad->IsVisible());
    EXPECT_FALSE(manager->overlayFade->canvasGroup->blocksRaycasts);

    // In Spanish the ad is asked for again, and comes up with its Spanish words and buttons.
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(1);
    Frames(2);
    host::Engine::Current()
        .FindObject("Ads")
        ->GetComponent<Corvane::Quorbit::MainMenuAds>()
        ->QueueFullScreenAd();
    ASSERT_TRUE(FramesUntil([&] { return ad->IsVisible(); }));
    Frames(12);
    Screenshot("ads-fullscreen-es.png");
    EXPECT_EQ(ad->caption->text, "Feria Maker: construye, repara y prueba cosas este fin de semana.");
    EXPECT_EQ(popup->Find("VisitButton/Label")->GetComponent<host::Text>()->text, "VISITAR");
    EXPECT_EQ(popup->Find("Title")->GetComponent<host::Text>()->text, "PATROCINADO");
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(0);
}

TEST_F(OverlayWindowTest, ATapOnTheKitchenPosterOpensTheZoomWindow) {
    host::SceneManager::LoadScene("Kitchen");
    Corvane::Quorbit::ExampleOfRendererBasedAd* poster = nullptr;
    // The poster is looked up afresh on each try, because the Kitchen's objects are not there
    // until the scene has loaded. The lambda stores what it finds in `poster`, and the value from
    // the last, successful call is used from here on.
    ASSERT_TRUE(FramesUntil([&] {
        host::SceneObject* object = host::Engine::Current().FindObject("SponsorPoster");
        poster = object ? object->GetComponent<Corvane::Quorbit::ExampleOfRendererBasedAd>() : nullptr;
        return poster && poster->loadedSecondaryImage.path().starts_with("http");
    }));
    // The story opens with its text box, which holds the room's taps until it has been read.
    auto* blocker = host::Engine::Current().FindObject("ClickBlocker")->GetComponent<host::Collider>();
    // Taps the lower part of the screen until the blocker lets go, with 6 frames, 0.3 seconds,
    // after each tap. The limit of 40 keeps a text box that never closes from hanging the test;
    // the assertion below then reports it.
    for (int tap = 0; tap < 40 && blocker->enabled(); ++tap) {
        testsupport::Click(*window, {640, 100});
        Frames(6);
    }
    ASSERT_FALSE(blocker->enabled());
    Screenshot("ads-kitchen.png");
    // The poster stands in the room rather than in the interface, so its position is converted
    // from world to screen instead of being read from a UI placement.
    testsupport::Click(*window, host::WorldToScreen(poster->transform().position()));
    Frames(12);
    auto* zoom = manager->dynamicAdPopup.get();
    ASSERT_TRUE(zoom->popupPanel->showing);
    EXPECT_EQ(zoom->descLabel->text, "City Job Fair: meet the employers near you, Friday.");
    const Rgb shown =
        Screenshot("ads-poster-zoom.png").At(PointOf(*zoom->zoomImage->gameObject(), kBareGround));
    EXPECT_TRUE(shown.Near(kJobFairGround, 8)) << shown;

    // Closed before the language changes, so that the panel showing again below can come only from
    // the second opening.
    zoom->Hide();
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(1);
    ASSERT_TRUE(FramesUntil([&] { return poster->loadedSecondaryImage.path().ends_with("-es.svg"); }));
    // Opens the window by calling the poster's handler directly; the way from a tap on screen to
    // the window was covered by the first half of the test.
    poster->AdClicked();
    Frames(12);
    ASSERT_TRUE(zoom->popupPanel->showing);
    EXPECT_EQ(zoom->descLabel->text, "Feria de Empleo: conoce a las empresas de tu zona, el viernes.");
    Screenshot("ads-poster-zoom-es.png");
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(0);
}

}  // namespace
