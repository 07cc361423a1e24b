/*
 * Exercises three tweens that drive a slider's value, a spot light's cone and an object's position
 * towards another object. Most checks call Begin, which reads the current value as the start, and
 * then either Sample a chosen factor directly or Step whole frames. The position tween also keeps
 * its start on a root object named "from", so those tests count roots to follow that marker's
 * creation and removal.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/render/light.h"
#include "host/ui/slider.h"
#include "runtime/tween_slider.h"
#include "runtime/tween_spot_light.h"
#include "runtime/tween_to_transform_position.h"
#include "support/engine_fixture.h"

using host::SceneObject;
using host::Vector3;
using testsupport::EngineTest;

namespace {

class StoryTweensTest : public EngineTest {
  protected:
    int CountRoots(const std::string& name) {
        int count = 0;
        for (const auto& root : engine.ActiveScene().roots()) count += root->name() == name;
        return count;
    }

    SceneObject* object = SceneObject::Create("Tweened");
};

TEST_F(StoryTweensTest, SliderValueMovesAndTheSliderShowsOnlyAboveAHundredth) {
    auto* slider = object->AddComponent<host::Slider>();
    slider->SetValue(0.5f);
    auto* tween = TweenSlider::Begin(object, 0, 0.005f);
    EXPECT_EQ(tween->from, 0.5f);
    EXPECT_TRUE(tween->enabled()) << "no jump for a zero duration";
    EXPECT_EQ(tween->delay, 0.0f);
    // Halfway from 0.5 to 0.005 is 0.2525, above a hundredth, so the slider stays enabled; the end
    // value 0.005 is below it and turns the slider off.
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.2525f);
    EXPECT_TRUE(slider->enabled());
    tween->Sample(1, true);
    EXPECT_EQ(slider->value(), 0.005f);
    EXPECT_FALSE(slider->enabled());
}

TEST_F(StoryTweensTest, SliderTweenWithoutASliderSaysSoAndTurnsOff) {
    auto* tween = object->AddComponent<TweenSlider>();
    EXPECT_EQ(tween->value(), 0.0f);
    EXPECT_FALSE(tween->enabled());
    tween->Sample(1, false);
    // The list holds one entry after both the read and the sample, so the complaint is not
    // repeated.
    EXPECT_EQ(log.Texts(host::LogLevel::Error),
              std::vector<std::string>{"TweenSlider needs a Slider to work with"});
}

TEST_F(StoryTweensTest, SpotLightConeFollowsTheFactorAndAZeroDurationJumps) {
    auto* light = object->AddComponent<host::Light>();
    light->spotAngle = 30;
    auto* tween = TweenSpotLight::Begin(object, 2, 90);
    EXPECT_EQ(tween->from, 30.0f);
    // A quarter of the way from 30 to 90 is 30 + 60 * 0.25 = 45.
    tween->Sample(0.25f, false);
    EXPECT_EQ(tween->fov(), 45.0f);
    // Begin works on the component the first call returned, which is why the earlier pointer shows
    // the tween disabled after the jump.
    TweenSpotLight::Begin(object, 0, 10);
    EXPECT_EQ(light->spotAngle, 10.0f);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(StoryTweensTest, FollowsAMovingTargetAndEndsExactlyOnIt) {
    SceneObject* target = SceneObject::Create("Target");
    target->transform().localPosition = {10, 0, 0};
    object->transform().localPosition = {0, 4, 0};
    auto* tween = TweenToTransformPosition::Begin(object, 1, target);
    tween->ignoreTimeScale = false;
    Step();
    EXPECT_EQ(CountRoots("from"), 1) << "the start is kept on a marker";
    // The cap of 20 frames is twice the tween's one second, so a tween that never finishes fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 20 && tween->enabled(); ++i) {
        // The target moves before every frame, so a tween that had stored its position at the
        // start would miss it at the end.
        target->transform().localPosition = target->transform().localPosition + Vector3{0.37f, -0.11f, 0.05f};
        Step();
    }
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(object->transform().position(), target->transform().position());
    Step();
    EXPECT_EQ(CountRoots("from"), 0) << "the marker goes at the end";
}

TEST_F(StoryTweensTest, BeginningAgainMidwayRemovesTheEarlierMarker) {
    SceneObject* target = SceneObject::Create("Target");
    auto* tween = TweenToTransformPosition::Begin(object, 1, target);
    Step();
    ASSERT_EQ(CountRoots("from"), 1);
    TweenToTransformPosition::Begin(object, 1, target);
    Step();
    EXPECT_EQ(CountRoots("from"), 1) << "one marker, the new start";
    EXPECT_TRUE(tween->from);
}

TEST_F(StoryTweensTest, ParentsToTheTargetWhenFinished) {
    SceneObject* target = SceneObject::Create("Target");
    target->transform().localPosition = {0, 0, 5};
    // The flag is set on the component before Begin, because a zero duration finishes inside that
    // call and the parenting happens there.
    object->AddComponent<TweenToTransformPosition>()->parentWhenFinished = true;
    TweenToTransformPosition::Begin(object, 0, target);
    EXPECT_EQ(object->parent(), target);
    EXPECT_EQ(object->transform().position(), (Vector3{0, 0, 5}));
}

TEST_F(StoryTweensTest, DisablingRemovesTheMarkerAndWithoutATargetNothingMoves) {
    auto* tween = object->AddComponent<TweenToTransformPosition>();
    object->transform().localPosition = {1, 1, 1};
    // With no target set, sampling neither creates the marker nor moves the object.
    tween->Sample(0.5f, false);
    EXPECT_FALSE(tween->from);
    EXPECT_EQ(object->transform().localPosition, (Vector3{1, 1, 1}));

    tween->to = SceneObject::Create("Target");
    // The first sample with a target records the start (1, 1, 1) on a new marker; halfway to the
    // target at the origin is (0.5, 0.5, 0.5).
    tween->Sample(0.5f, false);
    EXPECT_EQ(object->transform().localPosition, (Vector3{0.5f, 0.5f, 0.5f}));
    ASSERT_TRUE(tween->from);
    // The reference is empty straight after disabling, while the scene's roots are counted only
    // after another frame.
    tween->SetEnabled(false);
    EXPECT_FALSE(tween->from);
    Step();
    EXPECT_EQ(CountRoots("from"), 0);
}

}  // namespace
