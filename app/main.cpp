#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "content_checker/content_checker.h"
#include "game_setup.h"
#include "headless/headless.h"
#include "host/log.h"
#include "options.h"
#include "watched_autoplay.h"
#include "window_keys.h"
#include "windowed/windowed.h"

namespace {

const char* const kNoShotsHeadless = "Screenshots need the window; none are written to ";

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

// The exit code, or nothing when no window could be opened.
std::optional<int> PlayWindowed(const Options& options) {
    Game game(options.contentDir);
    if (!game.started()) return 1;
    orrin::windowed::WindowOptions window;
    window.onAdvanceKey = window_keys::Advance;
    window.onCloseKey = window_keys::Close;
    if (orrin::windowed::Run(game.engine(), std::move(window)) == orrin::windowed::RunResult::NoDisplay)
        return std::nullopt;
    return 0;
}

// The exit code, or nothing when no window could be opened.
std::optional<int> WatchWindowed(const Options& options) {
    Game game(options.contentDir);
    if (!game.started()) return 1;
    WatchOptions watch;
    watch.shotsDir = options.shotsDir;
    return WatchAutoplay(game, watch, std::cout);
}

int Play(Options options) {
    const bool display = !options.headless && HasDisplay();
    if (display && options.autoplay && !options.explore)
        if (std::optional<int> code = WatchWindowed(options)) return *code;
    const bool headless = options.headless || options.autoplay || options.explore;
    if (!headless && display)
        if (std::optional<int> code = PlayWindowed(options)) return *code;
    // Nobody to see a window: the game plays itself.
    if (!headless) options.autoplay = true;
    if (!options.shotsDir.empty()) host::Log::Warning(kNoShotsHeadless + options.shotsDir);
    return headless::Run(options);
}

}  // namespace

int main(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options->checkContent) {
        const std::string& folder =
            options->checkContent->empty() ? options->contentDir : *options->checkContent;
        // The checker reports what the loaders log as problems of its own.
        host::Log::SetStderr(false);
        return CheckContent(folder, std::cout);
    }
    StartServices(options->dataDir);
    const int code = Play(*options);
    StopServices();
    return code;
}
