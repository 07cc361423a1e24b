#pragma once

#include "windowed/window_options.h"

namespace host {
class Engine;
}

namespace orrin::windowed {

// Plays the game in a window until the player closes it or the game quits (see GameWindow): each
// turn polls the window's events into taps, drags and keys, runs one engine frame of the time
// that passed, and draws it. Presenting waits for the display's refresh; without one the loop
// sleeps to 60 frames a second. NoDisplay, at once, when no window can be opened.
RunResult Run(host::Engine& engine, WindowOptions options = {});

}  // namespace orrin::windowed
