#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/web/web_view_backend.h"

namespace host {

// An in-app web page laid over the game, inside margins in screen pixels. Init opens the native
// view on the installed backend, hidden; the page's messages, errors and finished loads reach the
// three callbacks in this component's update, on the main thread inside a frame. The page closes
// with the component, so put it on an object that survives scene changes.
class WebView : public Component {
  public:
    using Callback = std::function<void(const std::string&)>;

    // `userAgent` empty: the backend's default. A second Init keeps the first page and its
    // callbacks.
    void Init(bool transparent, const std::string& userAgent, Callback onMessage, Callback onError,
              Callback onLoaded);
    bool initialized() const { return page_ != nullptr; }

    // Settings made before Init reach the page when it opens.
    void SetMargins(int left, int top, int right, int bottom);
    const WebViewMargins& margins() const { return margins_; }
    void SetVisibility(bool visible);
    bool GetVisibility() const { return visible_; }

    // Only http and https addresses load; anything else is refused with a warning.
    void Load(const std::string& url);

    void Update() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<WebPage> page_;
    Callback onMessage_, onError_, onLoaded_;
    WebViewMargins margins_;
    bool visible_ = false;
    std::vector<WebPageEvent> pending_;
};

}  // namespace host
