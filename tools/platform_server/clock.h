#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace platform_server {

// The server's idea of now; tests give it a clock they move by hand to make tokens expire.
using Clock = std::function<std::chrono::system_clock::time_point()>;

inline int64_t UnixSeconds(const Clock& clock) {
    return std::chrono::duration_cast<std::chrono::seconds>(clock().time_since_epoch()).count();
}

// "2026-12-25T03:04:05Z".
std::string Iso8601(int64_t unixSeconds);
// "Fri, 25 Dec 2026 03:04:05 +0000", the date form of mail headers.
std::string MailDate(int64_t unixSeconds);

}  // namespace platform_server
