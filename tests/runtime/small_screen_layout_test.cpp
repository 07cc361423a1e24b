/*
 * Checks that a layout component switches an object between its authored and its phone form as the
 * screen's resolution or dpi changes. The fixture builds a label in a canvas, and the tests then
 * change the static Screen and read the rectangle and font size back directly, so the switch has
 * to happen within the Screen call. One test does the same with the tap box of an object outside
 * the canvas.
 */
#include <gtest/gtest.h>

#include "host/device/screen.h"
#include "host/input/collider.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "runtime/small_screen_layout.h"
#include "support/engine_fixture.h"

using host::SceneObject;
using host::Screen;
using host::Vector2;

namespace {

// A button's label in a canvas, authored at 200x50 and size 22, with a phone form of 260x80 at 30.
class SmallScreenLayoutTest : public testsupport::EngineTest {
  protected:
    SmallScreenLayoutTest() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<host::Canvas>();
        SceneObject* object = SceneObject::Create("Label", canvas);
        rect = object->AddComponent<host::RectTransform>();
        rect->anchoredPosition = {10, 20};
        rect->sizeDelta = {200, 50};
        label = object->AddComponent<host::Text>();
        label->fontSize = 22;
        // The authored values are in place before the component is added and applied, since they
        // are what it must return to on a large screen.
        layout = object->AddComponent<SmallScreenLayout>();
        layout->anchoredPosition = {30, 40};
        layout->sizeDelta = {260, 80};
        layout->fontSize = 30;
        layout->Apply();
    }
    // Screen is static and outlives the fixture, so a phone's resolution or dpi would otherwise
    // carry over into the next test.
    ~SmallScreenLayoutTest() override { Screen::Reset(); }

    static void UsePhone() {
        Screen::SetResolution(2080, 1170);
        Screen::SetDpi(288);
    }

    void ExpectAuthored() const {
        EXPECT_EQ(rect->anchoredPosition, (Vector2{10, 20}));
        EXPECT_EQ(rect->sizeDelta, (Vector2{200, 50}));
        EXPECT_EQ(label->fontSize, 22);
    }
    void ExpectPhoneForm() const {
        EXPECT_EQ(rect->anchoredPosition, (Vector2{30, 40}));
        EXPECT_EQ(rect->sizeDelta, (Vector2{260, 80}));
        EXPECT_EQ(label->fontSize, 30);
    }

    host::RectTransform* rect = nullptr;
    host::Text* label = nullptr;
    SmallScreenLayout* layout = nullptr;
};

struct ScreenCase {
    const char* what;
    int width, height;
    float dpi;
    bool small;
};

// What decides is CSS pixels per canvas unit, with a ratio of dpi / 96 and a canvas 1280 units
// wide. The 2293 px phone gives 2293 / 3 / 1280, about 0.60, and is small; the 141 dpi laptop
// gives about 0.68 and is not.
TEST_F(SmallScreenLayoutTest, TakesThePhoneFormOnlyWhereACanvasUnitIsTooSmallToTap) {
    const ScreenCase cases[] = {
        {"desktop window", 1280, 720, 96, false},
        {"desktop window on a 141 dpi laptop", 1280, 720, 141, false},
        // The front ends report the 16:9 screen letterboxed in the window or the page.
        {"phone 844x390 at ratio 3", 2080, 1170, 288, true},
        {"phone 667x375 at ratio 2", 1332, 750, 192, true},
        {"phone 932x430 at ratio 3", 2293, 1290, 288, true},
        {"tablet 1180x664 at ratio 2", 2360, 1328, 192, false},
        {"small window on a desktop", 640, 360, 96, true},
    };
    // One label goes through all the cases in turn, so the later ones also check the change from
    // the form before.
    for (const ScreenCase& c : cases) {
        Screen::SetResolution(c.width, c.height);
        Screen::SetDpi(c.dpi);
        EXPECT_EQ(layout->ScreenIsSmall(), c.small) << c.what;
        if (c.small) {
            ExpectPhoneForm();
        } else {
            ExpectAuthored();
        }
    }
}

TEST_F(SmallScreenLayoutTest, FollowsTheScreenBackAndForth) {
    ExpectAuthored();
    Screen::SetDpi(288);  // 1280x720 px at ratio 3: 427x240 CSS px
    ExpectPhoneForm();
    // The dpi stays at 288, so the resolution alone brings the label back: 3840 / 3 is 1280 CSS
    // pixels for 1280 units.
    Screen::SetResolution(3840, 2160);
    EXPECT_FLOAT_EQ(layout->CssPixelsPerUnit(), 1);
    ExpectAuthored();
}

TEST_F(SmallScreenLayoutTest, StopsFollowingOnceGone) {
    engine.Destroy(layout);
    // The frame lets the destruction finish before the screen changes; layout must not be used
    // after it.
    Step();
    Screen::SetDpi(288);
    ExpectAuthored();
}

TEST_F(SmallScreenLayoutTest, StaysAuthoredOutsideACanvas) {
    rect->gameObject()->SetParent(nullptr);
    Screen::SetDpi(288);
    // Zero means there is no canvas to measure by, and must not be taken for a very small screen.
    EXPECT_EQ(layout->CssPixelsPerUnit(), 0);
    ExpectAuthored();
}

TEST_F(SmallScreenLayoutTest, GrowsAWorldObjectsTapBox) {
    SceneObject* object = SceneObject::Create("Lamp");
    auto* box = object->AddComponent<host::Collider>();
    box->size = {40, 30};
    auto* phone = object->AddComponent<SmallScreenLayout>();
    // On a collider the phone position becomes the box's offset and the phone size its size.
    phone->anchoredPosition = {0, -10};
    phone->sizeDelta = {76, 76};
    phone->Apply();
    EXPECT_EQ(box->size, (Vector2{40, 30}));
    UsePhone();
    EXPECT_EQ(box->size, (Vector2{76, 76}));
    EXPECT_EQ(box->offset, (Vector2{0, -10}));
    // At ratio 1 the 2080 pixels give more than one CSS pixel per unit, so the dpi alone undoes
    // the phone form.
    Screen::SetDpi(96);
    EXPECT_EQ(box->size, (Vector2{40, 30}));
    EXPECT_EQ(box->offset, (Vector2{0, 0}));
}

}  // namespace
