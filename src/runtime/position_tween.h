#pragma once

#include "host/math.h"
#include "host/scene_object.h"
#include "runtime/tween_targets.h"
#include "runtime/tweener.h"
#include "runtime/value_tween.h"

namespace runtime {

// The position kind of a tween family: a rectangle's anchored position, or the transform's local
// position, or either's world position with `worldSpace`; without clamping, so an eased factor
// beyond [0, 1] overshoots.
template <class Self, class Base>
class PositionTween : public ValueTween<Self, Base, host::Vector3> {
    using Ends = ValueTween<Self, Base, host::Vector3>;

  public:
    static constexpr host::Vector3 kDefaultValue{};

    // Axes on which `from` and `to` agree are left as they are.
    bool ignoreEqualFields = false;
    bool worldSpace = false;

    template <class V>
    void Fields(V& v) {
        Ends::Fields(v);
        v("ignoreEqualFields", ignoreEqualFields);
        v("worldSpace", worldSpace);
    }

    host::Transform& cachedTransform() { return this->transform(); }
    bool Moves() const override { return true; }
    host::Vector3 value() { return mTarget.Get(*this->gameObject(), worldSpace); }
    void SetValue(host::Vector3 position) {
        host::SceneObject& object = *this->gameObject();
        if (ignoreEqualFields)
            position = mTarget.KeepEqualAxes(object, position, this->from, this->to, worldSpace);
        mTarget.Set(object, position, worldSpace);
    }
    host::Vector3 position() { return value(); }
    void SetPosition(host::Vector3 position) { SetValue(position); }

    void Awake() override { mTarget.Cache(*this->gameObject()); }
    void OnUpdate(float factor, bool) override { SetValue(this->Unclamped(factor)); }

    static Self* Begin(host::SceneObject* object, float duration, host::Vector3 pos) {
        return EndAtOnceIfInstant(Retarget(Base::template Begin<Self>(object, duration), pos), duration);
    }
    static Self* Begin(host::SceneObject* object, float duration, host::Vector3 pos, bool worldSpace) {
        Self* tween = Base::template Begin<Self>(object, duration);
        if (tween) tween->worldSpace = worldSpace;
        return EndAtOnceIfInstant(Retarget(tween, pos), duration);
    }

    // Authoring helpers: show either end on the target.
    void SetCurrentValueToStart() { SetValue(this->from); }
    void SetCurrentValueToEnd() { SetValue(this->to); }

  private:
    PositionTarget mTarget;
};

}  // namespace runtime
