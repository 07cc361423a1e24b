/*
 * Sets up a run without a window and hands the game to one of three drivers: the explorer if asked
 * for, else the autoplay, else a loop that only steps frames. The recording browser and the random
 * seed are in place before the game is built, so its start already uses them.
 */
#include "headless/headless.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "game_setup.h"
#include "headless/autoplay.h"
#include "headless/explorer.h"
#include "host/device/application.h"
#include "host/device/browser.h"
#include "host/log.h"
#include "host/random.h"
#include "options.h"

namespace headless {

namespace {

// Info lines go to the log file only while it lives.
class QuietStderr {
  public:
    QuietStderr() {
        host::Log::SetStderr(false);
        // The line comes as a string_view, which need not end in a null, so its length is passed
        // along.
        sink_ = host::Log::AddSink([](host::LogLevel level, std::string_view line) {
            if (level != host::LogLevel::Info) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        });
    }
    ~QuietStderr() {
        host::Log::RemoveSink(sink_);
        host::Log::SetStderr(true);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int sink_ = 0;
};

int RunFrames(Game& game, int frames) {
    int ran = 0;
    for (; ran < frames && !host::Application::quitRequested(); ++ran) game.Frame();
    host::Log::Info("orrin: ran " + std::to_string(ran) + " frames headless");
    return 0;
}

}  // namespace

int Run(const Options& options) {
    host::Browser::UseRecording();
    host::Random::InitState(options.seed);
    // Declared before the game and so destroyed after it: the log stays quiet through the game's
    // teardown too.
    QuietStderr quiet;
    Game game(options.contentDir, options.platform);
    if (!game.started()) return 1;
    if (options.explore) return Explore(game, *options.explore, options.seed, std::cout);
    if (options.autoplay) return Autoplay(game, std::cout, {}, {}, {.signInFirst = options.signInFirst});
    return RunFrames(game, options.frames.value_or(Options::kHeadlessFrames));
}

}  // namespace headless
