/*
 * Checks how animation clips are parsed, loaded and played on scene objects. The playing tests
 * build clips in memory, step the engine and compare the animated components with values worked
 * out from linear curves. The loading tests write JSON clips to a temporary content folder and
 * read them back through the resource root and the clip cache. Both of those are shared by the
 * whole process, so tests that change the root put it back and clear the cache. The last test
 * reads two shipped clips and compares their end poses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/files.h"
#include "host/render/animation_clip.h"
#include "host/render/animator.h"
#include "host/resources.h"
#include "host/scene_object.h"
#include "host/serializer.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using host::AnimationClip;
using host::AnimationCurve;
using host::Animator;
using host::ClipData;
using host::LogLevel;
using host::SceneObject;

// A button that slides its icon 0 -> 100 and grows 1 -> 2 while its group fades 1 -> 0 and the
// icon's colour comes in, over one second.
ClipData Slide(bool loop = false) {
    // Being linear over one second, the curves make the pose easy to work out: at 0.3 s the icon
    // is at 30, the scale is 1.3, the alpha is 0.7 and the colour's alpha is 0.3. An empty path
    // means the animator's own object, and "Icon" the child of that name.
    return {1.0f,
            loop,
            {{"Icon", "anchoredPosition.x", AnimationCurve::Linear(0, 0, 1, 100)},
             {"", "localScale.x", AnimationCurve::Linear(0, 1, 1, 2)},
             {"", "alpha", AnimationCurve::Linear(0, 1, 1, 0)},
             {"Icon", "color.a", AnimationCurve::Linear(0, 0, 1, 1)}}};
}

// A button with an Icon child, holding every component that Slide's curves write to. The animator
// sits on the button, so the clip's paths are resolved from there. "Slide" and "Spin" share the
// same curves and differ only in looping.
class AnimatorPlayTest : public testsupport::EngineTest {
  protected:
    AnimatorPlayTest() {
        button = SceneObject::Create("Button");
        button->AddComponent<host::RectTransform>();
        group = button->AddComponent<host::CanvasGroup>();
        SceneObject* iconObject = SceneObject::Create("Icon", button);
        icon = iconObject->AddComponent<host::RectTransform>();
        image = iconObject->AddComponent<host::Image>();
        animator = button->AddComponent<Animator>();
        animator->states = {{"Slide", AnimationClip::Make("test/Slide", Slide())},
                            {"Spin", AnimationClip::Make("test/Spin", Slide(true))}};
    }

    // The position runs to 100 while the other values stay within 2, so it gets a tolerance ten
    // times wider.
    void ExpectPose(float x, float scale, float alpha, float colorA) {
        EXPECT_NEAR(icon->anchoredPosition.x, x, 1e-3);
        EXPECT_NEAR(button->transform().localScale.x, scale, 1e-4);
        EXPECT_NEAR(group->alpha, alpha, 1e-4);
        EXPECT_NEAR(image->color.a, colorA, 1e-4);
    }

    SceneObject* button;
    host::CanvasGroup* group;
    host::RectTransform* icon;
    host::Image* image;
    Animator* animator;
};

TEST_F(AnimatorPlayTest, AStateShowsItsStartAtOnceThenFollowsItsCurvesFrameByFrame) {
    Step();
    animator->Play("Slide");
    // No step lies between Play and this check, so Play itself must write the pose at time 0.
    ExpectPose(0, 1, 1, 0);
    Step();
    // One step advances the clip by 0.1 s: x is 100 * 0.1 = 10 and alpha is 1 - 0.1 = 0.9. Four
    // more steps reach 0.5 s.
    ExpectPose(10, 1.1f, 0.9f, 0.1f);
    Step(4);
    ExpectPose(50, 1.5f, 0.5f, 0.5f);
    EXPECT_NEAR(animator->time(), 0.5f, 1e-4);
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorPlayTest, AClipThatDoesNotLoopHoldsItsEndAndThenLetsGo) {
    animator->Play("Slide");
    // Twelve steps are 1.2 s, past the clip's one second, so the pose must stop at the end values
    // and not run on to x = 120.
    Step(12);
    ExpectPose(100, 2, 0, 1);
    EXPECT_FALSE(animator->isPlaying());
    // A value that no curve gives at the end. If the finished clip still wrote its last pose, the
    // next step would set it back to 0.
    group->alpha = 0.7f;
    Step();
    EXPECT_FLOAT_EQ(group->alpha, 0.7f) << "a finished clip no longer writes";
}

TEST_F(AnimatorPlayTest, ALoopWrapsAndARestartBeginsAgain) {
    animator->Play("Spin");
    // Thirteen steps are 1.3 s, which wraps to 0.3 s in the second round.
    Step(13);
    EXPECT_NEAR(animator->time(), 0.3f, 1e-3);
    ExpectPose(30, 1.3f, 0.7f, 0.3f);
    EXPECT_TRUE(animator->isPlaying());

    // Playing the state that is already running starts it over from time 0 and counts as another
    // play.
    animator->Play("Spin");
    ExpectPose(0, 1, 1, 0);
    EXPECT_EQ(animator->playCount(), 2);
    EXPECT_EQ(animator->currentState(), "Spin");
}

TEST_F(AnimatorPlayTest, GameTimeScalesItUnlessItRunsOnRealTime) {
    // With the game's time scale at 0 the steps add nothing to the clip. After the switch to
    // unscaled time, three steps give 0.3 s, which shows that the three frozen steps were not
    // saved up.
    engine.clock().timeScale = 0;
    animator->Play("Slide");
    Step(3);
    ExpectPose(0, 1, 1, 0);
    animator->unscaledTime = true;
    Step(3);
    ExpectPose(30, 1.3f, 0.7f, 0.3f);
}

TEST_F(AnimatorPlayTest, AnUnknownStateIsLoggedAndMovesNothing) {
    animator->Play("Slide");
    Step(3);
    animator->Play("Wobble");
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Animator on Button has no playable state \"Wobble\""});
    // The unknown name becomes the current state, yet the clip already running is not stopped:
    // three steps before and one after bring Slide to 0.4 s, hence x = 40.
    EXPECT_EQ(animator->currentState(), "Wobble");
    Step();
    ExpectPose(40, 1.4f, 0.6f, 0.4f);
}

TEST_F(AnimatorPlayTest, TargetsWithoutTheAnimatedComponentAreSkipped) {
    // This object has neither a CanvasGroup nor an Icon child, so three of Slide's four curves
    // have nothing to write to. The scale curve must still play: 1 + 0.5 after five steps.
    SceneObject* bare = SceneObject::Create("Bare");
    auto* lone = bare->AddComponent<Animator>();
    lone->states = {{"Slide", AnimationClip::Make("test/Slide", Slide())}};
    lone->Play("Slide");
    Step(5);
    EXPECT_NEAR(bare->transform().localScale.x, 1.5f, 1e-4) << "the transform is always there";
    EXPECT_FALSE(host::CanAnimate(*bare, host::ClipProperty::Alpha));
    EXPECT_TRUE(host::CanAnimate(*button, host::ClipProperty::Alpha));
    EXPECT_TRUE(host::CanAnimate(*button->Find("Icon"), host::ClipProperty::ColorA));
}

TEST(ClipFileTest, ParsesAClipAndRefusesWhatCannotPlay) {
    std::string error;
    auto clip = host::ParseClip(R"({"length": 0.5, "loop": true, "curves": [
        {"path": "Icon", "property": "color.r", "curve": {"keys": [{"time": 0, "value": 1}]}}]})",
                                &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->length, 0.5f);
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->curves.size(), 1u);
    EXPECT_EQ(clip->curves[0].path, "Icon");

    // Each text is paired with a part of the message it must produce. Messages name the place of
    // the fault, down to the curve's index, so that an author can find it in a long clip.
    const std::pair<const char*, const char*> refused[] = {
        {"[1, 2", "not JSON"},
        {R"({"length": 0})", "length: must be more than 0 seconds"},
        {R"({"length": "long"})", "length: expected a number"},
        {R"({"length": 1, "curves": [{"property": "rotation", "curve": {"keys": [{"time": 0}]}}]})",
         "curves[0].property: no property \"rotation\""},
        {R"({"length": 1, "curves": [{"property": "alpha"}]})", "curves[0].curve: no keys"},
    };
    for (const auto& [text, problem] : refused) {
        SCOPED_TRACE(text);
        // Cleared so that a message left by the previous text cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(host::ParseClip(text, &error));
        EXPECT_NE(error.find(problem), std::string::npos) << error;
    }
}

// Points the resource root at a temporary folder for one test. The old root is copied in the
// initializer list, before SetRoot replaces it. The cache is cleared on both sides, so clips from
// other tests are not found here and these clips do not outlive their files.
class ClipResourceTest : public testsupport::EngineTest {
  protected:
    ClipResourceTest() : previousRoot_(host::Resources::Root()) {
        host::Resources::SetRoot(content_.path());
        AnimationClip::ClearCache();
        std::filesystem::create_directories(content_.File("animations"));
    }
    ~ClipResourceTest() override {
        AnimationClip::ClearCache();
        host::Resources::SetRoot(previousRoot_);
    }

    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(host::Files::WriteAll(content_.File("animations/" + name + ".json"), text));
    }

    testsupport::TempDir content_;

  private:
    std::string previousRoot_;
};

TEST_F(ClipResourceTest, ClipsLoadOnceByResourcePathAndBadOnesAreLogged) {
    Write("Fade", R"({"length": 2, "curves": [{"property": "alpha", "curve": {"keys": [{"time": 0}]}}]})");
    Write("Broken", R"({"length": -1})");

    AnimationClip fade = AnimationClip::Load("animations/Fade");
    EXPECT_TRUE(fade.loaded());
    EXPECT_EQ(fade.length(), 2.0f);
    EXPECT_EQ(fade.path(), "animations/Fade");
    EXPECT_EQ(AnimationClip::Load("animations/Fade"), fade);
    // Checked before the failing loads, because the log keeps its lines and the later checks
    // compare whole lists.
    EXPECT_TRUE(log.lines().empty());

    // A missing file gives a clip that is not loaded but still knows its path, and it is logged as
    // a warning. A file that is there but refused is logged as an error with the parser's reason.
    AnimationClip missing = AnimationClip::Load("animations/Nowhere");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.path(), "animations/Nowhere");
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Animation clip not found: animations/Nowhere"});

    EXPECT_FALSE(AnimationClip::Load("animations/Broken").loaded());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "Animation clip animations/Broken refused: length: must be more than 0 seconds"});
}

TEST_F(ClipResourceTest, AScenesAnimatorNamesItsClipsByResourcePath) {
    Write("Fade", R"({"length": 2, "curves": [{"property": "alpha", "curve": {"keys": [{"time": 0}]}}]})");
    auto* animator = SceneObject::Create("Panel")->AddComponent<Animator>();
    std::string error;
    ASSERT_TRUE(host::FromJsonOverwrite(
        R"({"states": [{"name": "In", "clip": "animations/Fade"}, {"name": "Off", "clip": null}],
            "unscaledTime": true})",
        *animator, &error))
        << error;
    ASSERT_EQ(animator->states.size(), 2u);
    // The path in the JSON is turned into the clip itself, equal to one loaded directly. A null
    // clip becomes an empty one that tests false, and writing the animator out gives the path
    // again.
    EXPECT_EQ(animator->states[0].clip, AnimationClip::Load("animations/Fade"));
    EXPECT_FALSE(animator->states[1].clip);
    EXPECT_TRUE(animator->unscaledTime);
    EXPECT_EQ(host::ToJsonValue(*animator)["states"][0]["clip"], "animations/Fade");
}

// The platform button's two clips, from the shipped content: each ends where the other starts, so
// the button never jumps, and the shown pose is inside the 1280x720 screen's top-right corner.
TEST(LoginButtonClips, EachEndsWhereTheOtherStarts) {
    const std::string previousRoot = host::Resources::Root();
    host::Resources::SetRoot(ORRIN_CONTENT_DIR);
    AnimationClip::ClearCache();
    const AnimationClip appear = AnimationClip::Load("animations/LoginButtonAppear");
    const AnimationClip disappear = AnimationClip::Load("animations/LoginButtonDisappear");
    // The root and the cache are put back before the first ASSERT, so a failure below cannot leave
    // the shipped folder set for later tests. The two clips are used after the cache is cleared,
    // so they must hold their own data.
    host::Resources::SetRoot(previousRoot);
    AnimationClip::ClearCache();
    ASSERT_TRUE(appear.loaded());
    ASSERT_TRUE(disappear.loaded());
    EXPECT_FALSE(appear.loop());
    EXPECT_FALSE(disappear.loop());

    // Looks only at curves with an empty path, those of the button itself. A missing curve is
    // reported as a failure, so the 0 returned for it cannot pass unnoticed as a real value.
    auto value = [](const AnimationClip& clip, const std::string& property, float at) {
        for (const host::ClipCurve& curve : clip.curves())
            if (curve.property == property && curve.path.empty()) return curve.curve.Evaluate(at);
        ADD_FAILURE() << clip.path() << " has no curve for " << property;
        return 0.0f;
    };
    for (const char* property :
         {"anchoredPosition.x", "anchoredPosition.y", "alpha", "localScale.x", "localScale.y"}) {
        SCOPED_TRACE(property);
        EXPECT_FLOAT_EQ(value(appear, property, appear.length()), value(disappear, property, 0));
        EXPECT_FLOAT_EQ(value(disappear, property, disappear.length()), value(appear, property, 0));
    }
    EXPECT_FLOAT_EQ(value(appear, "alpha", appear.length()), 1);
    EXPECT_FLOAT_EQ(value(disappear, "alpha", disappear.length()), 0);
    // Anchored at the top-right corner: shown, the 100-unit button lies wholly on screen; hidden,
    // wholly above it.
    const float shownX = value(appear, "anchoredPosition.x", appear.length());
    const float shownY = value(appear, "anchoredPosition.y", appear.length());
    // Half of the 100 units lies on either side of the button's centre, so at -50 its edge just
    // touches the screen's edge. At +50 vertically its lower edge is level with the top of the
    // screen.
    EXPECT_LE(shownX, -50);
    EXPECT_LE(shownY, -50);
    EXPECT_GE(value(disappear, "anchoredPosition.y", disappear.length()), 50);
}

}  // namespace
