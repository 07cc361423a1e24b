#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/web/web_view.h"
#include "platform/support/platform_fixture.h"
#include "platform_server/platform_server.h"
#include "windowed/display_shot.h"
#include "windowed/window_fixture.h"
#include "windowed/window_manager.h"

namespace testsupport {
namespace {

const char* const kTitle = "WebViewTypingTest";
// The page starts under a strip the size of the header bar; where its first two fields lie on the
// game's screen.
constexpr int kTop = 64;
constexpr int kFieldX = 640, kEmailY = 191, kFirstNameY = 261;

// What a shell command printed, without its last line feed.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        ::pclose(pipe);
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// The reference server's sign-up page in the web view over the game's window, on an X server of
// the test's own, with or without a window manager: a new player types an account into it.
class WebViewTypingTest : public WindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The tests want a display whose window manager they decide on.
    static void SetUpTestSuite() {
        if (const char* display = std::getenv("DISPLAY")) outerDisplay_ = display;
        ::unsetenv("DISPLAY");
        WindowTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        WindowTest::TearDownTestSuite();
        if (!outerDisplay_.empty()) ::setenv("DISPLAY", outerDisplay_.c_str(), 1);
    }

    void SetUp() override {
        WindowTest::SetUp();
        if (GetParam()) {
            manager_ = std::make_unique<WindowManager>();
            ASSERT_TRUE(manager_->running()) << manager_->problem();
        }
        ASSERT_EQ(WindowManagerRuns(), GetParam());
        platform_server::ServerOptions options;
        options.dataFolder = data.File("server");
        options.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
        options.apiKey = platformtest::kApiKey;
        options.passwordCost = platform_server::PasswordCost::Minimum();
        server_ = std::make_unique<platform_server::PlatformServer>(options);
        std::optional<std::string> root = server_->Start();
        ASSERT_TRUE(root) << server_->error();
        root_ = *root;
        orrin::windowed::WindowOptions window;
        window.title = kTitle;
        window.vsync = false;
        window.onCloseKey = [this] { ++closes; };
        OpenWindow(window);
        host::SceneObject* holder = host::SceneObject::Create("WebViewObject");
        holder->DontDestroyOnLoad();
        view = holder->AddComponent<host::WebView>();
        auto note = [this](std::string kind) {
            return [this, kind](const std::string& text) { heard.push_back(kind + ":" + text); };
        };
        view->Init(false, "", note("message"), note("error"), note("loaded"));
        view->SetMargins(0, kTop, 0, 0);
        Step();
    }
    void TearDown() override {
        if (server_) server_->Stop();
    }

    // Steps the window, pausing between turns, until `done` holds; about 20 s of the wall's time at
    // most (the page's web process starts in under one).
    bool StepUntil(const std::function<bool()>& done) {
        for (int turn = 0; turn < 2000 && !done(); ++turn) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    void Settle(int turns = 30) {
        for (int turn = 0; turn < turns; ++turn) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    size_t Loads() const {
        size_t loads = 0;
        for (const std::string& event : heard) loads += event.starts_with("loaded:");
        return loads;
    }
    // The X windows the keyboard goes to, and the game's.
    static std::string KeyboardWindow() { return Output("xdotool getwindowfocus 2>/dev/null"); }
    static std::string GameWindow() {
        return Output(std::string("xdotool search --name '^") + kTitle + "$' 2>/dev/null | head -1");
    }
    // Keys as the X server's keyboard sends them, to whichever window has the keyboard.
    // The display as the player sees it, into the data folder (and ORRIN_SHOTS_DIR when set).
    void Shot(const std::string& name) {
        DisplayShot shot;
        const std::string file = (GetParam() ? "openbox-" : "bare-") + name + ".png";
        shot.Save(data.File(file));
        if (const char* folder = std::getenv("ORRIN_SHOTS_DIR")) shot.Save(std::string(folder) + "/" + file);
    }
    // The window's loop runs meanwhile, as it would while a player types.
    void Type(const std::string& keys) { Run("xdotool type --delay 15 '" + keys + "'"); }
    void Run(const std::string& command) {
        std::future<int> done =
            std::async(std::launch::async, [command] { return std::system(command.c_str()); });
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) Step();
        ASSERT_EQ(done.get(), 0) << command;
        Settle(10);
    }
    // Clicks a display point of the game's screen, counted from its top left corner.
    void ClickScreen(int x, int y) {
        int left = 0, top = 0;
        SDL_GetWindowPosition(window->window(), &left, &top);
        Run("xdotool mousemove " + std::to_string(left + x) + " " + std::to_string(top + y) + " click 1");
    }
    // Whether the platform takes this e-mail and password.
    int SignInCode(const std::string& email, const std::string& password) {
        httplib::Client client(root_);
        httplib::Headers headers{{"x-api-key", platformtest::kApiKey}};
        auto answer = client.Post("/ludors/login", headers,
                                  R"({"email": ")" + email + R"(","password": ")" + password + R"("})",
                                  "application/json");
        if (!answer) return 0;
        const size_t at = answer->body.find("\"code\":");
        return at == std::string::npos ? 0 : std::atoi(answer->body.c_str() + at + 7);
    }

    host::WebView* view = nullptr;
    std::vector<std::string> heard;
    int closes = 0;
    std::string root_;

  private:
    static inline std::string outerDisplay_;
    std::unique_ptr<WindowManager> manager_;
    std::unique_ptr<platform_server::PlatformServer> server_;
};

TEST_P(WebViewTypingTest, ANewPlayerTypesAnAccountIntoTheSignUpPageAndTheGameGetsTheKeyboardBack) {
    const std::string game = GameWindow();
    ASSERT_FALSE(game.empty());
    // The game has the keyboard, as when the player opens the page from it.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + game + " 2>/dev/null").c_str()), 0);
    Settle(5);

    view->Load(root_ + "/signup/");
    ASSERT_TRUE(StepUntil([&] { return Loads() == 1; })) << ::testing::PrintToString(heard);
    view->SetVisibility(true);
    Settle();
    EXPECT_NE(KeyboardWindow(), game) << "the page has the keyboard while it is shown";
    ClickScreen(kFieldX, kEmailY);
    Type("new.player@example.com");
    // A click on the game beside the page (which a window manager answers by handing the game
    // the keyboard), then on the page's next field.
    ClickScreen(kFieldX, kTop / 2);
    ClickScreen(kFieldX, kFirstNameY);
    Type("Nova\tPlayer\t94110\tlong-password\tlong-password");
    Settle(10);
    Shot("typed");
    Run("xdotool key Return");
    ASSERT_TRUE(StepUntil([&] { return Loads() == 2; }))
        << "the form was sent: " << ::testing::PrintToString(heard);
    EXPECT_EQ(SignInCode("new.player@example.com", "long-password"), 10500) << "the account is made";

    view->SetVisibility(false);
    Settle();
    EXPECT_EQ(KeyboardWindow(), game) << "the game has the keyboard back";
}

// Escape closes what is open over the game, a page included: the page hands it on to the game.
TEST_P(WebViewTypingTest, EscapeInThePageReachesTheGame) {
    const std::string game = GameWindow();
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + game + " 2>/dev/null").c_str()), 0);
    view->Load(root_ + "/signup/");
    ASSERT_TRUE(StepUntil([&] { return Loads() == 1; })) << ::testing::PrintToString(heard);
    view->SetVisibility(true);
    Settle();
    ASSERT_NE(KeyboardWindow(), game);
    Run("xdotool key Escape");
    ASSERT_TRUE(StepUntil([&] { return closes == 1; }));
    EXPECT_EQ(KeyboardWindow(), game);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WebViewTypingTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });

}  // namespace
}  // namespace testsupport
