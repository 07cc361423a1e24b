#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform_server/clock.h"
#include "platform_server/faults.h"
#include "platform_server/secrets.h"
#include "platform_server/server_log.h"

namespace platform_server {

struct Services;

struct ServerOptions {
    // Loopback unless told otherwise; port 0 picks a free one.
    std::string host = "127.0.0.1";
    int port = 0;
    // The database ("platform.sqlite3"), the outbox ("outbox/") and the log ("platform-server.log")
    // live here. Required.
    std::string dataFolder;
    // Another database file than the one in the data folder.
    std::string databaseFile;
    // The seed file and the folder served under /static/ (default: "static" beside the seed file).
    std::string seedFile;
    std::string staticFolder;
    // The web game's bundle, served under /play/ when given.
    std::string webFolder;
    // The key every API request must carry in "x-api-key". Required.
    std::string apiKey;
    PasswordCost passwordCost = PasswordCost::Interactive();
    Clock clock = [] { return std::chrono::system_clock::now(); };
    bool logToStderr = false;
    ServerLog::Sink logSink;
    // Worker threads; each serves one whole request at a time.
    int threads = 16;
    size_t maxBodyBytes = 64 * 1024;
    // A request's head must be in within this, whatever the client does.
    std::chrono::milliseconds headDeadline{5000};
    // Faults set from the start (the command line's); faults() changes them later.
    std::vector<std::pair<std::string, Fault>> faults;

    // The database file these options name.
    std::string DatabasePath() const {
        return databaseFile.empty() ? dataFolder + "/platform.sqlite3" : databaseFile;
    }
};

// The reference platform server, in this process: the platform's web API, its web pages, a
// geocoder, static pictures, ads by region and an outbox, over one SQLite database. It serves on
// threads of its own from Start() until Stop() (or its end).
class PlatformServer {
  public:
    explicit PlatformServer(ServerOptions options);
    ~PlatformServer();
    PlatformServer(const PlatformServer&) = delete;
    PlatformServer& operator=(const PlatformServer&) = delete;

    // Opens the database, loads the seed, binds and starts serving. Returns the root address
    // ("http://127.0.0.1:N") once the server answers, or nothing with the reason in error().
    std::optional<std::string> Start();
    // Stops serving and waits for the server's threads; safe to call twice.
    void Stop();

    const std::string& rootUrl() const;
    int port() const;
    const std::string& error() const;

    // Faults on demand, per path; they may be changed while the server runs.
    Faults& faults();
    // The accounts, games and the rest, for tools and tests (valid after a successful Start()).
    Services& services();
    ServerLog& log();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform_server
