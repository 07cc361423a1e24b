/*
 * Tests where UI rectangles end up on screen, how nested canvas groups combine, and when controls
 * raise their events. Layout tests build small trees under a canvas, set anchors, pivots and
 * scales, and compare the resulting pixels, with y growing upwards. Group tests read the combined
 * state at a leaf below two groups. Control tests attach listeners that write to a journal or a
 * list, so both the values and the order of events can be compared.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/ui/canvas_group.h"
#include "host/ui/input_field.h"
#include "host/ui/slider.h"
#include "host/ui/toggle.h"
#include "ui_support.h"

using host::CanvasGroup;
using host::Rect;
using host::RectTransform;
using host::SceneObject;
using host::Screen;
using host::Vector2;

namespace {

class UiLayoutTest : public testsupport::UiTest {};

// One anchor layout and the pixels it should cover. The initialisers are positional, so the member
// order matters.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // screen pixels on a 1280x720 screen
};

// The size is the anchor span plus sizeDelta, and the pivot point is placed from the anchors plus
// anchoredPosition. For "stretched with margins" the span is 1280x720, so the size is 1260x700,
// and centring it leaves 10 pixels on each side. For "top right, pivot inside" the pivot lies at
// (1275, 715), and a pivot of (1, 1) puts the corner 50 further left and down, at (1225, 665).
TEST_F(UiLayoutTest, RectFollowsAnchorsPivotAndPosition) {
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {"corner pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 1260, 700}},
        {"top right, pivot inside", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {1225, 665, 50, 50}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
        {"pivot off centre moves the rect",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 50},
         {640, 310, 100, 50}},
    };
    SceneObject* canvas = MakeCanvas("Canvas");
    for (const RectCase& c : cases) {
        RectTransform* rect = MakeRect(canvas, c.name, c.sizeDelta, c.anchoredPosition);
        // Anchors and pivot are changed after the rectangle exists, so worldRect has to follow the
        // current field values.
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        EXPECT_EQ(rect->worldRect(), c.expected) << c.name;
    }
}

TEST_F(UiLayoutTest, ChildrenLayOutInTheirParentsScaledRectangle) {
    SceneObject* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect(canvas, "Panel", {400, 200}, {100, 0});
    panel->transform().localScale = {2, 2, 1};
    RectTransform* child = MakeRect(panel->gameObject(), "Child", {0, 0});
    child->anchorMin = {0, 0};
    child->anchorMax = {0.5f, 1};
    child->pivot = {0, 0};
    // The panel spans 800x400 pixels about its pivot at (740, 360); the child fills its left half.
    EXPECT_EQ(panel->worldRect(), (Rect{340, 160, 800, 400}));
    // rect() is in unscaled units: half of the panel's 400 by its full 200. The panel's scale of 2
    // shows only in worldRect and pixelsPerUnit.
    EXPECT_EQ(child->rect(), (Rect{0, 0, 200, 200}));
    EXPECT_EQ(child->worldRect(), (Rect{340, 160, 400, 400}));
    EXPECT_EQ(child->pixelsPerUnit(), (Vector2{2, 2}));
}

// An object without a RectTransform passes its parent's rectangle on to its children. Inner is
// therefore centred at (640 + 50, 360), and half its size less gives (685, 355).
TEST_F(UiLayoutTest, ObjectWithoutRectLiesWhereItsParentDoes) {
    SceneObject* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect(canvas, "Panel", {300, 100});
    SceneObject* plain = SceneObject::Create("Plain", panel->gameObject());
    RectTransform* inner = MakeRect(plain, "Inner", {10, 10}, {50, 0});
    EXPECT_EQ(host::PlacementOf(*plain).world(), panel->worldRect());
    EXPECT_EQ(inner->worldRect(), (Rect{685, 355, 10, 10}));
}

// The scale is the screen size over 1280x720: by width at match 0, by height at match 1. In
// between the two ratios blend as a geometric mean, so 1024x768 at 0.5 gives the root of 0.8 *
// 1.0667, about 0.924.
TEST_F(UiLayoutTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1280, 720, 0, 1},
        {2560, 1440, 0, 2},
        {1024, 768, 0, 0.8f},
        {1024, 768, 1, 768 / 720.0f},
        {1024, 768, 0.5f, std::sqrt(0.8f * 768 / 720.0f)},
    };
    SceneObject* canvasObject = MakeCanvas("Canvas");
    auto* canvas = canvasObject->GetComponent<host::Canvas>();
    RectTransform* box = MakeRect(canvasObject, "Box", {100, 50});
    for (const Case& c : cases) {
        // The canvas and box already exist when the resolution changes, so a scale worked out once
        // at creation would fail from the second case on.
        Screen::SetResolution(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5)
            << c.width << "x" << c.height << " match " << c.match;
        // The canvas covers the full screen in pixels whatever its scale; only its contents grow
        // or shrink.
        EXPECT_EQ(canvas->pixelRect(), (Rect{0, 0, float(c.width), float(c.height)}));
        const Rect drawn = box->worldRect();
        EXPECT_NEAR(drawn.width, 100 * c.scale, 1e-3);
        EXPECT_NEAR(drawn.x + drawn.width / 2, c.width / 2.0f, 1e-3);
    }
}

TEST_F(UiLayoutTest, SizeWithCurrentAnchorsAndPositionKeepTheAnchors) {
    SceneObject* canvas = MakeCanvas("Canvas");
    RectTransform* background = MakeRect(canvas, "Background", {400, 40});
    // The odd starting width of -10 must be overwritten, not added to.
    RectTransform* fill = MakeRect(background->gameObject(), "Fill", {-10, 0});
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    fill->pivot = {0, 0.5f};
    fill->SetSizeWithCurrentAnchors(host::RectAxis::Horizontal, background->rect().width * 0.25f);
    // Both horizontal anchors are 0, so the anchor span is empty and sizeDelta.x is the whole
    // width, 400 * 0.25 = 100. The height still comes from stretching over the background's 40.
    EXPECT_EQ(fill->sizeDelta, (Vector2{100, 0}));
    EXPECT_EQ(fill->worldRect(), (Rect{440, 340, 100, 40}));

    background->transform().localScale = {2, 2, 1};
    fill->SetPosition({500, 300, 0});
    EXPECT_FLOAT_EQ(fill->position().x, 500);
    EXPECT_FLOAT_EQ(fill->position().y, 300);
    // At scale 2 the background runs from x 240 and has its middle at y 360. The offsets in
    // pixels, 260 and -60, are halved into its units to give (130, -30).
    EXPECT_EQ(fill->anchoredPosition, (Vector2{130, -30})) << "moved in the parent's units";
}

class CanvasGroupTest : public testsupport::UiTest {};

// The state is gathered from the leaf upwards: alphas multiply, and a switch is on only if it is
// on in each group that counts. A group that ignores its parents still counts itself but hides
// those above, so the result is 0.8 and not 0.5 * 0.8 = 0.4.
TEST_F(CanvasGroupTest, NestedGroupsCombine) {
    // Empty braces mean a group that changes nothing. The shorter initialisers in the cases rely
    // on these defaults and on the member order.
    struct Group {
        float alpha = 1;
        bool interactable = true;
        bool blocks = true;
        bool ignoreParents = false;
        bool enabled = true;
    };
    struct Case {
        const char* name;
        Group outer, inner;
        host::GroupState expected;
    };
    const Case cases[] = {
        {"alphas multiply", {0.5f}, {0.5f}, {0.25f, true, true}},
        {"outer switches reach in", {1, false, false}, {}, {1, false, false}},
        {"inner switches count too", {}, {1, false, true}, {1, false, true}},
        {"ignoring parents ends the walk",
         {0.5f, false, false},
         {0.8f, true, true, true},
         {0.8f, true, true}},
        {"a disabled group does not count", {0.5f, false, false, false, false}, {}, {1, true, true}},
    };
    for (const Case& c : cases) {
        SceneObject* outer = SceneObject::Create(std::string(c.name) + " outer");
        // Middle carries no group, so the walk has to pass through plain objects instead of
        // stopping at the first one.
        SceneObject* middle = SceneObject::Create("Middle", outer);
        SceneObject* inner = SceneObject::Create("Inner", middle);
        SceneObject* leaf = SceneObject::Create("Leaf", inner);
        for (auto [object, group] : {std::pair{outer, c.outer}, std::pair{inner, c.inner}}) {
            auto* added = object->AddComponent<CanvasGroup>();
            added->alpha = group.alpha;
            added->interactable = group.interactable;
            added->blocksRaycasts = group.blocks;
            added->ignoreParentGroups = group.ignoreParents;
            added->SetEnabled(group.enabled);
        }
        const host::GroupState state = CanvasGroup::Combined(*leaf);
        EXPECT_FLOAT_EQ(state.alpha, c.expected.alpha) << c.name;
        EXPECT_EQ(state.interactable, c.expected.interactable) << c.name;
        EXPECT_EQ(state.blocksRaycasts, c.expected.blocksRaycasts) << c.name;
    }
}

class ControlTest : public testsupport::UiTest {
  protected:
    // The starting value is set silently and before the listener is added, so the journal begins
    // empty. The listener keeps its own copy of the name because it is called after this function
    // has returned.
    host::Toggle* MakeToggle(const std::string& name, host::ToggleGroup* group, bool on) {
        auto* toggle = SceneObject::Create(name)->AddComponent<host::Toggle>();
        toggle->group = group;
        toggle->SetIsOnWithoutNotify(on);
        toggle->onValueChanged.Add(
            [this, name](bool value) { journal.push_back(name + "=" + (value ? "on" : "off")); });
        return toggle;
    }
};

// The second SetIsOn(true) changes nothing, and the silent switch to off makes SetIsOn(false) a
// repeat as well. Click then flips the toggle from off to on, which gives the second "A=on".
TEST_F(ControlTest, ToggleRaisesOnlyWhenItsValueChanges) {
    host::Toggle* toggle = MakeToggle("A", nullptr, false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    toggle->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"A=on", "A=on"}));
    toggle->interactable = false;
    toggle->Click();
    EXPECT_TRUE(toggle->isOn()) << "a click on a non-interactable toggle does nothing";
}

TEST_F(ControlTest, ToggleGroupKeepsOneOn) {
    auto* group = SceneObject::Create("Group")->AddComponent<host::ToggleGroup>();
    host::Toggle* a = MakeToggle("A", group, true);
    host::Toggle* b = MakeToggle("B", group, false);
    b->Click();
    // The toggle that loses its place reports before the one that was clicked.
    EXPECT_EQ(journal, (std::vector<std::string>{"A=off", "B=on"}));
    EXPECT_FALSE(a->isOn());

    b->Click();
    // Without allowSwitchOff, clicking the only toggle that is on leaves it on, so the group is
    // never emptied by a click.
    EXPECT_TRUE(b->isOn()) << "the last one on stays on";
    group->allowSwitchOff = true;
    b->Click();
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(journal.back(), "B=off");
}

// Values are clamped and rounded first and compared afterwards: 9 becomes 5, so the following 5 is
// no change and raises nothing. With whole numbers, 3.6 becomes 4. The silent setter clamps too,
// taking -3 to the minimum of 1.
TEST_F(ControlTest, SliderClampsAndRoundsItsValue) {
    auto* slider = SceneObject::Create("Slider")->AddComponent<host::Slider>();
    std::vector<float> raised;
    slider->onValueChanged.Add([&](float value) { raised.push_back(value); });
    slider->minValue = 1;
    slider->maxValue = 5;
    slider->SetValue(9);
    slider->SetValue(5);
    slider->SetValue(2.5f);
    slider->wholeNumbers = true;
    slider->SetValue(3.6f);
    slider->SetValueWithoutNotify(-3);
    EXPECT_EQ(raised, (std::vector<float>{5, 2.5f, 4}));
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(ControlTest, InputFieldRaisesChangesAndEndOfEditing) {
    auto* field = SceneObject::Create("Email")->AddComponent<host::InputField>();
    field->onValueChanged.Add([&](const std::string& text) { journal.push_back("changed " + text); });
    field->onEndEdit.Add([&](const std::string& text) { journal.push_back("ended " + text); });
    field->SetText("a@b");
    field->SetText("a@b");
    field->SetTextWithoutNotify("c@d");
    field->EndEdit();
    // Setting the same text twice reports one change. The end of editing is reported with the
    // current text, even though that text was set silently.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed a@b", "ended c@d"}));
}

}  // namespace
