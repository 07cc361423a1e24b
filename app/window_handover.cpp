// The game's own program, which has no window: a run that wants one goes on in the window's program.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/log.h"
#include "window_front_end.h"

namespace {

constexpr const char* kWindowProgram = "orrin_window";
const char* const kCannotHandOver = "window: cannot start ";

// Why the hand-over failed, for the log once it is open.
std::string failure;

std::string WindowProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(kWindowProgram) : self.parent_path() / kWindowProgram).string();
}

}  // namespace

void HandOverToWindow(char** argv) {
    const std::string program = WindowProgram();
    ::execv(program.c_str(), argv);
    failure = program + " (" + std::strerror(errno) + "): playing headless";
}

std::optional<int> PlayInWindow(const Options&) {
    if (!failure.empty()) host::Log::Warning(kCannotHandOver + failure);
    return std::nullopt;
}
