#pragma once

#include <cmath>
#include <concepts>
#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/render/animation_curve.h"
#include "host/scene_object.h"

namespace runtime {

enum class TweenDirection { Reverse = -1, Toggle = 0, Forward = 1 };

// The one tween engine: timing, styles, easing and the finish notification. Both tween families
// (the platform layer's and the story's) derive from it through TweenerFamily, and their alpha,
// position and scale kinds share one implementation each, so both always move the same way.
class Tweener : public host::Component {
  public:
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };

    Method method = Method::Linear;
    Style style = Style::Once;
    // Applied after the easing; a curve without keys is no curve.
    host::AnimationCurve animationCurve = IdentityCurve();
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    int tweenGroup = 0;
    host::Ref<host::SceneObject> eventReceiver;
    std::string callWhenFinished;
    // The player asked for no slides or bounces: a tween that moves or scales lands on its end at
    // once (a looping one holds still); fades play as ever.
    static inline bool reduceMotion = false;

    template <class V>
    void Fields(V& v) {
        v("method", method);
        v("style", style);
        v("animationCurve", animationCurve);
        v("ignoreTimeScale", ignoreTimeScale);
        v("delay", delay);
        v("duration", duration);
        v("steeperCurves", steeperCurves);
        v("tweenGroup", tweenGroup);
        v("eventReceiver", eventReceiver);
        v("callWhenFinished", callWhenFinished);
    }

    // (0, 0) rising with slope 1 to (1, 1).
    static host::AnimationCurve IdentityCurve();

    // Factor change per second, its sign the direction; recomputed when `duration` changed.
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor);
    TweenDirection direction() {
        return amountPerDelta() < 0 ? TweenDirection::Reverse : TweenDirection::Forward;
    }

    // Enables the tween and takes one step at once.
    void Play(bool forward);
    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void ResetToBeginning();
    void SetForward();
    void SetReverse();
    void SetDirection(bool forward);
    // Reverses the current direction once it has moved, else plays forward; the step comes with
    // the next frame.
    void Toggle();

    // Eases `factor` and hands it to OnUpdate.
    void Sample(float factor, bool isFinished);
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    // The authoring reset: an unstarted tween takes its target's current value as both ends.
    void Reset();

    // The tween of kind T on `object` that group 0 may reuse (added when there is none), reset to
    // play forward once over `duration`. Null without an object.
    template <std::derived_from<Tweener> T>
    static T* Begin(host::SceneObject* object, float duration);

    void Start() override { Update(); }
    // The update step.
    void Update() override;
    void OnDisable() override { mStarted = false; }

  protected:
    // Sets the family's `current` around SendFinished, unless this tween already is it.
    virtual void NotifyFinished() = 0;
    // Whether it moves or scales its target, which reduced motion skips.
    virtual bool Moves() const { return false; }
    // Calls `callWhenFinished` on the components of `eventReceiver` that have it.
    void SendFinished();

    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;

  private:
    void ResetForBegin(float newDuration);
    void FinishOnce();
    void SkipMotion();
};

template <std::derived_from<Tweener> T>
T* Tweener::Begin(host::SceneObject* object, float duration) {
    if (!object) return nullptr;
    T* tween = object->GetComponent<T>();
    if (tween && tween->tweenGroup != 0) {
        tween = nullptr;
        for (T* candidate : object->GetComponents<T>()) {
            if (candidate->tweenGroup == 0) {
                tween = candidate;
                break;
            }
        }
    }
    if (!tween) tween = object->AddComponent<T>();
    static_cast<Tweener*>(tween)->ResetForBegin(duration);
    return tween;
}

// The end of a kind's Begin: a duration of 0 or less lands on the end at once, without a finish
// notification.
template <class T>
T* EndAtOnceIfInstant(T* tween, float duration) {
    if (tween && duration <= 0) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

// The usual Begin of a kind, after Begin<T>: from the target's current value to `to`.
template <class T>
T* Retarget(T* tween, decltype(T::to) to) {
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = to;
    return tween;
}

// Gives a family its own `current`: the tween whose finish notification is being delivered.
template <class Family>
class TweenerFamily : public Tweener {
  public:
    inline static Family* current = nullptr;

  protected:
    void NotifyFinished() override {
        if (current == this) return;
        Family* before = current;
        current = static_cast<Family*>(this);
        SendFinished();
        current = before;
    }
};

}  // namespace runtime
