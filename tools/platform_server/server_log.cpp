/*
 * Sends each line to whichever of stderr, a file and a callback are switched on, with one mutex
 * guarding both settings and output.
 */
#include "platform_server/server_log.h"

namespace platform_server {

namespace {

void WriteTo(std::FILE* out, std::string_view line) {
    std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(out);
}

}  // namespace

ServerLog::~ServerLog() {
    if (file_) std::fclose(file_);
}

void ServerLog::SetStderr(bool enabled) {
    std::lock_guard lock(mutex_);
    toStderr_ = enabled;
}

bool ServerLog::SetFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    // The old file is closed first, so an empty path or a failed open leaves file logging off.
    if (file_) std::fclose(file_);
    file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || file_;
}

void ServerLog::SetSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void ServerLog::Write(std::string_view line) {
    std::lock_guard lock(mutex_);
    if (toStderr_) WriteTo(stderr, line);
    if (file_) WriteTo(file_, line);
    // The mutex is still held and is not recursive, so a sink must not call back into this log.
    if (sink_) sink_(line);
}

}  // namespace platform_server
