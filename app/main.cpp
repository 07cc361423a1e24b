#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "content_checker/content_checker.h"
#include "focus_keys.h"
#include "game_setup.h"
#include "headless/headless.h"
#include "host/files.h"
#include "host/log.h"
#include "host/translation.h"
#include "options.h"
#include "platform_server/standalone.h"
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
    Game game(options.contentDir, options.platform);
    if (!game.started()) return 1;
    orrin::windowed::WindowOptions window;
    window.onAdvanceKey = window_keys::Advance;
    window.onCloseKey = window_keys::Close;
    window.onFocusKey = window_keys::MoveFocus;
    if (orrin::windowed::Run(game.engine(), std::move(window)) == orrin::windowed::RunResult::NoDisplay)
        return std::nullopt;
    return 0;
}

// The reference platform server alone, with the game's content and data folder.
int ServePlatform(const Options& options) {
    platform_server::ServerOptions server;
    server.port = options.port;
    server.dataFolder = options.dataDir.empty() ? host::Files::DefaultDataFolder() : options.dataDir;
    server.logToStderr = true;
    std::string reason;
    if (!platform_server::UseContentFolder(options.contentDir, server, reason)) {
        std::cerr << "platform server: " << reason << std::endl;
        return 1;
    }
    return platform_server::RunUntilSignalled(std::move(server), std::cout, std::cerr);
}

// The exit code, or nothing when no window could be opened.
std::optional<int> WatchWindowed(const Options& options) {
    Game game(options.contentDir, options.platform);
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
    if (options->platformServer) return ServePlatform(*options);
    const bool window = !(options->headless || options->autoplay || options->explore) && HasDisplay();
    StartServices(options->dataDir, window);
    if (options->language) host::Translation::SetLanguage(*options->language);
    const int code = Play(*options);
    StopServices();
    return code;
}
