#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "content_checker/content_checker.h"
#include "game_setup.h"
#include "headless/headless.h"
#include "host/files.h"
#include "host/log.h"
#include "host/translation.h"
#include "options.h"
#include "platform_server/standalone.h"
#include "platform_server/web_routes.h"
#include "window_front_end.h"

namespace {

const char* const kNoShotsHeadless = "Screenshots need the window; none are written to ";

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

// A player's game, or an autoplay to watch, with a display to show it on.
bool WantsWindow(const Options& options) { return !options.headless && !options.explore && HasDisplay(); }

// The reference platform server alone, with the game's content and data folder; with --web it
// serves the web game's bundle too.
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
    platform_server::Announcement announce;
    if (options.web) {
        if (!std::filesystem::is_regular_file(std::filesystem::path(options.webBundle) / "index.html")) {
            std::cerr << "web: no bundle in " << options.webBundle << " (scripts/web-build.sh builds it)"
                      << std::endl;
            return 1;
        }
        server.webFolder = options.webBundle;
        announce = [](const std::string& root) {
            return "web: the game at " + root + std::string(platform_server::kWebPath);
        };
    }
    return platform_server::RunUntilSignalled(std::move(server), std::cout, std::cerr, announce);
}

int Play(Options options, bool wantsWindow) {
    if (wantsWindow)
        if (std::optional<int> code = PlayInWindow(options)) return *code;
    const bool headless = options.headless || options.autoplay || options.explore;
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
    if (options->platformServer || options->web) return ServePlatform(*options);
    const bool wantsWindow = WantsWindow(*options);
    if (wantsWindow) HandOverToWindow(argv);
    // The player's own game keeps its tokens in the desktop's keyring; an autoplay does not.
    StartServices(options->dataDir, wantsWindow && !options->autoplay);
    if (options->language) host::Translation::SetLanguage(*options->language);
    const int code = Play(*options, wantsWindow);
    StopServices();
    return code;
}
