#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {

enum class LogLevel { Info, Warning, Error };

// The engine's log: every line goes to stderr (unless muted), to the log file once one is set, and
// to every sink (tests capture lines through one). Callers pass the finished text, so a line is
// the system's exact words and nothing else.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    static void SetStderr(bool enabled);
    // Appends to this file from now on; an empty path stops writing to a file.
    static void SetFile(const std::string& path);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace host
