/*
 * Ties the ad classes to the host's registry under string names, and their operation names to
 * member functions. RegisterAdsTypes is the way in from outside: it passes one registry first to
 * the views, then to the manager group, and keeps no state of its own. The strings are independent
 * of the C++ identifiers, so a renamed method can keep its old operation name, and data that
 * refers to the operation by string depends on that name.
 */
#include "platform/ads/register_ads.h"

#include "host/registry.h"
#include "platform/ads/dynamic_ad_manager.h"
#include "platform/ads/example_of_renderer_based_ad.h"
#include "platform/ads/main_menu_ads.h"

namespace {

using namespace Corvane::Quorbit;

void RegisterViews(host::Registry& r) {
    r.Component<GantrixDynamicAd>("GantrixDynamicAd").Op("OnInteract", &GantrixDynamicAd::OnInteract);
    r.Component<DynamicPopupAd>("DynamicPopupAd")
        .Op("OnInteract", &DynamicPopupAd::OnInteract)
        .Op("ShowAd", &DynamicPopupAd::ShowAd)
        .Op("HideAd", &DynamicPopupAd::HideAd)
        .Op("Visit_OnClick", &DynamicPopupAd::Visit_OnClick);
    r.Component<QuorbitLayerAd>("QuorbitLayerAd")
        .Op("OnInteract", &QuorbitLayerAd::OnInteract)
        .Op("TrayButton_OnTap", &QuorbitLayerAd::TrayButton_OnTap)
        .Op("OpenAd", &QuorbitLayerAd::OpenAd)
        .Op("CloseAd", &QuorbitLayerAd::CloseAd)
        .Op("HideAd", &QuorbitLayerAd::HideAd)
        .Op("OnTap", &QuorbitLayerAd::OnTap);
    r.Component<ExampleOfRendererBasedAd>("ExampleOfRendererBasedAd")
        .Op("OnInteract", &ExampleOfRendererBasedAd::OnInteract)
        .Op("OnTap", &ExampleOfRendererBasedAd::OnTap)
        .Op("AdClicked", &ExampleOfRendererBasedAd::AdClicked);
}

void RegisterManager(host::Registry& r) {
    using M = DynamicAdManager;
    r.Component<M>("DynamicAdManager")
        .Op("SearchForAds", &M::SearchForAds)
        .Op("UpdateAdData", &M::UpdateAdData)
        .Op("ShowFullScreenAd", &M::ShowFullScreenAd)
        .Op("CloseFullscreenAds", &M::CloseFullscreenAds)
        .Op("HideMainMenuAds", &M::HideMainMenuAds)
        .Op("ShowMainMenuAds", &M::ShowMainMenuAds);
    // Registered with no operations, so the type has a name here but none of its methods can be
    // called through one.
    r.Component<MainMenuAds>("MainMenuAds");
}

}  // namespace

void RegisterAdsTypes(host::Registry& registry) {
    RegisterViews(registry);
    RegisterManager(registry);
}
