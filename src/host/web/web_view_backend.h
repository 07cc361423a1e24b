#pragma once

#include <functional>
#include <memory>
#include <string>

namespace host {

class RecordingWebViews;

// Pixels between the screen's edges and the page.
struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const WebViewMargins&) const = default;
};

struct WebViewOptions {
    bool transparent = false;
    // Empty: the backend's own default.
    std::string userAgent;
};

// What a page tells the game: a message its script posted, a failed load (with the reason), or a
// finished load (with the address).
struct WebPageEvent {
    enum class Kind { Message, Error, Loaded };
    Kind kind;
    std::string text;
    bool operator==(const WebPageEvent&) const = default;
};
using WebPageSink = std::function<void(WebPageEvent)>;

// One native page view. It starts hidden, with no margins, showing nothing. A backend may call
// the sink at any time on the main thread (while it is pumped); the WebView component holds the
// events until its next update.
class WebPage {
  public:
    virtual ~WebPage() = default;
    virtual void SetMargins(const WebViewMargins& margins) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Load(const std::string& url) = 0;
};

class WebViewBackend {
  public:
    virtual ~WebViewBackend() = default;
    virtual std::unique_ptr<WebPage> Open(const WebViewOptions& options, WebPageSink sink) = 0;
};

// The backend in use: a recording one until a front end installs a real one.
class WebViews {
  public:
    static WebViewBackend& backend();
    static void Use(std::unique_ptr<WebViewBackend> backend);
    static RecordingWebViews& UseRecording();
};

}  // namespace host
