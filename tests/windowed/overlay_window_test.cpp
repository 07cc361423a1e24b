#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game_setup.h"
#include "host/credentials/credentials.h"
#include "host/device_env.h"
#include "host/engine.h"
#include "host/scene_loader.h"
#include "host/scene_manager.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/ui/rect_transform.h"
#include "host/web/recording_web_view.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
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
    static void SetUpTestSuite() { display_ = new testsupport::VirtualDisplay(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override {
        if (!display_->available()) GTEST_SKIP() << display_->problem();
        platformtest::ResetPlatformStatics();
        platform_server::ServerOptions serverOptions;
        serverOptions.dataFolder = serverDir.File("data");
        serverOptions.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
        serverOptions.apiKey = platformtest::kApiKey;
        serverOptions.passwordCost = platform_server::PasswordCost::Minimum();
        serverOptions.threads = 4;
        server = std::make_unique<platform_server::PlatformServer>(serverOptions);
        const std::optional<std::string> root = server->Start();
        ASSERT_TRUE(root) << server->error();
        Corvane::Net::AWSWrapper::Configure(*root, platformtest::kApiKey);
        Corvane::Quorbit::PlatformSite::Set(*root, *root + "/games");
        host::Credentials::Open({data.path(), host::CredentialStoreKind::SealedFile});
        game = std::make_unique<Game>(ORRIN_CONTENT_DIR);
        ASSERT_TRUE(game->started());
        orrin::windowed::WindowOptions options;
        options.vsync = false;
        window = orrin::windowed::GameWindow::Open(game->engine(), options);
        ASSERT_TRUE(window);
        // The window brings its own web views; the pages are recorded instead, after it.
        pages = &host::WebViews::UseRecording();
        WebComms::Init();
        Corvane::Quorbit::EventManagerBase::GiveBronzeBadge();
        for (int i = 0; i < 40; ++i) window->Step(kDt);
        overlay = host::Instantiate("Prefabs/QuorbitContainer");
        ASSERT_NE(overlay, nullptr);
        manager = Corvane::Quorbit::QuorbitUIManager::instance.get();
    }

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
            SDL_Delay(1);
        }
    }
    template <class F>
    bool FramesUntil(F done, int most = 1200) {
        for (int i = 0; i < most && !done(); ++i) Frames(1);
        return done();
    }

    host::Vector2 Centre(const std::string& path) {
        const host::Rect area = host::PlacementOf(*overlay->Find(path)).world();
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    void Click(const std::string& path) {
        testsupport::Click(*window, Centre(path));
        Frames(8);
    }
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
        const char* keep = std::getenv("ORRIN_SHOTS");
        const std::string file = keep ? std::string(keep) + "/" + name : data.File(name);
        EXPECT_TRUE(window->SaveScreenshot(file));
        return Picture(file);
    }

    static constexpr float kDt = 1.0f / 20;
    static inline testsupport::VirtualDisplay* display_ = nullptr;
    testsupport::ScopedEnv env_{{"SDL_AUDIODRIVER", "dummy"}};
    testsupport::ScopedDataFolder data;
    testsupport::TempDir serverDir;
    std::unique_ptr<platform_server::PlatformServer> server;
    std::unique_ptr<Game> game;
    std::unique_ptr<orrin::windowed::GameWindow> window;
    host::RecordingWebViews* pages = nullptr;
    host::SceneObject* overlay = nullptr;
    Corvane::Quorbit::QuorbitUIManager* manager = nullptr;
};

TEST_F(OverlayWindowTest, APlayerSignsInSeesTheBadgeSwitchesToSpanishAndOpensTheProfile) {
    const std::string button = "QuorbitButtonSlot/QuorbitButton";
    auto* platformButton = overlay->Find(button)->GetComponent<Corvane::Quorbit::UI::QuorbitButton>();
    ASSERT_TRUE(FramesUntil([&] { return platformButton->visible(); }));
    Frames(12);
    const Picture start = Screenshot("overlay-start.png");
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
    EXPECT_EQ(
        pages->last()->loads.back().rfind(Corvane::Quorbit::PlatformSite::profileSite() + "/profile/", 0),
        0u);
    Frames(8);
    Screenshot("overlay-profile.png");
}

}  // namespace
