/*
 * Drives host::WebView against a recording backend, so a test can read back what its page was
 * asked to do and can make that page speak. Settings and loads go from the view to the page at
 * once, while what the page fires waits until Step runs the frame and then reaches the callbacks
 * given to Init. The fixture's callbacks write to its journal, so a typical test fires events,
 * steps, and compares the journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene_object.h"
#include "host/web/recording_web_view.h"
#include "host/web/web_view.h"
#include "support/engine_fixture.h"

namespace {

using host::LogLevel;
using host::RecordedWebPage;
using host::SceneObject;
using host::WebView;
using host::WebViewMargins;

class WebViewTest : public testsupport::EngineTest {
  protected:
    WebViewTest() : recording(host::WebViews::UseRecording()) {}
    ~WebViewTest() override { host::WebViews::UseRecording(); }

    // The object is kept out of scene unloading, which the test that unloads the active room
    // relies on to find the page still open.
    WebView* MakeView() {
        SceneObject* object = SceneObject::Create("WebViewObject");
        object->DontDestroyOnLoad();
        return object->AddComponent<WebView>();
    }

    // Init with callbacks that note "kind:text" in the journal, in arrival order.
    void Init(WebView* view, bool transparent = false, const std::string& userAgent = "") {
        // The inner callback copies kind, since the parameter of note is gone by the time a page
        // speaks. It also holds the fixture through this, so a view must not deliver after the
        // fixture is gone.
        auto note = [this](std::string kind) {
            return [this, kind](const std::string& text) { journal.push_back(kind + ":" + text); };
        };
        view->Init(transparent, userAgent, note("message"), note("error"), note("loaded"));
    }

    host::RecordingWebViews& recording;
};

TEST_F(WebViewTest, InitOpensAHiddenPageWithTheSettingsMadeBeforeAndAfter) {
    WebView* view = MakeView();
    // There is no page yet, so the view has to keep these margins and hand them over when Init
    // opens one; the page then lists exactly one entry.
    view->SetMargins(0, 80, 0, 0);
    EXPECT_FALSE(view->initialized());
    EXPECT_TRUE(recording.pages().empty());

    Init(view, true, "OrrinTest/1.0");
    ASSERT_EQ(recording.pages().size(), 1u);
    RecordedWebPage& page = *recording.last();
    EXPECT_TRUE(page.options.transparent);
    EXPECT_EQ(page.options.userAgent, "OrrinTest/1.0");
    EXPECT_EQ(page.margins, (std::vector<WebViewMargins>{{0, 80, 0, 0}}));
    EXPECT_FALSE(page.visible());
    EXPECT_FALSE(view->GetVisibility());

    view->SetMargins(1, 2, 3, 4);
    view->SetVisibility(true);
    view->Load("https://127.0.0.1:8080/create account");
    EXPECT_EQ(page.margins.back(), (WebViewMargins{1, 2, 3, 4}));
    EXPECT_EQ(view->margins(), (WebViewMargins{1, 2, 3, 4}));
    EXPECT_TRUE(page.visible());
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_EQ(page.loads, std::vector<std::string>{"https://127.0.0.1:8080/create account"});

    view->SetVisibility(false);
    // Three entries, because Init itself hides the page: false from Init, then true and false from
    // the two calls above.
    EXPECT_EQ(page.visibility, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(view->GetVisibility());
}

TEST_F(WebViewTest, APageAnswersInTheNextUpdateInTheOrderItSpoke) {
    WebView* view = MakeView();
    Init(view);
    RecordedWebPage& page = *recording.last();
    ASSERT_TRUE(page.FireLoaded("http://127.0.0.1/a"));
    ASSERT_TRUE(page.FireMessage("{\"close\":true}"));
    ASSERT_TRUE(page.FireError("Could not connect"));
    EXPECT_TRUE(journal.empty()) << "nothing is delivered outside the frame";

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded:http://127.0.0.1/a", "message:{\"close\":true}",
                                                 "error:Could not connect"}));
    Step();
    EXPECT_EQ(journal.size(), 3u) << "each event is delivered once";
}

TEST_F(WebViewTest, ACallbackThatMakesThePageSpeakAgainHearsItNextFrame) {
    WebView* view = MakeView();
    RecordedWebPage* page = nullptr;
    view->Init(
        false, "", [](const std::string&) {}, [](const std::string&) {},
        [&](const std::string& url) {
            journal.push_back(url);
            if (url == "first") page->FireLoaded("second");
        });
    // The callback reads page by reference and first runs inside Step, so setting the pointer
    // here, after Init, is early enough.
    page = recording.last();
    page->FireLoaded("first");
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WebViewTest, OnlyWebAddressesLoad) {
    WebView* view = MakeView();
    Init(view);
    // The scheme is matched without regard to case. A refused address, the empty one included,
    // costs one warning and no load.
    const std::pair<std::string, bool> cases[] = {
        {"http://127.0.0.1/page", true},
        {"HTTPS://127.0.0.1/page", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [url, loads] : cases) {
        SCOPED_TRACE(url);
        log.Clear();
        // The cases share one page, so each is judged by the growth of its load list, not by the
        // list's length.
        const size_t before = recording.last()->loads.size();
        view->Load(url);
        EXPECT_EQ(recording.last()->loads.size(), before + (loads ? 1 : 0));
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), loads ? 0u : 1u);
    }
}

TEST_F(WebViewTest, MisuseIsLoggedAndChangesNothing) {
    WebView* view = MakeView();
    view->Load("http://127.0.0.1/");
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"WebView: Load before Init"});
    EXPECT_TRUE(recording.pages().empty());

    Init(view);
    // Had this call replaced the first setup, the page would be transparent and the event fired
    // below would not reach the journal.
    view->Init(true, "Other", nullptr, nullptr, nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"WebView: already initialised"});
    ASSERT_EQ(recording.pages().size(), 1u);
    EXPECT_FALSE(recording.last()->options.transparent);
    recording.last()->FireLoaded("kept");
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"loaded:kept"}) << "the first callbacks stay";
}

TEST_F(WebViewTest, ThePageLivesAcrossSceneChangesAndClosesWithItsObject) {
    host::Scene& room = engine.CreateScene("Room");
    engine.SetActiveScene(room);
    WebView* view = MakeView();
    Init(view);
    RecordedWebPage& page = *recording.last();
    engine.UnloadScene(room);
    EXPECT_FALSE(page.closed);

    // Fired but not yet delivered when the object goes, so the next frame must drop it instead of
    // calling back for a closed page.
    page.FireLoaded("late");
    host::Destroy(view->gameObject());
    Step();
    EXPECT_TRUE(page.closed);
    EXPECT_FALSE(page.FireMessage("after close"));
    Step();
    EXPECT_TRUE(journal.empty()) << "what a closed page had not delivered is dropped";
}

}  // namespace
