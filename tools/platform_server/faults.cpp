/*
 * Keeps a table of faults by path that request threads consume through Take, and turns
 * command-line texts into entries for it. Set, Clear, ClearAll and Take hold the same mutex, so
 * looking up a fault and counting it down is one step. Parse touches no shared state and leaves
 * storing its result to the caller.
 */
#include "platform_server/faults.h"

#include <charconv>

namespace platform_server {

namespace {

std::optional<int> Number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "12x" stops early, an empty text is an error, and so is a
    // number too large for int.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

void Faults::Set(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    // A second fault for the same path replaces the first, along with its remaining count.
    faults_[path] = std::move(fault);
}

void Faults::Clear(const std::string& path) {
    std::lock_guard lock(mutex_);
    faults_.erase(path);
}

void Faults::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> Faults::Take(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = faults_.find(path);
    if (found == faults_.end()) return std::nullopt;
    // Copied before the countdown, since the erase below destroys the stored one. With times at 2,
    // the first request leaves 1, the second erases the entry and the third finds nothing; a
    // negative count is left alone.
    Fault fault = found->second;
    if (found->second.times > 0 && --found->second.times == 0) faults_.erase(found);
    return fault;
}

std::optional<std::pair<std::string, Fault>> Faults::Parse(std::string_view text) {
    const size_t equals = text.find('=');
    // The search for "=" runs first, so text[0] is not read from an empty text.
    if (equals == std::string_view::npos || equals == 0 || text[0] != '/') return std::nullopt;
    const std::string path(text.substr(0, equals));
    std::string_view spec = text.substr(equals + 1);
    const size_t colon = spec.find(':');
    const std::string_view kind = spec.substr(0, colon);
    const std::string_view argument = colon == std::string_view::npos ? "" : spec.substr(colon + 1);
    Fault fault;
    if (kind == "delay") {
        std::optional<int> ms = Number(argument);
        if (!ms) return std::nullopt;
        fault.kind = Fault::Kind::Delay;
        fault.delay = std::chrono::milliseconds(*ms);
    } else if (kind == "status") {
        // Only the first colon splits, so "/a=status:503:busy:now" gives status 503 and the body
        // "busy:now". The kind needs no assignment, Status being the default.
        const size_t bodyAt = argument.find(':');
        std::optional<int> status = Number(argument.substr(0, bodyAt));
        if (!status || *status < 100 || *status > 599) return std::nullopt;
        fault.status = *status;
        if (bodyAt != std::string_view::npos) fault.body = std::string(argument.substr(bodyAt + 1));
    } else if (kind == "close" && argument.empty()) {
        fault.kind = Fault::Kind::Close;
    } else if (kind == "half" && argument.empty()) {
        fault.kind = Fault::Kind::HalfBody;
    } else if (kind == "malformed" && argument.empty()) {
        fault.kind = Fault::Kind::MalformedJson;
    } else {
        return std::nullopt;
    }
    return std::pair{path, fault};
}

}  // namespace platform_server
