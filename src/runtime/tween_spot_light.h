#pragma once

#include "host/render/light.h"
#include "runtime/cached_component.h"
#include "runtime/ui_tweener.h"
#include "runtime/value_tween.h"

// Widens or narrows the cone of the spot light on its object.
class TweenSpotLight : public runtime::ValueTween<TweenSpotLight, UITweener, float> {
  public:
    static constexpr float kDefaultValue = 45.0f;

    // The spot angle; 0 without a light.
    float value();
    void SetValue(float angle);
    float fov() { return value(); }
    void SetFov(float angle) { SetValue(angle); }

    void OnUpdate(float factor, bool isFinished) override;
    static TweenSpotLight* Begin(host::SceneObject* object, float duration, float to);

  private:
    runtime::CachedComponent<host::Light> mLight;
};
