/*
 * Clamps and rounds a value before comparing it, so setting the present value again raises
 * nothing.
 */
#include "host/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace host {

float Slider::Clamped(float value) const {
    // std::clamp needs low <= high, so a reversed range is sorted first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Clamped(value);
    if (value == value_) return;
    value_ = value;
    if (notify) onValueChanged.Invoke(value_);
}

}  // namespace host
