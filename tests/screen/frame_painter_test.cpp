/*
 * Checks what the frame painter asks of its draw target, compared as plain text. A test builds a
 * small UI, then Draw steps one frame, empties the recording and paints into a 1280x720 letterbox.
 * RecordingTarget turns the drawing calls into strings, so order, place and colour are compared
 * together, while its two measuring calls only answer. Rectangles are placed by their lower left
 * corner, with y growing upward.
 */
#include "screen/frame_painter.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/device/notice.h"
#include "host/render/camera.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/selectable.h"
#include "host/ui_support.h"

namespace {

using host::Color;
using host::Rect;
using orrin::screen::Extent;
using orrin::screen::Letterbox;
using orrin::screen::PictureDraw;
using orrin::screen::TextDraw;

std::string Describe(const Rect& rect) {
    std::ostringstream out;
    out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
    return out.str();
}

std::string Describe(Color color) {
    std::ostringstream out;
    out << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a;
    return out.str();
}

// Writes down every call, as a front end's target would receive it.
class RecordingTarget : public orrin::screen::DrawTarget {
  public:
    std::vector<std::string> calls;

    void Begin(const Letterbox& box) override {
        calls.push_back("begin " + std::to_string(box.width) + 'x' + std::to_string(box.height));
    }
    void End() override { calls.push_back("end"); }
    void Picture(const PictureDraw& draw) override { calls.push_back("picture " + Describe(draw.screen)); }
    void Fill(const Rect& screen, Color color) override {
        calls.push_back("fill " + Describe(screen) + ' ' + Describe(color));
    }
    // Ten units per byte and 20 high, whatever else the draw asks for, so widths can be worked out
    // by hand: "Saved" is 50x20.
    Extent TextSize(const TextDraw& text) override { return {static_cast<int>(text.text.size()) * 10, 20}; }
    void Text(const TextDraw& text, host::Vector2 at, Color) override {
        // The point is written as a rectangle without size, hence the "0x0" that ends a text
        // entry.
        calls.push_back("text " + std::string(text.text) + " at " + Describe(Rect{at.x, at.y, 0, 0}));
    }
    Extent Measure(std::string_view text, int) override { return {static_cast<int>(text.size()) * 10, 20}; }
    void Clip(const std::optional<Rect>& screen) override {
        calls.push_back(screen ? "clip " + Describe(*screen) : "clip none");
    }
};

class FramePainterTest : public testsupport::UiTest {
  protected:
    // The notice is static state shared by the whole process, so it is cleared on both sides of a
    // test to keep one from leaking into the next.
    FramePainterTest() { host::Notice::Clear(); }
    ~FramePainterTest() override { host::Notice::Clear(); }

    std::vector<std::string> Draw() {
        Step();
        target.calls.clear();
        painter.Draw(Letterbox::Fit(1280, 720));
        return target.calls;
    }

    RecordingTarget target;
    // Must stay below target, which it is built from: members are constructed in this order.
    orrin::screen::FramePainter painter{target};
};

TEST_F(FramePainterTest, DrawsTheBackgroundThenTheUiThenTheNoticeAlongTheTop) {
    host::SceneObject::Create("Camera")->AddComponent<host::Camera>()->backgroundColor = {0.5f, 0.25f, 0, 0};
    MakeRect(MakeCanvas("Canvas"), "Panel", {200, 100})->gameObject()->AddComponent<host::Image>()->color = {
        0, 1, 0, 1};
    host::Notice::Show("Saved");
    // The panel is centred: (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310. The notice is 34
    // high, 20 of text with 7 above and below, so it starts at 720 - 8 - 34 = 678.
    EXPECT_EQ(Draw(), (std::vector<std::string>{
                          "begin 1280x720",
                          // The background is opaque whatever its alpha.
                          "fill 0,0 1280x720 0.5 0.25 0 1",
                          "fill 540,310 200x100 0 1 0 1",
                          // 50 wide (5 letters), 14 of margin each side, 8 below the top edge.
                          "fill 908.2,678 78x34 0.07 0.08 0.11 0.85",
                          "text Saved at 922,685 0x0",
                          "end",
                      }));
}

TEST_F(FramePainterTest, ShowsAScrollViewsContentOnlyWithinItsViewport) {
    host::SceneObject* view = MakeRect(MakeCanvas("Canvas"), "View", {300, 200})->gameObject();
    auto* scroll = view->AddComponent<host::ScrollRect>();
    host::RectTransform* viewport = MakeRect(view, "Viewport", {300, 100}, {0, 50});
    scroll->viewport = viewport;
    MakeRect(viewport->gameObject(), "Item", {100, 400})->gameObject()->AddComponent<host::Image>();
    const std::vector<std::string> calls = Draw();
    ASSERT_EQ(calls.size(), 6u);
    // The viewport's centre lies 50 above the canvas centre, at 640,410, so its corner is 490,360.
    // The item shares that centre and keeps its full height of 400, from 210 to 610: the clip does
    // the cutting, not the fill.
    EXPECT_EQ(calls[2], "clip 490,360 300x100");
    EXPECT_EQ(calls[3], "fill 590,210 100x400 1 1 1 1");
    EXPECT_EQ(calls[4], "clip none");
}

TEST_F(FramePainterTest, DimsAndFadesAButtonThatCanDoNothing) {
    host::SceneObject* button = MakeRect(MakeCanvas("Canvas"), "Button", {100, 50})->gameObject();
    button->AddComponent<host::Image>();
    button->AddComponent<host::Button>()->interactable = false;
    const std::vector<std::string> calls = Draw();
    ASSERT_EQ(calls.size(), 4u);
    // The image's own colour was left alone, so the 0.7 tint and the 0.55 alpha come from the
    // button's state.
    EXPECT_EQ(calls[2], "fill 590,335 100x50 0.7 0.7 0.7 0.55");
}

}  // namespace
