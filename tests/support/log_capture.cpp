/*
 * Keeps log lines in memory through a sink that lives exactly as long as the capture.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture() {
    host::Log::SetStderr(false);
    sink_ = host::Log::AddSink([this](host::LogLevel level, std::string_view text) {
        // The text arrives as a view, so it is copied to outlast the call.
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The sink writes through this, so it must go before lines_ does.
    host::Log::RemoveSink(sink_);
    host::Log::SetStderr(true);
}

std::vector<std::string> LogCapture::Texts(host::LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines_)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(host::LogLevel level, const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.level == level && line.text == text; });
}

}  // namespace testsupport
