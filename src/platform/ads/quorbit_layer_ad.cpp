/*
 * Opens and closes a menu tile, keeping its arrow, notification icon and panel in step. HideAd
 * differs from CloseAd in that it deactivates the whole object, which OpenAd reverses.
 */
#include "platform/ads/quorbit_layer_ad.h"

#include "host/device/browser.h"
#include "host/transform.h"

namespace Corvane::Quorbit {

void QuorbitLayerAd::Start() {
    SetToDefaults();
    // A tile with no default picture stays out of sight until OpenAd finds a loaded one.
    if (!defaultMainImage) HideAd();
    panel = GetComponent<UI::SimplePanel>();
}

void QuorbitLayerAd::SetToDefaults() {
    DynamicAd::SetToDefaults();
    if (image) image->texture = defaultMainImage;
}

void QuorbitLayerAd::SetMainTexture(const host::Texture& texture) {
    DynamicAd::SetMainTexture(texture);
    if (image) image->texture = texture;
}

void QuorbitLayerAd::TrayButton_OnTap() {
    if (panel && panel->showing)
        CloseAd();
    else
        OpenAd();
}

void QuorbitLayerAd::OpenAd() {
    // Leaves the tile as it is when there is no picture to show, even if the manager opens all
    // tiles.
    if (!loadedMainImage) return;
    gameObject()->SetActive(true);
    SetArrow(1);
    if (notificationIcon) TweenExtensions::PlayReverse_FromBeginning(*notificationIcon);
    if (panel) panel->Show();
}

void QuorbitLayerAd::CloseAd() {
    SetArrow(-1);
    if (notificationIcon) notificationIcon->PlayForward();
    if (panel) panel->Hide();
}

void QuorbitLayerAd::HideAd() { gameObject()->SetActive(false); }

void QuorbitLayerAd::OnTap() { host::Browser::Open(loadedSponsorURL); }

void QuorbitLayerAd::SetArrow(float x) {
    // An x scale of -1 mirrors the arrow, 1 restores it.
    if (arrowImage) arrowImage->transform().localScale = {x, 1, 1};
}

}  // namespace Corvane::Quorbit
