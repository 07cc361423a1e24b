#pragma once

#include "host/ref.h"
#include "host/ui/graphic.h"

// The menu's completion bar: a fill sized against its background and the percentage as text.
class AchievementsBar : public host::Component {
  public:
    host::Ref<host::Image> fillBar;
    host::Ref<host::Image> bgBar;
    host::Ref<host::Text> percentLabel;
    float fillAmount = 0;
    // Set when authored to keep showing `fillAmount` instead of following the achievements.
    bool disable = false;

    template <class V>
    void Fields(V& v) {
        v("fillBar", fillBar);
        v("bgBar", bgBar);
        v("percentLabel", percentLabel);
        v("fillAmount", fillAmount);
        v("disable", disable);
    }

    void Update() override;
};
