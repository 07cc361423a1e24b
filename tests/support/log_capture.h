#pragma once

#include <string>
#include <vector>

#include "host/log.h"

namespace testsupport {

// Collects every log line written while it lives, and keeps stderr quiet meanwhile.
class LogCapture {
  public:
    struct Line {
        host::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();

    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> Texts(host::LogLevel level) const;
    bool Contains(host::LogLevel level, const std::string& text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    int sink_;
};

}  // namespace testsupport
