/*
 * Runs tweens frame by frame and checks the factors they hand on, their direction and enabled
 * state, their finish notifications and their reuse by Begin. A test sets fields on the fixture's
 * idle tween, calls Step to fix the frame length, then plays. Play applies that last frame length
 * at once, so the Step before it matters as much as those after it. Probe records what comes out
 * in samples and calls. Finish tests add a receiver called by operation name, which reads the
 * static UITweener_Vask::current during the call. Style and easing cases run as parameter tables
 * over the same fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/engine.h"
#include "host/registry.h"
#include "runtime/ui_tweener.h"
#include "runtime/ui_tweener_vask.h"
#include "support/engine_fixture.h"

using host::SceneObject;
using testsupport::EngineTest;
using Method = UITweener_Vask::Method;
using Style = UITweener_Vask::Style;

namespace {

// One OnUpdate call. The defaulted operator== compares the floats exactly, so tests that compare
// whole samples keep to values that come out without rounding, such as 0.25 on a duration of 1 or
// the end values 0 and 1.
struct Sampled {
    float factor;
    bool finished;
    bool operator==(const Sampled&) const = default;
    // GoogleTest finds this friend by argument-dependent lookup, so a failed comparison prints "1
    // finished" instead of raw bytes.
    friend void PrintTo(const Sampled& s, std::ostream* os) {
        *os << s.factor << (s.finished ? " finished" : "");
    }
};

// Records what the engine hands a kind.
template <class Base>
class Probe : public Base {
  public:
    // Grows across plays, oldest first. A test that wants only the calls after some point clears
    // it there.
    std::vector<Sampled> samples;
    std::vector<std::string> calls;

    void OnUpdate(float factor, bool isFinished) override { samples.push_back({factor, isFinished}); }
    void SetStartToCurrentValue() override { calls.push_back("start"); }
    void SetEndToCurrentValue() override { calls.push_back("end"); }
    // NaN equals nothing, itself included, so a Sample that never reached OnUpdate fails the
    // comparison instead of passing on a leftover number.
    float last() const { return samples.empty() ? NAN : samples.back().factor; }
};
using VaskProbe = Probe<UITweener_Vask>;
using StoryProbe = Probe<UITweener>;

// Started and idle: the first frame's own step is behind it, so every test begins from a fresh Play.
class TweenerTest : public EngineTest {
  protected:
    // The members below are initialised before this body runs, so the tween is already on its
    // object. The zero-length step gets the first-frame work done without moving the factor, and
    // leaves 0 as the frame length that a Play without a further Step will use.
    TweenerTest() {
        Step(1, 0.0f);
        tween->SetEnabled(false);
        tween->samples.clear();
    }

    SceneObject* object = SceneObject::Create("Tweened");
    VaskProbe* tween = object->AddComponent<VaskProbe>();
};

// The rate is 1 / duration, carrying the direction as its sign; a zero duration gives a fixed
// 1000. Changing the duration recomputes the size only: after SetReverse, a duration of 4 gives
// -0.25.
TEST_F(TweenerTest, RateFollowsTheDurationAndKeepsItsSign) {
    tween->duration = 0;
    EXPECT_EQ(tween->amountPerDelta(), 1000.0f);
    tween->duration = 2;
    EXPECT_EQ(tween->amountPerDelta(), 0.5f);
    tween->SetReverse();
    tween->duration = 4;
    EXPECT_EQ(tween->amountPerDelta(), -0.25f);
    EXPECT_EQ(tween->direction(), AnimationOrTween_Vask::Direction::Reverse);
    tween->SetDirection(true);
    EXPECT_EQ(tween->direction(), AnimationOrTween_Vask::Direction::Forward);
}

TEST_F(TweenerTest, PlayEnablesAndStepsAtOnce) {
    // The tween is still disabled here, so this step only makes 0.25 the current frame length.
    // Play then moves the factor from 0 to 0.25 inside the call, and the next frame adds another
    // 0.25.
    Step(1, 0.25f);
    tween->Play();
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(tween->samples, (std::vector<Sampled>{{0.25f, false}}));
    Step(1, 0.25f);
    EXPECT_EQ(tween->tweenFactor(), 0.5f);
}

// A rate of 1000 over a frame of 0.1 would move the factor by 100. It is held at 1, and that same
// step reports the finish and disables the tween.
TEST_F(TweenerTest, ZeroDurationFinishesOnTheFirstStepAtTheEnd) {
    tween->duration = 0;
    Step(1, 0.1f);
    tween->PlayForward();
    EXPECT_EQ(tween->samples, (std::vector<Sampled>{{1.0f, true}}));
    EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenerTest, OnceInReverseEndsAtZeroAndReportsFinished) {
    tween->SetTweenFactor(0.15f);
    Step(1, 0.1f);
    tween->PlayReverse();
    // 0.15 - 0.1 leaves 0.05, still inside the range. The next step would reach -0.05, which is
    // held at 0 and counts as the finish.
    EXPECT_FALSE(tween->samples.back().finished);
    Step(1, 0.1f);
    EXPECT_EQ(tween->samples.back(), (Sampled{0.0f, true}));
    EXPECT_FALSE(tween->enabled());
}

// The factor after one step of `dt` from `start`, and the direction that follows.
struct StyleCase {
    const char* label;
    Style style;
    float start;
    bool forward;
    float dt;
    float expected;
    AnimationOrTween_Vask::Direction direction;
};

// GoogleTest needs both bases: the fixture supplies the idle tween, and WithParamInterface
// supplies GetParam for the table below.
class StyleTest : public TweenerTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StyleTest, WrapsOrBouncesThePassingFactor) {
    const StyleCase& c = GetParam();
    tween->style = c.style;
    tween->SetTweenFactor(c.start);
    // Sets the frame length while the tween is idle, so the Play below applies dt exactly once.
    Step(1, c.dt);
    tween->Play(c.forward);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), c.expected) << c.label;
    EXPECT_EQ(tween->direction(), c.direction) << c.label;
    EXPECT_TRUE(tween->enabled()) << "never finishes on its own";
}

using Dir = AnimationOrTween_Vask::Direction;
// With a duration of 1 a step moves the factor by dt. Ping-pong mirrors the overshoot and turns
// round: 0.9 + 0.3 = 1.2 becomes 0.8, and 0.2 - 0.5 = -0.3 becomes 0.3. Loop drops the whole part
// and keeps its direction: 1.25 becomes 0.25.
INSTANTIATE_TEST_SUITE_P(
    Styles, StyleTest,
    ::testing::Values(StyleCase{"ping-pong past 1", Style::PingPong, 0.9f, true, 0.3f, 0.8f, Dir::Reverse},
                      StyleCase{"ping-pong past 0", Style::PingPong, 0.2f, false, 0.5f, 0.3f, Dir::Forward},
                      StyleCase{"ping-pong inside", Style::PingPong, 0.2f, true, 0.5f, 0.7f, Dir::Forward},
                      StyleCase{"loop past 1", Style::Loop, 0.75f, true, 0.5f, 0.25f, Dir::Forward}));

TEST_F(TweenerTest, DelayHoldsEveryPlayFromTheStart) {
    tween->delay = 0.5f;
    tween->duration = 0.2f;
    // Counts the frames between a play and its first sample. The cap of 50 ends the loop if no
    // sample ever comes.
    auto firstMoveAfter = [this] {
        tween->samples.clear();
        tween->PlayForward();
        int frames = 0;
        while (tween->samples.empty() && frames < 50) Step(1, 0.1f), ++frames;
        return frames;
    };
    // Frames of 0.1 reach the 0.5 delay on the fifth one. The five frames after that outlast the
    // 0.2 duration, so the tween finishes and disables itself; the second play must then wait out
    // the whole delay again.
    EXPECT_EQ(firstMoveAfter(), 5);
    Step(5, 0.1f);
    ASSERT_FALSE(tween->enabled());
    tween->SetTweenFactor(0);
    EXPECT_EQ(firstMoveAfter(), 5);
}

TEST_F(TweenerTest, ToggleStartsForwardThenReversesTheCurrentDirection) {
    tween->Toggle();
    EXPECT_TRUE(tween->enabled());
    EXPECT_TRUE(tween->samples.empty()) << "the step comes with the next frame";
    EXPECT_EQ(tween->direction(), Dir::Forward);
    // Toggle decides by the factor, so frames have to run first: only away from 0 does it reverse.
    // The next two toggles have no step between them, which shows that the direction flips without
    // the factor moving.
    Step(3, 0.1f);
    tween->Toggle();
    EXPECT_EQ(tween->direction(), Dir::Reverse);
    tween->Toggle();
    EXPECT_EQ(tween->direction(), Dir::Forward);
    tween->SetReverse();
    tween->SetTweenFactor(0);
    tween->Toggle();
    EXPECT_EQ(tween->direction(), Dir::Forward) << "at 0 it plays forward whatever the direction";
}

// The sign of the rate picks the starting end, 1 in reverse and 0 forward. The value is also
// sampled at once, as unfinished, although the tween is disabled.
TEST_F(TweenerTest, ResetToBeginningStartsAReversedTweenAtOne) {
    tween->SetReverse();
    tween->ResetToBeginning();
    EXPECT_EQ(tween->tweenFactor(), 1.0f);
    EXPECT_EQ(tween->samples, (std::vector<Sampled>{{1.0f, false}}));
    tween->SetForward();
    tween->ResetToBeginning();
    EXPECT_EQ(tween->tweenFactor(), 0.0f);
}

TEST_F(TweenerTest, ChangingTheDurationWhilePlayingChangesTheNextStepAndKeepsTheDirection) {
    tween->SetTweenFactor(1);
    Step(1, 0.1f);
    tween->PlayReverse();
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.9f);
    // The new duration counts from the next step and keeps the minus sign: -0.5 * 0.1 takes 0.9 to
    // 0.85.
    tween->duration = 2;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.85f);
}

TEST_F(TweenerTest, GameTimeWhenNotIgnoringTheTimeScale) {
    host::Time::SetTimeScale(0.5f);
    tween->PlayForward();
    // The play itself added nothing, because the fixture's last frame had zero length. Two
    // unscaled frames give 0.2; once ignoreTimeScale is off, the same two frames count 0.05 each
    // and add 0.1.
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.2f);
    tween->ignoreTimeScale = false;
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.3f);
}

// Both steps use the same 0.1 frame, hence two samples and a factor of 0.2. The fixture's
// zero-length first step keeps this double move out of the other tests.
TEST_F(TweenerTest, AFreshTweenStepsOnItsFirstFrameAndAgainInItsUpdate) {
    auto* fresh = SceneObject::Create("Fresh")->AddComponent<VaskProbe>();
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(fresh->tweenFactor(), 0.2f);
    EXPECT_EQ(fresh->samples.size(), 2u);
}

// The fixture has stepped this tween once and then disabled it, yet Reset still takes both values.
// After PlayForward, which steps at once, Reset takes nothing more.
TEST_F(TweenerTest, ResetTakesCurrentValuesOnlyBeforeTheStart) {
    tween->Reset();
    EXPECT_EQ(tween->calls, (std::vector<std::string>{"start", "end"}));
    tween->PlayForward();
    tween->Reset();
    EXPECT_EQ(tween->calls.size(), 2u);
}

TEST_F(TweenerTest, ExtensionsPlayOrPauseFromTheBeginning) {
    tween->SetTweenFactor(0.5f);
    Step(1, 0.1f);
    // Goes to 1, the start of a reversed tween, and then applies the 0.1 frame from the Step
    // above, giving 0.9. The Pause variants below only place the factor and leave the tween
    // disabled. The last call has to turn a reversed tween round before it steps from 0 to 0.1.
    TweenExtensions::PlayReverse_FromBeginning(*tween);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.9f);
    EXPECT_TRUE(tween->enabled());
    TweenExtensions::Pause(*tween);
    EXPECT_FALSE(tween->enabled());
    TweenExtensions::PauseForward_FromBeginning(*tween);
    EXPECT_EQ(tween->tweenFactor(), 0.0f);
    EXPECT_FALSE(tween->enabled());
    TweenExtensions::PauseReverse_FromBeginning(*tween);
    EXPECT_EQ(tween->tweenFactor(), 1.0f);
    EXPECT_EQ(tween->direction(), Dir::Reverse);
    TweenExtensions::PlayForward_FromBeginning(*tween);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.1f);
}

// Easing, to the value: Sample(input) hands OnUpdate the eased factor.
struct EaseCase {
    const char* label;
    Method method;
    bool steeper;
    float input;
    float expected;
};

class EasingTest : public TweenerTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EasingTest, EasesInSinglePrecision) {
    const EaseCase& c = GetParam();
    tween->method = c.method;
    tween->steeperCurves = c.steeper;
    // Sample is called directly, without a play or a frame, so the input alone sets the result.
    // EXPECT_EQ pins it to the last bit, so doing part of the easing in double may fail here.
    tween->Sample(c.input, false);
    EXPECT_EQ(tween->last(), c.expected) << c.label;
}

// Some rows can be checked by hand. Steeper ease in squares 0.5 to 0.25; steeper ease out gives 1
// - 0.75 * 0.75 = 0.4375; the first bounce segment gives 7.5685 * 0.2 * 0.2 = 0.30274. BounceOut
// mirrors BounceIn: at 0.5 it is 1 - 0.765624642 = 0.234375358.
INSTANTIATE_TEST_SUITE_P(
    Methods, EasingTest,
    ::testing::Values(EaseCase{"linear", Method::Linear, false, 0.3f, 0.3f},
                      EaseCase{"input clamped above", Method::Linear, false, 1.5f, 1.0f},
                      EaseCase{"input clamped below", Method::Linear, false, -0.2f, 0.0f},
                      EaseCase{"ease in", Method::EaseIn, false, 0.5f, 0.292893231f},
                      EaseCase{"ease in, steeper", Method::EaseIn, true, 0.5f, 0.25f},
                      EaseCase{"ease out", Method::EaseOut, false, 0.5f, 0.707106769f},
                      EaseCase{"ease out, steeper", Method::EaseOut, true, 0.25f, 0.4375f},
                      EaseCase{"ease in-out", Method::EaseInOut, false, 0.25f, 0.0908450633f},
                      EaseCase{"ease in-out, steeper, first half", Method::EaseInOut, true, 0.25f, 0.125f},
                      EaseCase{"ease in-out, steeper, second half", Method::EaseInOut, true, 0.75f, 0.875f},
                      EaseCase{"bounce, first segment", Method::BounceIn, false, 0.2f, 0.302740008f},
                      // Just below 0.363636 the 7.5685 of the first segment overshoots 1.
                      EaseCase{"bounce, first segment's end", Method::BounceIn, false, 0.363635957f,
                               1.00079107f},
                      EaseCase{"bounce, second segment", Method::BounceIn, false, 0.5f, 0.765624642f},
                      EaseCase{"bounce, third segment", Method::BounceIn, false, 0.8f, 0.939999759f},
                      EaseCase{"bounce, fourth segment", Method::BounceIn, false, 0.95f, 0.984531224f},
                      EaseCase{"bounce at 1", Method::BounceIn, false, 1.0f, 1.0f},
                      EaseCase{"bounce out", Method::BounceOut, false, 0.5f, 0.234375358f},
                      EaseCase{"bounce out near the end", Method::BounceOut, false, 0.9f, 0.924314976f}));

TEST_F(TweenerTest, TheCurveShapesTheEasedFactor) {
    tween->method = Method::EaseOut;
    tween->steeperCurves = true;
    tween->animationCurve = host::AnimationCurve::Linear(0, 1, 1, 0);  // 1 - v
    // Easing comes first: 0.5 becomes 0.75, which the curve turns into 0.25. The other order would
    // give 0.75, so this input tells the two apart.
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(tween->last(), 0.25f);
    tween->animationCurve = host::AnimationCurve{};
    tween->Sample(0.5f, false);
    EXPECT_EQ(tween->last(), 0.75f) << "a curve without keys is no curve";
    UITweener_Vask::Begin<VaskProbe>(object, 1);
    EXPECT_EQ(tween->animationCurve, UITweener_Vask::IdentityCurve());
}

// Receives finish notifications by name, and notes which tween was current meanwhile.
class Receiver : public host::Component {
  public:
    std::vector<UITweener_Vask*> heard;
    bool replay = false;

    // Must run during a notification when replay is set, since current is dereferenced then. The
    // replay starts the tween again from inside its own finish.
    void OnTweenDone() {
        heard.push_back(UITweener_Vask::current);
        if (replay) UITweener_Vask::current->PlayForward();
    }
};

class FinishNotificationTest : public TweenerTest {
  protected:
    // The operation is found by name, so it has to be registered before a tween finishes. With a
    // zero duration each PlayForward finishes inside the call, even on the zero-length last frame,
    // so the tests that keep this duration need no Step.
    FinishNotificationTest() {
        host::Registry::Instance()
            .Component<Receiver>("TweenerTestReceiver")
            .Op("OnTweenDone", &Receiver::OnTweenDone);
        tween->duration = 0;
        tween->eventReceiver = receiverObject;
        tween->callWhenFinished = "OnTweenDone";
    }
    SceneObject* receiverObject = SceneObject::Create("Receiver");
    Receiver* receiver = receiverObject->AddComponent<Receiver>();
};

TEST_F(FinishNotificationTest, CallsTheNamedOperationWithTheTweenCurrent) {
    tween->PlayForward();
    EXPECT_EQ(receiver->heard, std::vector<UITweener_Vask*>{tween});
    EXPECT_EQ(UITweener_Vask::current, nullptr) << "restored after the call";
}

TEST_F(FinishNotificationTest, ATweenAlreadyCurrentSendsNoSecondNotification) {
    // The receiver plays the tween again while it is still current. That second run finishes too,
    // hence two samples, but stays silent; if it notified, the receiver would replay without end.
    receiver->replay = true;
    tween->PlayForward();
    EXPECT_EQ(receiver->heard.size(), 1u);
    EXPECT_EQ(tween->samples.size(), 2u) << "the replay itself finished";
}

TEST_F(FinishNotificationTest, NothingWithoutANameOrWhenNoComponentHasIt) {
    // Three cases in turn: an empty name, a name that no component offers, and no receiver. Each
    // is skipped without a call or a log line.
    tween->callWhenFinished = "";
    tween->PlayForward();
    tween->callWhenFinished = "NoSuchOperation";
    tween->PlayForward();
    tween->eventReceiver = nullptr;
    tween->callWhenFinished = "OnTweenDone";
    tween->PlayForward();
    EXPECT_TRUE(receiver->heard.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FinishNotificationTest, LoopingTweensNeverNotify) {
    tween->duration = 0.2f;
    tween->style = Style::Loop;
    tween->PlayForward();
    // One second at 0.2 per pass takes the factor round about five times, and passing 1 is not a
    // finish for a loop.
    Step(10, 0.1f);
    EXPECT_TRUE(receiver->heard.empty());
}

TEST_F(TweenerTest, BeginReusesTheFirstGroupZeroTweenAndResetsIt) {
    tween->style = Style::PingPong;
    tween->callWhenFinished = "Something";
    tween->eventReceiver = object;
    // Leaves the tween midway and reversed, on top of the changed style and receiver, so that each
    // expectation below fails if Begin keeps the old state.
    tween->SetTweenFactor(0.6f);
    tween->SetReverse();
    EXPECT_EQ(UITweener_Vask::Begin<VaskProbe>(object, 3), tween);
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(tween->duration, 3.0f);
    EXPECT_EQ(tween->tweenFactor(), 0.0f);
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), 1.0f / 3);
    EXPECT_EQ(tween->style, Style::Once);
    EXPECT_FALSE(tween->eventReceiver);
    EXPECT_TRUE(tween->callWhenFinished.empty());
}

TEST_F(TweenerTest, BeginSkipsOtherGroupsAndAddsWhenNoneIsFree) {
    // Begin reuses only tweens of group 0, so this one is passed over and a second component is
    // added. The added one is in group 0, so the next Begin finds it again.
    tween->tweenGroup = 2;
    VaskProbe* added = UITweener_Vask::Begin<VaskProbe>(object, 1);
    EXPECT_NE(added, tween);
    EXPECT_EQ(object->GetComponents<VaskProbe>().size(), 2u);
    EXPECT_EQ(UITweener_Vask::Begin<VaskProbe>(object, 1), added);
    EXPECT_EQ(UITweener_Vask::Begin<VaskProbe>(nullptr, 1), nullptr);
}

TEST_F(TweenerTest, TheStoryBaseBeginsWithADelay) {
    auto* story = UITweener::Begin<StoryProbe>(object, 1, 0.3f);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->delay, 0.3f);
    // The delay argument may be left out, and the second call returns the component that the first
    // one added.
    EXPECT_EQ(UITweener::Begin<StoryProbe>(object, 2), story);
}

}  // namespace
