/*
 * Applies the tween's factor to a light's spot angle, with reads and writes skipping a missing
 * light.
 */
#include "runtime/tween_spot_light.h"

float TweenSpotLight::value() {
    host::Light* light = mLight.Get(*gameObject());
    return light ? light->spotAngle : 0;
}

void TweenSpotLight::SetValue(float angle) {
    if (host::Light* light = mLight.Get(*gameObject())) light->spotAngle = angle;
}

void TweenSpotLight::OnUpdate(float factor, bool) { SetValue(Unclamped(factor)); }

// Retarget records the current angle as the start before an instant tween jumps to `to`; a null
// tween passes through both helpers.
TweenSpotLight* TweenSpotLight::Begin(host::SceneObject* object, float duration, float to) {
    return runtime::EndAtOnceIfInstant(
        runtime::Retarget(UITweener::Begin<TweenSpotLight>(object, duration, 0), to), duration);
}
