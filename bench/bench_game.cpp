#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "fresh_data_folder.h"
#include "game_setup.h"
#include "headless/autoplay.h"
#include "host/device/browser.h"
#include "host/log.h"

// The shipped game, headless: the whole autoplay stepped as fast as the engine goes, with the peak
// resident memory of its run, and the cold start to the main menu's first frame.
namespace {

namespace fs = std::filesystem;

bool ContentIsThere(benchmark::State& state) {
    if (fs::exists(fs::path(ORRIN_CONTENT_DIR) / "walkthrough.json")) return true;
    state.SkipWithError("no shipped content with a walkthrough yet");
    return false;
}

// The shipped game, with the platform when options are given.
std::unique_ptr<Game> NewGame(const PlatformOptions* platform) {
    if (!platform) return std::make_unique<Game>(ORRIN_CONTENT_DIR);
    return std::make_unique<Game>(ORRIN_CONTENT_DIR, *platform);
}

// The autoplay on a new device; false (the run marked as failed) when it did not reach the end.
// With a platform, the embedded server starts with the game and the autoplay signs in at the end.
bool PlayThrough(benchmark::State& state, const PlatformOptions* platform = nullptr) {
    auto game = NewGame(platform);
    std::ostringstream transcript;
    if (headless::Autoplay(*game, transcript) == 0) return true;
    const std::string text = transcript.str();
    state.SkipWithError(text.substr(text.rfind('\n', text.size() - 2) + 1).c_str());
    return false;
}

// VmHWM of this process in MB, after resetting it when the kernel allows, so each run measures its
// own peak.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::optional<double> PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return std::nullopt;
}

void Quiet() {
    host::Log::SetStderr(false);
    host::Browser::UseRecording();
}

// Runs `body` once per iteration on a new device, timing only the body.
template <typename Body>
void OnFreshDevices(benchmark::State& state, Body body) {
    Quiet();
    if (!ContentIsThere(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        {
            FreshDataFolder data;
            ResetPeakMemory();
            state.ResumeTiming();
            if (!body()) return;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void BM_WholeAutoplay(benchmark::State& state) {
    double peak = 0;
    OnFreshDevices(state, [&] {
        if (!PlayThrough(state)) return false;
        peak = std::max(peak, PeakMemoryMB().value_or(0));
        return true;
    });
    state.counters["peak_MB"] = peak;
}
// First, so that no earlier benchmark's peak is in the figure where the kernel cannot reset it.
BENCHMARK(BM_WholeAutoplay)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Signing in at the end, against the embedded server: at most 3 s.
void BM_WholeAutoplayWithSignIn(benchmark::State& state) {
    const PlatformOptions platform;
    OnFreshDevices(state, [&] { return PlayThrough(state, &platform); });
}
BENCHMARK(BM_WholeAutoplayWithSignIn)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void ColdStart(benchmark::State& state, const PlatformOptions* platform) {
    OnFreshDevices(state, [&] {
        auto game = NewGame(platform);
        game->Frame();
        benchmark::DoNotOptimize(game->engine().ActiveScene().name());
        // Closing the game is not part of its start.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        return true;
    });
}

void BM_ColdStartToMenuFirstFrame(benchmark::State& state) { ColdStart(state, nullptr); }
BENCHMARK(BM_ColdStartToMenuFirstFrame)->Repetitions(5)->Unit(benchmark::kMillisecond);

// With the embedded server started and the overlay over the menu: at most 100 ms.
void BM_ColdStartWithPlatformToMenuFirstFrame(benchmark::State& state) {
    const PlatformOptions platform;
    ColdStart(state, &platform);
}
BENCHMARK(BM_ColdStartWithPlatformToMenuFirstFrame)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
