/*
 * Shows a full-screen ad through its panel and keeps the picture and caption on screen in step
 * with the loaded values of DynamicAd. The base class does the loading; the overrides here call it
 * first and then copy the result to the widgets. Closing the ad also decides whether the overlay's
 * dark layer may go.
 */
#include "platform/ads/dynamic_popup_ad.h"

#include "platform/localization/tarn_localized_text.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/vask_badge_popup.h"

namespace Corvane::Quorbit {

namespace {

bool Showing(const UI::SimplePanel* panel) { return panel && panel->showing; }

bool BadgePopupShowing(const QuorbitUIManager& overlay) {
    return overlay.badgePopup && Showing(overlay.badgePopup->GetComponent<UI::SimplePanel>());
}

}  // namespace

bool DynamicPopupAd::IsVisible() const { return Showing(Panel()); }

void DynamicPopupAd::Start() {
    SetToDefaults();
    if (windowCloser) windowCloser->SetActive(false);
}

void DynamicPopupAd::Update() {
    const QuorbitUIManager* overlay = QuorbitUIManager::instance.get();
    // Once switched on, the closer stays on after the badge popup has gone, until HideAd switches
    // it off.
    if (IsVisible() && overlay && BadgePopupShowing(*overlay) && windowCloser) windowCloser->SetActive(true);
}

void DynamicPopupAd::SetToDefaults() {
    // The base call fills loadedText, which the caption reads below.
    DynamicAd::SetToDefaults();
    Show(defaultMainImage);
    if (caption) caption->SetText(loadedText);
}

void DynamicPopupAd::ProcessReturnData(const host::Json& data) {
    DynamicAd::ProcessReturnData(data);
    // Just the caption is set here; a downloaded picture arrives later through SetMainTexture.
    if (caption) caption->SetText(loadedText);
}

void DynamicPopupAd::SetMainTexture(const host::Texture& texture) {
    DynamicAd::SetMainTexture(texture);
    Show(loadedMainImage);
}

void DynamicPopupAd::Show(const host::Texture& texture) {
    if (image) image->texture = texture;
}

void DynamicPopupAd::ShowAd() {
    // The ad lives in its scene, outside the overlay whose labels follow the language by themselves.
    for (TarnLocalizedText* label : gameObject()->GetComponentsInChildren<TarnLocalizedText>(true))
        label->SetText();
    if (UI::SimplePanel* panel = Panel()) panel->Show();
}

void DynamicPopupAd::HideAd() {
    // The ad's own panel is not among those checked below, so it does not keep the layer dark.
    if (UI::SimplePanel* panel = Panel()) panel->Hide();
    const QuorbitUIManager* overlay = QuorbitUIManager::instance.get();
    // Another overlay window still wants the dark behind it.
    if (overlay && !BadgePopupShowing(*overlay) && !Showing(overlay->mainMenuPanel.get()) &&
        !Showing(overlay->signInPanel.get()) && overlay->overlayFade)
        overlay->overlayFade->Undarken();
    if (windowCloser) windowCloser->SetActive(false);
}

void DynamicPopupAd::Visit_OnClick() {
    if (!openUrl) return;
    // Title and address are taken at the click, so they match the record or defaults loaded at
    // that moment.
    openUrl->pageTitle = loadedText;
    openUrl->URL = loadedSponsorURL;
    openUrl->Launch();
}

}  // namespace Corvane::Quorbit
