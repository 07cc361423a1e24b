#pragma once

#include <cstdint>
#include <map>

#include "host/math.h"

namespace orrin::screen {

// Turns the presses, moves and releases of the mouse and of fingers into the engine's taps and
// drags. A press released about where it went down is a tap at the release; one that moves
// further first becomes a drag from where it went down, and its release ends the drag instead of
// tapping. Positions are screen pixels; fingers are numbered from 0 among those down at once.
class PointerInput {
  public:
    // The mouse's pointer id; SDL's finger ids are any others.
    static constexpr int64_t kMouse = INT64_MIN;
    // How far a press may wander, in screen pixels, and still be a tap.
    static constexpr float kTapSlop = 10;
    // Screen pixels a wheel notch scrolls.
    static constexpr float kWheelStep = 60;

    void Press(int64_t pointer, host::Vector2 screen);
    void Move(int64_t pointer, host::Vector2 screen);
    // `onScreen` is false for a release over the letterbox bars, which taps nothing.
    void Release(int64_t pointer, host::Vector2 screen, bool onScreen);
    // Scrolls what is under `screen` as a short drag; notches right and up are positive.
    void Wheel(host::Vector2 screen, host::Vector2 notches);

  private:
    struct Held {
        host::Vector2 start;
        int finger = 0;
        bool dragging = false;
    };
    int FreeFinger() const;

    std::map<int64_t, Held> down_;
};

}  // namespace orrin::screen
