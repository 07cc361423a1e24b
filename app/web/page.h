#pragma once

#include <string>

#include "web/display.h"

namespace orrin::web {

// The page around the game (see library_orrin_page.js): its query flags, the shell's start signal,
// and `window.orrin` for tests and tools, which looks at the game through `display`.
class Page {
  public:
    // "?autoplay=1": true for a value other than "0" and "false".
    static bool Flag(const std::string& name);
    // Puts up `window.orrin`; `display` must outlive the page.
    static void Expose(const Display& display);
    // Tells the shell the first frame is drawn.
    static void Started();
    // Hands the thread back to the browser until its next animation frame (asyncify).
    static void NextFrame();
};

}  // namespace orrin::web
