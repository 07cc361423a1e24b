#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "screen/letterbox.h"
#include "screen/pointer_input.h"
#include "windowed/keyboard_input.h"
#include "windowed/page_views.h"
#include "windowed/painter.h"
#include "windowed/sdl_ptr.h"
#include "windowed/window_options.h"

namespace host {
class Engine;
}

namespace orrin::windowed {

using screen::Letterbox;
using screen::PointerInput;

// The game in a window. While it is open it is the engine's front end: it installs host::Input and
// draws in the engine's render phase, tells host::Screen the letterboxed screen's size, and makes
// SDL_mixer the audio backend. The engine must outlive it.
//
// Keys: F11 switches full screen, F12 saves a screenshot in the data folder, Space and Enter run
// the options' onAdvanceKey. While an input field is typed into, the other keys are its own.
//
// In-app pages (host::WebView) open in WebKitGTK over the game's screen while it is open; the
// WebKitGTK module loads with the first of them (ModuleWebViews).
class GameWindow {
  public:
    // Nothing when there is no display to open a window on (logged); the caller plays headless.
    static std::unique_ptr<GameWindow> Open(host::Engine& engine, WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // One turn of the loop: the window's events become input, then the engine runs a frame of `dt`
    // seconds, whose render phase draws and shows it. False once the player has closed the window
    // or the game has asked to quit.
    bool Step(float dt);

    // Whether presenting a frame waits for the display.
    bool vsync() const { return vsync_; }
    SDL_Window* window() const { return window_.get(); }
    const Letterbox& letterbox() const { return letterbox_; }

    // Draws the current state and writes the game's screen (without the bars) to `file` as a PNG.
    bool SaveScreenshot(const std::string& file);

  private:
    // SDL's video, font and picture libraries, started for as long as the window is open.
    class Libraries {
      public:
        Libraries();
        ~Libraries();
        Libraries(const Libraries&) = delete;
        Libraries& operator=(const Libraries&) = delete;
        bool started() const { return started_; }

      private:
        bool started_ = false;
    };

    GameWindow(host::Engine& engine, WindowOptions options);
    bool Create();
    void PollEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleKey(const SDL_KeyboardEvent& key);
    // F11: full screen on the window's display, or back to the window it was.
    void ToggleFullscreen();
    // Keeps the letterbox and host::Screen in line with the window's drawable size.
    void Refit();
    // Where the letterboxed screen lies on the display, for the pages over it.
    ScreenPlacement Placement() const;
    // The web views the window put in, while they are still the ones in use; else none.
    PageViews* OwnWebViews() const;
    void Render();
    // The mouse as the painter tints the controls by it.
    void UpdatePointer();

    host::Engine& engine_;
    WindowOptions options_;
    Libraries libraries_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<Painter> painter_;
    PointerInput pointers_;
    KeyboardInput keyboard_;
    Letterbox letterbox_;
    bool vsync_ = false;
    bool closed_ = false;
    bool screenshotAsked_ = false;
    // The mouse on the screen, as its events last placed it, for the controls' tints.
    std::optional<host::Vector2> mouse_;
    bool mouseDown_ = false;
    bool ownsAudio_ = false;
    PageViews* webViews_ = nullptr;
    // Where the window was, and how large, before F11 made it full screen.
    SDL_Rect windowed_{};
};

}  // namespace orrin::windowed
