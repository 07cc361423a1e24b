/*
 * Fills the banner's two lines, positions it, shows it through its panel and can start a timer
 * that hides it. ShowMessage and the scene-loaded listener share Place, so the banner is set both
 * when it appears and when the scene changes. The listener is held by `scenesToken_` from Awake to
 * OnDestroy.
 */
#include "platform/ui/vask_message_banner.h"

#include "host/engine.h"
#include "host/scene_manager.h"
#include "host/ui/rect_transform.h"
#include "platform/ui/banner_spot.h"

namespace Corvane::Quorbit::UI {

void VaskMessageBanner::Awake() {
    host::Ref<VaskMessageBanner> self = this;
    scenesToken_ = host::SceneManager::sceneLoaded().Add([self](host::Scene&) {
        if (self) self->Place();
    });
}

void VaskMessageBanner::OnDestroy() { host::SceneManager::sceneLoaded().Remove(scenesToken_); }

void VaskMessageBanner::ShowMessage(const std::string& mainTextKey, const std::string& subTextKey,
                                    bool autoHide, bool useKeyForSub) {
    if (main) main->SetKey(mainTextKey);
    if (useKeyForSub) {
        if (sub) {
            // An earlier literal message may have left this label suppressed.
            sub->suppress = false;
            sub->SetKey(subTextKey);
        }
    } else {
        // Suppressed, so that a later language change leaves the literal text alone.
        if (sub) sub->suppress = true;
        if (subTextLabel) subTextLabel->SetText(subTextKey);
    }
    Place();
    if (thisPanel) thisPanel->Show();
    if (autoHide) StartRoutine(HideAfterShowTime());
}

void VaskMessageBanner::Place() {
    auto* rect = GetComponent<host::RectTransform>();
    if (!rect) return;
    // Saved once, before the first move; a later reading could be a BannerSpot's position, and the
    // authored one would be lost.
    if (!authoredPosition_) authoredPosition_ = rect->anchoredPosition;
    const BannerSpot* spot = host::FindObjectOfType<BannerSpot>();
    const host::RectTransform* place = spot ? spot->GetComponent<host::RectTransform>() : nullptr;
    rect->anchoredPosition = place ? place->anchoredPosition : *authoredPosition_;
}

void VaskMessageBanner::Hide() {
    if (thisPanel) thisPanel->Hide();
}

host::Routine VaskMessageBanner::HideAfterShowTime() {
    co_yield host::WaitForSeconds{showTime};
    Hide();
}

}  // namespace Corvane::Quorbit::UI
