#pragma once

#include <functional>
#include <string>

#include "host/input/focus.h"
#include "host/ui/font.h"

namespace orrin::windowed {

// How the game's window opens.
struct WindowOptions {
    std::string title = "Orrin's Apartment";
    // Window points; the game keeps a 16:9 screen inside whatever size the window gets.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Paces the loop by the display; without it (or when the display gives none) the loop runs at
    // 60 frames a second.
    bool vsync = true;
    bool sound = true;
    // The window closes by itself after this many frames; 0: only when the player closes it.
    int frames = 0;
    // Labels are laid out in it as well as drawn, so best-fit sizes are the headless ones.
    std::string fontFile = host::Font::kDefaultFile;
    // Space or Enter: the player wants the open text box to go on. The game knows which object
    // that is; it usually taps it through host::Input::TapObject, so the key takes the tap path.
    std::function<void()> onAdvanceKey;
    // Escape: the player wants what is open over the game closed.
    std::function<void()> onCloseKey;
    // Tab, Shift+Tab and the arrow keys.
    std::function<void(host::FocusMove)> onFocusKey;
};

enum class RunResult {
    // The player closed the window, or the game asked to quit.
    Closed,
    // No window could be opened; the caller plays headless instead.
    NoDisplay,
};

}  // namespace orrin::windowed
