// The window's program: the game in an SDL window.

#include <iostream>
#include <tuple>

#include "focus_keys.h"
#include "game_setup.h"
#include "watched_autoplay.h"
#include "window_front_end.h"
#include "window_keys.h"
#include "windowed/windowed.h"

// This program already is the window's, so returning at once lets the run go on here.
void HandOverToWindow(char**) {}

std::optional<int> PlayInWindow(const Options& options) {
    Game game(options.contentDir, options.platform);
    // An exit code, not nothing: a game that did not start would not start headless either, so no
    // fallback is asked for.
    if (!game.started()) return 1;
    orrin::windowed::WindowOptions window;
    if (options.windowSize) std::tie(window.width, window.height) = *options.windowSize;
    if (options.autoplay) {
        WatchOptions watch;
        watch.window = window;
        watch.shotsDir = options.shotsDir;
        watch.signInFirst = options.signInFirst;
        return WatchAutoplay(game, watch, std::cout);
    }
    window.onAdvanceKey = window_keys::Advance;
    window.onCloseKey = window_keys::Close;
    window.onFocusKey = window_keys::MoveFocus;
    // Stays 0 when the options give no frame count.
    window.frames = options.frames.value_or(0);
    // Only a missing display gives nothing, which sends the caller on to headless play; any other
    // result ends the run with 0.
    if (orrin::windowed::Run(game.engine(), std::move(window)) == orrin::windowed::RunResult::NoDisplay)
        return std::nullopt;
    return 0;
}
