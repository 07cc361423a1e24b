#pragma once

#include "screen/letterbox.h"

namespace orrin::web {

// The page's canvas as the game's screen: the 16:9 letterbox within it at the device's pixel
// ratio, and the safe area (clear of a phone's notch and rounded corners) within that, both told to
// host::Screen whenever they change, with the density.
class Display {
  public:
    // Once per animation frame, before the engine's.
    void Refit();
    const screen::Letterbox& letterbox() const { return letterbox_; }

  private:
    screen::Letterbox letterbox_;
    host::Rect safeArea_;
};

}  // namespace orrin::web
