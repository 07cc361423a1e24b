// The reference platform server under load, on loopback only. BM_Load runs 32 clients for 10
// seconds, each on its own kept-alive connection, asking in turn for the profile, registering the
// game and sending an event; it reports requests per second, the p50 and p99 latency and the
// process's peak memory (server and clients together). Sign-in is measured apart, at the server's
// real argon2id cost, since it is slow on purpose.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform_server/platform_server.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr const char* kApiKey = "bench-key";
constexpr const char* kGame = "dororuvidadi.REPLACE";
constexpr int kClients = 32;
constexpr auto kLoadTime = std::chrono::seconds(10);
// Each pair is an email and then a password, the order SignIn reads them in. BM_Load deals the
// accounts out by client index modulo 3, so client 31 gets the second one, and clients sharing an
// account still sign in separately for a token each.
const std::vector<std::pair<std::string, std::string>> kAccounts = {{"orrin@example.com", "charger-hunt"},
                                                                    {"sprocket@example.com", "napping-spot"},
                                                                    {"lucia@example.com", "llave-inglesa"}};

// The shipped seed on a fresh data folder under /tmp, removed afterwards.
class BenchServer {
  public:
    BenchServer() {
        std::string pattern = (fs::temp_directory_path() / "orrin-platform-bench-XXXXXX").string();
        // mkdtemp fills in the X's inside the buffer it is given, so on success pattern already
        // holds the real folder name.
        folder_ = ::mkdtemp(pattern.data()) ? pattern : "";
        platform_server::ServerOptions options;
        options.dataFolder = folder_;
        options.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
        options.apiKey = kApiKey;
        // This comes to 40 threads for the 32 connections BM_Load keeps open, eight more than it
        // has clients.
        options.threads = kClients + 8;
        server_ = std::make_unique<platform_server::PlatformServer>(options);
        root_ = server_->Start().value_or("");
    }
    ~BenchServer() {
        // The server has to be gone before its data folder is deleted, so it is reset here and not
        // left to the member destructors, which run after this body.
        server_.reset();
        fs::remove_all(folder_);
    }
    const std::string& root() const { return root_; }

  private:
    std::string folder_;
    std::unique_ptr<platform_server::PlatformServer> server_;
    std::string root_;
};

// One POST; its result code, or 0 when there was no proper answer.
int Post(httplib::Client& client, const char* path, const json& body) {
    httplib::Result result = client.Post(path, {{"x-api-key", kApiKey}}, body.dump(), "application/json");
    if (!result || result->status != 200) return 0;
    // Exceptions are switched off for the parse, and an answer object without a code counts as 0,
    // the same as no answer.
    return json::parse(result->body, nullptr, false).value("code", 0);
}

// Returns the access token found under data in the answer, or an empty string when no response
// came or data carries no token.
std::string SignIn(httplib::Client& client, const std::pair<std::string, std::string>& account) {
    httplib::Result result =
        client.Post("/ludors/login", {{"x-api-key", kApiKey}},
                    json{{"email", account.first}, {"password", account.second}}.dump(), "application/json");
    if (!result) return "";
    return json::parse(result->body, nullptr, false)["data"].value("accessToken", "");
}

void BM_SignIn(benchmark::State& state) {
    BenchServer server;
    httplib::Client client(server.root());
    client.set_keep_alive(true);
    for (auto _ : state)
        if (SignIn(client, kAccounts[0]).empty()) state.SkipWithError("sign-in failed");
}
// The password hashing happens on a server thread, which the main thread's CPU time would miss, so
// wall time is what counts.
BENCHMARK(BM_SignIn)->Unit(benchmark::kMillisecond)->UseRealTime();

// One client thread's own results. Only that thread writes to them while it runs, so no lock is
// needed, and BM_Load reads them after the join.
struct ClientRun {
    std::vector<double> latenciesMs;
    int failures = 0;
};

// One client's loop until the deadline: profile, register, event, each timed.
void RunClient(const std::string& root, const std::string& token, Clock::time_point deadline,
               ClientRun& run) {
    httplib::Client client(root);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const json token_ = {{"accessToken", token}};
    const json registration = {{"accessToken", token}, {"game", kGame}};
    // The doubled braces matter to the JSON library: events becomes an array holding one object,
    // and data an object with one member.
    const json event = {{"accessToken", token},
                        {"game", kGame},
                        {"events", {{{"event", "appOpened"}, {"data", {{"opened", true}}}}}}};
    // Each step points at a body above rather than copying it, and lists the result codes that
    // count as success. Registration accepts two, as every round registers the same game again.
    const std::vector<std::tuple<const char*, const json*, std::vector<int>>> steps = {
        {"/ludors/getprofile", &token_, {10600}},
        {"/ludors/registergame", &registration, {10700, 10705}},
        {"/ludors/event", &event, {10800}}};
    // The deadline is checked only between rounds, so a client finishes its three requests even
    // when time runs out after the first.
    while (Clock::now() < deadline) {
        for (const auto& [path, body, codes] : steps) {
            const auto start = Clock::now();
            const int code = Post(client, path, *body);
            // The time is recorded before the code is judged, so failed requests are part of the
            // latency figures too.
            run.latenciesMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) ++run.failures;
        }
    }
}

// Takes the value at index fraction × size, rounded down, from a list already in ascending order.
// With 150 samples, 0.99 gives 148.5 and so index 148; the clamp keeps a fraction of 1 on the last
// element.
double Percentile(std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1,
                           static_cast<size_t>(fraction * static_cast<double>(sorted.size())))];
}

void BM_Load(benchmark::State& state) {
    BenchServer server;
    std::vector<std::string> tokens;
    for (int i = 0; i < kClients; ++i) {
        httplib::Client client(server.root());
        // Signing in happens before the timed loop, one client after another, so its deliberate
        // cost stays out of the load figures.
        tokens.push_back(SignIn(client, kAccounts[static_cast<size_t>(i) % kAccounts.size()]));
    }
    for (auto _ : state) {
        // The vector gets its full size before any thread starts and never grows, so the
        // references handed to the threads stay valid.
        std::vector<ClientRun> runs(kClients);
        std::vector<std::thread> clients;
        const auto start = Clock::now();
        const auto deadline = start + kLoadTime;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back(RunClient, server.root(), tokens[static_cast<size_t>(i)], deadline,
                                 std::ref(runs[static_cast<size_t>(i)]));
        for (std::thread& client : clients) client.join();
        // The real elapsed time is used for the rate, not the nominal 10 seconds, since clients
        // may finish their last round after the deadline.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        int failures = 0;
        for (ClientRun& run : runs) {
            all.insert(all.end(), run.latenciesMs.begin(), run.latenciesMs.end());
            failures += run.failures;
        }
        std::sort(all.begin(), all.end());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["requests"] = static_cast<double>(all.size());
        state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = Percentile(all, 0.50);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["failures"] = failures;
        // Linux gives ru_maxrss in KiB, so 204800 is shown as 200 MiB.
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}
// One iteration already lasts the whole load time, so the count is fixed at one to stop the
// library from choosing its own.
BENCHMARK(BM_Load)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
