#include <benchmark/benchmark.h>

#include "host/engine.h"
#include "runtime/task.h"

namespace {

// One frame with 1,000 deferred calls pending: each one's wrapper resumes, steps its call and
// sums the frame time.
void BM_DeferredCallsPending(benchmark::State& state) {
    host::Engine engine;
    int ran = 0;
    for (int i = 0; i < 1000; ++i) Task::DeferredCall(1e9f, [&ran] { ++ran; });
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_DeferredCallsPending)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
