/*
 * Gives the window tests their common ground: a display shared by the suite, a temporary content
 * root for each test, input pushed into SDL's queue, and pictures read back as colours. A test
 * writes its content, calls OpenWindow, pushes events and then calls Step, which is when the
 * window handles them. Screen points count y upwards from the bottom left; WindowPoint turns them
 * into window pixels, and Picture::At turns them into image rows.
 */
#include "windowed/window_fixture.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "host/files.h"
#include "host/render/picture.h"
#include "host/resources.h"

namespace testsupport {

namespace {

// Clamps before scaling, so a channel above 1 stays at 255 and does not wrap, and rounds to the
// nearest value: 0.5 becomes 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(host::Mathf::Clamp01(channel) * 255)); }

}  // namespace

Rgb Rgb::Of(host::Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b)}; }

// Each channel is held to the tolerance by itself; the differences are not added up.
bool Rgb::Near(const Rgb& other, int tolerance) const {
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, const Rgb& rgb) {
    return out << "rgb(" << rgb.r << ", " << rgb.g << ", " << rgb.b << ")";
}

// Whatever the file's format, the pixels end up as four bytes in the order red, green, blue,
// alpha, which At relies on. A file that cannot be read leaves the picture empty.
Picture::Picture(const std::string& file) {
    orrin::windowed::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Image rows run downwards, so y is flipped: in a picture 720 high, screen y 0 is row 719. A point
// outside gives -1 in each channel, which no real pixel has.
Rgb Picture::At(host::Vector2 screen) const {
    const int x = static_cast<int>(screen.x);
    const int y = height() - 1 - static_cast<int>(screen.y);
    if (!surface_ || x < 0 || y < 0 || x >= width() || y >= height()) return {-1, -1, -1};
    const auto* pixel = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

// Counts the pixels whose three channels are all below the threshold. The right and top ends are
// left out: {440, 430, 400, 60} covers x 440 to 839 and y 430 to 489.
int Picture::CountDarkerThan(const host::Rect& screen, int threshold) const {
    int count = 0;
    for (int x = static_cast<int>(screen.x); x < static_cast<int>(screen.x + screen.width); ++x)
        for (int y = static_cast<int>(screen.y); y < static_cast<int>(screen.y + screen.height); ++y) {
            const Rgb rgb = At({static_cast<float>(x), static_cast<float>(y)});
            // Points outside the picture come back as -1 and would pass as dark without the first
            // test.
            if (rgb.r >= 0 && rgb.r < threshold && rgb.g < threshold && rgb.b < threshold) ++count;
        }
    return count;
}

// One display serves all tests of a suite, and deleting it afterwards stops the server if one was
// started.
void WindowTest::SetUpTestSuite() { display_ = new VirtualDisplay(); }

void WindowTest::TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
}

// The old root is read in the initialiser, before SetRoot replaces it. Clearing the cache keeps a
// picture of the same name from an earlier test's folder out of this one.
WindowTest::WindowTest() : previousRoot_(host::Resources::Root()) {
    host::Resources::SetRoot(content.path());
    host::ClearPictureCache();
}

WindowTest::~WindowTest() {
    // The window goes first, while the content it was showing is still in place.
    window.reset();
    host::ClearPictureCache();
    host::Resources::SetRoot(previousRoot_);
}

// The skip returns from this function only, so a SetUp that overrides it has to ask IsSkipped()
// before going on.
void WindowTest::SetUp() {
    if (!display_->available()) GTEST_SKIP() << display_->problem();
}

void WindowTest::WriteContent(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(content.File(path)).parent_path());
    ASSERT_TRUE(host::Files::WriteAll(content.File(path), text));
}

void WindowTest::WritePng(const std::string& name, int size, host::Color color) {
    std::filesystem::create_directories(content.File("Images"));
    orrin::windowed::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface);
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)));
    ASSERT_EQ(IMG_SavePNG(surface.get(), content.File("Images/" + name + ".png").c_str()), 0);
}

void WindowTest::OpenWindow(orrin::windowed::WindowOptions options) {
    window = orrin::windowed::GameWindow::Open(engine, std::move(options));
    ASSERT_TRUE(window) << "no window on DISPLAY=" << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    // The display's pointer stays where the test before left it; in the corner it is over nothing,
    // so no control starts out tinted as under the pointer.
    SDL_WarpMouseInWindow(window->window(), 0, 0);
    // The warp goes through the X server, so its motion event needs a moment to come back before
    // the Step below can handle it.
    SDL_Delay(10);
    Step();
}

// Game time moves by kDt a frame however long the frame really takes, which keeps timed checks
// repeatable.
void WindowTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) window->Step(kDt);
}

SDL_Point WindowPoint(const orrin::windowed::GameWindow& window, host::Vector2 screen) {
    // The letterbox accounts for the window's scale and bars. Rounding down keeps a point just
    // outside the left or top edge outside: -0.5 becomes -1, where a plain cast would give 0.
    const host::Vector2 point = window.letterbox().ToWindow(screen);
    return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
}

void PushMouseButton(const orrin::windowed::GameWindow& window, Uint32 type, host::Vector2 screen) {
    const SDL_Point at = WindowPoint(window, screen);
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = SDL_GetWindowID(window.window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The left button is marked as held, so the motion reads as a drag.
void WindowTest::PushMouseMotion(host::Vector2 screen) const {
    const SDL_Point at = WindowPoint(screen);
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window->window());
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = at.x;
    event.motion.y = at.y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Sends only the press, with no release and no text event; a test that wants a character typed
// pushes the text as well.
void WindowTest::PushKey(SDL_Keycode key) const {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window->window());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Press and release are both queued before the next frame is stepped.
void Click(const orrin::windowed::GameWindow& window, host::Vector2 screen) {
    PushMouseButton(window, SDL_MOUSEBUTTONDOWN, screen);
    PushMouseButton(window, SDL_MOUSEBUTTONUP, screen);
}

SDL_Point WindowTest::WindowPoint(host::Vector2 screen) const {
    // The namespace is needed: inside the class the plain name finds the member, which hides the
    // free function.
    return testsupport::WindowPoint(*window, screen);
}

void WindowTest::PushMouseButton(Uint32 type, host::Vector2 screen) const {
    testsupport::PushMouseButton(*window, type, screen);
}

void WindowTest::Click(host::Vector2 screen) const { testsupport::Click(*window, screen); }

Picture WindowTest::Screenshot(const std::string& name) {
    const std::string file = data.File(name);
    // A function that returns a value cannot use a fatal assertion, so a failed save is recorded
    // here and the caller checks the picture it gets.
    EXPECT_TRUE(window->SaveScreenshot(file));
    return Picture(file);
}

}  // namespace testsupport
