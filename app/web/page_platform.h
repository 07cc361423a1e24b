#pragma once

#include "web/display.h"

class Game;

namespace orrin::web {

// The platform's services the page itself provides, started once the game runs: the sign-in
// form's page inputs, the in-app web view as a frame, and the device's location.
class PagePlatform {
  public:
    static void Start(Game& game, const Display& display);
};

}  // namespace orrin::web
