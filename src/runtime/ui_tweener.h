#pragma once

#include <concepts>

#include "runtime/tweener.h"

namespace AnimationOrTween {
using Direction = runtime::TweenDirection;
}  // namespace AnimationOrTween

// The story game's tween component base: its panels play these forward and in reverse and read
// their duration.
class UITweener : public runtime::TweenerFamily<UITweener> {
  public:
    using Tweener::Begin;

    // Begin, with the wait before the first movement.
    template <std::derived_from<UITweener> T>
    static T* Begin(host::SceneObject* object, float duration, float delay) {
        T* tween = Tweener::Begin<T>(object, duration);
        if (tween) tween->delay = delay;
        return tween;
    }
};
