#include <benchmark/benchmark.h>

#include <string>

#include "host/engine.h"
#include "host/ui/canvas_group.h"
#include "runtime/tweens_vask.h"

namespace {

// One frame with 1,000 tweens running at once: a third each fading a canvas group, moving and
// scaling, back and forth so that none of them finishes.
void BM_TweensRunning(benchmark::State& state) {
    host::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        host::SceneObject* object = host::SceneObject::Create("Tweened" + std::to_string(i));
        runtime::Tweener* tween = nullptr;
        if (i % 3 == 0) {
            object->AddComponent<host::CanvasGroup>();
            tween = TweenAlpha_Vask::Begin(object, 1.5f, 0);
        } else if (i % 3 == 1) {
            tween = TweenPosition_Vask::Begin(object, 2, {100, 50, 0});
        } else {
            tween = TweenScale_Vask::Begin(object, 1, {2, 2, 2});
        }
        tween->style = runtime::Tweener::Style::PingPong;
        tween->method = runtime::Tweener::Method::EaseInOut;
    }
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_TweensRunning)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
