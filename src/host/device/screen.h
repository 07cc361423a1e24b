#pragma once

#include "host/event.h"
#include "host/math.h"

namespace host {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The game's view of the display. Front ends report the window's size, safe area and density; the
// game reads them, asks for an orientation and lists the orientations it may rotate to (a front end
// on a fixed window keeps these as settings only).
class Screen {
  public:
    static int width();
    static int height();
    static float dpi();

    // Ignores a size that is not positive (a minimised window), so that aspect ratios stay defined.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);

    // The whole screen until a front end reports a smaller one.
    static Rect safeArea();
    static void SetSafeArea(Rect area);

    // Raised with the new width and height whenever the size, the density or the safe area changes.
    static Event<int, int>& resolutionChanged();

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // Back to a 1280x720 landscape screen with no listeners, for tests and front-end restarts.
    static void Reset();
};

}  // namespace host
