#pragma once

#include <SDL.h>

#include <optional>

#include "host/input/focus.h"

namespace orrin::windowed {

// The keyboard while an input field is being typed into: SDL's text input (on only then, so no
// input method pops up over the game otherwise), the edit keys, and Ctrl+V pasting the clipboard.
class KeyboardInput {
  public:
    // Once per turn of the loop, before the window's events are read.
    void Sync();
    // True when the event was typing and nothing else should act on it (Space and Enter type or
    // end the edit instead of advancing the story; F11, F12 and Escape still work).
    bool Handle(const SDL_Event& event);

  private:
    bool HandleKey(const SDL_KeyboardEvent& key);

    bool typing_ = false;
};

// Tab (Shift+Tab back) and the arrow keys move the focus ring of keyboard play.
std::optional<host::FocusMove> FocusMoveOf(const SDL_KeyboardEvent& key);

}  // namespace orrin::windowed
