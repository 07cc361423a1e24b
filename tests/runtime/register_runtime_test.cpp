/*
 * Checks that tweens and helper components registered by name can be authored as JSON, wired to
 * each other and driven through messages. The fixture registers the runtime types once per test,
 * and Load turns JSON text into scene roots. From there a button click starts a tween, and the
 * tween's end sends a message back to its own object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/engine.h"
#include "host/json.h"
#include "host/registry.h"
#include "host/scene_builder.h"
#include "host/ui/canvas_group.h"
#include "host/ui/selectable.h"
#include "runtime/register_runtime.h"
#include "runtime/set_active.h"
#include "runtime/tweens_vask.h"
#include "support/engine_fixture.h"

using testsupport::EngineTest;

namespace {

class RegisterRuntimeTest : public EngineTest {
  protected:
    RegisterRuntimeTest() { RegisterRuntimeTypes(host::Registry::Instance()); }

    // Builds the authored objects and puts them in the active scene.
    void Load(const char* objects) {
        // A fatal assertion in here returns from Load only, not from the calling test, so the test
        // still has to check that the objects it looks up exist.
        auto nodes = host::ParseJson(objects);
        ASSERT_TRUE(nodes);
        host::SceneBuilder builder;
        std::vector<host::Json> roots(nodes->begin(), nodes->end());
        ASSERT_TRUE(builder.Build(roots)) << builder.error();
        for (auto& root : builder.TakeRoots()) engine.ActiveScene().Add(std::move(root));
    }
};

TEST_F(RegisterRuntimeTest, TweensAreAuthoredAndBoundByName) {
    // The authored objects name these two host types, so they are registered before Load builds
    // the scene.
    host::Registry::Instance().Component<host::CanvasGroup>("CanvasGroup");
    host::Registry::Instance().Component<host::Button>("Button");
    Load(R"([
        {"name": "Window", "components": [
            {"type": "CanvasGroup"},
            {"type": "TweenAlpha_Vask", "enabled": false, "fields": {
                "from": 0, "to": 1, "duration": 0.5, "method": 2, "style": 0, "ignoreTimeScale": false,
                "eventReceiver": {"object": "Window"}, "callWhenFinished": "False",
                "animationCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
                                            {"time": 1, "value": 1, "inTangent": 1}]}}},
            {"type": "SetActive"}]},
        {"name": "Open", "components": [
            {"type": "Button", "fields": {"onClick": [
                {"object": "Window", "component": "TweenAlpha_Vask", "call": "PlayForward"}]}}]}
    ])");
    host::SceneObject* window = engine.FindObject("Window");
    ASSERT_NE(window, nullptr);
    auto* tween = window->GetComponent<TweenAlpha_Vask>();
    EXPECT_EQ(tween->duration, 0.5f);
    EXPECT_EQ(tween->method, UITweener_Vask::Method::EaseOut);
    EXPECT_EQ(tween->eventReceiver, window);
    EXPECT_FALSE(tween->enabled());

    // The click runs the authored onClick entry, which finds the tween on Window by component name
    // and calls PlayForward; that is what enables it.
    engine.FindObject("Open")->GetComponent<host::Button>()->Click();
    EXPECT_TRUE(tween->enabled());
    // Six frames of 0.1 s cover the authored duration of 0.5 s with one to spare.
    Step(6);
    EXPECT_EQ(window->GetComponent<host::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(window->activeSelf()) << "the finish notification called SetActive.False";
}

TEST_F(RegisterRuntimeTest, SendMessageReachesEveryTweenKind) {
    host::SceneObject* object = host::SceneObject::Create("Tweened");
    auto* scale = object->AddComponent<TweenScale_Vask>();
    auto* position = object->AddComponent<TweenPosition_Vask>();
    // Each tween gets an end value for a different property, so a message that reached only one of
    // them would leave the other check failing.
    scale->to = {2, 2, 2};
    position->to = {0, 0, 4};
    host::SendMessage(*object, "SetCurrentValueToEnd");
    EXPECT_EQ(object->transform().localScale, (host::Vector3{2, 2, 2}));
    EXPECT_EQ(object->transform().localPosition, (host::Vector3{0, 0, 4}));
    host::SendMessage(*object, "SetReverse");
    EXPECT_EQ(scale->direction(), AnimationOrTween_Vask::Direction::Reverse);
    EXPECT_EQ(position->direction(), AnimationOrTween_Vask::Direction::Reverse);
}

}  // namespace
