/*
 * Fills the badge window and holds on to the badge until the player continues. ShowBadge stores
 * the badge with its offline flag, and ContinueButton_OnTap reads both to decide whether to
 * confirm it before telling the manager. Unset references are skipped.
 */
#include "platform/ui/vask_badge_popup.h"

#include "platform/account/badge_controller.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/ui/quorbit_ui_manager.h"

namespace Corvane::Quorbit::UI {

namespace {

// A badge whose picture did not arrive shows ours instead.
constexpr const char* kPlaceholderPicture = "Images/Quorbit/badge_placeholder";

// The rectangle covers the full texture, so a 128 by 64 picture gives {0, 0, 128, 64}, with the
// pivot at its middle.
host::Sprite WholePicture(const host::Texture& picture) {
    if (!picture) return host::LoadSprite(kPlaceholderPicture);
    return host::Sprite::Create(
        picture, {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())},
        {0.5f, 0.5f});
}

// False when there is no localization manager, so the badge then shows title and desc.
bool ShowingSpanish() {
    return TarnLocalizationManager::instance &&
           TarnLocalizationManager::instance->GameLanguage() == Language::SPANISH;
}

}  // namespace

void VaskBadgePopup::ShowBadge(std::shared_ptr<Badge> newBadge, bool offline) {
    if (!newBadge) return;
    currentBadge = std::move(newBadge);
    if (badgeImage) badgeImage->sprite = WholePicture(currentBadge->image);
    const bool spanish = ShowingSpanish();
    if (badgeTitleLabel) badgeTitleLabel->SetText(spanish ? currentBadge->title_sp : currentBadge->title);
    if (badgeDescLabel) badgeDescLabel->SetText(spanish ? currentBadge->desc_sp : currentBadge->desc);
    lastBadgeWasOfflineMode = offline;
    if (popupPanel) popupPanel->Show();
}

void VaskBadgePopup::ContinueButton_OnTap() {
    if (!lastBadgeWasOfflineMode && currentBadge) {
        BadgeController::ConfirmedViewedBadge(currentBadge);
        // Dropped once confirmed, so a second tap confirms nothing, though the manager still hears
        // of it.
        currentBadge.reset();
    }
    if (VaskManager) VaskManager->BadgePopupContinueButton_OnTap();
}

void VaskBadgePopup::Hide() {
    if (popupPanel) popupPanel->Hide();
}

}  // namespace Corvane::Quorbit::UI
