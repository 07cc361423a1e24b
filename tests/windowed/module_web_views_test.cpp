/*
 * Tests what web pages do when their module cannot be used, and what the default module path looks
 * like. Each test of a page swaps in a recording browser and captures the log, runs ModuleWebViews
 * in a block of its own, and checks the opened addresses and log lines after the views are gone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/device/browser.h"
#include "support/log_capture.h"
#include "windowed/module_web_views.h"

namespace testsupport {
namespace {

using orrin::windowed::ModuleWebViews;
using orrin::windowed::ScreenPlacement;

struct Recorded {
    std::vector<std::string> opened;
    std::vector<std::string> warnings;
    std::vector<host::WebPageEvent> events;
};

// Two pages of web views whose module is `module`, each loading an address twice.
Recorded LoadTwice(const std::string& module) {
    LogCapture log;
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    // Declared outside the block because the sink writes into it by reference. The pages and then
    // the views are destroyed at the closing brace, before the results are collected, so whatever
    // their teardown opens or logs is counted too.
    Recorded recorded;
    {
        ModuleWebViews views([] { return ScreenPlacement{}; }, module);
        auto sink = [&recorded](host::WebPageEvent event) { recorded.events.push_back(event); };
        auto first = views.Open({}, sink);
        auto second = views.Open({true, "agent"}, sink);
        views.Pump();
        first->SetVisible(true);
        first->Load("http://127.0.0.1:9/a");
        second->Load("http://127.0.0.1:9/b");
        // The first page loads again after the second one, so the expected list shows that a page
        // falls back on later loads too and that the order of loads is kept.
        first->Load("http://127.0.0.1:9/c");
        views.Pump();
    }
    recorded.opened = browser.opened();
    recorded.warnings = log.Texts(host::LogLevel::Warning);
    return recorded;
}

TEST(ModuleWebViewsTest, WithoutTheModuleEveryPageOpensInTheSystemBrowserWithOneLineInTheLog) {
    // One path does not exist, and the other is the C library: a real shared library, but not this
    // module. Both have to end alike, with three loads giving three opened addresses and a single
    // warning.
    for (const std::string module : {"/nonexistent/orrin_webkit.so", "libc.so.6"}) {
        const Recorded recorded = LoadTwice(module);
        EXPECT_EQ(recorded.opened, (std::vector<std::string>{"http://127.0.0.1:9/a", "http://127.0.0.1:9/b",
                                                             "http://127.0.0.1:9/c"}))
            << module;
        EXPECT_EQ(recorded.warnings,
                  std::vector<std::string>{"WebKitGTK cannot start: pages open in the system browser"})
            << module;
        EXPECT_TRUE(recorded.events.empty()) << module;
    }
}

TEST(ModuleWebViewsTest, PagesOnlyNoteTheirSettingsUntilTheFirstLoad) {
    LogCapture log;
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    {
        ModuleWebViews views([] { return ScreenPlacement{}; }, "/nonexistent/orrin_webkit.so");
        auto page = views.Open({}, [](host::WebPageEvent) {});
        page->SetMargins({1, 2, 3, 4});
        page->SetVisible(true);
        views.Pump();
    }
    EXPECT_TRUE(browser.opened().empty());
    EXPECT_TRUE(log.lines().empty()) << "the module is looked for only when a page loads";
}

TEST(ModuleWebViewsTest, APageOutlivingItsWebViewsLoadsNothing) {
    LogCapture log;
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    // Lives outside the block so that the page survives the views that made it; its Load then has
    // to manage without them.
    std::unique_ptr<host::WebPage> page;
    {
        ModuleWebViews views([] { return ScreenPlacement{}; }, "/nonexistent/orrin_webkit.so");
        page = views.Open({}, [](host::WebPageEvent) {});
    }
    page->Load("http://127.0.0.1:9/late");
    EXPECT_TRUE(browser.opened().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(ModuleWebViewsTest, TheModuleIsFoundBesideTheGameOrInTheBuild) {
    const std::string module = ModuleWebViews::DefaultModule();
    // The slash asks for a path with a folder rather than a bare file name, but which folder it is
    // stays open.
    EXPECT_TRUE(module.ends_with("/orrin_webkit.so")) << module;
}

}  // namespace
}  // namespace testsupport
