/*
 * Fills the ad popup with a picture, a text and a link, shows it and darkens the manager's overlay
 * layer; widgets that aren't set are skipped.
 */
#include "platform/ui/vask_ad_popup.h"

#include "platform/ui/quorbit_ui_manager.h"

namespace Corvane::Quorbit {

void VaskAdPopup::Set(const host::Texture& texture, const std::string& text, const std::string& _url) {
    if (zoomImage) zoomImage->texture = texture;
    if (descLabel) descLabel->SetText(text);
    if (openURL) openURL->URL = _url;
}

void VaskAdPopup::ShowAd(const host::Texture& texture, const std::string& text, const std::string& _url) {
    Set(texture, text, _url);
    if (popupPanel) popupPanel->Show();
    if (QuorbitUIManager* manager = QuorbitUIManager::instance.get(); manager && manager->overlayFade)
        manager->overlayFade->Darken();
}

// Leaves overlayFade as it is; CloseOverlay, which calls this, lifts the layer itself.
void VaskAdPopup::Hide() {
    if (popupPanel) popupPanel->Hide();
}

void VaskAdPopup::VisitLink_OnClick() {
    if (openURL) openURL->Launch();
}

}  // namespace Corvane::Quorbit
