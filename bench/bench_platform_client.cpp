// The platform client's two figures: a call from ApiCall to its handler against the embedded
// reference server on loopback (with the main thread's CPU per call beside the wall time, and the
// pipeline alone with nothing on the wire), and draining a 1,000-line offline cache, one entry at
// a time as the replay does.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/serializer.h"
#include "platform/account/web_comms.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/request_cache.h"
#include "platform_server/platform_server.h"

namespace {

using Corvane::Net::AWSRequestModel;
using Corvane::Net::AWSResponseModel;
using Corvane::Net::AWSWrapper;

constexpr const char* kKey = "BenchKey0123456789BenchKey0123456789abcd";

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct TempFolder {
    TempFolder() {
        char pattern[] = "/tmp/orrin-bench-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

// An engine with a scene and the API client's handler on the pipeline, the log kept quiet.
struct ClientWorld {
    ClientWorld() {
        host::Log::SetStderr(false);
        engine.SetActiveScene(engine.CreateScene("Bench", 0));
        Corvane::Net::WebComms::Init();
        AWSWrapper::onApiCallFinished.Add([this](const AWSResponseModel&) { ++handled; });
    }
    ~ClientWorld() {
        Corvane::Net::WebComms::UnInit();
        AWSWrapper::onApiCallFinished.Clear();
        AWSWrapper::instance = nullptr;
    }
    // One call through to its handler; frames are stepped until it is handled, with a short nap
    // between them as a game's frame pacing would give, so waiting on the wire costs no CPU.
    void Call(bool nap) {
        const int before = handled;
        AWSWrapper::ApiCall(AWSRequestModel("/ludors/getprofile", "", &Corvane::Net::WebComms::_headers,
                                            R"({"accessToken": "none"})", "POST", false, ""));
        for (int frame = 0; handled == before && frame < 100000; ++frame) {
            engine.Frame(0.001f);
            if (nap && handled == before) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

    host::Engine engine;
    int handled = 0;
};

void BM_ApiCallToHandlerOnLoopback(benchmark::State& state) {
    TempFolder folder;
    platform_server::ServerOptions options;
    options.dataFolder = folder.path + "/server";
    options.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
    options.apiKey = kKey;
    options.passwordCost = platform_server::PasswordCost::Minimum();
    platform_server::PlatformServer server(options);
    std::optional<std::string> root = server.Start();
    if (!root) {
        state.SkipWithError(server.error().c_str());
        return;
    }
    AWSWrapper::Configure(*root, kKey);
    ClientWorld world;
    world.Call(true);  // the connection is open before timing starts
    double cpu = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        world.Call(true);
        cpu += ThreadCpuSeconds() - start;
    }
    state.counters["main_thread_cpu_us_per_call"] =
        benchmark::Counter(cpu * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ApiCallToHandlerOnLoopback)->Unit(benchmark::kMicrosecond);

// The pipeline's own work with nothing on the wire: the platform is off, so each call is queued,
// stepped, answered as having no answer and dispatched by the API client.
void BM_PipelineWithoutTheWire(benchmark::State& state) {
    AWSWrapper::Configure("", kKey);
    ClientWorld world;
    for (auto _ : state) world.Call(false);
}
BENCHMARK(BM_PipelineWithoutTheWire)->Unit(benchmark::kMicrosecond);

// Every Take() rewrites the rest of the file, so the first entries of a full file cost the most.
void BM_DrainCacheOfThousandLines(benchmark::State& state) {
    TempFolder folder;
    Corvane::Net::RequestCache cache(folder.path + "/request-cache.json");
    Corvane::Net::HeaderDictionary headers({{"content-type", "application/json"}, {"x-api-key", kKey}});
    AWSRequestModel request("/ludors/event", "", &headers, R"({"accessToken": "","game": "g","events":[]})",
                            "POST", true, "");
    request.shadowHash = "0123456789";
    headers.Remove("x-api-key");
    std::string file;
    for (int i = 0; i < 1000; ++i) file += host::ToJson(request) + "\n";
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host::Files::WriteAll(cache.path(), file);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(cache.Take());
            slowest = std::max(
                slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["slowest_entry_ms"] = benchmark::Counter(slowest * 1e3);
}
BENCHMARK(BM_DrainCacheOfThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
