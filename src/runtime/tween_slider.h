#pragma once

#include "host/ui/slider.h"
#include "runtime/cached_component.h"
#include "runtime/ui_tweener.h"
#include "runtime/value_tween.h"

// Moves the value of the slider on its object; the slider is enabled only while its value is
// above 0.01.
class TweenSlider : public runtime::ValueTween<TweenSlider, UITweener, float> {
  public:
    static constexpr float kDefaultValue = 1.0f;

    // The slider's value; 0 without a slider.
    float value();
    void SetValue(float value);

    void OnUpdate(float factor, bool isFinished) override;
    // Starts from the current value; a zero duration does not jump to the end.
    static TweenSlider* Begin(host::SceneObject* object, float duration, float targetValue);

  private:
    // Looked up at first use; without one the tween reports it and turns itself off.
    host::Slider* cachedSlider();

    runtime::CachedComponent<host::Slider> mSlider;
};
