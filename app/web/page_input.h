#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/input/focus.h"
#include "host/math.h"
#include "screen/pointer_input.h"
#include "web/display.h"

namespace orrin::web {

// The page's pointers and keyboard as the window's are: a press released on the screen is a tap, a
// press that wanders is a drag (screen::PointerInput); Space and Enter advance the story, Escape
// closes, and Tab (Shift+Tab back) and the arrows move the focus ring of keyboard play, unless an
// input field is being typed into, which then takes the keys. One is open
// at a time; the page's events reach it between frames.
class PageInput {
  public:
    struct Keys {
        std::function<void()> advance;
        std::function<void()> close;
        std::function<void(host::FocusMove)> focus;
    };

    PageInput(const Display& display, Keys keys);
    ~PageInput();
    PageInput(const PageInput&) = delete;
    PageInput& operator=(const PageInput&) = delete;

    // The page's listeners on the canvas and the window; false when the page has no canvas.
    bool Open();

    enum class Phase { Down = 0, Move = 1, Up = 2, Cancel = 3, Leave = 4 };
    // A pointer's event at CSS pixels from the canvas's top left.
    void Pointer(Phase phase, int id, bool mouse, float x, float y);
    void Wheel(float x, float y, host::Vector2 notches);
    // The key by its DOM name ("Enter", "a"); whether the game took it.
    bool Key(std::string_view key, bool control, bool shift, bool repeat);
    // Whether the text went into the field being typed into.
    bool Paste(std::string_view text);

    // The mouse on the screen and whether its button is held, for the controls' tints.
    std::optional<host::Vector2> mouse() const { return mouse_; }
    bool mouseDown() const { return mouseDown_; }

  private:
    bool Type(std::string_view key, bool control);

    const Display& display_;
    Keys keys_;
    screen::PointerInput pointers_;
    std::optional<host::Vector2> mouse_;
    bool mouseDown_ = false;
};

}  // namespace orrin::web
