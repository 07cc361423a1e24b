#pragma once

#include "host/math.h"
#include "host/scene_object.h"
#include "host/transform.h"
#include "runtime/tweener.h"
#include "runtime/value_tween.h"

namespace runtime {

// The scale kind of a tween family: the object's local scale from `from` to `to`, without
// clamping, so an eased factor beyond [0, 1] overshoots.
template <class Self, class Base>
class ScaleTween : public ValueTween<Self, Base, host::Vector3> {
  public:
    static constexpr host::Vector3 kDefaultValue{1, 1, 1};

    host::Transform& cachedTransform() { return this->transform(); }
    bool Moves() const override { return true; }
    host::Vector3 value() { return cachedTransform().localScale; }
    void SetValue(host::Vector3 scale) { cachedTransform().localScale = scale; }
    host::Vector3 scale() { return value(); }
    void SetScale(host::Vector3 scale) { SetValue(scale); }

    void OnUpdate(float factor, bool) override { SetValue(this->Unclamped(factor)); }

    static Self* Begin(host::SceneObject* object, float duration, host::Vector3 scale) {
        return EndAtOnceIfInstant(Retarget(Base::template Begin<Self>(object, duration), scale), duration);
    }

    // Authoring helpers: show either end on the target.
    void SetCurrentValueToStart() { SetValue(this->from); }
    void SetCurrentValueToEnd() { SetValue(this->to); }
};

}  // namespace runtime
