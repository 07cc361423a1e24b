#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/web/web_view.h"
#include "runtime/tweens_vask.h"

namespace Corvane::Quorbit {

// The overlay's in-app page viewer: a native web view laid under the overlay's header bar, which
// carries the page title, a close button and an open-in-browser button. The page shows only once
// it has loaded, and never after the player closed it.
class WebViewController : public host::Component {
  public:
    host::Ref<TweenAlpha_Vask> panelTween;
    host::Ref<host::Text> pageTitle;
    host::Ref<host::RectTransform> header;
    host::Ref<host::RectTransform> safeArea;
    host::Ref<host::Canvas> webViewCanvas;
    bool gameIsHorizontal = true;

    template <class V>
    void Fields(V& v) {
        v("panelTween", panelTween);
        v("pageTitle", pageTitle);
        v("header", header);
        v("safeArea", safeArea);
        v("webViewCanvas", webViewCanvas);
        v("gameIsHorizontal", gameIsHorizontal);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenURL(const std::string& url, const std::string& title);
    void CloseWebButton_OnClick();
    void OpenURLInBrowser();

    const std::string& currentURL() const { return currentURL_; }
    host::WebView* webView() const { return webView_.get(); }

  private:
    // Made on the first frame, or by an earlier OpenURL.
    void CreateWebView();
    void OnPageLoaded(const std::string& message);
    void SetMargins();
    int TopMargin() const;

    host::Ref<host::WebView> webView_;
    bool closedWebview_ = false;
    std::string currentURL_;
};

}  // namespace Corvane::Quorbit
