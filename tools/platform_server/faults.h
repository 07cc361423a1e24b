#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform_server {

// A misbehaviour on demand, for one path.
struct Fault {
    enum class Kind {
        Delay,          // answer normally, `delay` late
        Status,         // answer `status` with `body` instead of running the endpoint
        Close,          // close the connection before answering
        HalfBody,       // announce the whole answer, send half of it and close
        MalformedJson,  // send the first half of the answer as if it were all of it
    };
    Kind kind = Kind::Status;
    std::chrono::milliseconds delay{0};
    int status = 500;
    std::string body;
    // Requests it still applies to; negative for every request.
    int times = -1;
};

// The faults set per path (the path without its query). Thread-safe: the embedding test sets them
// while the server's threads take them.
class Faults {
  public:
    void Set(const std::string& path, Fault fault);
    void Clear(const std::string& path);
    void ClearAll();
    // The fault for a request to this path, counted as used.
    std::optional<Fault> Take(const std::string& path);

    // A fault from a command-line text "PATH=delay:MS", "PATH=status:CODE[:BODY]", "PATH=close",
    // "PATH=half" or "PATH=malformed"; nothing when the text is none of these.
    static std::optional<std::pair<std::string, Fault>> Parse(std::string_view text);

  private:
    std::mutex mutex_;
    std::map<std::string, Fault> faults_;
};

}  // namespace platform_server
