#include "platform_server/clock.h"

#include <ctime>

namespace platform_server {

namespace {

std::string Format(int64_t unixSeconds, const char* format) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    const size_t size = std::strftime(text, sizeof text, format, &utc);
    return std::string(text, size);
}

}  // namespace

std::string Iso8601(int64_t unixSeconds) { return Format(unixSeconds, "%Y-%m-%dT%H:%M:%SZ"); }

// strftime's %a and %b follow the locale, which the server never changes from "C".
std::string MailDate(int64_t unixSeconds) { return Format(unixSeconds, "%a, %d %b %Y %H:%M:%S +0000"); }

}  // namespace platform_server
