#pragma once

#include "host/math.h"

namespace orrin::screen {

// Where the game's 16:9 screen sits in the window: the largest rectangle of that aspect centred in
// the drawable area, with bars on the two sides left over. The screen is drawn at the drawable
// area's own resolution, so its size in pixels is what host::Screen reports.
struct Letterbox {
    static constexpr int kAspectWidth = 16;
    static constexpr int kAspectHeight = 9;

    // `drawableWidth` x `drawableHeight` pixels, with `pixelsPerPoint` drawable pixels per window
    // point (more than 1 on a high-density display).
    static Letterbox Fit(int drawableWidth, int drawableHeight, float pixelsPerPoint = 1);

    // The screen within the drawable area, in pixels from its top left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pixelsPerPoint = 1;

    // A window point (from the top left, y down; a pixel's centre is at +0.5) as a screen position
    // (pixels from the screen's lower left corner, y up); outside the screen for a point on a bar.
    host::Vector2 ToScreen(float windowX, float windowY) const;
    host::Vector2 ToWindow(host::Vector2 screen) const;
    bool OnScreen(host::Vector2 screen) const;

    bool operator==(const Letterbox&) const = default;
};

}  // namespace orrin::screen
