/*
 * Brings the server up in two phases and takes it down again. Open prepares the data folder, log,
 * database and services and hands the seed's accounts to a background thread; Serve then wires the
 * routes, binds the port and polls until the server answers. FrontStage passes each request it has
 * read to RoutedServer::Answer, whose handlers reach the rest through one RouteContext. That
 * context also carries the seeded latch and the stop flag with its mutex and condition variable,
 * through which Open, the handlers and Stop coordinate.
 */
#include "platform_server/platform_server.h"

#include <condition_variable>
#include <filesystem>
#include <latch>
#include <mutex>
#include <thread>

#include "platform_server/front_stage.h"
#include "platform_server/geocoder.h"
#include "platform_server/routed_server.h"
#include "platform_server/routes.h"
#include "platform_server/seed.h"
#include "platform_server/services.h"
#include "platform_server/sql.h"
#include "platform_server/stored_files.h"
#include "platform_server/web_routes.h"

namespace platform_server {

namespace {

constexpr const char* kOutboxFolder = "outbox";
constexpr const char* kLogFile = "platform-server.log";
// Together with the pause below, this gives about 5 seconds of sleeping (500 times 10 ms) before
// Serve gives up; the time spent in the probes comes on top.
constexpr int kReadyAttempts = 500;
constexpr auto kReadyPause = std::chrono::milliseconds(10);
constexpr auto kKeepAliveIdle = std::chrono::seconds(1);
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
    bool OpenDatabase();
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
    // Order matters from here to front: members are destroyed in reverse, so the front stage goes
    // before the http object its callback uses, then the context the handlers refer to, then the
    // services, then the database beneath them.
    std::unique_ptr<Database> db;
    std::unique_ptr<Services> services;
    std::unique_ptr<RouteContext> context;
    RoutedServer http;
    std::unique_ptr<FrontStage> front;
    // Requests wait for the seed's accounts (their hashing would hold the start up).
    std::latch seeded{1};
    std::thread seeding;
    std::mutex stopMutex;
    std::condition_variable stopping;
    bool stopped = false;
};

bool PlatformServer::Impl::Open() {
    if (options.dataFolder.empty() || options.apiKey.empty()) {
        error = "the server needs a data folder and an API key";
        return false;
    }
    // The folder comes first because the log file, the outbox and, by default, the database are
    // placed in it. The log is set up before OpenDatabase, which may have to report a damaged
    // file.
    stored_files::PrivateFolder(options.dataFolder);
    log.SetStderr(options.logToStderr);
    log.SetSink(options.logSink);
    log.SetFile(options.dataFolder + "/" + kLogFile);
    if (!OpenDatabase()) return false;
    services = std::make_unique<Services>(*db, options.dataFolder + "/" + kOutboxFolder, options.clock,
                                          options.passwordCost);
    if (options.seedFile.empty()) {
        // With no accounts to store, the latch opens at once; otherwise every request but the
        // health check would wait for good.
        seeded.count_down();
        return true;
    }
    Seed seed;
    if (!LoadSeed(*services, options.seedFile, seed, error)) return false;
    // The places are moved out here, before the rest of the seed goes to the thread, so the
    // geocoder is filled before serving starts.
    geocoder.SetPlaces(std::move(seed.places));
    // A seed at "data/seed.json" gives "data/static". Without a seed file the folder stays as the
    // options had it.
    if (options.staticFolder.empty())
        options.staticFolder = (std::filesystem::path(options.seedFile).parent_path() / "static").string();
    StoreAccountsAside(std::move(seed));
    return true;
}

// A damaged file is moved aside and a fresh one started, so that the server comes up again.
bool PlatformServer::Impl::OpenDatabase() {
    const std::string file = options.DatabasePath();
    // One connection per worker, and one for the thread that starts the server.
    const size_t connections = static_cast<size_t>(std::max(1, options.threads)) + 1;
    bool damaged = false;
    stored_files::PrivateDatabaseFile(file);
    // The flag separates a damaged file, which is replaced, from other failures, which leave the
    // file where it is and are reported.
    db = Database::Open(file, connections, error, &damaged);
    if (!db && damaged) {
        const std::string aside = stored_files::MoveAside(file, UnixSeconds(options.clock));
        // An empty name means the file could not be moved. No second open is tried then, and the
        // first error is the one reported.
        if (!aside.empty()) {
            log.Write(ServerLog::kPrefix +
                      ("the database " + file + " is damaged (" + error + "); moved it to ") + aside);
            stored_files::PrivateDatabaseFile(file);
            db = Database::Open(file, connections, error);
        }
    }
    if (!db) error = "database " + file + ": " + error;
    return db != nullptr;
}

void PlatformServer::Impl::StoreAccountsAside(Seed seed) {
    // The thread owns its seed but uses this object's services, log and latch, so it must be
    // joined before the Impl goes; Stop does that.
    seeding = std::thread([this, seed = std::move(seed)] {
        std::string reason;
        if (!StoreSeedAccounts(*services, seed, reason))
            log.Write(ServerLog::kPrefix + ("seed file " + options.seedFile + ": ") + reason);
        // Counted down even when storing failed: the reason is logged, and requests go on without
        // waiting for accounts that will not come.
        seeded.count_down();
    });
}

bool PlatformServer::Impl::Serve() {
    // The handlers added below capture this context by reference, so it is built first and has to
    // stay in place as long as http can answer.
    context.reset(new RouteContext{*services, faults, log, geocoder, options.apiKey, options.staticFolder,
                                   seeded, stopMutex, stopping, stopped});
    // The library and the front stage get the same idle time, so what an answer's head announces
    // agrees with how long the connection is kept.
    http.set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kKeepAliveIdle).count());
    http.set_keep_alive_max_count(kKeepAliveRequests);
    AddRoutes(http, *context);
    AddWebRoutes(http, options.webFolder);
    FrontStageOptions stage;
    stage.host = options.host;
    stage.port = options.port;
    stage.maxBodyBytes = options.maxBodyBytes;
    stage.headDeadline = options.headDeadline;
    stage.keepAliveIdle = kKeepAliveIdle;
    stage.workers = options.threads;
    front = std::make_unique<FrontStage>(stage, [this](const std::string& request, int socket, bool close) {
        return http.Answer(request, socket, close);
    });
    std::string reason;
    // Binding is separate from starting: with port 0 the real port is known only now, and the root
    // address built from it must be in services before the first request is handled.
    port = front->Bind(reason);
    if (port <= 0) {
        error = "cannot listen on " + options.host + " port " + std::to_string(options.port) + ": " + reason;
        return false;
    }
    root = "http://" + HostInUrl(options.host) + ":" + std::to_string(port);
    services->root = root;
    front->Start();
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
    // The health path does not wait for the seed, so Start can return while accounts are still
    // being stored.
    httplib::Result result = client.Get("/health");
    return result && result->status == 200;
}

PlatformServer::PlatformServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

PlatformServer::~PlatformServer() { Stop(); }

std::optional<std::string> PlatformServer::Start() {
    if (!impl_->root.empty()) return impl_->root;
    if (!impl_->Open() || !impl_->Serve()) {
        Stop();
        // Serve sets the root before it knows that the server answers, so a failed start has to
        // clear it again.
        impl_->root.clear();
        return std::nullopt;
    }
    return impl_->root;
}

void PlatformServer::Stop() {
    {
        std::lock_guard lock(impl_->stopMutex);
        // Set under the mutex the delayed requests wait with, so that none can check the flag,
        // miss the notification and sleep out its whole delay.
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    // Joined before the front stage stops: once the seed thread has ended the latch is open, and
    // no worker is still held at it.
    if (impl_->seeding.joinable()) impl_->seeding.join();
    if (impl_->front) impl_->front->Stop();
}

const std::string& PlatformServer::rootUrl() const { return impl_->root; }
int PlatformServer::port() const { return impl_->port; }
const std::string& PlatformServer::error() const { return impl_->error; }
Faults& PlatformServer::faults() { return impl_->faults; }
Services& PlatformServer::services() { return *impl_->services; }
ServerLog& PlatformServer::log() { return impl_->log; }

}  // namespace platform_server
