#pragma once

#include "host/ref.h"
#include "host/ui/graphic.h"
#include "platform/ads/dynamic_ad.h"
#include "platform/ui/simple_panel.h"
#include "runtime/tweens_vask.h"

namespace Corvane::Quorbit {

// A main-menu tile that slides out of a tray. Its arrow points out while the tile is open and is
// mirrored while it is closed; the notification icon shows only while it is closed.
class QuorbitLayerAd : public DynamicAd {
  public:
    host::Ref<host::RawImage> image;
    host::Ref<host::Image> arrowImage;
    host::Ref<TweenAlpha_Vask> notificationIcon;

    template <class V>
    void Fields(V& v) {
        DynamicAd::Fields(v);
        v("image", image);
        v("arrowImage", arrowImage);
        v("notificationIcon", notificationIcon);
    }

    void Start() override;
    void SetToDefaults() override;
    void SetMainTexture(const host::Texture& texture) override;

    void TrayButton_OnTap();
    void OpenAd();
    void CloseAd();
    void HideAd();
    // The sponsor's page in the device's own browser.
    void OnTap();

  private:
    void SetArrow(float x);

    host::Ref<UI::SimplePanel> panel;
};

}  // namespace Corvane::Quorbit
