#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace platform_server {

// The server's log. Its threads write from the HTTP workers, so this is its own and locked, rather
// than the game's main-thread log. Lines never carry a password, a token or a key: callers log
// paths without their queries and the outcome of a request, never a body.
class ServerLog {
  public:
    using Sink = std::function<void(std::string_view line)>;
    // Every line starts so.
    static constexpr const char* kPrefix = "platform server: ";

    ServerLog() = default;
    ~ServerLog();
    ServerLog(const ServerLog&) = delete;
    ServerLog& operator=(const ServerLog&) = delete;

    void SetStderr(bool enabled);
    // Appends to this file from now on; false when it cannot be opened.
    bool SetFile(const std::string& path);
    // Receives every line (under the log's lock, from the thread that wrote it).
    void SetSink(Sink sink);

    void Write(std::string_view line);

  private:
    std::mutex mutex_;
    bool toStderr_ = false;
    std::FILE* file_ = nullptr;
    Sink sink_;
};

}  // namespace platform_server
