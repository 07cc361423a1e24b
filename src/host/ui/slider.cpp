/*
 * Turns taps, drags and key steps into a value and shows it by moving the anchors of fill and
 * handle. SetFrom and Nudge both go through Set, which drops unchanged values and updates the
 * display before listeners run.
 */
#include "host/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "host/scene_object.h"

namespace host {

namespace {

// The keyboard moves a slider without whole numbers by this part of its range.
constexpr float kKeyStepOfRange = 0.1f;

}  // namespace

float Slider::Clamped(float value) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // Also works with a reversed range: from 10 down to 0, a value of 4 gives (4 - 10) / (0 - 10)
    // = 0.6.
    return minValue == maxValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    value = Clamped(value);
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::Nudge(int steps) {
    if (!IsInteractable()) return;
    const float step =
        wholeNumbers ? std::copysign(1.0f, maxValue - minValue) : (maxValue - minValue) * kKeyStepOfRange;
    SetValue(value_ + step * static_cast<float>(steps));
}

void Slider::SetFrom(Vector2 screen) {
    if (!IsInteractable()) return;
    const Rect track = PlacementOf(*gameObject()).world();
    if (track.width <= 0) return;
    // With the track at x 100, 200 wide, a touch at 150 gives 0.25, so a 0 to 10 range yields 2.5.
    const float along = std::clamp((screen.x - track.x) / track.width, 0.0f, 1.0f);
    SetValue(minValue + along * (maxValue - minValue));
}

void Slider::ShowValue() {
    const float at = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = at;
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = at;
}

}  // namespace host
