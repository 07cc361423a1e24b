#pragma once

#include <SDL.h>

#include <string>

namespace orrin::windowed {

// Writes what the renderer has drawn in its viewport so far (before it is presented) to `file` as
// a PNG. False, and a warning, when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file);

// A file in the data folder that does not exist yet: "screenshot-YYYYMMDD-HHMMSS.png", numbered
// "-2", "-3"... for more in the same second.
std::string NextScreenshotPath();
// What the player is told of a shot saved in `file`: its name, not the whole path.
std::string ScreenshotNote(const std::string& file);

}  // namespace orrin::windowed
