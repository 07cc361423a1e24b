#pragma once

#include "host/input/focus.h"

// Keyboard play: Tab and Shift+Tab walk a focus ring over what can be tapped, in reading order,
// and the arrow keys move it to the nearest target that way (Left and Right change a focused
// slider's value instead); Enter or Space then taps it.
namespace window_keys {

void MoveFocus(host::FocusMove move);
// Taps the focused target when it can still be tapped, but a slider, which only keeps the key;
// whether it took the key.
bool TapFocused();

}  // namespace window_keys
