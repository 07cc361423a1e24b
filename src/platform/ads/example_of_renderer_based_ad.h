#pragma once

#include "host/ref.h"
#include "host/render/renderer.h"
#include "platform/ads/dynamic_ad.h"

namespace Corvane::Quorbit {

// An ad on an object in the world (a poster, a screen): its picture is the renderer's surface,
// and a tap on it opens the zoom window.
class ExampleOfRendererBasedAd : public DynamicAd {
  public:
    void Start() override;
    void SetToDefaults() override;
    void SetMainTexture(const host::Texture& texture) override;
    // The engine's tap on the object's collider.
    void OnTapRelease() override { OnTap(); }

    void OnTap() { AdClicked(); }
    void AdClicked();

  private:
    void Show(const host::Texture& texture);

    host::Ref<host::MeshRenderer> renderer;
};

}  // namespace Corvane::Quorbit
