/*
 * Checks how queued taps and drags find their receiver in the UI and in the world. Input only
 * queues an event; the next Step delivers it, first to the topmost UI element under the point and,
 * if no UI takes it, to the nearest collider. Recorder components and button listeners write what
 * they hear into one shared journal, which Taps reduces to releases and clicks in order. The
 * scroll tests add a view with a drag listener and follow the content's position, from the press
 * through the glide after release.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/input/collider.h"
#include "host/render/camera.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/selectable.h"
#include "host/ui/toggle.h"
#include "ui_support.h"

using host::Button;
using host::Collider;
using host::DragPhase;
using host::Input;
using host::SceneObject;
using host::Vector2;
using host::Vector3;
using testsupport::Recorder;

namespace {

// Half of the 1280x720 screen. A rect made without a position is centred here, and without a
// camera a collider at 640, 360 lies under the same point.
constexpr Vector2 kCentre{640, 360};

class InputTest : public testsupport::UiTest {
  protected:
    // A world object with a collider and a recorder of its taps.
    Collider* MakeCollider(const std::string& name, Vector3 position, Vector2 size) {
        SceneObject* object = SceneObject::Create(name);
        object->transform().localPosition = position;
        auto* collider = object->AddComponent<Collider>();
        collider->size = size;
        auto* recorder = object->AddComponent<Recorder>();
        recorder->journal = &journal;
        recorder->tag = name;
        return collider;
    }

    // An image with a button that notes its clicks.
    Button* MakeButton(SceneObject* parent, const std::string& name, Vector2 size, Vector2 position = {}) {
        SceneObject* object = MakeRect(parent, name, size, position)->gameObject();
        // The image is the part a tap hits; with its raycastTarget off the button no longer
        // catches anything.
        object->AddComponent<host::Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.Add([this, name] { journal.push_back(name + ".onClick"); });
        return button;
    }

    void TapAndStep(Vector2 screen) {
        Input::QueueTap(screen);
        Step();
    }

    // Only the tap and click notes, in order.
    std::vector<std::string> Taps() const {
        std::vector<std::string> taps;
        for (const std::string& entry : journal)
            if (entry.ends_with(".OnTapRelease") || entry.ends_with(".onClick")) taps.push_back(entry);
        return taps;
    }
};

// A door in the world behind a button in a panel.
struct RoutingScene {
    Collider* door;
    SceneObject* canvas;
    host::CanvasGroup* panel;
    Button* button;
};

// The button spans 590 to 690 across and the door 540 to 740, so kCentre is over both and 720 over
// the door alone.
TEST_F(InputTest, TapGoesToTheUiFirstThenToTheWorld) {
    struct Case {
        const char* name;
        std::function<void(RoutingScene&)> arrange;
        Vector2 tap;
        std::vector<std::string> expected;
    };
    // In the cases tapped at the centre, nothing means the UI swallowed the tap: it clicks no
    // button and must not reach the door behind either.
    const std::vector<std::string> clicked{"Button.onClick"}, door{"Door.OnTapRelease"}, nothing{};
    const Case cases[] = {
        {"the button over the door takes it", [](RoutingScene&) {}, kCentre, clicked},
        {"a non-interactable button still consumes it",
         [](RoutingScene& s) { s.button->interactable = false; }, kCentre, nothing},
        {"a non-interactable group still consumes it", [](RoutingScene& s) { s.panel->interactable = false; },
         kCentre, nothing},
        {"a disabled button component leaves the image to consume it",
         [](RoutingScene& s) { s.button->SetEnabled(false); }, kCentre, nothing},
        {"a group that does not block lets it through",
         [](RoutingScene& s) { s.panel->blocksRaycasts = false; }, kCentre, door},
        {"an image that is no raycast target lets it through",
         [](RoutingScene& s) { s.button->GetComponent<host::Image>()->raycastTarget = false; }, kCentre,
         door},
        {"an inactive button is not there", [](RoutingScene& s) { s.button->gameObject()->SetActive(false); },
         kCentre, door},
        {"a button marked for destruction is not there",
         [](RoutingScene& s) { host::Destroy(s.button->gameObject()); }, kCentre, door},
        {"a disabled canvas draws nothing",
         [](RoutingScene& s) { s.canvas->GetComponent<host::Canvas>()->SetEnabled(false); }, kCentre, door},
        {"a disabled collider catches nothing",
         [](RoutingScene& s) { s.door->SetEnabled(false); },
         {720, 360},
         nothing},
        {"beside the button the door takes it", [](RoutingScene&) {}, {720, 360}, door},
        {"a tap on nothing reaches nobody", [](RoutingScene&) {}, {5, 5}, nothing},
    };
    for (const Case& c : cases) {
        RoutingScene scene;
        scene.door = MakeCollider("Door", {640, 360, 0}, {200, 200});
        scene.canvas = MakeCanvas("Canvas");
        SceneObject* panel = MakeRect(scene.canvas, "Panel", {1280, 720})->gameObject();
        scene.panel = panel->AddComponent<host::CanvasGroup>();
        scene.button = MakeButton(panel, "Button", {100, 100});
        c.arrange(scene);
        journal.clear();
        TapAndStep(c.tap);
        EXPECT_EQ(Taps(), c.expected) << c.name;
        host::Destroy(scene.door->gameObject());
        host::Destroy(scene.canvas);
        Step();
    }
}

TEST_F(InputTest, TopMostUiElementTakesTheTap) {
    // The overlay is created first but has the higher sorting order, 10 over 0, so order beats
    // age.
    SceneObject* overlay = MakeCanvas("Overlay", 10);
    SceneObject* game = MakeCanvas("Game", 0);
    MakeButton(overlay, "OverlayButton", {100, 100});
    MakeButton(game, "Earlier", {100, 100});
    // Centred at 700, it spans 650 to 750 and overlaps Earlier, which spans 590 to 690. At 680
    // both lie under the tap and the later sibling wins; at 600 there is only Earlier.
    MakeButton(game, "Later", {100, 100}, {60, 0});
    TapAndStep(kCentre);
    TapAndStep({680, 360});
    overlay->SetActive(false);
    TapAndStep({680, 360});
    TapAndStep({600, 360});
    EXPECT_EQ(Taps(), (std::vector<std::string>{"OverlayButton.onClick", "OverlayButton.onClick",
                                                "Later.onClick", "Earlier.onClick"}));
}

// The overlay's own button is drawn with the game's buttons, under the game's windows.
TEST_F(InputTest, InnerCanvasThatOverridesTheSortingTakesTapsInItsOwnOrder) {
    SceneObject* overlay = MakeCanvas("Overlay", 10);
    SceneObject* game = MakeCanvas("Game", 5);
    SceneObject* slot = MakeRect(overlay, "Slot", {1280, 720})->gameObject();
    auto* inner = slot->AddComponent<host::Canvas>();
    // Has no effect until overrideSorting is set: the slot first sorts with its parent's 10, above
    // the game's 5, and then with its own 4, below it.
    inner->sortingOrder = 4;
    MakeButton(slot, "PlatformButton", {100, 100});
    MakeButton(game, "PuzzleDim", {100, 100});
    TapAndStep(kCentre);
    inner->overrideSorting = true;
    TapAndStep(kCentre);
    EXPECT_EQ(Taps(), (std::vector<std::string>{"PlatformButton.onClick", "PuzzleDim.onClick"}));
    EXPECT_EQ(host::Canvas::SortingOrderOf(*slot), 4);
    EXPECT_EQ(host::Canvas::RootOf(*slot), overlay->GetComponent<host::Canvas>());
}

TEST_F(InputTest, ClickGoesUpToTheButtonAboveTheImage) {
    SceneObject* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton(canvas, "Button", {200, 100});
    // The label covers the centre and is what the tap hits, but it has no click handler, so the
    // click climbs to its parent.
    SceneObject* label = MakeRect(button->gameObject(), "Label", {100, 50})->gameObject();
    label->AddComponent<host::Text>()->text = "Play";
    TapAndStep(kCentre);
    EXPECT_EQ(Taps(), (std::vector<std::string>{"Button.onClick"}));
}

TEST_F(InputTest, TapFlipsAToggle) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* object = MakeRect(canvas, "Toggle", {100, 100})->gameObject();
    object->AddComponent<host::Image>();
    auto* toggle = object->AddComponent<host::Toggle>();
    std::vector<bool> raised;
    toggle->onValueChanged.Add([&](bool on) { raised.push_back(on); });
    TapAndStep(kCentre);
    TapAndStep(kCentre);
    toggle->interactable = false;
    TapAndStep(kCentre);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(InputTest, FrontMostColliderTakesTheTap) {
    // Smaller z is nearer: the blocker at -1 beats the door at 0, and the door wins again once
    // moved to -2. At equal depth the collider created later wins.
    Collider* door = MakeCollider("Door", {640, 360, 0}, {200, 200});
    Collider* blocker = MakeCollider("Blocker", {640, 360, -1}, {1280, 720});
    TapAndStep(kCentre);
    blocker->SetEnabled(false);
    TapAndStep(kCentre);
    MakeCollider("SameDepthLater", {640, 360, 0}, {50, 50});
    TapAndStep(kCentre);
    door->gameObject()->transform().localPosition.z = -2;
    TapAndStep(kCentre);
    EXPECT_EQ(Taps(), (std::vector<std::string>{"Blocker.OnTapRelease", "Door.OnTapRelease",
                                                "SameDepthLater.OnTapRelease", "Door.OnTapRelease"}));
}

TEST_F(InputTest, EveryLiveComponentOfTheTappedObjectHearsTheRelease) {
    Collider* door = MakeCollider("Door", {640, 360, 0}, {200, 200});
    // Components hear the release in the order they were added, which the expected list depends
    // on. The disabled one is skipped.
    auto* second = door->gameObject()->AddComponent<Recorder>();
    second->journal = &journal;
    second->tag = "Second";
    auto* off = door->gameObject()->AddComponent<Recorder>();
    off->journal = &journal;
    off->tag = "Off";
    off->SetEnabled(false);
    MakeCollider("Elsewhere", {100, 100, 0}, {10, 10});
    TapAndStep(kCentre);
    EXPECT_EQ(Taps(), (std::vector<std::string>{"Door.OnTapRelease", "Second.OnTapRelease"}));
}

TEST_F(InputTest, TapsReachTheWorldThroughTheMainCamera) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    auto* camera = eye->AddComponent<host::Camera>();
    eye->transform().localPosition = {0, 0, -10};
    // With a camera, positions are in world units: at 72 pixels a unit the lamp at 2, 1 is centred
    // on 784, 432 and reaches 18 pixels to each side.
    MakeCollider("Lamp", {2, 1, 0}, {0.5f, 0.5f});
    // Orthographic, 5 units up from the centre: 72 pixels a unit on a 720-pixel-high screen.
    TapAndStep({640 + 2 * 72, 360 + 72});
    TapAndStep({640, 360});
    // Perspective at 10 units with a 90 degree view: 10 units up from the centre, 36 pixels a unit.
    camera->orthographic = false;
    camera->fieldOfView = 90;
    // The lamp is now at 712, 396. The orthographic view would map that point to 1, 0.5 and miss,
    // so the second entry proves the switch.
    TapAndStep({640 + 2 * 36, 360 + 36});
    EXPECT_EQ(Taps(), (std::vector<std::string>{"Lamp.OnTapRelease", "Lamp.OnTapRelease"}));
}

TEST_F(InputTest, TapObjectTakesTheSameRoad) {
    MakeCollider("Door", {300, 200, 0}, {100, 100});
    SceneObject* canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Play", {100, 100}, {-300, 200});
    // True means that a tap was queued at the object's place, not that the object receives it:
    // with the blocker or the cover in front, the call for Door still returns true and the other
    // one gets the tap.
    EXPECT_TRUE(Input::TapObject("Door"));
    EXPECT_TRUE(Input::TapObject("Canvas/Play"));
    Step();
    MakeCollider("Blocker", {640, 360, -1}, {1280, 720});
    EXPECT_TRUE(Input::TapObject("Door"));
    Step();
    MakeButton(canvas, "Cover", {1280, 720});
    EXPECT_TRUE(Input::TapObject("Door"));
    Step();
    EXPECT_EQ(Taps(), (std::vector<std::string>{"Door.OnTapRelease", "Play.onClick", "Blocker.OnTapRelease",
                                                "Cover.onClick"}));
}

TEST_F(InputTest, TapObjectRefusesWhatCannotBeTapped) {
    MakeCollider("Door", {300, 200, 0}, {100, 100})->gameObject()->SetActive(false);
    SceneObject::Create("Empty");
    EXPECT_FALSE(Input::TapObject("Door"));
    EXPECT_FALSE(Input::TapObject("Nowhere"));
    EXPECT_FALSE(Input::TapObject("Empty"));
    EXPECT_EQ(
        log.Texts(host::LogLevel::Warning),
        (std::vector<std::string>{"TapObject: no active object Door", "TapObject: no active object Nowhere",
                                  "TapObject: nothing to tap on Empty"}));
    Step();
    EXPECT_TRUE(Taps().empty());
}

TEST_F(InputTest, OtherFingersAreDroppedWhileMultiTouchIsOff) {
    MakeCollider("Door", {640, 360, 0}, {200, 200});
    Input::multiTouchEnabled = false;
    // Finger 1 comes first here and is dropped, while finger 0 is delivered; with multi-touch on,
    // finger 1 counts too. That makes two releases from three taps.
    Input::QueueTap(kCentre, 1);
    Input::QueueTap(kCentre, 0);
    Step();
    Input::multiTouchEnabled = true;
    Input::QueueTap(kCentre, 1);
    Step();
    EXPECT_EQ(Taps(), (std::vector<std::string>{"Door.OnTapRelease", "Door.OnTapRelease"}));
}

// The view spans 540 to 740 across and 260 to 460 up, so a drag from kCentre starts inside it.
class ScrollTest : public InputTest {
  protected:
    // A 200x200 view in the middle of the screen over a 200x600 list hanging from its top.
    ScrollTest() {
        SceneObject* canvas = MakeCanvas("Canvas");
        host::RectTransform* view = MakeRect(canvas, "View", {200, 200});
        view->gameObject()->AddComponent<host::Image>();
        content = MakeRect(view->gameObject(), "Content", {200, 600});
        // Anchor and pivot both sit at the top edge, so position 0 shows the top of the list and a
        // larger y moves it up. The range is 600 - 200 = 400.
        content->anchorMin = content->anchorMax = {0.5f, 1};
        content->pivot = {0.5f, 1};
        scroll = view->gameObject()->AddComponent<host::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onDrag.Add([this](DragPhase phase, Vector2) { phases.push_back(phase); });
    }

    // One Step for each event, so every phase is handled in a frame of its own.
    void Drag(DragPhase phase, Vector2 screen) {
        Input::QueueDrag(phase, screen);
        Step();
    }

    host::RectTransform* content = nullptr;
    host::ScrollRect* scroll = nullptr;
    std::vector<DragPhase> phases;
};

TEST_F(ScrollTest, DragMovesTheContentWithinTheView) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
    Drag(DragPhase::Begin, kCentre);
    // The finger moves 20 right and 100 up; only the 100 counts. The normalized position runs from
    // 1 at the top to 0 at the end: 1 - 100 / 400 = 0.75.
    Drag(DragPhase::Move, {660, 460});
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 100})) << "only the vertical axis scrolls";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.75f);
    Drag(DragPhase::Move, {640, 1360});
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 400})) << "the content stops at its end";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    Drag(DragPhase::Move, {640, -1000});
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 0}));
    Drag(DragPhase::End, {640, -1000});
    EXPECT_EQ(phases, (std::vector<DragPhase>{DragPhase::Begin, DragPhase::Move, DragPhase::Move,
                                              DragPhase::Move, DragPhase::End}));
    // Halfway through the range: 400 * (1 - 0.5) = 200.
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 200}));
}

TEST_F(ScrollTest, ReleasedContentGlidesAndSlowsDown) {
    Drag(DragPhase::Begin, kCentre);
    // Three steps of 20 pixels, ending at 420. The release comes at the same point, so the speed
    // stems from the moves alone.
    for (int i = 1; i <= 3; ++i) Drag(DragPhase::Move, {640, 360 + 20.0f * i});
    Drag(DragPhase::End, {640, 420});
    const float released = scroll->velocity.y;
    EXPECT_GT(released, 0);
    const float before = content->anchoredPosition.y;
    Step();
    EXPECT_GT(content->anchoredPosition.y, before);
    EXPECT_LT(scroll->velocity.y, released);
    // The speed must reach exactly 0 rather than shrink forever, and the glide may not pass the
    // end at 400.
    Step(200);
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_LE(content->anchoredPosition.y, 400);
}

TEST_F(ScrollTest, DragsGoOnlyToTheViewUnderTheirStart) {
    // This start is outside the view, so the whole gesture passes it by, including the later
    // events.
    Drag(DragPhase::Begin, {100, 100});
    Drag(DragPhase::Move, {100, 300});
    Drag(DragPhase::End, {100, 300});
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 0}));
    Drag(DragPhase::Begin, {640, 360});
    // 500 is above the view's top edge at 460. The view that holds the start keeps the drag, so
    // the content follows by 500 - 360 = 140.
    Drag(DragPhase::Move, {640, 500});
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 140})) << "moves outside the view still drag it";
}

}  // namespace
