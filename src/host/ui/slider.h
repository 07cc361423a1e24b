#pragma once

#include "host/callbacks.h"
#include "host/ui/selectable.h"

namespace host {

// A value between minValue and maxValue (whole numbers only when wholeNumbers). onValueChanged is
// raised with the new value whenever it changes.
class Slider : public Selectable {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Callbacks<float> onValueChanged;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
        v("onValueChanged", onValueChanged);
    }
    // An authored value keeps to the authored range.
    void OnAfterDeserialize() { value_ = Clamped(value_); }

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers).
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

  private:
    float Clamped(float value) const;
    void Set(float value, bool notify);

    float value_ = 0;
};

}  // namespace host
