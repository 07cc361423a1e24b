#pragma once

#include "host/ref.h"
#include "host/scene_object.h"
#include "host/ui/graphic.h"
#include "platform/ads/dynamic_ad.h"
#include "platform/ui/simple_panel.h"
#include "platform/web/open_url.h"

namespace Corvane::Quorbit {

// A full-screen ad shown through the SimplePanel of its own scene object, over the dark overlay.
class DynamicPopupAd : public DynamicAd {
  public:
    host::Ref<host::RawImage> image;
    host::Ref<OpenURL> openUrl;
    host::Ref<host::SceneObject> windowCloser;
    // The ad's words under its picture (optional).
    host::Ref<host::Text> caption;

    template <class V>
    void Fields(V& v) {
        DynamicAd::Fields(v);
        v("image", image);
        v("openUrl", openUrl);
        v("windowCloser", windowCloser);
        v("caption", caption);
    }

    bool IsVisible() const;

    void Start() override;
    void Update() override;
    void SetToDefaults() override;
    void SetMainTexture(const host::Texture& texture) override;
    void ProcessReturnData(const host::Json& data) override;

    void ShowAd();
    void HideAd();
    void Visit_OnClick();

  private:
    // Looked up at each call and may be null, so callers test it.
    UI::SimplePanel* Panel() const { return GetComponent<UI::SimplePanel>(); }
    void Show(const host::Texture& texture);
};

}  // namespace Corvane::Quorbit
