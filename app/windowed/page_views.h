#pragma once

#include <functional>

#include "host/web/web_view_backend.h"

namespace orrin::windowed {

// Where the game's screen lies on the display: its top left corner in display points, its size in
// screen pixels and the points per pixel; `shown` is false while the window is hidden or minimised.
struct ScreenPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pointsPerPixel = 1;
    bool shown = true;
};

using Placement = std::function<ScreenPlacement()>;

// In-app pages kept over the game's screen, pumped once per turn of the window's loop. The
// WebKitGTK ones live in a module of their own (see ModuleWebViews) whose one entry point has
// this name and type.
class PageViews : public host::WebViewBackend {
  public:
    virtual void Pump() = 0;
};

using OpenPageViews = PageViews* (*)(Placement placement);
inline constexpr const char* kOpenPageViews = "orrin_open_page_views";
// Logged once when neither the module nor GTK in it can be had.
inline constexpr const char* kWebKitCannotStart = "WebKitGTK cannot start: pages open in the system browser";

}  // namespace orrin::windowed
