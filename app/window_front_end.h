#pragma once

#include <optional>

#include "options.h"

// The window is a program of its own (orrin_window, beside the game's program), so that a headless
// run never maps SDL, its picture, sound and font libraries, or anything they pull in. Both
// programs take the same command line; the game's hands a run that wants a window over to it.

// Starts the window's program in place of this one when this one has no window of its own; it
// returns only when there is nothing to hand over to (the window's program itself), or when it
// cannot start (then PlayInWindow logs why).
void HandOverToWindow(char** argv);

// The game in a window (with `options.autoplay`, the walkthrough to watch); its exit code, or
// nothing when no window could be opened and the game plays headless instead.
std::optional<int> PlayInWindow(const Options& options);
