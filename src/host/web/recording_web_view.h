#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/web/web_view_backend.h"

namespace host {

// What was asked of one page, and a way for a test to make the page answer.
class RecordedWebPage {
  public:
    WebViewOptions options;
    std::vector<std::string> loads;
    // Every SetMargins and SetVisible call, in order.
    std::vector<WebViewMargins> margins;
    std::vector<bool> visibility;
    bool closed = false;

    bool visible() const { return !visibility.empty() && visibility.back(); }

    // The page answers as a real one would; the WebView delivers it in its next update. False (and
    // nothing sent) once the page is closed.
    bool FireMessage(const std::string& text) { return Fire({WebPageEvent::Kind::Message, text}); }
    bool FireError(const std::string& text) { return Fire({WebPageEvent::Kind::Error, text}); }
    bool FireLoaded(const std::string& url) { return Fire({WebPageEvent::Kind::Loaded, url}); }

  private:
    friend class RecordingWebViews;
    bool Fire(WebPageEvent event);

    WebPageSink sink_;
};

// Keeps every page opened through it, also after the page is closed.
class RecordingWebViews : public WebViewBackend {
  public:
    std::unique_ptr<WebPage> Open(const WebViewOptions& options, WebPageSink sink) override;

    const std::vector<std::shared_ptr<RecordedWebPage>>& pages() const { return pages_; }
    // The page opened last; nullptr before any.
    RecordedWebPage* last() const { return pages_.empty() ? nullptr : pages_.back().get(); }

  private:
    std::vector<std::shared_ptr<RecordedWebPage>> pages_;
};

}  // namespace host
