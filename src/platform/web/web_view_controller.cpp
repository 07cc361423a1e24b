/*
 * Shows web pages in one native view that is made once and reused for each address. OpenURL starts
 * the load, brings in the panel and clears `closedWebview_`; the view itself turns visible in
 * OnPageLoaded, unless the player has closed it by then. Update hides a view that is visible after
 * a close. `currentURL_` holds the escaped address from open to close, and the browser button
 * passes it on.
 */
#include "platform/web/web_view_controller.h"

#include "host/device/browser.h"
#include "host/device/screen.h"
#include "host/engine.h"
#include "host/log.h"
#include "platform/account/web_comms.h"
#include "platform/web/address_rules.h"

namespace Corvane::Quorbit {

namespace {

// "CallOnLoaded[{0}]" and its kin, with the player's token left out of the message: the profile
// and badge pages carry it in their path.
void LogPageEvent(const char* name, const std::string& message) {
    host::Log::Info(std::string(name) + "[" + AddressRules::Redacted(message, Net::WebComms::accessToken) +
                    "]");
}

void AllowLandscapeBothWays() {
    host::Screen::SetAutorotateToLandscapeLeft(true);
    host::Screen::SetAutorotateToLandscapeRight(true);
}

}  // namespace

void WebViewController::Start() { CreateWebView(); }

void WebViewController::CreateWebView() {
    // Start and OpenURL both come here in either order; the first makes the view and the other
    // keeps it.
    if (webView_) return;
    host::SceneObject* object = host::SceneObject::Create("QuorbitWebView");
    object->DontDestroyOnLoad();
    webView_ = object->AddComponent<host::WebView>();
    // The view can report a page after this controller is gone, so the callback holds a Ref and
    // tests it.
    host::Ref<WebViewController> self = this;
    webView_->Init(
        false, "", [](const std::string& message) { LogPageEvent("CallFromJS", message); },
        [](const std::string& message) { LogPageEvent("CallOnError", message); },
        [self](const std::string& message) {
            if (self) self->OnPageLoaded(message);
        });
    SetMargins();
}

void WebViewController::OnPageLoaded(const std::string& message) {
    LogPageEvent("CallOnLoaded", message);
    if (!webView_->GetVisibility() && !closedWebview_) webView_->SetVisibility(true);
}

void WebViewController::Update() {
    // A page that finishes loading after the close never stays on screen.
    if (webView_ && webView_->GetVisibility() && closedWebview_) webView_->SetVisibility(false);
}

void WebViewController::OnDestroy() {
    // The view sits on an object of its own that survives scene loads, so it would stay behind if
    // it were not destroyed here.
    if (webView_) host::Destroy(webView_->gameObject());
}

void WebViewController::OpenURL(const std::string& url, const std::string& title) {
    CreateWebView();
    if (pageTitle) pageTitle->SetText(title);
    currentURL_ = AddressRules::EscapeSpaces(url);
    webView_->Load(currentURL_);
    if (panelTween) panelTween->PlayForward();
    // While this is still set from an earlier close, OnPageLoaded and Update keep the page hidden.
    closedWebview_ = false;
    if (gameIsHorizontal) {
        AllowLandscapeBothWays();
        host::Screen::SetOrientation(host::ScreenOrientation::AutoRotation);
    }
    SetMargins();
}

void WebViewController::CloseWebButton_OnClick() {
    if (webView_) webView_->SetVisibility(false);
    if (panelTween) panelTween->PlayReverse();
    closedWebview_ = true;
    currentURL_.clear();
    if (gameIsHorizontal) {
        AllowLandscapeBothWays();
        // Landscape is set outright first, then turning is handed back to the device with both
        // landscape directions allowed.
        host::Screen::SetOrientation(host::ScreenOrientation::LandscapeLeft);
        host::Screen::SetOrientation(host::ScreenOrientation::AutoRotation);
    }
}

// A note that the browser failed shows the address, but never the player's token.
void WebViewController::OpenURLInBrowser() {
    host::Browser::Open(currentURL_, AddressRules::WithoutQuery(AddressRules::Redacted(
                                         currentURL_, Corvane::Net::WebComms::accessToken)));
}

void WebViewController::SetMargins() {
    if (webView_) webView_->SetMargins(0, TopMargin(), 0, 0);
}

int WebViewController::TopMargin() const {
    // Without all three parts nothing can be measured, and the page starts at the top edge.
    if (!header || !webViewCanvas || !safeArea) return 0;
    const float height = webViewCanvas->pixelRect().height;
    // The header's height is in canvas units and the margin in pixels. A 100-unit header at scale
    // 1.5 takes 150; on a canvas 1600 pixels high with `anchorMax.y` 0.9375, another 100 lie above
    // the safe area, so the margin is 250.
    const int headerPixels = static_cast<int>(header->rect().height * webViewCanvas->scaleFactor());
    const int abovePixels = static_cast<int>(height - safeArea->anchorMax.y * height);
    return headerPixels + abovePixels;
}

}  // namespace Corvane::Quorbit
