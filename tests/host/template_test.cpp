/*
 * Checks how a JSON template file becomes live scene objects. Instantiate builds a copy under a
 * given parent or as a root, links the references inside it and wakes its components. The Probe
 * components write their life-cycle calls to the Journal and failures show up in Errors, so order
 * and clean-up are judged from those two lists.
 */
#include <gtest/gtest.h>

#include "host/scene_loader.h"
#include "scene_fixture.h"

namespace {

using host::Instantiate;
using host::SceneObject;
using host::Vector3;
using scenetest::Counter;
using scenetest::Journal;
using scenetest::Prop;
using Lines = std::vector<std::string>;

// A widget whose button refers to its own handle, by object, by component and by callback.
constexpr const char* kWidget = R"({"name": "Widget", "position": [1, 0, 0], "children": [
    {"name": "Button", "components": [
        {"type": "Probe", "fields": {"tag": "button", "target": {"object": "Widget/Handle"}}},
        {"type": "Prop", "fields": {
            "target": {"object": "Widget/Handle"},
            "counter": {"object": "Widget/Handle"},
            "onTap": [{"object": "Widget/Handle", "component": "Counter", "call": "Bump"}]}}]},
    {"name": "Handle", "components": [{"type": "Counter"}, {"type": "Probe", "fields": {"tag": "handle"}}]}
]})";

class TemplateTest : public scenetest::SceneFileTest {
  protected:
    // Written anew before each test, so a test that puts bad text in the file does not spoil the
    // next one's template.
    void SetUp() override { Write("Prefabs/Widget", kWidget); }
};

TEST_F(TemplateTest, EachCopyIsIndependentAndRefersToItself) {
    SceneObject* first = Instantiate("Prefabs/Widget");
    SceneObject* second = Instantiate("Prefabs/Widget");
    ASSERT_TRUE(first && second) << ::testing::PrintToString(Errors());
    ASSERT_NE(first, second);

    // Both copies have an object at Widget/Handle, so a lookup by path across the scene could give
    // the same handle twice. Each reference has to be resolved within its own copy.
    for (SceneObject* copy : {first, second}) {
        auto* prop = copy->Find("Button")->GetComponent<Prop>();
        SceneObject* handle = copy->Find("Handle");
        EXPECT_EQ(prop->target.get(), handle);
        EXPECT_EQ(prop->counter.get(), handle->GetComponent<Counter>());
    }
    // The callback is bound per copy as well: one invoke leaves the totals at 1 and 0.
    first->Find("Button")->GetComponent<Prop>()->onTap.Invoke();
    EXPECT_EQ(first->Find("Handle")->GetComponent<Counter>()->total, 1);
    EXPECT_EQ(second->Find("Handle")->GetComponent<Counter>()->total, 0);
    EXPECT_EQ(engine.ActiveScene().roots().size(), 2u);
}

TEST_F(TemplateTest, ACopyWakesAsItComesInWithItsFieldsSet) {
    SceneObject* shelf = SceneObject::Create("Shelf");
    shelf->transform().localPosition = {0, 5, 0};
    SceneObject* copy = Instantiate("Prefabs/Widget", shelf);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), shelf);
    // The shelf's {0, 5, 0} plus the template's own {1, 0, 0}.
    EXPECT_EQ(copy->transform().position(), (Vector3{1, 5, 0}));
    // Awake and OnEnable run inside Instantiate, before a step. The button already sees its target
    // although the handle stands later in the file, so references are linked before the button
    // wakes.
    EXPECT_EQ(Journal(),
              (Lines{"button.Awake target=Handle", "button.OnEnable", "handle.Awake", "handle.OnEnable"}));
    // Start is held back until the next step.
    Step();
    EXPECT_EQ(Journal().back(), "handle.Start");
}

TEST_F(TemplateTest, UnderAnInactiveParentACopyWaitsToWake) {
    SceneObject* closet = SceneObject::Create("Closet");
    closet->SetActive(false);
    // The copy is made at once, but its components stay silent until the parent is switched on.
    ASSERT_NE(Instantiate("Prefabs/Widget", closet), nullptr);
    EXPECT_TRUE(Journal().empty());
    closet->SetActive(true);
    EXPECT_EQ(Journal().front(), "button.Awake target=Handle");
}

TEST_F(TemplateTest, AFileIsParsedOnceUntilTheCacheIsCleared) {
    ASSERT_NE(Instantiate("Prefabs/Widget"), nullptr);
    Write("Prefabs/Widget", "not json");
    // This copy comes from the parse kept in the cache, so the bad text goes unnoticed until the
    // cache is cleared.
    EXPECT_NE(Instantiate("Prefabs/Widget"), nullptr);
    EXPECT_TRUE(Errors().empty());

    host::SceneLoader::ClearTemplateCache();
    EXPECT_EQ(Instantiate("Prefabs/Widget"), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    // Only the start is compared, as what follows is the parser's own wording.
    EXPECT_TRUE(
        Errors()[0].starts_with(R"(Template "Prefabs/Widget" ()" + File("Prefabs/Widget") + "): not JSON: "))
        << Errors()[0];
}

TEST_F(TemplateTest, ABadTemplateGivesNothingAndOneError) {
    struct Case {
        const char* path;
        const char* text;  // nullptr: no file
        std::string error;
    };
    // Broken has a good Probe above its bad part, yet the journal must be empty at the end, so a
    // fault in a child keeps the parent from waking too. List is refused even though its entry is
    // an object.
    const Case cases[] = {
        {"Prefabs/Missing", nullptr, "no such file"},
        {"Prefabs/Broken",
         R"({"name": "Broken", "components": [{"type": "Probe", "fields": {"tag": "broken"}}],
             "children": [{"name": "Part", "components": [{"type": "Nope"}]}]})",
         "Broken/Part, component Nope: unknown component type"},
        {"Prefabs/Dangling",
         R"({"name": "Dangling", "components": [{"type": "Probe", "fields": {"target": {"object": "Handle"}}}]})",
         R"(Dangling, component Probe, field "target": no object at "Handle")"},
        {"Prefabs/List", R"([{"name": "List"}])", "#0: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.text) Write(c.path, c.text);
        log.Clear();
        EXPECT_EQ(Instantiate(c.path), nullptr);
        EXPECT_EQ(Errors(),
                  (Lines{std::string("Template \"") + c.path + "\" (" + File(c.path) + "): " + c.error}));
    }
    EXPECT_TRUE(engine.ActiveScene().roots().empty());
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
