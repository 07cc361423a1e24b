#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "windowed/window_options.h"

class Game;

// The walkthrough played in the game's window: each frame drawn, at a pace a person can follow
// (the frames held to 60 a second and a pause after each step) unless `paced` is off, and with
// `shotsDir` a screenshot of the window after each step, named by the step.
struct WatchOptions {
    orrin::windowed::WindowOptions window;
    bool paced = true;
    std::string shotsDir;  // empty: no screenshots
    bool signInFirst = false;
};

// The name of step `index`'s screenshot (counted from 0): "step-008-tap_Quiz_Next.png".
std::string ShotName(size_t index, const std::string& description);

// The autoplay's exit code, or nothing when no window could be opened.
std::optional<int> WatchAutoplay(Game& game, const WatchOptions& options, std::ostream& out);
