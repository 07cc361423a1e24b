#include <benchmark/benchmark.h>

#include "story_bench_world.h"

namespace {

// 100 discovered quests of 20 items and 1,000 flags.
constexpr int kQuests = 100;
constexpr int kItems = 20;
constexpr int kFlags = 1000;

void BM_ProcessTriggerSelectingNothing(benchmark::State& state) {
    StoryBenchWorld world(kQuests, kItems, kFlags);
    for (auto _ : state) world.manager->ProcessTrigger("nothingWaitsForThis");
    if (world.manager->discoveredQuests.size() != kQuests)
        state.SkipWithError("expected every quest discovered");
}
BENCHMARK(BM_ProcessTriggerSelectingNothing)->Unit(benchmark::kMicrosecond);

// Each iteration adds one more flag, so the list grows through the run; the cost must not.
void BM_ProcessFlag(benchmark::State& state) {
    StoryBenchWorld world(kQuests, kItems, kFlags);
    for (auto _ : state) world.manager->ProcessFlag("benchFlag");
    state.counters["flags"] = static_cast<double>(world.manager->questFlags.size());
}
BENCHMARK(BM_ProcessFlag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
