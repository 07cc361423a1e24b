/*
 * Lays a web view over the game's window and checks that a page loads, talks back, fills the area
 * inside its margins and gives way when hidden, and what follows when a page or GTK cannot start.
 * The fixture paints the game one flat colour and hands the view callbacks that append kind and
 * text to one list. A test loads an address, steps the window until the list is long enough, then
 * asserts on the list or on a picture of the display. The wait reports no timeout itself, so the
 * assertions after it have to.
 */
#include <arpa/inet.h>
#include <gdk/gdk.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/device/application.h"
#include "host/device/browser.h"
#include "host/translation.h"
#include "host/ui/graphic.h"
#include "host/web/web_view.h"
#include "windowed/display_shot.h"
#include "windowed/page_server.h"
#include "windowed/window_fixture.h"

namespace testsupport {
namespace {

using host::Color;
using host::WebView;

const Color kGameColor{0.1f, 0.6f, 0.2f, 1};
// The page's own background, #ff00ff.
const Rgb kPageColor{255, 0, 255};
// All four differ, so a swapped pair would show. On the 1280x720 screen they leave the page x 100
// to 1080 and y 80 to 670, counted from the top left.
constexpr int kLeft = 100, kTop = 80, kRight = 200, kBottom = 50;

// The script posts its message while the page is being parsed, so one successful load makes two
// callbacks: a message and a loaded.
const char* const kPage = R"(<!doctype html>
<html><head><title>Page</title></head>
<body style="margin:0; background:#ff00ff">
<script>window.webkit.messageHandlers.orrin.postMessage("hello from the page");</script>
</body></html>)";

// A loopback port nothing listens on: bound for a moment, then let go.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is still 0 here, which makes the system pick a free one; getsockname reads back
    // which.
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    // A failure gives 0, which the caller turns into a failed assertion.
    return bound ? ntohs(address.sin_port) : 0;
}

// The game's whole screen one colour, with a web view on an object that survives scene changes.
class WebViewWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so this one has to stop as
        // well.
        if (IsSkipped()) return;
        host::SceneObject* canvas = MakeCanvas("Game");
        auto* backdrop = MakeRect(canvas, "Backdrop", {0, 0});
        backdrop->anchorMin = {0, 0};
        backdrop->anchorMax = {1, 1};
        backdrop->gameObject()->AddComponent<host::Image>()->color = kGameColor;
        orrin::windowed::WindowOptions options;
        options.vsync = false;
        OpenWindow(options);
        host::SceneObject* holder = host::SceneObject::Create("WebViewObject");
        holder->DontDestroyOnLoad();
        view = holder->AddComponent<WebView>();
        // Builds the callback for one kind; the kind is copied into it because the callback
        // outlives this call.
        auto note = [this](std::string kind) {
            return [this, kind](const std::string& text) { heard.push_back(kind + ":" + text); };
        };
        view->Init(false, "", note("message"), note("error"), note("loaded"));
        view->SetMargins(kLeft, kTop, kRight, kBottom);
        Step();
    }

    // Steps the window until `count` callbacks have come, for at most about 20 s of the wall's time
    // (the page's web process starts in under one).
    void StepUntilHeard(size_t count) {
        for (int turn = 0; turn < 2000 && heard.size() < count; ++turn) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool Heard(const std::string& what) const {
        return std::find(heard.begin(), heard.end(), what) != heard.end();
    }

    WebView* view = nullptr;
    std::vector<std::string> heard;
};

TEST_F(WebViewWindowTest, APageLoadsSpeaksAndShowsInsideTheMarginsOverTheGame) {
    PageServer server("/page", kPage);
    view->Load(server.Url());
    StepUntilHeard(2);
    ASSERT_TRUE(Heard("loaded:" + server.Url())) << ::testing::PrintToString(heard);
    EXPECT_TRUE(Heard("message:hello from the page")) << ::testing::PrintToString(heard);

    view->SetVisibility(true);
    // At least half a second for the page to reach the display, since none of the callbacks tells
    // when it has.
    for (int turn = 0; turn < 50; ++turn) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    DisplayShot shot;
    ASSERT_TRUE(shot);
    shot.Save(data.File("display.png"));
    const Rgb game = Rgb::Of(kGameColor);
    struct Probe {
        int x, y;
        Rgb expected;
        const char* where;
    };
    // Each edge has a point on either side: the right margin begins at 1280 - 200 = 1080, so 1077
    // must be page and 1082 game.
    const Probe probes[] = {
        {640, 360, kPageColor, "the page's middle"},
        {kLeft + 2, kTop + 2, kPageColor, "inside its top left corner"},
        {1280 - kRight - 3, 720 - kBottom - 3, kPageColor, "inside its bottom right corner"},
        {kLeft - 3, 360, game, "the left margin"},
        {640, kTop - 3, game, "the top margin"},
        {1280 - kRight + 2, 360, game, "the right margin"},
        {640, 720 - kBottom + 2, game, "the bottom margin"},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(shot.At(probe.x, probe.y).Near(probe.expected, 8))
            << probe.where << ": " << shot.At(probe.x, probe.y) << " at " << probe.x << "," << probe.y;

    view->SetVisibility(false);
    for (int turn = 0; turn < 20; ++turn) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(DisplayShot().At(640, 360).Near(game, 8)) << "a hidden page shows the game again";
}

TEST_F(WebViewWindowTest, APageIsAskedForInThePlayersLanguage) {
    PageServer server("/page", kPage);
    for (const char* language : {"es", "en"}) {
        // One side is made a string because comparing two char pointers would compare addresses.
        host::Translation::SetLanguage(language == std::string("es") ? host::Translation::kSpanish
                                                                     : host::Translation::kEnglish);
        // Without this the first round's two entries would end the second wait at once.
        heard.clear();
        view->Load(server.Url());
        StepUntilHeard(2);
        ASSERT_TRUE(Heard("loaded:" + server.Url())) << ::testing::PrintToString(heard);
        EXPECT_TRUE(server.LastAcceptLanguage().starts_with(language)) << server.LastAcceptLanguage();
    }
}

TEST_F(WebViewWindowTest, AClosedPortIsAnErrorAndNoLoad) {
    const int port = ClosedPort();
    ASSERT_GT(port, 0);
    view->Load("http://127.0.0.1:" + std::to_string(port) + "/page");
    StepUntilHeard(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("error:")) << heard[0];
    // Gives a late loaded callback twenty more frames to turn up.
    Step(20);
    EXPECT_EQ(heard.size(), 1u) << "a failed load does not report itself loaded: "
                                << ::testing::PrintToString(heard);
}

TEST_F(WebViewWindowTest, WithoutWebKitPagesOpenInTheSystemBrowserWithOneLineInTheLog) {
    // GTK starts once a process; ctest runs every test in a process of its own.
    if (gdk_display_get_default()) GTEST_SKIP() << "GTK already started in this process";
    // Points GTK at a display that does not exist, so that it cannot start although the game's
    // window is already open.
    ScopedEnv noDisplayForGtk{{"GDK_BACKEND", "wayland"}, {"WAYLAND_DISPLAY", "no-such-display"}};
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    view->Load("http://127.0.0.1:9/first");
    view->Load("http://127.0.0.1:9/second");
    Step();
    EXPECT_EQ(browser.opened(),
              (std::vector<std::string>{"http://127.0.0.1:9/first", "http://127.0.0.1:9/second"}));
    // The whole list of warnings is compared, so the second load must not add a line.
    EXPECT_EQ(log.Texts(host::LogLevel::Warning),
              std::vector<std::string>{"WebKitGTK cannot start: pages open in the system browser"});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace testsupport
