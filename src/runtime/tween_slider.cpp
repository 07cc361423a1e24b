/*
 * Drives a slider from the tween's factor and switches the slider on or off by its resulting
 * value. Reads, writes and steps all go through cachedSlider, so a missing slider yields 0 or no
 * action.
 */
#include "runtime/tween_slider.h"

#include "host/log.h"

namespace {
constexpr const char* kNoSlider = "TweenSlider needs a Slider to work with";
constexpr float kShownAbove = 0.01f;
}  // namespace

host::Slider* TweenSlider::cachedSlider() {
    // Read before Get, so that the error and the disabling come with the first lookup only.
    const bool first = !mSlider.looked();
    host::Slider* slider = mSlider.Get(*gameObject());
    if (first && !slider) {
        host::Log::Error(kNoSlider);
        SetEnabled(false);
    }
    return slider;
}

float TweenSlider::value() {
    host::Slider* slider = cachedSlider();
    return slider ? slider->value() : 0;
}

void TweenSlider::SetValue(float value) {
    if (host::Slider* slider = cachedSlider()) slider->SetValue(value);
}

void TweenSlider::OnUpdate(float factor, bool) {
    host::Slider* slider = cachedSlider();
    if (!slider) return;
    slider->SetValue(Unclamped(factor));
    // Tests the value read back from the slider: 0.005 disables it, 0.5 enables it.
    slider->SetEnabled(slider->value() > kShownAbove);
}

TweenSlider* TweenSlider::Begin(host::SceneObject* object, float duration, float targetValue) {
    return runtime::Retarget(UITweener::Begin<TweenSlider>(object, duration, 0), targetValue);
}
