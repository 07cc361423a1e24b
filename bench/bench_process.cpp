// The game's program started as a whole process, as a player starts it: a headless start to the
// main menu and quit, --help, the window's first menu frame on a virtual display, and the peak
// memory of a first start (a new data folder, the embedded platform server seeding its database)
// headless and in the window. Each iteration is one process; its wall time is the figure, and
// ru_maxrss its peak memory. The shared libraries a headless start maps are counted from the
// dynamic loader's own report.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "windowed/virtual_display.h"

extern char** environ;

namespace {

struct Finished {
    double seconds = 0;
    double peakMiB = 0;
    int status = -1;
};

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orrin-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The game with these options after the content folder, its output thrown away, with `extraEnv`
// added to this process's environment.
Finished RunGame(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
    args.insert(args.begin(), {ORRIN_GAME_PROGRAM, "--content", ORRIN_CONTENT_DIR});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Finished finished;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
        rusage usage{};
        wait4(pid, &finished.status, 0, &usage);
        finished.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    finished.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&files);
    return finished;
}

bool Ok(const Finished& finished) { return WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0; }

// Times each run of `args` on one data folder (made ready by a first run); with `fresh`, each run
// gets a new data folder and the peak memory is the figure beside the time.
void Measure(benchmark::State& state, const std::vector<std::string>& args, bool fresh,
             const std::vector<std::string>& env = {}) {
    auto withData = [&args](const std::string& folder) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--data-dir", folder});
        return all;
    };
    TempFolder kept;
    if (!fresh && !Ok(RunGame(withData(kept.path()), env))) {
        state.SkipWithError("the game did not start");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        std::optional<TempFolder> folder;
        if (fresh) folder.emplace();
        const Finished finished = RunGame(withData(fresh ? folder->path() : kept.path()), env);
        if (!Ok(finished)) {
            state.SkipWithError("the game failed");
            return;
        }
        state.SetIterationTime(finished.seconds);
        peak = std::max(peak, finished.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
}

// The shared objects the dynamic loader starts in a headless start, the program itself aside.
int HeadlessLibraries(const std::string& dataDir) {
    TempFolder report;
    const std::string prefix = report.path() + "/ld";
    RunGame({"--headless", "--frames", "1", "--offline", "--data-dir", dataDir},
            {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + prefix});
    int libraries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(report.path())) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (line.find("calling init:") != std::string::npos) ++libraries;
    }
    return libraries;
}

void BM_HeadlessStartToMenuAndQuit(benchmark::State& state) {
    Measure(state, {"--headless", "--frames", "1", "--offline"}, false);
    TempFolder data;
    state.counters["shared_libraries"] = HeadlessLibraries(data.path());
}
BENCHMARK(BM_HeadlessStartToMenuAndQuit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_Help(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(RunGame({"--help"}).seconds);
}
BENCHMARK(BM_Help)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_FirstStartHeadless(benchmark::State& state) { Measure(state, {"--headless", "--frames", "1"}, true); }
BENCHMARK(BM_FirstStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Without a GPU the window draws with SDL's software renderer; the sound on SDL's silent driver.
const std::vector<std::string> kWindowEnv = {"SDL_AUDIODRIVER=dummy"};

void BM_WindowFirstMenuFrameAndQuit(benchmark::State& state) {
    testsupport::VirtualDisplay display;
    if (!display.available()) {
        state.SkipWithError(display.problem().c_str());
        return;
    }
    Measure(state, {"--frames", "1", "--offline"}, false, kWindowEnv);
}
BENCHMARK(BM_WindowFirstMenuFrameAndQuit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_FirstStartInTheWindow(benchmark::State& state) {
    testsupport::VirtualDisplay display;
    if (!display.available()) {
        state.SkipWithError(display.problem().c_str());
        return;
    }
    Measure(state, {"--frames", "1"}, true, kWindowEnv);
}
BENCHMARK(BM_FirstStartInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
