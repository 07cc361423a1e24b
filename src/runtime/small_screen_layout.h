#pragma once

#include "host/math.h"
#include "runtime/aspect_ratio_adjusters.h"

// A larger form of a UI rectangle for small screens, where the authored one would be too small to
// tap: while one unit of the object's canvas is less than smallBelow CSS pixels (a CSS pixel is
// 1/96 inch: screen pixels * 96 / dpi), the object's RectTransform takes this anchoredPosition
// and sizeDelta, and its Text this fontSize (unless 0); on a larger screen, the authored ones. On a
// world object (no RectTransform) the two are its Collider's offset and size, in world units.
class SmallScreenLayout : public ResolutionFollower {
  public:
    // Phones in landscape letterbox the 1280x720 canvas at 0.5 to 0.6 CSS pixels per unit, tablets
    // at 0.8 and more, a 1280x720 window at 1 (0.68 on a 141 dpi laptop screen).
    static constexpr float kSmallBelow = 0.65f;

    host::Vector2 anchoredPosition;
    host::Vector2 sizeDelta{100, 100};
    int fontSize = 0;
    float smallBelow = kSmallBelow;

    template <class V>
    void Fields(V& v) {
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
        v("fontSize", fontSize);
        v("smallBelow", smallBelow);
    }

    // CSS pixels per unit of the object's canvas, or of the screen's 1280x720 for a world object.
    float CssPixelsPerUnit() const;
    bool ScreenIsSmall() const;
    // Takes the form the screen calls for.
    void Apply();

    void Awake() override;

  private:
    void OnResolutionChanged() override { Apply(); }

    struct Form {
        host::Vector2 anchoredPosition;
        host::Vector2 sizeDelta;
        int fontSize = 0;
    };
    void Take(const Form& form);

    Form authored_;
};
