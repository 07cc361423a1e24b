/*
 * Opens the game's window over a small scene and checks what it draws and how it answers the
 * mouse, fingers, keys, resizing and closing. The fixture builds the scene but leaves the window
 * closed, so a test can add objects or choose options first. Input goes into SDL's event queue and
 * takes effect when the window's loop is next stepped; the outcome is read from the click
 * counters, the log or a screenshot. Screen positions count from the lower left, SDL's own from
 * the top left, so events made by hand have to be flipped.
 */
#include <SDL.h>
#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/device/notice.h"
#include "host/device/screen.h"
#include "host/input/input.h"
#include "host/render/camera.h"
#include "host/render/picture.h"
#include "host/render/renderer.h"
#include "host/time.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_rect.h"
#include "host/ui/selectable.h"
#include "windowed/window_fixture.h"
#include "windowed/windowed.h"

namespace testsupport {
namespace {

using host::Color;
using host::Rect;
using host::Vector2;
using host::Vector3;

// These colours lie further apart than the default tolerance of Rgb::Near, so a sample cannot pass
// for its neighbour.
const Color kBackground{0.1f, 0.2f, 0.3f, 1};
const Color kPlayColor{0.2f, 0.6f, 0.2f, 1};
const Color kQuitColor{1, 0.5f, 0, 1};
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};
// The SVG panel's own fill, #3366cc.
const Color kPanelColor{0x33 / 255.0f, 0x66 / 255.0f, 0xcc / 255.0f, 1};

// Where the scene's things are on the 1280x720 screen.
const Vector2 kPlayCentre{640, 460};
// Offsets on the canvas count from the screen's middle, 640,360: Quit's -100 gives y 260, as
// Play's +100 gives 460.
const Vector2 kQuitCentre{640, 260};
// The panel's offset of 400 to the right: 640 + 400 = 1040.
const Vector2 kPanelCentre{1040, 360};
// The 200x60 label around Play's centre: it starts at 640 - 100 = 540 and 460 - 30 = 430.
const Rect kPlayLabelArea{540, 430, 200, 60};

// A small menu: a camera over three overlapping world sprites, and a canvas with two labelled
// buttons (the second faded to half by a canvas group) and a picture from an SVG file.
class MenuWindowTest : public WindowTest {
  protected:
    // The pictures are written before the scene is built, because building it loads them by name.
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        // White, so that each sprite's tint comes out as exactly its own colour.
        WritePng("box", 100, Color::white());
        WriteContent("Images/panel.svg",
                     "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                     "<rect width='200' height='100' fill='#3366cc'/></svg>");
        BuildWorld();
        BuildMenu();
    }

    void BuildWorld() {
        auto* camera = host::SceneObject::Create("Camera")->AddComponent<host::Camera>();
        camera->transform().localPosition = {0, 0, -10};
        // This is half the height seen: 720 / (2 * 3.6) = 100.
        camera->orthographicSize = 3.6f;  // 100 pixels a unit on a 720 pixel high screen
        camera->backgroundColor = kBackground;
        // Box (red) at x 190..290; Cover (blue) nearer, at 240..340; Back (green) farther but in a
        // higher sorting order, at 290..390.
        AddSprite("Box", {-4, 0, 0}, kRed, 0);
        // Its centre is 350 pixels left of the middle, at x 290, and the picture is 100 wide. The
        // camera stands at z -10, so z -1 is nearer than the box's 0.
        AddSprite("Cover", {-3.5f, 0, -1}, kBlue, 0);
        // Depth alone would put it behind the cover; the sorting order has to win over depth.
        AddSprite("Back", {-3, 0, 5}, kGreen, 1);
    }

    static void AddSprite(const std::string& name, Vector3 position, Color color, int order) {
        host::SceneObject* object = host::SceneObject::Create(name);
        object->transform().localPosition = position;
        auto* sprite = object->AddComponent<host::SpriteRenderer>();
        sprite->sprite = host::LoadSprite("Images/box");
        sprite->color = color;
        sprite->sortingOrder = order;
    }

    void BuildMenu() {
        host::SceneObject* canvas = MakeCanvas("Canvas");
        AddButton(canvas, "Play", {0, 100}, kPlayColor)->onClick.Add([this] { ++plays; });
        // As large as the canvas and centred on it, so Quit's offset counts from the same middle
        // as Play's.
        host::SceneObject* faded = MakeRect(canvas, "Faded", {1280, 720})->gameObject();
        faded->AddComponent<host::CanvasGroup>()->alpha = 0.5f;
        AddButton(faded, "Quit", {0, -100}, kQuitColor)->onClick.Add([this] { ++quits; });
        auto* panel =
            MakeRect(canvas, "Panel", {200, 100}, {400, 0})->gameObject()->AddComponent<host::RawImage>();
        panel->texture = host::LoadPicture("Images/panel");
    }

    // Makes a 300x80 button with a 200x60 label in its middle. That leaves 50 pixels of plain
    // colour at either end, where the tests sample the button without hitting a letter.
    static host::Button* AddButton(host::SceneObject* parent, const std::string& name, Vector2 position,
                                   Color color) {
        host::SceneObject* object = MakeRect(parent, name, {300, 80}, position)->gameObject();
        object->AddComponent<host::Image>()->color = color;
        auto* label = MakeRect(object, "Label", {200, 60});
        auto* text = label->gameObject()->AddComponent<host::Text>();
        text->text = name;
        text->fontSize = 40;
        text->alignment = host::TextAnchor::MiddleCenter;
        text->color = Color::black();
        // The label covers the button's middle, so it must let the pointer through to the image
        // behind it.
        text->raycastTarget = false;
        return object->AddComponent<host::Button>();
    }

    // Raised by the buttons' click handlers; the input tests read these to see which button ran,
    // and how often.
    int plays = 0;
    int quits = 0;
};

TEST_F(MenuWindowTest, DrawsTheWorldInDepthOrderAndTheUiOverIt) {
    OpenWindow();
    Step();
    const Picture shot = Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    // Half of the button over half of the background: red, for one, is (0.1 + 1) / 2 = 0.55.
    const Rgb fadedQuit = Rgb::Of(Color::Lerp(kBackground, kQuitColor, 0.5f));
    struct Sample {
        const char* what;
        Vector2 at;
        Rgb expected;
    };
    // The x positions follow from the sprites' spans: 215 is in the box alone, 265 where box and
    // cover overlap, 315 where cover and back overlap. The buttons are sampled 130 left of centre,
    // inside their half width of 150 and outside the label's 100.
    for (const Sample& sample : {
             Sample{"the camera's background", {100, 600}, Rgb::Of(kBackground)},
             Sample{"the box alone", {215, 360}, Rgb::Of(kRed)},
             Sample{"the nearer cover over the box", {265, 360}, Rgb::Of(kBlue)},
             Sample{"the higher sorting order over the nearer cover", {315, 360}, Rgb::Of(kGreen)},
             Sample{"the play button, beside its label",
                    {kPlayCentre.x - 130, kPlayCentre.y},
                    Rgb::Of(kPlayColor)},
             Sample{"the quit button at half opacity", {kQuitCentre.x - 130, kQuitCentre.y}, fadedQuit},
             Sample{"the SVG panel", kPanelCentre, Rgb::Of(kPanelColor)},
         }) {
        EXPECT_TRUE(shot.At(sample.at).Near(sample.expected))
            << sample.what << ": " << shot.At(sample.at) << ", expected " << sample.expected;
    }
    // The button's own green is 153 of 255, well over the threshold, so only letters are counted.
    EXPECT_GT(shot.CountDarkerThan(kPlayLabelArea, 40), 50) << "the label's black letters";
    // This area spans x 495 to 535, on the button but short of the label, which starts at 540.
    EXPECT_EQ(shot.CountDarkerThan({kPlayCentre.x - 145, kPlayCentre.y - 35, 40, 70}, 40), 0)
        << "no letters beside the label";
}

TEST_F(MenuWindowTest, AUiPictureWithANegativeScaleIsDrawnMirrored) {
    WriteContent("Images/halves.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                 "<rect width='50' height='50' fill='#ff0000'/><rect x='50' width='50' height='50' "
                 "fill='#0000ff'/></svg>");
    host::SceneObject* canvas = MakeCanvas("Mirrors");
    // The left field is the colour expected in the left half on screen: red as the file has it,
    // blue once mirrored.
    const struct {
        const char* name;
        float x, scaleX;
        Color left;
    } pictures[] = {{"Plain", -400, 1, kRed}, {"Mirrored", -150, -1, kBlue}};
    for (const auto& picture : pictures) {
        host::RectTransform* rect = MakeRect(canvas, picture.name, {100, 50}, {picture.x, 250});
        rect->transform().localScale = {picture.scaleX, 1, 1};
        rect->gameObject()->AddComponent<host::RawImage>()->texture = host::LoadPicture("Images/halves");
    }
    OpenWindow();
    Step();
    const Picture shot = Screenshot();
    // Each half is 50 pixels wide, so 25 left of the centre is the middle of the left half. The
    // offset of 250 puts the pictures at y 360 + 250 = 610.
    for (const auto& picture : pictures)
        EXPECT_TRUE(shot.At({640 + picture.x - 25, 610}).Near(Rgb::Of(picture.left)))
            << picture.name << ": " << shot.At({640 + picture.x - 25, 610});
}

TEST_F(MenuWindowTest, FollowsAWindowOfAnotherShapeWithBarsAndAScaledCanvas) {
    OpenWindow();
    SDL_SetWindowSize(window->window(), 1000, 1000);
    // The window system takes a moment to hand the new size back.
    for (int i = 0; i < 100 && host::Screen::width() != 1000; ++i) {
        // Up to about a second in all; the assertion after the loop catches a size that never
        // came.
        SDL_Delay(10);
        Step();
    }
    ASSERT_EQ(host::Screen::width(), 1000);
    // The 16:9 shape is kept: 1000 * 720 / 1280 = 562.5, rounded to 563. The 437 rows left over
    // are split in two, which puts the screen's top at 218.
    EXPECT_EQ(host::Screen::height(), 563);
    EXPECT_EQ(window->letterbox().y, 218);

    const float scale = 1000.0f / 1280;
    // The canvas shrinks with the width, so Play's offset of 100 becomes about 78 and its centre
    // lies near y 360 on a screen 563 high.
    const Vector2 play{500, 563.0f / 2 + 100 * scale};
    Click({play.x, play.y});
    Step();
    EXPECT_EQ(plays, 1);

    // The bar above the screen: a press and release there taps nothing.
    SDL_Event event{};
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        // Window points from the top left: y 100 is within the 218 rows of the upper bar. The x is
        // that of the play button, so only the height keeps this from being a tap on it.
        event.button = {type, 0, SDL_GetWindowID(window->window()), 0, SDL_BUTTON_LEFT, 0, 1, 0, 500, 100};
        SDL_PushEvent(&event);
    }
    Step();
    EXPECT_EQ(plays, 1);

    const Picture shot = Screenshot();
    EXPECT_EQ(shot.width(), 1000);
    EXPECT_TRUE(shot.At({play.x - 130 * scale, play.y}).Near(Rgb::Of(kPlayColor))) << shot.At(play);
}

TEST_F(MenuWindowTest, ABestFitLabelIsDrawnAtItsFittedSizeInsideItsRectangle) {
    // A white strip with a label box in its middle, too narrow for the words at their size.
    const Rect box{520, 85, 240, 50};
    // The box's middle is at y 85 + 25 = 110, which is 250 below the screen's middle. The strip
    // then covers x 320 to 960 and y 70 to 150.
    host::SceneObject* strip = MakeRect(host::FindObjectOfType<host::Canvas>()->gameObject(), "Strip",
                                        {640, 80}, {0, box.y + box.height / 2 - 360})
                                   ->gameObject();
    strip->AddComponent<host::Image>()->color = Color::white();
    auto* label = MakeRect(strip, "Label", {box.width, box.height})->gameObject()->AddComponent<host::Text>();
    label->text = "ADJUSTABLE SPANNER";
    label->fontSize = 40;
    label->alignment = host::TextAnchor::MiddleCenter;
    label->color = Color::black();
    OpenWindow();
    struct Case {
        const char* name;
        bool bestFit;
        bool lettersOutside;
    };
    // The second case is the control: at its own size the text must spill out, which proves that
    // the counting below can see letters outside the box.
    for (const Case& c : {Case{"best fit", true, false}, Case{"its own size", false, true}}) {
        SCOPED_TRACE(c.name);
        label->resizeTextForBestFit = c.bestFit;
        label->resizeTextMinSize = 10;
        Step();
        const Picture shot = Screenshot(std::string(c.bestFit ? "fit" : "own") + ".png");
        // Four areas left, right, above and below the box, a few pixels clear of its edges. All of
        // them lie on the white strip, so anything dark in them is a letter.
        const int outside =
            shot.CountDarkerThan({box.x - 90, box.y - 10, 85, box.height + 20}, 60) +
            shot.CountDarkerThan({box.x + box.width + 5, box.y - 10, 85, box.height + 20}, 60) +
            shot.CountDarkerThan({box.x, box.y + box.height + 2, box.width, 13}, 60) +
            shot.CountDarkerThan({box.x, box.y - 15, box.width, 13}, 60);
        EXPECT_EQ(outside > 0, c.lettersOutside) << outside << " dark pixels outside the box";
        // Guards against passing because nothing was drawn at all.
        EXPECT_GT(shot.CountDarkerThan(box, 60), 100) << "the letters themselves";
        // The layout reports the size it settled on, which must be under the asked 40 only when
        // fitting.
        EXPECT_EQ(label->Layout().fontSize < 40, c.bestFit);
    }
}

// Without a window manager nothing but the game resizes the window: the surest test that the size
// the game draws for is the window's real one.
TEST_F(MenuWindowTest, FullScreenFromASmallerWindowAndBackDrawsTheWholeInterface) {
    // Half the usual size, so that going full screen doubles every position.
    orrin::windowed::WindowOptions options;
    options.width = 640;
    options.height = 360;
    OpenWindow(options);
    ASSERT_EQ(host::Screen::width(), 640);
    // The first press of F11 fills the 1280 wide display, the second returns to the window's 640.
    for (const int width : {1280, 640}) {
        SCOPED_TRACE(width);
        PushKey(SDLK_F11);
        // The window system takes a moment to hand the new size back.
        for (int i = 0; i < 100 && host::Screen::width() != width; ++i) {
            SDL_Delay(10);
            Step();
        }
        ASSERT_EQ(host::Screen::width(), width);
        // A few more frames, so that the picture is of a settled size and not of the change.
        Step(3);
        const Picture shot = Screenshot();
        ASSERT_EQ(shot.width(), width);
        const float scale = static_cast<float>(width) / 1280;
        // At width 640 the scale is 0.5, and the sample 130 left of Play's centre moves from
        // 510,460 to 255,230.
        const Vector2 play{(kPlayCentre.x - 130) * scale, kPlayCentre.y * scale};
        EXPECT_TRUE(shot.At(play).Near(Rgb::Of(kPlayColor))) << shot.At(play);
        EXPECT_TRUE(shot.At(kPanelCentre * scale).Near(Rgb::Of(kPanelColor)))
            << shot.At(kPanelCentre * scale);
        EXPECT_TRUE(shot.At(Vector2{100, 600} * scale).Near(Rgb::Of(kBackground)))
            << "the world's background";
    }
}

TEST_F(MenuWindowTest, AButtonShowsWhetherItIsUnderThePointerPressedOrOfNoUse) {
    OpenWindow();
    // Beside the label, where only the button's tint can change the colour.
    const Vector2 colourOnly{kPlayCentre.x - 130, kPlayCentre.y};
    // The sum of the channels is enough, as the checks ask only for darker or lighter.
    auto brightness = [](const Rgb& c) { return c.r + c.g + c.b; };
    const int normal = brightness(Screenshot().At(colourOnly));
    ASSERT_TRUE(Screenshot().At(colourOnly).Near(Rgb::Of(kPlayColor)));

    // The display's own pointer: its moves come from the window system.
    auto movePointer = [this](Vector2 screen) {
        const SDL_Point at = WindowPoint(screen);
        // Moves the real pointer instead of pushing an event. The motion comes back through the
        // window system after a delay, hence the several short waits with a step after each.
        SDL_WarpMouseInWindow(window->window(), at.x, at.y);
        for (int i = 0; i < 5; ++i) {
            SDL_Delay(10);
            Step();
        }
    };
    movePointer(kPlayCentre);
    const int hovered = brightness(Screenshot().At(colourOnly));
    PushMouseButton(SDL_MOUSEBUTTONDOWN, kPlayCentre);
    Step();
    const int pressed = brightness(Screenshot().At(colourOnly));
    // The tint darkens by stages: untouched, then hovered, then pressed.
    EXPECT_LT(hovered, normal);
    EXPECT_LT(pressed, hovered);
    PushMouseButton(SDL_MOUSEBUTTONUP, kPlayCentre);
    // An empty corner of the screen, away from both buttons and the panel.
    movePointer({100, 100});
    EXPECT_EQ(brightness(Screenshot().At(colourOnly)), normal) << "the tint stayed after the pointer left";

    // Of no use: dim, and the background shows through.
    engine.FindObject("Canvas/Play")->GetComponent<host::Button>()->interactable = false;
    Step();
    const Rgb disabled = Screenshot().At(colourOnly);
    EXPECT_LT(brightness(disabled), hovered);
    // A wide tolerance of 20, so the button has to look clearly different and not merely a shade
    // off.
    EXPECT_FALSE(disabled.Near(Rgb::Of(kPlayColor), 20));
}

TEST_F(MenuWindowTest, AMouseClickRunsTheButtonUnderIt) {
    OpenWindow();
    Step();
    Click(kPlayCentre);
    Step();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(quits, 0);

    // Both clicks are handled in one step; the one on empty ground must neither repeat Quit nor
    // undo it. Quit also shows that a half faded group still takes clicks.
    Click(kQuitCentre);
    Click({100, 600});  // nothing there
    Step();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(MenuWindowTest, AFingerLiftedIsATap) {
    OpenWindow();
    int width = 0, height = 0;
    SDL_GetWindowSize(window->window(), &width, &height);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event event{};
        event.tfinger.type = type;
        // Both events carry the same touch and finger numbers, so they read as one finger going
        // down and up.
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 42;
        // SDL gives finger positions as fractions of the window from its top left corner. Quit's
        // centre becomes 640 / 1280 = 0.5 across and 1 - 260 / 720, about 0.64, down.
        event.tfinger.x = kQuitCentre.x / static_cast<float>(width);
        event.tfinger.y = 1 - kQuitCentre.y / static_cast<float>(height);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    Step();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(plays, 0);
}

TEST_F(MenuWindowTest, ADragScrollsTheViewUnderItAndClicksNothing) {
    // A list 300x200 at the left of the screen (y 260 to 460), its 600 high content a button.
    host::SceneObject* canvas = engine.FindObject("Canvas");
    auto* view = MakeRect(canvas, "List", {300, 200}, {-400, 0});
    view->gameObject()->AddComponent<host::Image>();
    auto* scroll = view->gameObject()->AddComponent<host::ScrollRect>();
    scroll->horizontal = false;
    auto* items = MakeRect(view->gameObject(), "Items", {300, 600});
    // Anchored by its upper edge, the content hangs from the view's top at y 460 and reaches down
    // to -140, far below the view.
    items->anchorMin = items->anchorMax = items->pivot = {0.5f, 1};
    const Color kItemColor{0.5f, 0, 0.5f, 1};
    items->gameObject()->AddComponent<host::Image>()->color = kItemColor;
    int itemClicks = 0;
    items->gameObject()->AddComponent<host::Button>()->onClick.Add([&] { ++itemClicks; });
    scroll->content = items;
    OpenWindow();
    Step();
    const Picture shot = Screenshot();
    EXPECT_TRUE(shot.At({240, 300}).Near(Rgb::Of(kItemColor))) << shot.At({240, 300});
    // The content does extend to y 200, so only the view's clipping lets the background show here.
    EXPECT_TRUE(shot.At({240, 200}).Near(Rgb::Of(kBackground)))
        << "cut off below the view: " << shot.At({240, 200});

    PushMouseButton(SDL_MOUSEBUTTONDOWN, {240, 300});
    // Five moves of 20 pixels, from 300 up to 400, as a hand would drag.
    for (float y = 320; y <= 400; y += 20) PushMouseMotion({240, y});
    PushMouseButton(SDL_MOUSEBUTTONUP, {240, 400});
    Step();
    // The content follows the pointer's 100 pixels. It has 600 - 200 = 400 to scroll, so no end
    // stop cuts the drag short.
    EXPECT_NEAR(items->anchoredPosition.y, 100, 1.01f);
    EXPECT_EQ(itemClicks, 0);

    // A press that hardly moves is still a tap.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, {240, 300});
    // 3 across and 4 up is a distance of 5 pixels, which must not count as a drag.
    PushMouseMotion({243, 304});
    PushMouseButton(SDL_MOUSEBUTTONUP, {243, 304});
    Step();
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(MenuWindowTest, KeysAdvanceTheTextThroughATapAndTakeScreenshots) {
    orrin::windowed::WindowOptions options;
    // The window only calls this for an advance key; the tap by object path makes it show up in
    // the play counter.
    options.onAdvanceKey = [] { host::Input::TapObject("Canvas/Play"); };
    OpenWindow(options);
    PushKey(SDLK_SPACE);
    Step();
    EXPECT_EQ(plays, 1);
    PushKey(SDLK_RETURN);
    Step();
    EXPECT_EQ(plays, 2);

    PushKey(SDLK_F12);
    PushKey(SDLK_F12);
    Step();
    std::vector<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        if (entry.path().filename().string().starts_with("screenshot-"))
            shots.push_back(entry.path().string());
    ASSERT_EQ(shots.size(), 1u) << "two presses in one frame take one picture";
    const Picture shot(shots[0]);
    EXPECT_TRUE(shot.At(kPanelCentre).Near(Rgb::Of(kPanelColor))) << shot.At(kPanelCentre);
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "Screenshot saved: " + shots[0]));
    // The shot is clean; the frames after it tell the player it was taken, along the top right of
    // the middle, clear of the overlay's banner.
    const host::Rect strip{870, 707, 160, 4};
    // The plain background has green 51 and blue 77, both over the threshold of 50, so it adds
    // nothing to the count.
    EXPECT_EQ(shot.CountDarkerThan(strip, 50), 0);
    EXPECT_EQ(host::Notice::Current(),
              "Screenshot saved: " + std::filesystem::path(shots[0]).filename().string());
    Step();
    // The strip holds 160 * 4 = 640 pixels, so more than 500 dark ones mean the note's backing
    // covers most of it.
    EXPECT_GT(Screenshot("after.png").CountDarkerThan(strip, 50), 500) << "no note on screen";
}

TEST_F(MenuWindowTest, AnUnreadablePictureIsLoggedOnceAndTheRestStillDraws) {
    // The length is given so that exactly eight bytes of the header are taken; the text after them
    // cannot be decoded as a picture.
    WriteContent("Images/broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really a picture after all");
    auto* image = MakeRect(engine.FindObject("Canvas"), "Broken", {100, 100}, {-500, 250})
                      ->gameObject()
                      ->AddComponent<host::Image>();
    image->sprite = host::LoadSprite("Images/broken");
    OpenWindow();
    // Several frames, because a picture tried again on each frame would log more than once.
    Step(3);
    int warnings = 0;
    for (const std::string& line : log.Texts(host::LogLevel::Warning))
        if (line.starts_with("Picture unreadable: Images/broken")) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Screenshot().At(kPanelCentre).Near(Rgb::Of(kPanelColor)));
}

TEST_F(MenuWindowTest, AnUnreadableFontIsOneLineForTheWholeRun) {
    orrin::windowed::WindowOptions options;
    // The file is never written, so opening it has to fail.
    options.fontFile = content.File("missing.ttf");
    OpenWindow(options);
    Step(3);
    // The layout and the drawing each say so once, not once a label or a frame.
    const std::vector<std::string> errors = log.Texts(host::LogLevel::Error);
    // The total is checked first, so an error of some third kind fails the test too.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    const auto said = [&](const std::string& start) {
        return std::count_if(errors.begin(), errors.end(),
                             [&](const std::string& e) { return e.starts_with(start); });
    };
    EXPECT_EQ(said("Font unreadable, labels keep their sizes: " + options.fontFile), 1);
    EXPECT_EQ(said("Font unreadable, labels are not drawn: " + options.fontFile + " ("), 1);
}

TEST_F(MenuWindowTest, TheWindowsCloseEndsTheRun) {
    OpenWindow();
    // Called on the window itself, because the fixture's Step returns nothing and the result is
    // what matters: true to go on, false once the run is over.
    EXPECT_TRUE(window->Step(kDt));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->Step(kDt));
}

TEST_F(MenuWindowTest, AWindowGivenFramesClosesAfterThem) {
    // The count runs on from earlier frames, so only the difference says how many this run made.
    const int64_t before = host::Time::frameCount();
    orrin::windowed::WindowOptions options;
    options.vsync = false;
    options.frames = 3;
    // Run opens a window of its own from the options, so the fixture's OpenWindow is not called.
    EXPECT_EQ(orrin::windowed::Run(engine, options), orrin::windowed::RunResult::Closed);
    EXPECT_EQ(host::Time::frameCount() - before, 3);
}

// Stands outside the fixture, which would provide the very display this test has to do without.
TEST(WindowedRun, WithoutADisplayAsksForHeadlessPlay) {
    LogCapture log;
    host::Engine engine;
    // Both variables are removed, since either one alone could still lead to a display.
    ScopedEnv noDisplay{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    EXPECT_EQ(orrin::windowed::Run(engine), orrin::windowed::RunResult::NoDisplay);
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "No display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
}

}  // namespace
}  // namespace testsupport
