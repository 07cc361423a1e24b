/*
 * Steps a factor through time and hands its eased value to the derived kind's OnUpdate. Each
 * Update past the delay adds rate times delta to mFactor, wraps, reflects or ends it by style,
 * then calls Sample, which clamps, eases and applies the curve. Direction lives only in the sign
 * of mAmountPerDelta, so code that changes the rate must keep or set that sign. Clearing mStarted
 * makes the next Update measure the delay afresh.
 */
#include "runtime/tweener.h"

#include <cmath>

#include "host/math.h"
#include "host/registry.h"
#include "host/time.h"

namespace runtime {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }

// The first segment's 7.5685 (not 7.5625) is the curve as authored: it peaks just above 1.
float Bounce(float x) {
    if (x < 0.363636f) return 7.5685f * x * x;
    if (x < 0.727272f) {
        x -= 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    // Each later segment is a parabola around its shifted centre, touching its low there: x =
    // 0.545454 gives 0.75.
    if (x < 0.90909f) {
        x -= 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

float Ease(Tweener::Method method, bool steeper, float v) {
    switch (method) {
        case Tweener::Method::Linear:
            return v;
        case Tweener::Method::EaseIn:
            return steeper ? v * v : 1 - Sin((1 - v) * kHalfPi);
        case Tweener::Method::EaseOut:
            return steeper ? 1 - (1 - v) * (1 - v) : Sin(v * kHalfPi);
        case Tweener::Method::EaseInOut: {
            if (!steeper) return v - Sin(v * kTwoPi) / kTwoPi;
            const float w = v * 2 - 1;
            const float sign = w >= 0 ? 1.0f : -1.0f;
            const float u = 1 - std::fabs(w);
            // Two mirrored parabolas meeting at 0.5: v = 0.25 gives w = -0.5, u = 0.5 and a result
            // of 0.125.
            return sign * (1 - u * u) * 0.5f + 0.5f;
        }
        case Tweener::Method::BounceIn:
            return Bounce(v);
        case Tweener::Method::BounceOut:
            return 1 - Bounce(1 - v);
    }
    return v;
}

// The default keys are the identity, and are taken as exactly that.
float ApplyCurve(const host::AnimationCurve& curve, float v) {
    static const host::AnimationCurve identity = Tweener::IdentityCurve();
    if (curve.keys().empty() || curve == identity) return v;
    return curve.Evaluate(v);
}

}  // namespace

host::AnimationCurve Tweener::IdentityCurve() { return {{0, 0, 0, 1}, {1, 1, 1, 0}}; }

float Tweener::amountPerDelta() {
    if (mDuration != duration) {
        mDuration = duration;
        // The sign survives a new duration: a reversed tween set to 0.5 seconds gets -2. Zero or
        // less gets 1000 rather than a division by zero.
        const float magnitude = duration > 0 ? 1 / duration : 1000;
        // Not `< 0`: an undefined old rate counts as negative too.
        mAmountPerDelta = mAmountPerDelta >= 0 ? magnitude : -magnitude;
    }
    return mAmountPerDelta;
}

void Tweener::SetTweenFactor(float factor) { mFactor = host::Mathf::Clamp01(factor); }

void Tweener::Play(bool forward) {
    const float magnitude = std::fabs(amountPerDelta());
    mAmountPerDelta = forward ? magnitude : -magnitude;
    SetEnabled(true);
    Update();
}

void Tweener::ResetToBeginning() {
    mStarted = false;
    // The beginning depends on the direction, so set that first; a reversed tween starts at 1.
    mFactor = amountPerDelta() < 0 ? 1 : 0;
    Sample(mFactor, false);
}

void Tweener::SetForward() { SetDirection(true); }
void Tweener::SetReverse() { SetDirection(false); }

void Tweener::SetDirection(bool forward) {
    const float magnitude = std::fabs(amountPerDelta());
    mAmountPerDelta = forward ? magnitude : -magnitude;
}

void Tweener::Toggle() {
    // At factor 0 there is nothing to go back to, so even a reversed tween turns forward.
    mAmountPerDelta = mFactor > 0 ? -amountPerDelta() : std::fabs(amountPerDelta());
    SetEnabled(true);
}

void Tweener::Sample(float factor, bool isFinished) {
    const float eased = Ease(method, steeperCurves, host::Mathf::Clamp01(factor));
    OnUpdate(ApplyCurve(animationCurve, eased), isFinished);
}

void Tweener::Reset() {
    if (mStarted) return;
    SetStartToCurrentValue();
    SetEndToCurrentValue();
}

void Tweener::Update() {
    const float delta = ignoreTimeScale ? host::Time::unscaledDeltaTime() : host::Time::deltaTime();
    const float now = ignoreTimeScale ? host::Time::realtimeSinceStartup() : host::Time::time();
    if (!mStarted) {
        mStarted = true;
        mStartTime = now + delay;
    }
    if (now < mStartTime) return;
    // Checked after the delay, so a skipped movement still waits its turn.
    if (reduceMotion && Moves()) {
        SkipMotion();
        return;
    }
    mFactor += amountPerDelta() * delta;
    switch (style) {
        case Style::Loop:
            if (mFactor > 1) mFactor -= std::floor(mFactor);
            Sample(mFactor, false);
            break;
        case Style::PingPong:
            if (mFactor > 1) {
                // Reflects the overshoot instead of losing it: 1.25 becomes 0.75, heading down.
                mFactor = 1 - (mFactor - std::floor(mFactor));
                mAmountPerDelta = -mAmountPerDelta;
            } else if (mFactor < 0) {
                mFactor = -mFactor - std::floor(-mFactor);
                mAmountPerDelta = -mAmountPerDelta;
            }
            Sample(mFactor, false);
            break;
        case Style::Once:
            // The bounds are strict: landing exactly on 1 samples as unfinished, and a later step
            // finishes. Zero duration finishes even when delta is 0.
            if (duration == 0 || mFactor > 1 || mFactor < 0) {
                FinishOnce();
            } else {
                Sample(mFactor, false);
            }
            break;
    }
}

void Tweener::FinishOnce() {
    mFactor = host::Mathf::Clamp01(mFactor);
    Sample(mFactor, true);
    // Disabled before notifying, so a receiver that plays the tween again is not switched off
    // afterwards.
    SetEnabled(false);
    NotifyFinished();
}

void Tweener::SkipMotion() {
    if (style != Style::Once) {
        Sample(mFactor, false);
        return;
    }
    // The end lies in the direction of play, so a reversed tween lands on 0.
    mFactor = amountPerDelta() >= 0 ? 1 : 0;
    FinishOnce();
}

void Tweener::SendFinished() {
    if (eventReceiver && !callWhenFinished.empty()) host::SendMessage(*eventReceiver, callWhenFinished);
}

void Tweener::ResetForBegin(float newDuration) {
    mStarted = false;
    duration = newDuration;
    mFactor = 0;
    // Needs the new duration already stored, since amountPerDelta derives the rate from it.
    // Method, delay and steeperCurves are left as a reused tween had them.
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Style::Once;
    animationCurve = IdentityCurve();
    eventReceiver = nullptr;
    callWhenFinished.clear();
    SetEnabled(true);
}

}  // namespace runtime
