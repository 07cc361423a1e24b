#pragma once

#include "host/callbacks.h"
#include "host/input/drag_target.h"
#include "host/ref.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"

namespace host {

// A value between minValue and maxValue (whole numbers only when wholeNumbers), laid along the
// slider's rectangle from its left edge to its right: a tap sets it from where the tap lands, and
// a drag that begins on the slider carries it with the finger. onValueChanged is raised with the
// new value whenever it changes. fillRect, when set, is stretched from the left edge of its parent
// to the value; handleRect stands at the value.
class Slider : public Selectable, public DragTarget {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Callbacks<float> onValueChanged;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("onValueChanged", onValueChanged);
    }
    // An authored value keeps to the authored range.
    void OnAfterDeserialize() { value_ = Clamped(value_); }
    void OnEnable() override { ShowValue(); }

    float value() const { return value_; }
    // Where the value lies in the range: 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    // Clamped to the range (and rounded with wholeNumbers).
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // A key's worth of change, `steps` times (down when negative): one whole number with
    // wholeNumbers, else a tenth of the range. Only while the slider takes input.
    void Nudge(int steps);

    bool AnswersClicks() const override { return true; }
    void Tap(Vector2 screen) override { SetFrom(screen); }
    void OnBeginDrag(Vector2 screen) override { SetFrom(screen); }
    void OnDrag(Vector2 screen) override { SetFrom(screen); }
    void OnEndDrag(Vector2 screen) override { SetFrom(screen); }

  private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    // The value under `screen` along the rectangle, when the slider takes input.
    void SetFrom(Vector2 screen);
    // Moves the fill and the handle to the value.
    void ShowValue();

    float value_ = 0;
};

}  // namespace host
