#pragma once

#include <optional>
#include <string>

#include "host/component.h"
#include "host/math.h"
#include "host/ref.h"
#include "host/routine.h"
#include "host/ui/graphic.h"
#include "platform/localization/tarn_localized_text.h"
#include "platform/ui/simple_panel.h"

namespace Corvane::Quorbit::UI {

// The banner at the top of the overlay: a localized main line over a sub line that is either
// localized too or written as it is given (a player's name). It stands where the scene's
// BannerSpot is, if it has one, else where it was authored; a scene that comes in while it is up
// moves it too.
class VaskMessageBanner : public host::Component {
  public:
    host::Ref<SimplePanel> thisPanel;
    host::Ref<host::Text> mainTextLabel;
    host::Ref<host::Text> subTextLabel;
    host::Ref<TarnLocalizedText> main;
    host::Ref<TarnLocalizedText> sub;
    float showTime = 3;

    template <class V>
    void Fields(V& v) {
        v("thisPanel", thisPanel);
        v("mainTextLabel", mainTextLabel);
        v("subTextLabel", subTextLabel);
        v("main", main);
        v("sub", sub);
        v("showTime", showTime);
    }

    void Awake() override;
    void OnDestroy() override;

    void ShowMessage(const std::string& mainTextKey, const std::string& subTextKey, bool autoHide,
                     bool useKeyForSub);
    void Hide();

  private:
    void Place();
    // Never cancelled: an earlier message's timer hides a later message at its own time.
    host::Routine HideAfterShowTime();

    std::optional<host::Vector2> authoredPosition_;
    int scenesToken_ = 0;
};

}  // namespace Corvane::Quorbit::UI
