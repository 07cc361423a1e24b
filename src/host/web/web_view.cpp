/*
 * Ties a component to a page of the installed backend. The page's sink only queues events, and
 * Update hands them to the callbacks. Margins and visibility are stored here as well as passed on,
 * so Init can apply what was set before the page existed.
 */
#include "host/web/web_view.h"

#include "host/device/browser.h"
#include "host/log.h"

namespace host {

void WebView::Init(bool transparent, const std::string& userAgent, Callback onMessage, Callback onError,
                   Callback onLoaded) {
    if (page_) {
        Log::Warning("WebView: already initialised");
        return;
    }
    onMessage_ = std::move(onMessage);
    onError_ = std::move(onError);
    onLoaded_ = std::move(onLoaded);
    // The sink captures `this`, so the page must not send once the component is gone; OnDestroy
    // drops it.
    page_ = WebViews::backend().Open({transparent, userAgent},
                                     [this](WebPageEvent event) { pending_.push_back(std::move(event)); });
    page_->SetMargins(margins_);
    page_->SetVisible(visible_);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    margins_ = {left, top, right, bottom};
    if (page_) page_->SetMargins(margins_);
}

void WebView::SetVisibility(bool visible) {
    visible_ = visible;
    if (page_) page_->SetVisible(visible);
}

void WebView::Load(const std::string& url) {
    if (!page_) {
        Log::Error("WebView: Load before Init");
        return;
    }
    if (!Browser::AllowWebAddress(url)) return;
    page_->Load(url);
}

void WebView::Update() {
    // What the page sends while the callbacks run waits for the next update.
    std::vector<WebPageEvent> events = std::exchange(pending_, {});
    // Runs over its own vector, since an event pushed into pending_ by a callback could reallocate
    // that one mid-loop.
    for (const WebPageEvent& event : events) {
        const Callback& callback = event.kind == WebPageEvent::Kind::Message ? onMessage_
                                   : event.kind == WebPageEvent::Kind::Error ? onError_
                                                                             : onLoaded_;
        if (callback) callback(event.text);
    }
}

void WebView::OnDestroy() {
    // The page goes first, so whatever it queues while closing is cleared too.
    page_.reset();
    pending_.clear();
}

}  // namespace host
