/*
 * Collects problem lines in the order found, from direct Add calls and from the host's log. A sink
 * copies warnings and errors into logged_ for as long as the object lives. Quietly runs a function
 * and takes what it logged, CaptureLines keeps the lines not captured before, and Capture adds
 * those as problems.
 */
#include "content_checker/problems.h"

#include <utility>

#include "host/log.h"

namespace checker {

Problems::Problems() {
    // The sink holds `this`, so the object must not move, and the destructor has to remove the
    // sink.
    sink_ = host::Log::AddSink([this](host::LogLevel level, std::string_view line) {
        if (level != host::LogLevel::Info) logged_.emplace_back(line);
    });
}

Problems::~Problems() { host::Log::RemoveSink(sink_); }

void Problems::Add(std::string_view file, std::string_view what) {
    std::string line = std::string(file) + ": " + std::string(what);
    if (seen_.insert(line).second) lines_.push_back(std::move(line));
}

bool Problems::Capture(std::string_view file, const std::function<void()>& load) {
    bool anyLogged = false;
    for (const std::string& line : CaptureLines(load, anyLogged)) Add(file, line);
    // Rests on all lines logged, not only new ones: a load that repeats an earlier complaint adds
    // no problem but still gives false.
    return !anyLogged;
}

std::vector<std::string> Problems::CaptureLines(const std::function<void()>& load, bool& anyLogged) {
    std::vector<std::string> fresh;
    const std::vector<std::string> logged = Quietly(load);
    for (const std::string& line : logged)
        if (captured_.insert(line).second) fresh.push_back(line);
    anyLogged = !logged.empty();
    return fresh;
}

std::vector<std::string> Problems::Quietly(const std::function<void()>& probe) {
    // Drops lines logged since the last capture, so they are not charged to this run. Calls must
    // not be nested, as the inner one would empty the outer one's lines.
    logged_.clear();
    probe();
    return std::exchange(logged_, {});
}

void Problems::Print(std::ostream& out) const {
    for (const std::string& line : lines_) out << line << '\n';
}

}  // namespace checker
