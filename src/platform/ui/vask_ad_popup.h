/*
 * Ties four scene references into one popup: a panel, a picture, a text and a link launcher. Set
 * and ShowAd take the same texture, text and address, while Hide and VisitLink_OnClick take
 * nothing.
 */
#pragma once

#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/render/picture.h"
#include "host/ui/graphic.h"
#include "platform/ui/simple_panel.h"
#include "platform/web/open_url.h"

namespace Corvane::Quorbit {

// The sponsored-content zoom window: a sponsor's picture, its text and a link to its page.
class VaskAdPopup : public host::Component {
  public:
    host::Ref<UI::SimplePanel> popupPanel;
    host::Ref<host::RawImage> zoomImage;
    host::Ref<host::Text> descLabel;
    host::Ref<OpenURL> openURL;

    // The visitor gets each reference itself, not a copy, so it can fill the field as well as read
    // it.
    template <class V>
    void Fields(V& v) {
        v("popupPanel", popupPanel);
        v("zoomImage", zoomImage);
        v("descLabel", descLabel);
        v("openURL", openURL);
    }

    void Set(const host::Texture& texture, const std::string& text, const std::string& _url);
    void ShowAd(const host::Texture& texture, const std::string& text, const std::string& _url);
    void Hide();
    void VisitLink_OnClick();
};

}  // namespace Corvane::Quorbit
