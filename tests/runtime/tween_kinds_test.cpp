/*
 * Runs one set of checks over two families of alpha, position and scale tweens, so that a
 * difference in behaviour between them fails a test. Each typed test is built once per family and
 * names its tween types through the fixture. A tween is made either with Begin, which takes the
 * object's current value as its start, or as a bare component whose fields the test fills in. It
 * is then sampled at a chosen point or played over frames, and the result is read back from the
 * object.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/render/renderer.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "runtime/tweens.h"
#include "runtime/tweens_vask.h"
#include "support/engine_fixture.h"

using host::SceneObject;
using host::Vector3;
using testsupport::EngineTest;

namespace {

// The kinds of both families, so that each behaviour is shown to hold for both.
template <class Alpha, class Position, class Scale>
struct Family {
    using AlphaTween = Alpha;
    using PositionTween = Position;
    using ScaleTween = Scale;
};
using VaskFamily = Family<TweenAlpha_Vask, TweenPosition_Vask, TweenScale_Vask>;
using StoryFamily = Family<TweenAlpha, TweenPosition, TweenScale>;

// The fixture is a template, so test bodies must reach its members through this-> or
// TestFixture::, and calls such as AddComponent on them need the template keyword.
template <class F>
class TweenKindsTest : public EngineTest {
  protected:
    using AlphaTween = typename F::AlphaTween;
    using PositionTween = typename F::PositionTween;
    using ScaleTween = typename F::ScaleTween;

    // Plays `tween` to its end over frames of 0.1 s.
    template <class T>
    void PlayOut(T* tween) {
        tween->PlayForward();
        // A tween disables itself on reaching its end, which stops the loop; the limit of 100
        // frames keeps one that never ends from hanging the test.
        for (int i = 0; i < 100 && tween->enabled(); ++i) Step();
    }

    SceneObject* object = SceneObject::Create("Tweened");
};

using Families = ::testing::Types<VaskFamily, StoryFamily>;
TYPED_TEST_SUITE(TweenKindsTest, Families);

TYPED_TEST(TweenKindsTest, AlphaOnACanvasGroupLeavesTheImageAlone) {
    auto* group = this->object->template AddComponent<host::CanvasGroup>();
    auto* image = this->object->template AddComponent<host::Image>();
    // The image's 0.7 differs from the group's 1, so the start value shows which of the two was
    // read.
    image->color = {0.2f, 0.4f, 0.6f, 0.7f};
    auto* tween = TestFixture::AlphaTween::Begin(this->object, 0.5f, 0.25f);
    EXPECT_EQ(tween->from, 1.0f) << "read from the group";
    this->PlayOut(tween);
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(image->color, (host::Color{0.2f, 0.4f, 0.6f, 0.7f}));
}

TYPED_TEST(TweenKindsTest, AlphaReadsAnImageBeforeAMaterialButWritesTheMaterial) {
    auto* renderer = this->object->template AddComponent<host::MeshRenderer>();
    renderer->material.color = {1, 0, 0, 0.5f};
    auto* image = this->object->template AddComponent<host::Image>();
    image->color.a = 0.9f;
    auto* tween = this->object->template AddComponent<typename TestFixture::AlphaTween>();
    EXPECT_EQ(tween->value(), 0.9f);
    // Reading and writing choose their targets in different orders: the material takes the 0.1 and
    // keeps its red, while value() would still read the image's 0.9.
    tween->SetValue(0.1f);
    EXPECT_EQ(renderer->material.color, (host::Color{1, 0, 0, 0.1f}));
    EXPECT_EQ(image->color.a, 0.9f);
}

TYPED_TEST(TweenKindsTest, AlphaOnASpriteRendererIgnoresItsMaterial) {
    auto* sprite = this->object->template AddComponent<host::SpriteRenderer>();
    sprite->color.a = 0.3f;
    auto* tween = this->object->template AddComponent<typename TestFixture::AlphaTween>();
    EXPECT_EQ(tween->alpha(), 0.3f);
    tween->SetAlpha(0.6f);
    EXPECT_EQ(sprite->color.a, 0.6f);
    // The sprite's own colour carries the fade; writing the material as well would darken it
    // twice.
    EXPECT_EQ(sprite->material.color.a, 1.0f);
}

TYPED_TEST(TweenKindsTest, AlphaWithNothingToFadeReadsOne) {
    auto* tween = this->object->template AddComponent<typename TestFixture::AlphaTween>();
    // With no group, graphic or renderer the write goes nowhere, and the value still reads as
    // fully opaque.
    tween->SetValue(0.2f);
    EXPECT_EQ(tween->value(), 1.0f);
}

TYPED_TEST(TweenKindsTest, AlphaClampsAnOvershootThatPositionAndScaleFollow) {
    // At this point the bounce passes its end slightly: x running from 0 to 10 comes to about
    // 10.008, while the alpha has to stop at exactly 0.5.
    const float peak = 0.363635957f;  // bounce(peak) is about 1.0008
    auto* text = this->object->template AddComponent<host::Text>();
    auto* alpha = TestFixture::AlphaTween::Begin(this->object, 1, 0.5f);
    auto* position = TestFixture::PositionTween::Begin(this->object, 1, Vector3{10, 0, 0});
    auto* scale = TestFixture::ScaleTween::Begin(this->object, 1, Vector3{2, 2, 2});
    // No frame is stepped after Begin, so these samples alone decide the values checked below.
    for (runtime::Tweener* tween : std::initializer_list<runtime::Tweener*>{alpha, position, scale}) {
        tween->method = runtime::Tweener::Method::BounceIn;
        tween->Sample(peak, false);
    }
    EXPECT_EQ(text->color.a, 0.5f);
    EXPECT_GT(this->object->transform().localPosition.x, 10.0f);
    EXPECT_GT(this->object->transform().localScale.x, 2.0f);
}

TYPED_TEST(TweenKindsTest, PositionMovesTheLocalPositionWithoutARectangle) {
    this->object->transform().localPosition = {1, 2, 3};
    auto* tween = TestFixture::PositionTween::Begin(this->object, 0.4f, Vector3{5, 6, 7});
    EXPECT_EQ(tween->from, (Vector3{1, 2, 3}));
    // Halfway from 1, 2, 3 to 5, 6, 7 is 3, 4, 5.
    tween->Sample(0.5f, false);
    EXPECT_EQ(tween->position(), (Vector3{3, 4, 5}));
    this->PlayOut(tween);
    EXPECT_EQ(this->object->transform().localPosition, (Vector3{5, 6, 7}));
}

TYPED_TEST(TweenKindsTest, PositionMovesARectanglesAnchoredPosition) {
    auto* rect = this->object->template AddComponent<host::RectTransform>();
    rect->anchoredPosition = {10, 20};
    this->object->transform().localPosition = {0, 0, 9};
    auto* tween = TestFixture::PositionTween::Begin(this->object, 0, Vector3{30, 40, 50});
    // An anchored position has no depth, so the start's z is 0 rather than the transform's 9, and
    // the target's 50 is dropped.
    EXPECT_EQ(tween->from, (Vector3{10, 20, 0}));
    EXPECT_EQ(rect->anchoredPosition, (host::Vector2{30, 40}));
    EXPECT_EQ(this->object->transform().localPosition, (Vector3{0, 0, 9}));
    EXPECT_FALSE(tween->enabled()) << "a zero duration jumps to the end";
}

TYPED_TEST(TweenKindsTest, PositionInWorldSpace) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform().localPosition = {100, 0, 0};
    this->object->SetParent(parent);
    auto* tween = TestFixture::PositionTween::Begin(this->object, 0, Vector3{110, 5, 0}, true);
    EXPECT_TRUE(tween->worldSpace);
    // The target is given in world space: 110 less the parent's 100 leaves a local x of 10.
    EXPECT_EQ(this->object->transform().localPosition, (Vector3{10, 5, 0}));
}

TYPED_TEST(TweenKindsTest, PositionInWorldSpaceMovesARectangleWithItsDepth) {
    auto* rect = this->object->template AddComponent<host::RectTransform>();
    this->object->transform().localPosition = {0, 0, 9};
    TestFixture::PositionTween::Begin(this->object, 0, Vector3{30, 40, 2}, true);
    // Unlike the local form, the world form also sets a rectangle's depth, so the 9 gives way to
    // 2.
    EXPECT_EQ(rect->position(), (Vector3{30, 40, 2}));
    EXPECT_EQ(this->object->transform().position().z, 2);
}

TYPED_TEST(TweenKindsTest, PositionWithIgnoreEqualFieldsLeavesTheAgreeingAxes) {
    auto* tween = this->object->template AddComponent<typename TestFixture::PositionTween>();
    tween->from = {0, 5, 1};
    tween->to = {10, 5, 1};
    tween->ignoreEqualFields = true;
    // The object's y and z differ from the tween's 5 and 1 on purpose. Only x has different ends,
    // so it goes to 5 while -3 and 8 must survive the sample.
    this->object->transform().localPosition = {0, -3, 8};
    tween->Sample(0.5f, false);
    EXPECT_EQ(this->object->transform().localPosition, (Vector3{5, -3, 8}));
}

TYPED_TEST(TweenKindsTest, ScaleBeginsFromTheCurrentScale) {
    this->object->transform().localScale = {2, 2, 2};
    auto* tween = TestFixture::ScaleTween::Begin(this->object, 0.2f, Vector3{4, 0, 2});
    EXPECT_EQ(tween->from, (Vector3{2, 2, 2}));
    // Each axis blends by itself: 2 to 4 gives 3, 2 to 0 gives 1, and 2 to 2 stays 2. Zero is a
    // valid end scale.
    tween->Sample(0.5f, false);
    EXPECT_EQ(tween->scale(), (Vector3{3, 1, 2}));
    this->PlayOut(tween);
    EXPECT_EQ(tween->cachedTransform().localScale, (Vector3{4, 0, 2}));
}

TYPED_TEST(TweenKindsTest, StartAndEndTakeTheCurrentValue) {
    auto* tween = this->object->template AddComponent<typename TestFixture::ScaleTween>();
    this->object->transform().localScale = {3, 3, 3};
    // Reset copies the object's present scale into both ends, so the tween starts out as one that
    // changes nothing.
    tween->Reset();
    EXPECT_EQ(tween->from, (Vector3{3, 3, 3}));
    EXPECT_EQ(tween->to, (Vector3{3, 3, 3}));
    tween->to = {1, 1, 1};
    // The copy goes from the tween to the object: its scale becomes the end value, and the end
    // value is not overwritten.
    tween->SetCurrentValueToEnd();
    EXPECT_EQ(this->object->transform().localScale, (Vector3{1, 1, 1}));
}

// The player's reduced motion: slides and bounces land on their end at once, in either direction,
// and a loop holds still; fades still take their time.
TYPED_TEST(TweenKindsTest, ReducedMotionSkipsSlidesAndScalingButNotFades) {
    // The flag is static and affects every tween, so the last line turns it off again. The EXPECT
    // checks do not return on failure, so that line is still reached.
    runtime::Tweener::reduceMotion = true;
    // Gives the fade something to act on; the slide and the scaling work on the transform.
    this->object->template AddComponent<host::CanvasGroup>();
    auto* slide = TestFixture::PositionTween::Begin(this->object, 1, Vector3{40, 0, 0});
    auto* grow = TestFixture::ScaleTween::Begin(this->object, 1, Vector3{2, 2, 2});
    auto* fade = TestFixture::AlphaTween::Begin(this->object, 1, 0);
    // One frame is a tenth of the one-second duration, so being at the end already can only come
    // from the skip.
    this->Step();
    EXPECT_EQ(this->object->transform().localPosition, (Vector3{40, 0, 0}));
    EXPECT_EQ(this->object->transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_FALSE(slide->enabled());
    EXPECT_FALSE(grow->enabled());
    EXPECT_TRUE(fade->enabled()) << "a fade plays on";
    slide->PlayReverse();
    this->Step();
    // Playing in reverse lands on the start value, again within a single frame.
    EXPECT_EQ(this->object->transform().localPosition, (Vector3{0, 0, 0}));
    grow->style = runtime::Tweener::Style::PingPong;
    grow->PlayForward();
    // Taken after PlayForward and before any frame, so a ping-pong loop that moved at all in the
    // next five frames would differ from it.
    const Vector3 held = this->object->transform().localScale;
    for (int i = 0; i < 5; ++i) this->Step();
    EXPECT_EQ(this->object->transform().localScale, held);
    runtime::Tweener::reduceMotion = false;
}

}  // namespace
