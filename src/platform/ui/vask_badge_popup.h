#pragma once

#include <memory>

#include "host/component.h"
#include "host/ref.h"
#include "host/ui/graphic.h"
#include "platform/account/badge_controller.h"
#include "platform/ui/simple_panel.h"

namespace Corvane::Quorbit {
class QuorbitUIManager;
}

namespace Corvane::Quorbit::UI {

// Shows one badge, in the overlay's language, until the player continues. A badge from the queue
// is confirmed as seen then; the overlay's own offline badge never is, since it was never queued.
class VaskBadgePopup : public host::Component {
  public:
    host::Ref<QuorbitUIManager> VaskManager;
    host::Ref<SimplePanel> popupPanel;
    host::Ref<host::Image> badgeImage;
    host::Ref<host::Text> badgeTitleLabel;
    host::Ref<host::Text> badgeDescLabel;

    template <class V>
    void Fields(V& v) {
        v("VaskManager", VaskManager);
        v("popupPanel", popupPanel);
        v("badgeImage", badgeImage);
        v("badgeTitleLabel", badgeTitleLabel);
        v("badgeDescLabel", badgeDescLabel);
    }

    void ShowBadge(std::shared_ptr<Badge> newBadge, bool offline);
    void ContinueButton_OnTap();
    void Hide();

  private:
    std::shared_ptr<Badge> currentBadge;
    bool lastBadgeWasOfflineMode = false;
};

}  // namespace Corvane::Quorbit::UI
