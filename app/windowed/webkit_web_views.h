#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "windowed/page_views.h"

namespace orrin::windowed {

class WebKitPage;

// In-app pages in WebKitGTK, each in a borderless window kept over the game's screen inside its
// margins. The window loads them as a module with its first page (ModuleWebViews), and GTK starts
// when that page loads. When it cannot start, every page opens in the system browser instead, with
// one line in the log. Page scripts send messages with
// `window.webkit.messageHandlers.orrin.postMessage(text)`.
//
// Everything runs on the main thread: Pump, once per turn of the loop, lets GTK do its work (the
// pages' callbacks come from there) and moves the pages with the game's window.
class WebKitWebViews : public PageViews {
  public:
    explicit WebKitWebViews(Placement placement);
    // Closes the pages still open; their components find them closed.
    ~WebKitWebViews() override;
    WebKitWebViews(const WebKitWebViews&) = delete;
    WebKitWebViews& operator=(const WebKitWebViews&) = delete;

    std::unique_ptr<host::WebPage> Open(const host::WebViewOptions& options, host::WebPageSink sink) override;
    void Pump() override;

    // Whether GTK runs; false before the first page loads and when it could not start.
    bool running() const { return state_ == State::Running; }

  private:
    friend class WebKitPage;
    enum class State { NotStarted, Running, Unavailable };

    // Starts GTK on first use; whether pages can be shown in the app.
    bool Start();
    void RunGtk();
    void Forget(WebKitPage* page);

    Placement placement_;
    State state_ = State::NotStarted;
    std::vector<WebKitPage*> pages_;
};

}  // namespace orrin::windowed
