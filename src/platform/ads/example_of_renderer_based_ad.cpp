/*
 * Paints an ad's main picture on the MeshRenderer of its own object and opens the manager's zoom
 * window when clicked.
 */
#include "platform/ads/example_of_renderer_based_ad.h"

#include "host/log.h"
#include "platform/ads/dynamic_ad_manager.h"

namespace Corvane::Quorbit {

void ExampleOfRendererBasedAd::Start() {
    // Must come before SetToDefaults: Show skips a null renderer, and the default picture would
    // not reach the material.
    renderer = GetComponent<host::MeshRenderer>();
    SetToDefaults();
}

void ExampleOfRendererBasedAd::SetToDefaults() {
    DynamicAd::SetToDefaults();
    Show(defaultMainImage);
}

void ExampleOfRendererBasedAd::SetMainTexture(const host::Texture& texture) {
    DynamicAd::SetMainTexture(texture);
    Show(texture);
}

void ExampleOfRendererBasedAd::Show(const host::Texture& texture) {
    if (renderer) renderer->material.mainTexture = texture;
}

void ExampleOfRendererBasedAd::AdClicked() {
    host::Log::Info("CLick");
    if (DynamicAdManager* manager = DynamicAdManager::instance.get()) manager->ShowAdWindow(this);
}

}  // namespace Corvane::Quorbit
