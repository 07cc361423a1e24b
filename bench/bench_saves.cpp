#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "host/files.h"
#include "host/log.h"
#include "story/game_saver.h"
#include "story_bench_world.h"

namespace {

namespace fs = std::filesystem;

// A fresh data folder under `parent` while it lives.
class BenchDataFolder {
  public:
    explicit BenchDataFolder(const fs::path& parent) {
        std::string pattern = (parent / "orrin-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
        host::Files::SetDataFolder(path_);
    }
    ~BenchDataFolder() {
        host::Files::SetDataFolder("");
        fs::remove_all(path_);
    }

  private:
    std::string path_;
};

// 20 quests of 20 items and 500 flags, saved by the one game saver into a fresh data folder.
// Every file is written durably (fsync), so on a disk the figure is mostly the device's: onDisk:0
// runs in memory (/dev/shm) to show the saver's own cost, onDisk:1 in the temporary folder.
class SaveBench {
  public:
    explicit SaveBench(bool onDisk)
        : folder_(onDisk || !fs::is_directory("/dev/shm") ? fs::temp_directory_path() : fs::path("/dev/shm")),
          world_(20, 20, 500) {
        saver.saveFileName = "bench";
        saver.questManager = world_.manager;
        saver.gameData = world_.gameData;
        saver.objectStates = world_.objectStates;
    }

    GameSaver saver;

  private:
    BenchDataFolder folder_;
    StoryBenchWorld world_;
};

void BM_SaveGameAndLoadGame(benchmark::State& state) {
    SaveBench bench(state.range(0) == 1);
    for (auto _ : state)
        if (!bench.saver.SaveGame() || !bench.saver.LoadGame()) state.SkipWithError("save or load failed");
}
BENCHMARK(BM_SaveGameAndLoadGame)->ArgName("onDisk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The two halves, in memory.
void BM_SaveGame(benchmark::State& state) {
    SaveBench bench(false);
    for (auto _ : state)
        if (!bench.saver.SaveGame()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    SaveBench bench(false);
    if (!bench.saver.SaveGame()) state.SkipWithError("save failed");
    for (auto _ : state)
        if (!bench.saver.LoadGame()) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// A quest-manager file holding a value nested 100,000 deep: the load must refuse it, quickly and
// without a recursion as deep as the file.
void BM_LoadGameRefusesAFileNested100000Deep(benchmark::State& state) {
    SaveBench bench(false);
    if (!bench.saver.SaveGame()) state.SkipWithError("save failed");
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    host::Files::WriteAll(bench.saver.QuestManagerPath(), "{\"questFlags\": " + deep + "}");
    host::Log::SetStderr(false);  // one refusal line a load
    for (auto _ : state)
        if (bench.saver.LoadGame()) state.SkipWithError("the nested file was taken");
    host::Log::SetStderr(true);
}
BENCHMARK(BM_LoadGameRefusesAFileNested100000Deep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
