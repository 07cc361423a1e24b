// The reference platform server under load, on loopback only. BM_Load runs 32 clients for 10
// seconds, each on its own kept-alive connection, asking in turn for the profile, registering the
// game and sending an event; BM_Endpoint runs 32 such clients on one endpoint (getprofile or event)
// for 5 seconds, alone or with 200 slow connections held open beside them (each dribbling a request
// head a byte at a time, opened again whenever the server cuts it off). Each reports requests per
// second, the p50 and p99 latency and the process's peak memory (server and clients together).
// BM_HeaderFlood sends endless header lines on 8 connections for 5 seconds and reports the resident
// memory before, during and after. Sign-in is measured apart, at the server's real argon2id cost,
// since it is slow on purpose.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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
        folder_ = ::mkdtemp(pattern.data()) ? pattern : "";
        platform_server::ServerOptions options;
        options.dataFolder = folder_;
        options.seedFile = std::string(ORRIN_CONTENT_DIR) + "/platform/seed.json";
        options.apiKey = kApiKey;
        server_ = std::make_unique<platform_server::PlatformServer>(options);
        root_ = server_->Start().value_or("");
    }
    ~BenchServer() {
        server_.reset();
        fs::remove_all(folder_);
    }
    const std::string& root() const { return root_; }
    int port() const { return server_->port(); }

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

using Step = std::tuple<std::string, json, std::vector<int>>;

std::vector<Step> Steps(const std::string& token) {
    return {{"/ludors/getprofile", {{"accessToken", token}}, {10600}},
            {"/ludors/registergame", {{"accessToken", token}, {"game", kGame}}, {10700, 10705}},
            {"/ludors/event",
             {{"accessToken", token},
              {"game", kGame},
              {"events", {{{"event", "appOpened"}, {"data", {{"opened", true}}}}}}},
             {10800}}};
}

// One client's loop until the deadline over the steps, each timed.
void RunClient(const std::string& root, std::vector<Step> steps, Clock::time_point deadline, ClientRun& run) {
    httplib::Client client(root);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    while (Clock::now() < deadline) {
        for (const auto& [path, body, codes] : steps) {
            const auto start = Clock::now();
            const int code = Post(client, path.c_str(), body);
            run.latenciesMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) ++run.failures;
        }
    }
}

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Connections that each send a request head a byte every 100 ms and never end it; one the server
// cuts off is opened again.
class SlowClients {
  public:
    SlowClients(int port, int count) {
        if (count == 0) return;
        thread_ = std::thread([this, port, count] {
            const std::string head = "GET /games HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
            std::vector<std::pair<int, size_t>> connections(static_cast<size_t>(count), {-1, 0});
            while (!stop_) {
                for (auto& [fd, sent] : connections) {
                    pollfd closed{fd, POLLIN, 0};
                    if (fd >= 0 && ::poll(&closed, 1, 0) > 0) {
                        ::close(fd);
                        fd = -1;
                    }
                    if (fd < 0) {
                        fd = Connect(port);
                        sent = 0;
                        ++opened_;
                    }
                    const char byte = sent < head.size() ? head[sent] : 'x';
                    if (fd >= 0 && ::send(fd, &byte, 1, MSG_NOSIGNAL) == 1) ++sent;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            for (auto& [fd, sent] : connections)
                if (fd >= 0) ::close(fd);
        });
    }
    ~SlowClients() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    int opened() const { return opened_; }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<int> opened_{0};
    std::thread thread_;
};

// Takes the value at index fraction × size, rounded down, from a list already in ascending order.
// With 150 samples, 0.99 gives 148.5 and so index 148; the clamp keeps a fraction of 1 on the last
// element.
double Percentile(std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1,
                           static_cast<size_t>(fraction * static_cast<double>(sorted.size())))];
}

// 32 clients over the steps each picks from its own token, for `time`; the figures as counters.
void Measure(benchmark::State& state, const BenchServer& server,
             const std::function<std::vector<Step>(const std::string&)>& steps, std::chrono::seconds time) {
    std::vector<std::string> tokens;
    for (int i = 0; i < kClients; ++i) {
        httplib::Client client(server.root());
        tokens.push_back(SignIn(client, kAccounts[static_cast<size_t>(i) % kAccounts.size()]));
        Post(client, "/ludors/registergame", std::get<1>(Steps(tokens.back())[1]));
    }
    for (auto _ : state) {
        std::vector<ClientRun> runs(kClients);
        std::vector<std::thread> clients;
        const auto start = Clock::now();
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back(RunClient, server.root(), steps(tokens[static_cast<size_t>(i)]),
                                 start + time, std::ref(runs[static_cast<size_t>(i)]));
        for (std::thread& client : clients) client.join();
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
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

void BM_Load(benchmark::State& state) {
    BenchServer server;
    Measure(state, server, Steps, kLoadTime);
}
BENCHMARK(BM_Load)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Argument 0: the endpoint (0 getprofile, 2 event, as in Steps); argument 1: the slow connections.
void BM_Endpoint(benchmark::State& state) {
    BenchServer server;
    SlowClients slow(server.port(), static_cast<int>(state.range(1)));
    const size_t step = static_cast<size_t>(state.range(0));
    Measure(
        state, server, [step](const std::string& token) { return std::vector<Step>{Steps(token)[step]}; },
        std::chrono::seconds(5));
    state.counters["slow_connections_opened"] = slow.opened();
    state.SetLabel(std::get<0>(Steps("")[step]));
}
BENCHMARK(BM_Endpoint)
    ->ArgsProduct({{0, 2}, {0, 200}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Header lines as fast as the server takes them, on a few connections, each opened again once the
// server refuses it.
void BM_HeaderFlood(benchmark::State& state) {
    BenchServer server;
    httplib::Client(server.root()).Get("/games");  // answered once the seed is stored
    // The demo accounts' hashing at the start is given back first, so that it does not count.
    ::malloc_trim(0);
    const double before = ResidentMiB();
    for (auto _ : state) {
        std::atomic<int> refused{0};
        std::atomic<double> during{0};
        std::vector<std::thread> flooders;
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        for (int i = 0; i < 8; ++i)
            flooders.emplace_back([&] {
                const std::string lines = [] {
                    std::string text;
                    for (int n = 0; n < 100; ++n)
                        text += "X-Flood-" + std::to_string(n) + ": aaaaaaaaaaaaaaaa\r\n";
                    return text;
                }();
                while (Clock::now() < deadline) {
                    const int fd = Connect(server.port());
                    const std::string head = "GET /games HTTP/1.1\r\nHost: 127.0.0.1\r\n";
                    bool open = fd >= 0 && ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) > 0;
                    while (open && Clock::now() < deadline)
                        open = ::send(fd, lines.data(), lines.size(), MSG_NOSIGNAL) > 0;
                    char answer[64] = {};
                    if (fd >= 0 && ::recv(fd, answer, sizeof answer - 1, MSG_DONTWAIT) > 0 &&
                        std::string(answer).find(" 431 ") != std::string::npos)
                        ++refused;
                    during = std::max(during.load(), ResidentMiB());
                    if (fd >= 0) ::close(fd);
                }
            });
        for (std::thread& flooder : flooders) flooder.join();
        httplib::Client client(server.root());
        if (!client.Get("/health")) state.SkipWithError("the server stopped answering");
        state.counters["rss_before_MiB"] = before;
        state.counters["rss_during_MiB"] = during.load();
        state.counters["rss_after_MiB"] = ResidentMiB();
        state.counters["refused_431"] = refused.load();
    }
}
BENCHMARK(BM_HeaderFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
