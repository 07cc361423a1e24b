#pragma once

#include <memory>

#include "host/web/web_view_backend.h"
#include "web/display.h"

namespace orrin::web {

// The in-app web view as a frame over the canvas (library_orrin_web_view.js), inside the margins
// the game asks for; its messages, failed and finished loads reach the page's sink each poll.
class FrameWebViews : public host::WebViewBackend {
  public:
    explicit FrameWebViews(const Display& display) : display_(display) {}
    std::unique_ptr<host::WebPage> Open(const host::WebViewOptions& options, host::WebPageSink sink) override;

  private:
    const Display& display_;
};

}  // namespace orrin::web
