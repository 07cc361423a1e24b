/*
 * Drives a slider with queued taps and drags, one UI step for each, and with direct calls, then
 * checks its value, its notifications and where its parts are drawn. The slider lies inside a
 * scroll view so that the tests can tell which of the two took a drag: the slider's changes are
 * collected in raised, the scroll view's drags in the journal.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/slider.h"
#include "ui_support.h"

using host::DragPhase;
using host::Input;
using host::SceneObject;
using host::Slider;
using host::Vector2;

namespace {

// A 400x40 slider from 0 to 10 across the middle of the screen, x 440 to 840, with a fill and a
// handle, inside a scroll view that would take the drag if the slider did not.
class SliderInputTest : public testsupport::UiTest {
  protected:
    SliderInputTest() {
        SceneObject* canvas = MakeCanvas("Canvas");
        // Centred at (640, 360), the view covers x 340 to 940 and y 210 to 510, and the slider
        // only y 340 to 380. A point at y 460 is therefore on the view but beside the slider.
        host::RectTransform* view = MakeRect(canvas, "View", {600, 300});
        view->gameObject()->AddComponent<host::Image>();
        scroll = view->gameObject()->AddComponent<host::ScrollRect>();
        // At 900 high in a view of 300, the content has room to scroll.
        scroll->content = MakeRect(view->gameObject(), "Content", {600, 900});
        scroll->onDrag.Add([this](DragPhase, Vector2) { journal.push_back("scrolled"); });
        SceneObject* object = MakeRect(view->gameObject(), "Slider", {400, 40})->gameObject();
        object->AddComponent<host::Image>();
        slider = object->AddComponent<Slider>();
        slider->maxValue = 10;
        fill = MakeRect(object, "Fill", {0, 20});
        handle = MakeRect(object, "Handle", {20, 30});
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float value) { raised.push_back(value); });
    }

    // Queues the event and then runs a step to deliver it, so a test can check the value as soon
    // as the helper returns.
    void TapAt(float x) {
        Input::QueueTap({x, kMiddle});
        Step();
    }
    void Drag(DragPhase phase, float x, float y = kMiddle) {
        Input::QueueDrag(phase, {x, y});
        Step();
    }

    static constexpr float kLeft = 440, kWidth = 400, kMiddle = 360;

    host::ScrollRect* scroll = nullptr;
    Slider* slider = nullptr;
    host::RectTransform* fill = nullptr;
    host::RectTransform* handle = nullptr;
    std::vector<float> raised;
};

TEST_F(SliderInputTest, ATapSetsTheValueFromWhereItLandsOnTheTrack) {
    // A quarter along the track is x 540 and gives 2.5. With whole numbers, 0.66 of the way is 6.6
    // and becomes 7, while 4 pixels in is 0.1 and becomes 0.
    struct {
        float x;
        bool wholeNumbers;
        float value;
    } const cases[] = {
        {kLeft + kWidth / 4, false, 2.5f}, {kLeft, false, 0},    {kLeft + kWidth, false, 10},
        {kLeft + kWidth * 0.66f, true, 7}, {kLeft + 4, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        slider->wholeNumbers = c.wholeNumbers;
        TapAt(c.x);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
    }
    // Each case differs from the value before it, so each tap raises exactly one change.
    EXPECT_EQ(raised, (std::vector<float>{2.5f, 0, 10, 7, 0}));
    EXPECT_TRUE(journal.empty()) << "a tap is no drag";
}

TEST_F(SliderInputTest, ADragThatBeginsOnTheSliderCarriesItWithTheFingerPastItsEnds) {
    Drag(DragPhase::Begin, kLeft + kWidth / 2);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    Drag(DragPhase::Move, kLeft + kWidth * 0.8f, 500);
    EXPECT_FLOAT_EQ(slider->value(), 8) << "off the track up or down, still along it";
    // x 140 is far left of the track, so the value is held at the minimum.
    Drag(DragPhase::Move, kLeft - 300);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // The end of a drag sets the value too: x 560 is 120 of 400 pixels, which gives 3.
    Drag(DragPhase::End, kLeft + kWidth * 0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_TRUE(journal.empty()) << "the scroll view around it does not move";

    Drag(DragPhase::Begin, kLeft + kWidth / 2, 460);
    Drag(DragPhase::Move, kLeft, 460);
    Drag(DragPhase::End, kLeft, 460);
    EXPECT_FLOAT_EQ(slider->value(), 3) << "a drag that begins beside it is the scroll view's";
    EXPECT_EQ(journal, (std::vector<std::string>{"scrolled", "scrolled", "scrolled"}));
}

TEST_F(SliderInputTest, TheFillReachesTheValueAndTheHandleStandsOnIt) {
    // 2.5 of 10 is a quarter, so the fill runs from x 440 to 540 and the handle, 20 wide, from 530
    // to 550.
    slider->SetValue(2.5f);
    const host::Rect filled = fill->worldRect(), knob = handle->worldRect();
    EXPECT_FLOAT_EQ(filled.x, kLeft);
    EXPECT_FLOAT_EQ(filled.width, kWidth / 4);
    EXPECT_FLOAT_EQ(knob.x + knob.width / 2, kLeft + kWidth / 4);
    EXPECT_FLOAT_EQ(knob.width, 20) << "the handle keeps its size";
    // Skipping the notification must not skip the redraw: the fill still has to reach the full
    // width.
    slider->SetValueWithoutNotify(10);
    EXPECT_FLOAT_EQ(fill->worldRect().width, kWidth);
}

TEST_F(SliderInputTest, KeysMoveItByAWholeNumberOrATenthOfItsRange) {
    slider->minValue = 2;
    slider->maxValue = 12;
    slider->SetValue(2);
    slider->wholeNumbers = true;
    // Whole numbers move by 1 a step, so 2 becomes 5. Below, the range 2 to 42 makes a step of 4:
    // one step back from 5 would be 1 and stops at 2, and twenty steps forward would be 82 and
    // stop at 42.
    slider->Nudge(3);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    slider->wholeNumbers = false;
    slider->maxValue = 42;
    slider->Nudge(-1);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    slider->Nudge(20);
    EXPECT_FLOAT_EQ(slider->value(), 42);
}

TEST_F(SliderInputTest, ASliderThatTakesNoInputStaysPut) {
    slider->SetValue(4);
    // Setting the value above may itself notify, so the list is emptied before the input that must
    // raise nothing.
    raised.clear();
    // The group is put on the scroll view, not on the slider, so the slider has to heed a setting
    // from its parent.
    slider->gameObject()->parent()->AddComponent<host::CanvasGroup>()->interactable = false;
    TapAt(kLeft);
    Drag(DragPhase::Begin, kLeft + kWidth / 2);
    Drag(DragPhase::End, kLeft + kWidth);
    slider->Nudge(1);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_TRUE(raised.empty());
    slider->SetValue(6);
    EXPECT_FLOAT_EQ(slider->value(), 6) << "code still sets it";
}

}  // namespace
