#include "windowed/windowed.h"

#include <SDL.h>

#include <algorithm>

#include "windowed/espeak_speech.h"
#include "windowed/game_window.h"

namespace orrin::windowed {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// A longer pause (a dragged window, a breakpoint) counts as this much, so the game does not leap.
constexpr double kLongestFrame = 0.1;

// The time between turns of the loop, held to 60 a second when the display does not pace it.
class FramePacer {
  public:
    explicit FramePacer(bool paced) : paced_(paced), last_(Now()) {}

    float NextFrame() {
        if (!paced_) {
            const double wait = kFrameSeconds - (Now() - last_);
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
        const double now = Now();
        const double dt = std::clamp(now - last_, 0.0, kLongestFrame);
        last_ = now;
        return static_cast<float>(dt);
    }

  private:
    static double Now() {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    bool paced_;
    double last_;
};

}  // namespace

RunResult Run(host::Engine& engine, WindowOptions options) {
    const int frames = options.frames;
    const bool sound = options.sound;
    auto window = GameWindow::Open(engine, std::move(options));
    if (!window) return RunResult::NoDisplay;
    // Read aloud speaks for as long as the window is open.
    if (auto speech = sound ? EspeakSpeech::Open() : nullptr) host::Speech::Use(std::move(speech));
    struct Silence {
        ~Silence() { host::Speech::UseRecording(); }
    } silence;
    FramePacer pacer(window->vsync());
    float dt = static_cast<float>(kFrameSeconds);
    for (int frame = 1; window->Step(dt) && frame != frames; ++frame) dt = pacer.NextFrame();
    return RunResult::Closed;
}

}  // namespace orrin::windowed
