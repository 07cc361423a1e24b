#pragma once

#include "host/math.h"
#include "host/scene_object.h"
#include "runtime/tween_targets.h"
#include "runtime/tweener.h"
#include "runtime/value_tween.h"

namespace runtime {

// The alpha kind of a tween family: fades a canvas group, a sprite renderer, a material or a UI
// graphic from `from` to `to`. The factor is clamped, so an overshooting easing holds at the ends.
template <class Self, class Base>
class AlphaTween : public ValueTween<Self, Base, float> {
  public:
    static constexpr float kDefaultValue = 1.0f;

    float value() { return mTarget.Get(*this->gameObject()); }
    void SetValue(float alpha) { mTarget.Set(*this->gameObject(), alpha); }
    float alpha() { return value(); }
    void SetAlpha(float alpha) { SetValue(alpha); }

    void OnUpdate(float factor, bool) override { SetValue(host::Mathf::Lerp(this->from, this->to, factor)); }

    static Self* Begin(host::SceneObject* object, float duration, float alpha) {
        return EndAtOnceIfInstant(Retarget(Base::template Begin<Self>(object, duration), alpha), duration);
    }

  private:
    AlphaTarget mTarget;
};

}  // namespace runtime
