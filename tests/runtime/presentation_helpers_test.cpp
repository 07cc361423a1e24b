/*
 * Exercises small presentation components, each on objects built by the test: scale and field of
 * view that follow the screen's shape, a self-scrolling view, guards that switch input off, and an
 * activity switch. A test sets the component's fields, steps the engine so that it starts and
 * updates, and reads the result from the neighbouring transform, camera, scroll view, group or
 * button. The screen's resolution is shared by all tests, so those changing it use a fixture that
 * resets it.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/device/screen.h"
#include "host/engine.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/selectable.h"
#include "runtime/aspect_ratio_adjusters.h"
#include "runtime/auto_scroll.h"
#include "runtime/interactivity_guards.h"
#include "runtime/set_active.h"
#include "runtime/tweens.h"
#include "support/engine_fixture.h"

using host::SceneObject;
using host::Vector2;
using host::Vector3;
using testsupport::EngineTest;

namespace {

class ScreenTest : public EngineTest {
  protected:
    // Runs before the base fixture's destructor, and keeps a resolution set here from reaching
    // later tests.
    ~ScreenTest() override { host::Screen::Reset(); }
};

// A screen size with the uniform scale and the log line it should produce.
struct ScaleCase {
    int width, height;
    bool fourByThreeFix;
    float expected;
    const char* logged;
};

class AdjustScaleTest : public ScreenTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(AdjustScaleTest, ScalesByTheScreensShape) {
    const ScaleCase& c = GetParam();
    host::Screen::SetResolution(c.width, c.height);
    auto* adjuster = SceneObject::Create("Panel")->AddComponent<AdjustScaleWithAspectRatio>();
    adjuster->fourByThreeFix = c.fourByThreeFix;
    adjuster->scalingAmount = 1.2f;
    adjuster->maxScale = 0.8f;
    Step();
    EXPECT_EQ(adjuster->transform().localScale, (Vector3{c.expected, c.expected, 1}));
    // Compares the whole list, so a second adjustment within the step would fail the test.
    EXPECT_EQ(log.Texts(host::LogLevel::Info), std::vector<std::string>{c.logged});
}

INSTANTIATE_TEST_SUITE_P(Screens, AdjustScaleTest,
                         ::testing::Values(ScaleCase{1024, 768, true, 0.75f, "Adjusting for: 0.75"},
                                           ScaleCase{1280, 720, true, 0.9f, "Adjusting for: 0.5625"},
                                           ScaleCase{1280, 720, false, 1.2f * 0.5625f,
                                                     "Adjusting for: 0.5625"},
                                           ScaleCase{1024, 768, false, 0.8f, "Adjusting for: 0.75"}));

TEST_F(ScreenTest, AdjustersFollowResolutionChangesUntilTheyGo) {
    auto* adjuster = SceneObject::Create("Panel")->AddComponent<AdjustScaleWithAspectRatio>();
    adjuster->fourByThreeFix = true;
    // Lets the component start, after which it reacts to the screen by itself.
    Step();
    // No step follows before the check: the scale is adjusted during SetResolution itself.
    host::Screen::SetResolution(1024, 768);
    EXPECT_EQ(adjuster->transform().localScale.x, 0.75f);
    host::Destroy(adjuster->gameObject());
    // Gives the destruction a frame to take effect; the cleared log then shows whether anything
    // still answers the next change.
    Step();
    log.Clear();
    host::Screen::SetResolution(1280, 720);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ScreenTest, FieldOfViewFromTheCurveWithinItsRange) {
    SceneObject* object = SceneObject::Create("Camera");
    auto* camera = object->AddComponent<host::Camera>();
    auto* adjuster = object->AddComponent<AdjustFOVToAspectRatio>();
    adjuster->fovRange = {30, 70};
    // The curve maps 0 to 40 and 1 to 60, both inside the range of 30 to 70, so the first two
    // checks see the curve's own values.
    adjuster->fovRangeCurve = host::AnimationCurve::Linear(0, 40, 1, 60);
    host::Screen::SetResolution(1000, 460);  // the curve at 0
    Step();
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    host::Screen::SetResolution(1000, 750);  // at 1
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    // The resolution stays put here, so only a per-frame update can pick up the new curve; its 90
    // at the far end is cut to 70.
    adjuster->fovRangeCurve = host::AnimationCurve::Linear(0, 10, 1, 90);
    Step();
    EXPECT_EQ(camera->fieldOfView, 70.0f) << "clamped, every frame";
}

// A scroll view of 100 x 100 over 100 x 300 of content, gliding upwards when left alone.
class AutoScrollTest : public EngineTest {
  protected:
    AutoScrollTest() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<host::Canvas>();
        SceneObject* view = SceneObject::Create("View", canvas);
        // Kept inactive until the content is attached, so that AutoScroll starts with a complete
        // scroll view.
        view->SetActive(false);
        view->AddComponent<host::RectTransform>();
        scroll = view->AddComponent<host::ScrollRect>();
        auto* content = SceneObject::Create("Content", view)->AddComponent<host::RectTransform>();
        content->sizeDelta = {100, 300};
        scroll->content = content;
        autoScroll = view->AddComponent<AutoScroll>();
        view->SetActive(true);
    }
    host::ScrollRect* scroll = nullptr;
    AutoScroll* autoScroll = nullptr;
};

TEST_F(AutoScrollTest, StartsAtTheTopAndPushesAfterTheDelay) {
    EXPECT_EQ(scroll->normalizedPosition().y, 1.0f);
    EXPECT_TRUE(autoScroll->paused());
    // Three steps make 1.5 s of the 2 s delay. The fourth ends the pause, and the push is seen one
    // step later.
    Step(3, 0.5f);
    EXPECT_EQ(scroll->velocity, (Vector2{0, 0}));
    Step(1, 0.5f);  // 2 s paused
    EXPECT_FALSE(autoScroll->paused());
    Step(1, 0.5f);
    EXPECT_EQ(scroll->velocity, (Vector2{0, 1}));
}

TEST_F(AutoScrollTest, ADragPausesItForTheDelayAgain) {
    // Gets past the first delay, so the pause after this can only come from the drag.
    Step(5, 0.5f);
    scroll->OnBeginDrag({10, 10});
    EXPECT_TRUE(autoScroll->paused());
    scroll->OnEndDrag({10, 30});
    Step(3, 0.5f);
    EXPECT_TRUE(autoScroll->paused());
    // The count began again at the drag: three steps of 0.5 s, with nothing left over from the
    // first pause.
    EXPECT_FLOAT_EQ(autoScroll->pausedTime(), 1.5f);
    // The first of these steps completes the 2 s, the second pushes.
    Step(2, 0.5f);
    EXPECT_EQ(scroll->velocity, (Vector2{0, 1}));
}

class GuardTest : public EngineTest {};

struct VisibilityCase {
    float alpha;
    bool takesTaps;
};

class DisableWhileInvisibleTest : public EngineTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(DisableWhileInvisibleTest, TakesTapsOnlyAtTheCutoffOrAbove) {
    SceneObject* panel = SceneObject::Create("Panel");
    auto* group = panel->AddComponent<host::CanvasGroup>();
    panel->AddComponent<DisableWhileInvisible>();
    group->alpha = GetParam().alpha;
    // Both flags start as the opposite of what is expected, so the test passes only if the
    // component really writes them.
    group->interactable = !GetParam().takesTaps;
    group->blocksRaycasts = !GetParam().takesTaps;
    Step();
    EXPECT_EQ(group->interactable, GetParam().takesTaps);
    EXPECT_EQ(group->blocksRaycasts, GetParam().takesTaps);
}

// The cutoff of 0.01 is inclusive: 0.0099 falls just below it and 0.01 already takes taps.
INSTANTIATE_TEST_SUITE_P(Alphas, DisableWhileInvisibleTest,
                         ::testing::Values(VisibilityCase{0, false}, VisibilityCase{0.0099f, false},
                                           VisibilityCase{0.01f, true}, VisibilityCase{1, true}));

TEST_F(GuardTest, DisableWhileTweeningHoldsTheButtonWhileTheTweenRuns) {
    SceneObject* panel = SceneObject::Create("Panel");
    auto* tween = panel->AddComponent<TweenAlpha>();
    // The tween is held idle first, to show that the button stays usable until it runs.
    tween->SetEnabled(false);
    SceneObject* buttonObject = SceneObject::Create("Button");
    auto* button = buttonObject->AddComponent<host::Button>();
    auto* group = buttonObject->AddComponent<host::CanvasGroup>();
    buttonObject->AddComponent<DisableWhileTweening>()->tweener = tween;
    Step();
    EXPECT_TRUE(button->interactable);
    tween->PlayForward();
    Step();
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(group->interactable) << "the button wins over the group";
    // Long enough for the tween to finish and disable itself, which is what frees the button
    // again.
    Step(20);
    EXPECT_FALSE(tween->enabled());
    EXPECT_TRUE(button->interactable);
}

// This tween is left enabled, so it is running at the first step, and with no button on the object
// the guard switches the group instead.
TEST_F(GuardTest, DisableWhileTweeningFallsBackToTheCanvasGroup) {
    auto* tween = SceneObject::Create("Panel")->AddComponent<TweenScale>();
    SceneObject* guarded = SceneObject::Create("Guarded");
    auto* group = guarded->AddComponent<host::CanvasGroup>();
    guarded->AddComponent<DisableWhileTweening>()->tweener = tween;
    Step();
    EXPECT_FALSE(group->interactable);
}

TEST_F(GuardTest, SetActiveSwitchesItsOwnObject) {
    SceneObject* object = SceneObject::Create("Switched");
    auto* switcher = object->AddComponent<SetActive>();
    switcher->False();
    EXPECT_FALSE(object->activeSelf());
    // Called directly on the component, so it works even while the object it switches is inactive.
    switcher->Toggle();
    EXPECT_TRUE(object->activeSelf());
    switcher->Toggle();
    EXPECT_FALSE(object->activeSelf());
    switcher->True();
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
