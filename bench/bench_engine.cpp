/*
 * Times two costs of the engine apart: a frame over many components that do almost nothing, and
 * the scheduler resuming routines that wait for the next frame.
 */
#include <benchmark/benchmark.h>

#include "host/engine.h"

namespace {

class Ticker : public host::Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Waiter : public host::Component {};

// One frame over 1,000 active objects of three components each.
void BM_FrameOverhead(benchmark::State& state) {
    host::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        host::SceneObject* object = host::SceneObject::Create("Object" + std::to_string(i));
        for (int c = 0; c < 3; ++c) object->AddComponent<Ticker>();
    }
    // One frame ahead of the timing, so that work done just in the first frame is not in the
    // figure.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameOverhead)->Unit(benchmark::kMicrosecond);

host::Routine WaitOneFrame(int& resumed) {
    for (;;) {
        co_yield host::NextFrame{};
        ++resumed;
    }
}

// 10,000 routines waiting for the next frame, all resumed in one frame.
void BM_ResumeRoutines(benchmark::State& state) {
    host::Engine engine;
    int resumed = 0;
    for (int i = 0; i < 100; ++i) {
        auto* waiter = host::SceneObject::Create("Waiter")->AddComponent<Waiter>();
        for (int r = 0; r < 100; ++r) waiter->StartRoutine(WaitOneFrame(resumed));
    }
    // Frame is not called, so that the scheduler is timed without the component updates; the frame
    // count is moved on by hand after each resuming.
    for (auto _ : state) engine.scheduler().ResumeDue(), engine.clock().frameCount++;
    benchmark::DoNotOptimize(resumed);
}
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
