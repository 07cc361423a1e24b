#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/device_env.h"
#include "host/math.h"
#include "host/ui_support.h"
#include "support/temp_dir.h"
#include "windowed/game_window.h"
#include "windowed/sdl_ptr.h"
#include "windowed/virtual_display.h"

namespace testsupport {

// A colour as bytes, as the screenshots store it.
struct Rgb {
    int r = 0, g = 0, b = 0;
    static Rgb Of(host::Color color);
    bool Near(const Rgb& other, int tolerance = 3) const;
};
std::ostream& operator<<(std::ostream& out, const Rgb& rgb);

// A picture read back from a PNG file, sampled at screen positions (pixels from the lower left).
class Picture {
  public:
    explicit Picture(const std::string& file);
    explicit operator bool() const { return static_cast<bool>(surface_); }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    Rgb At(host::Vector2 screen) const;
    // Pixels in the screen rectangle darker than `threshold` on every channel.
    int CountDarkerThan(const host::Rect& screen, int threshold) const;

  private:
    orrin::windowed::SurfacePtr surface_;
};

// Synthetic SDL events aimed at a screen position (pixels from the lower left) of a window.
SDL_Point WindowPoint(const orrin::windowed::GameWindow& window, host::Vector2 screen);
void PushMouseButton(const orrin::windowed::GameWindow& window, Uint32 type, host::Vector2 screen);
void Click(const orrin::windowed::GameWindow& window, host::Vector2 screen);

// The shipped game's tests on a display of the test program's own (made once per suite), with
// sound on SDL's silent driver and a fresh data folder; skipped where no display can be made.
class GameDisplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { display_ = new VirtualDisplay(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override {
        if (!display_->available()) GTEST_SKIP() << display_->problem();
    }

    ScopedEnv env_{{"SDL_AUDIODRIVER", "dummy"}};
    ScopedDataFolder data;

  private:
    static inline VirtualDisplay* display_ = nullptr;
};

// A content folder with pictures written into it, the data folder in a temporary place, sound on
// SDL's silent driver, and the engine's screen and input as a front end finds them. The display
// is made once per test program.
class WindowTest : public UiTest {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    WindowTest();
    ~WindowTest() override;
    void SetUp() override;

    // A square picture of one colour, `size` pixels on a side, as content/Images/NAME.png.
    void WritePng(const std::string& name, int size, host::Color color);
    void WriteContent(const std::string& path, const std::string& text);

    // Turns of the window's loop: its events, then an engine frame.
    void Step(int frames = 1);
    // Opens the window; fails the test when it does not open.
    void OpenWindow(orrin::windowed::WindowOptions options = {});
    // Where a screen position lies in the window, in whole window points.
    SDL_Point WindowPoint(host::Vector2 screen) const;
    void PushMouseButton(Uint32 type, host::Vector2 screen) const;
    void PushMouseMotion(host::Vector2 screen) const;
    void PushKey(SDL_Keycode key) const;
    void Click(host::Vector2 screen) const;

    // Writes a screenshot of the current frame and reads it back.
    Picture Screenshot(const std::string& name = "shot.png");

    ScopedEnv env_{{"SDL_AUDIODRIVER", "dummy"}};
    ScopedDataFolder data;
    TempDir content;
    std::unique_ptr<orrin::windowed::GameWindow> window;

  private:
    static inline VirtualDisplay* display_ = nullptr;
    std::string previousRoot_;
};

}  // namespace testsupport
