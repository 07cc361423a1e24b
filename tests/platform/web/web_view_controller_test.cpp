/*
 * Runs the web view controller against a recording web view that keeps loads, margins and
 * closings, so no real page is opened. The controller makes one page on its first frame, or
 * earlier if an address is opened before that. Opening fades in the panel and starts the load, and
 * the page itself shows only when the loaded event arrives while the controller is still open.
 * Tests play the page's part by firing loaded, message and error events, then step a frame before
 * looking at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/browser.h"
#include "host/device/screen.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/rect_transform.h"
#include "host/web/recording_web_view.h"
#include "platform/web/web_view_controller.h"
#include "support/engine_fixture.h"

using Corvane::Quorbit::WebViewController;
using host::LogLevel;
using host::SceneObject;
using host::ScreenOrientation;

namespace {

class WebViewControllerTest : public testsupport::EngineTest {
  protected:
    WebViewControllerTest() {
        // Screen state is static and outlives a test, so it is reset both here and in the
        // destructor.
        host::Screen::Reset();
        SceneObject* root = SceneObject::Create("QuorbitContainer");
        canvas = root->AddComponent<host::Canvas>();
        SceneObject* panel = SceneObject::Create("WebPanel", root);
        panel->AddComponent<host::CanvasGroup>()->alpha = 0;
        tween = panel->AddComponent<TweenAlpha_Vask>();
        tween->from = 0;
        tween->to = 1;
        tween->duration = 0.2f;
        tween->SetEnabled(false);
        SceneObject* safe = SceneObject::Create("SafeArea", panel);
        safeArea = safe->AddComponent<host::RectTransform>();
        safeArea->anchorMin = {0, 0};
        // The safe area ends at 97% of the height, leaving a strip of 3% at the top that the page
        // must also clear.
        safeArea->anchorMax = {1, 0.97f};
        SceneObject* bar = SceneObject::Create("Header", safe);
        header = bar->AddComponent<host::RectTransform>();
        // The header's height of 61 is in canvas units and has to be multiplied by the canvas
        // scale to give pixels.
        header->sizeDelta = {1280, 61};
        title = SceneObject::Create("Title", bar)->AddComponent<host::Text>();

        // The root is inactive while the controller's fields are filled in, so the controller has
        // its references when it is activated.
        root->SetActive(false);
        controller = root->AddComponent<WebViewController>();
        controller->panelTween = tween;
        controller->pageTitle = title;
        controller->header = header;
        controller->safeArea = safeArea;
        controller->webViewCanvas = canvas;
        root->SetActive(true);
    }
    ~WebViewControllerTest() override { host::Screen::Reset(); }

    // Dereferences the last page, which is null until one exists; step a frame or open an address
    // first.
    host::RecordedWebPage& Page() { return *pages.last(); }

    // Member initializers run before the constructor's body, so the recording is in place before
    // the controller is created.
    host::RecordingWebViews& pages = host::WebViews::UseRecording();
    host::Canvas* canvas;
    TweenAlpha_Vask* tween;
    host::RectTransform* safeArea;
    host::RectTransform* header;
    host::Text* title;
    WebViewController* controller;
};

TEST_F(WebViewControllerTest, TheFirstFrameMakesOneHiddenOpaquePageThatSurvivesScenes) {
    // Activating the controller alone makes no page; that waits for the first frame.
    EXPECT_EQ(pages.last(), nullptr);
    Step();
    ASSERT_EQ(pages.pages().size(), 1u);
    EXPECT_FALSE(Page().options.transparent);
    EXPECT_TRUE(Page().options.userAgent.empty());
    EXPECT_FALSE(Page().visible());
    ASSERT_NE(controller->webView(), nullptr);
    EXPECT_TRUE(controller->webView()->gameObject()->survivesSceneChanges());
}

TEST_F(WebViewControllerTest, OpeningEscapesSpacesAndShowsThePageOnlyOnceLoaded) {
    Step();
    controller->OpenURL("https://quorbit.example/a page/two words", "QUORBIT PROFILE");
    const std::string escaped = "https://quorbit.example/a%20page/two%20words";
    EXPECT_EQ(Page().loads, std::vector<std::string>{escaped});
    EXPECT_EQ(controller->currentURL(), escaped);
    EXPECT_EQ(title->text, "QUORBIT PROFILE");
    // The panel is fully faded in by now, yet the page is still hidden, because the two wait for
    // different things.
    Step(3);
    EXPECT_EQ(tween->gameObject()->GetComponent<host::CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(Page().visible()) << "nothing shows before the page has loaded";

    Page().FireLoaded(escaped);
    Step();
    EXPECT_TRUE(Page().visible());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CallOnLoaded[" + escaped + "]"));
}

TEST_F(WebViewControllerTest, APageThatLoadsAfterTheCloseStaysHidden) {
    Step();
    controller->OpenURL("https://quorbit.example/games", "QUORBIT GAMES");
    // Closing comes before the loaded event, so the late event must find the controller closed and
    // leave the page hidden.
    controller->CloseWebButton_OnClick();
    EXPECT_EQ(controller->currentURL(), "");
    Page().FireLoaded("https://quorbit.example/games");
    Step(3);
    EXPECT_FALSE(Page().visible());
    EXPECT_EQ(tween->gameObject()->GetComponent<host::CanvasGroup>()->alpha, 0);

    // Shown behind the controller's back while closed: the next frame hides it again.
    controller->webView()->SetVisibility(true);
    // The controller enforces the hidden state on its frame, not just at the moment of closing.
    Step();
    EXPECT_FALSE(Page().visible());
}

TEST_F(WebViewControllerTest, TheTopMarginClearsTheHeaderAndTheStripAboveTheSafeArea) {
    host::Screen::SetResolution(1920, 1080);  // scale factor 1.5
    Step();
    // 61 x 1.5 = 91.5 -> 91, and 1080 - 0.97 x 1080 = 32.4 -> 32.
    const host::WebViewMargins expected{0, 123, 0, 0};
    EXPECT_EQ(Page().margins.back(), expected);
    // At this size the scale factor is 1, so the header takes 61 pixels, and the strip is 720 -
    // 0.97 x 720 = 21.6, cut to 21. The margins are worked out anew on opening, without a frame in
    // between.
    host::Screen::SetResolution(1280, 720);
    controller->OpenURL("https://quorbit.example/", "BADGES");
    EXPECT_EQ(Page().margins.back(), (host::WebViewMargins{0, 61 + 21, 0, 0}));
}

TEST_F(WebViewControllerTest, AHorizontalGameRotatesOnlyBetweenLandscapes) {
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        host::Screen::Reset();
        // Both flags start off, so in the horizontal case opening has to turn them on, and in the
        // other case they must be left alone.
        host::Screen::SetAutorotateToLandscapeLeft(false);
        host::Screen::SetAutorotateToLandscapeRight(false);
        host::Screen::SetOrientation(ScreenOrientation::Portrait);
        controller->gameIsHorizontal = horizontal;
        controller->OpenURL("https://quorbit.example/", "BADGES");
        EXPECT_EQ(host::Screen::autorotateToLandscapeLeft(), horizontal);
        EXPECT_EQ(host::Screen::autorotateToLandscapeRight(), horizontal);
        EXPECT_EQ(host::Screen::orientation(),
                  horizontal ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait);
        // Portrait is set by hand while the page is open, so the check after closing shows that
        // closing sets the orientation itself.
        host::Screen::SetOrientation(ScreenOrientation::Portrait);
        controller->CloseWebButton_OnClick();
        EXPECT_EQ(host::Screen::orientation(),
                  horizontal ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait);
    }
}

TEST_F(WebViewControllerTest, PageEventsAreLoggedWithoutTheToken) {
    Step();
    // Only the token's value goes: the region before it and the parameter after the "&" stay in
    // the log.
    Page().FireMessage("go https://quorbit.example/x?threeDigitZip=94110?ludorToken=secret-1&y=2");
    Page().FireError("https://quorbit.example/x?ludorToken=secret-2");
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "CallFromJS[go https://quorbit.example/x?threeDigitZip=94110?ludorToken=&y=2]"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CallOnError[https://quorbit.example/x?ludorToken=]"));
    // Looks through the whole log, so a token written by some other line would be caught as well.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
}

TEST_F(WebViewControllerTest, OpenInBrowserHandsOverTheCurrentAddress) {
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    Step();
    controller->OpenURL("https://quorbit.example/my page", "QUORBIT PROFILE");
    controller->OpenURLInBrowser();
    // The browser gets the escaped address, the same form as the one that was loaded.
    EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://quorbit.example/my%20page"});
}

TEST_F(WebViewControllerTest, OpeningBeforeTheFirstFrameStillLoadsThePage) {
    controller->OpenURL("https://quorbit.example/signup/", "CREATE ACCOUNT");
    ASSERT_NE(pages.last(), nullptr);
    EXPECT_EQ(Page().loads, std::vector<std::string>{"https://quorbit.example/signup/"});
    // The first frame comes after the page was made, and it must use that page instead of making a
    // second one.
    Step();
    EXPECT_EQ(pages.pages().size(), 1u);
}

TEST_F(WebViewControllerTest, ThePageGoesWithTheController) {
    Step();
    host::Destroy(controller->gameObject());
    Step();
    // The recording still holds the page after the controller is gone, which is why its closed
    // flag can be read here.
    EXPECT_TRUE(Page().closed);
    EXPECT_EQ(engine.FindObject("QuorbitWebView"), nullptr);
}

}  // namespace
