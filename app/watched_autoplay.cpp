#include "watched_autoplay.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "game_setup.h"
#include "headless/autoplay.h"
#include "headless/game_state.h"
#include "host/device/browser.h"
#include "host/log.h"
#include "windowed/game_window.h"

namespace {

// Long enough after each step to see what it did.
constexpr float kPauseAfterStep = 0.6f;
const char* const kNoShot = "autoplay: no screenshot written to ";

// Holds each turn of the loop to a 60th of a second of wall time.
class Pacer {
  public:
    void Hold() {
        const Uint64 frame = SDL_GetPerformanceFrequency() / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (last_ && now < last_ + frame)
            SDL_Delay(static_cast<Uint32>((last_ + frame - now) * 1000 / SDL_GetPerformanceFrequency()));
        last_ = SDL_GetPerformanceCounter();
    }

  private:
    Uint64 last_ = 0;
};

}  // namespace

std::string ShotName(size_t index, const std::string& description) {
    char number[16];
    std::snprintf(number, sizeof number, "step-%03zu-", index + 1);
    std::string name = number;
    // Letters and digits of the step, the rest folded into single underscores.
    for (char c : description) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (plain) {
            name += c;
        } else if (name.back() != '_' && name.back() != '-') {
            name += '_';
        }
    }
    while (name.back() == '_') name.pop_back();
    return name + ".png";
}

std::optional<int> WatchAutoplay(Game& game, const WatchOptions& options, std::ostream& out) {
    auto window = orrin::windowed::GameWindow::Open(game.engine(), options.window);
    if (!window) return std::nullopt;
    // The walkthrough taps the links too; a person watching does not want pages opening.
    host::Browser::UseRecording();
    if (!options.shotsDir.empty()) std::filesystem::create_directories(options.shotsDir);
    // Unpaced, only the screenshots are drawn: drawing every frame is most of a fast run's time.
    if (!options.paced) game.engine().SetRenderPhase(nullptr);
    bool closed = false;
    Pacer pacer;
    auto turn = [&] {
        if (closed) return;
        closed = !window->Step(Game::kFrameSeconds);
        if (options.paced) pacer.Hold();
    };
    headless::StepWatcher watcher;
    watcher.stopped = [&] { return closed; };
    watcher.stepDone = [&](headless::Player& player, size_t index, const headless::WalkStep& step) {
        if (options.paced) player.Wait(kPauseAfterStep);
        if (options.shotsDir.empty()) return;
        // A shot of a screen still covered by a scene change would show nothing.
        player.StepUntil([] { return !headless::SceneSettling(); });
        const std::string file =
            (std::filesystem::path(options.shotsDir) / ShotName(index, headless::Describe(step))).string();
        if (!window->SaveScreenshot(file)) host::Log::Warning(kNoShot + file);
    };
    return headless::Autoplay(game, out, turn, watcher, {.signInFirst = options.signInFirst});
}
