#include "platform_server/platform_server.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <latch>
#include <mutex>
#include <thread>

#include "platform_server/geocoder.h"
#include "platform_server/routes.h"
#include "platform_server/seed.h"
#include "platform_server/services.h"
#include "platform_server/sql.h"
#include "platform_server/web_routes.h"

namespace platform_server {

namespace {

constexpr const char* kOutboxFolder = "outbox";
constexpr const char* kLogFile = "platform-server.log";
constexpr int kReadyAttempts = 500;
constexpr auto kReadyPause = std::chrono::milliseconds(10);
// Idle kept-alive connections are let go soon, so that stopping never waits long for one.
constexpr time_t kKeepAliveSeconds = 1;
constexpr size_t kKeepAliveRequests = 100000;

std::string HostInUrl(const std::string& host) {
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

}  // namespace

struct PlatformServer::Impl {
    explicit Impl(ServerOptions o) : options(std::move(o)) {
        for (auto& [path, fault] : options.faults) faults.Set(path, fault);
    }

    bool Open();
    void StoreAccountsAside(Seed seed);
    bool Serve();
    bool Answers() const;

    ServerOptions options;
    std::string error;
    std::string root;
    int port = 0;
    ServerLog log;
    Faults faults;
    Geocoder geocoder;
    std::unique_ptr<Database> db;
    std::unique_ptr<Services> services;
    std::unique_ptr<RouteContext> context;
    httplib::Server http;
    std::thread thread;
    // Requests wait for the seed's accounts (their hashing would hold the start up).
    std::latch seeded{1};
    std::thread seeding;
    std::atomic<bool> listenReturned{false};
    std::mutex stopMutex;
    std::condition_variable stopping;
    bool stopped = false;
};

bool PlatformServer::Impl::Open() {
    if (options.dataFolder.empty() || options.apiKey.empty()) {
        error = "the server needs a data folder and an API key";
        return false;
    }
    std::error_code made;
    std::filesystem::create_directories(options.dataFolder, made);
    log.SetStderr(options.logToStderr);
    log.SetSink(options.logSink);
    log.SetFile(options.dataFolder + "/" + kLogFile);
    const std::string file = options.DatabasePath();
    // One connection per worker, and one for the thread that starts the server.
    db = Database::Open(file, static_cast<size_t>(std::max(1, options.threads)) + 1, error);
    if (!db) {
        error = "database " + file + ": " + error;
        return false;
    }
    services = std::make_unique<Services>(*db, options.dataFolder + "/" + kOutboxFolder, options.clock,
                                          options.passwordCost);
    if (options.seedFile.empty()) {
        seeded.count_down();
        return true;
    }
    Seed seed;
    if (!LoadSeed(*services, options.seedFile, seed, error)) return false;
    geocoder.SetPlaces(std::move(seed.places));
    if (options.staticFolder.empty())
        options.staticFolder = (std::filesystem::path(options.seedFile).parent_path() / "static").string();
    StoreAccountsAside(std::move(seed));
    return true;
}

void PlatformServer::Impl::StoreAccountsAside(Seed seed) {
    seeding = std::thread([this, seed = std::move(seed)] {
        std::string reason;
        if (!StoreSeedAccounts(*services, seed, reason))
            log.Write(ServerLog::kPrefix + ("seed file " + options.seedFile + ": ") + reason);
        seeded.count_down();
    });
}

bool PlatformServer::Impl::Serve() {
    context.reset(new RouteContext{*services, faults, log, geocoder, options.apiKey, options.staticFolder,
                                   seeded, stopMutex, stopping, stopped});
    const int threads = std::max(1, options.threads);
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http.set_payload_max_length(options.maxBodyBytes);
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    http.set_keep_alive_max_count(kKeepAliveRequests);
    // An answer goes out in two writes (head, then body); Nagle would hold the second back.
    http.set_tcp_nodelay(true);
    AddRoutes(http, *context);
    AddWebRoutes(http, options.webFolder);
    port = options.port == 0 ? http.bind_to_any_port(options.host) : options.port;
    if (port <= 0 || (options.port != 0 && !http.bind_to_port(options.host, options.port))) {
        error = "cannot listen on " + options.host + " port " + std::to_string(options.port);
        return false;
    }
    root = "http://" + HostInUrl(options.host) + ":" + std::to_string(port);
    services->root = root;
    thread = std::thread([this] {
        http.listen_after_bind();
        listenReturned = true;
    });
    for (int attempt = 0; attempt < kReadyAttempts; ++attempt) {
        if (Answers()) return true;
        std::this_thread::sleep_for(kReadyPause);
    }
    error = "the server did not answer at " + root;
    return false;
}

bool PlatformServer::Impl::Answers() const {
    httplib::Client client(options.host, port);
    client.set_connection_timeout(std::chrono::milliseconds(200));
    httplib::Result result = client.Get("/health");
    return result && result->status == 200;
}

PlatformServer::PlatformServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

PlatformServer::~PlatformServer() { Stop(); }

std::optional<std::string> PlatformServer::Start() {
    if (!impl_->root.empty()) return impl_->root;
    if (!impl_->Open() || !impl_->Serve()) {
        Stop();
        impl_->root.clear();
        return std::nullopt;
    }
    return impl_->root;
}

void PlatformServer::Stop() {
    {
        std::lock_guard lock(impl_->stopMutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    if (impl_->seeding.joinable()) impl_->seeding.join();
    if (!impl_->thread.joinable()) return;
    // stop() does nothing until the listening loop has begun, so it is repeated until the loop ends.
    while (!impl_->listenReturned) {
        impl_->http.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl_->thread.join();
}

const std::string& PlatformServer::rootUrl() const { return impl_->root; }
int PlatformServer::port() const { return impl_->port; }
const std::string& PlatformServer::error() const { return impl_->error; }
Faults& PlatformServer::faults() { return impl_->faults; }
Services& PlatformServer::services() { return *impl_->services; }
ServerLog& PlatformServer::log() { return impl_->log; }

}  // namespace platform_server
