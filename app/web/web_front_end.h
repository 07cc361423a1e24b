#pragma once

#include "web/canvas_target.h"
#include "web/display.h"
#include "web/page_input.h"

class Game;

namespace orrin::web {

// The game on the page: the canvas is its screen, the page's pointers and keys its input. While it
// is open it draws in the engine's render phase.
class WebFrontEnd {
  public:
    explicit WebFrontEnd(Game& game);
    ~WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    // False when the page has no canvas.
    bool Open();
    // One frame of `dt` seconds: the canvas's size, the engine's frame (drawn unless `draw` is off),
    // then the frame's changes to the data folder sent on their way.
    void Step(float dt, bool draw = true);
    // The current state drawn now.
    void Draw();
    // Whether the canvas shows the last frame whole, every picture of it read.
    bool drawnWhole() const { return canvas_.whole(); }

    Game& game() { return game_; }
    const Display& display() const { return display_; }

  private:
    Game& game_;
    Display display_;
    CanvasTarget canvas_;
    PageInput input_;
    bool draw_ = true;
};

}  // namespace orrin::web
