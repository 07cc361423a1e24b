/*
 * Sends finished log lines to their destinations. The three level helpers funnel into Write, which
 * goes to stderr, then the file, then the sinks. The switches, the open file and the sink table
 * live in one function-local state, made on first use and closing the file when it is destroyed.
 */
#include "host/log.h"

#include <cstdio>
#include <map>

namespace host {

namespace {

struct LogState {
    bool toStderr = true;
    std::FILE* file = nullptr;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;

    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

void WriteTo(std::FILE* out, LogLevel level, std::string_view line) {
    // The length is passed explicitly because a string_view need not end in a zero byte.
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    std::fflush(out);
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (state.toStderr) WriteTo(stderr, level, line);
    if (state.file) WriteTo(state.file, level, line);
    // A sink may add or remove sinks; walk a copy.
    auto sinks = state.sinks;
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::SetStderr(bool enabled) { State().toStderr = enabled; }

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    if (state.file) std::fclose(state.file);
    state.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    // The file pointer is already null here, so this error reaches only stderr and the sinks.
    if (!path.empty() && !state.file) Error("Could not open the log file " + path);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    state.sinks.emplace(state.nextSink, std::move(sink));
    // Ids count up and are not reused, so removing an old id twice cannot drop a newer sink.
    return state.nextSink++;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

}  // namespace host
