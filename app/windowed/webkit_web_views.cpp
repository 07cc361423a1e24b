#include "windowed/webkit_web_views.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "host/log.h"
#include "windowed/webkit_page.h"

namespace orrin::windowed {

namespace {

// A frame never waits on GTK for longer than this much of its work.
constexpr int kMostIterationsPerPump = 200;

}  // namespace

WebKitWebViews::WebKitWebViews(Placement placement) : placement_(std::move(placement)) {}

WebKitWebViews::~WebKitWebViews() {
    for (WebKitPage* page : std::vector<WebKitPage*>(pages_)) page->Close();
    // Let GTK finish closing the windows before the loop stops pumping it.
    RunGtk();
}

std::unique_ptr<host::WebPage> WebKitWebViews::Open(const host::WebViewOptions& options,
                                                    host::WebPageSink sink) {
    auto page = std::make_unique<WebKitPage>(*this, options, std::move(sink));
    pages_.push_back(page.get());
    return page;
}

void WebKitWebViews::Pump() {
    if (state_ != State::Running) return;
    // The game may move its own window, of which SDL says nothing: place the pages every time.
    const ScreenPlacement screen = placement_();
    for (WebKitPage* page : pages_) page->Place(screen);
    RunGtk();
}

void WebKitWebViews::RunGtk() {
    if (state_ != State::Running) return;
    for (int i = 0; i < kMostIterationsPerPump && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}

bool WebKitWebViews::Start() {
    if (state_ == State::NotStarted) {
        state_ = gtk_init_check(nullptr, nullptr) ? State::Running : State::Unavailable;
        if (state_ == State::Unavailable) host::Log::Warning(kWebKitCannotStart);
    }
    return state_ == State::Running;
}

void WebKitWebViews::Forget(WebKitPage* page) { std::erase(pages_, page); }

}  // namespace orrin::windowed
