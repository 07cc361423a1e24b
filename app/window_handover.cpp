// The game's own program, which has no window: a run that wants one goes on in the window's program.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "host/files.h"
#include "host/log.h"
#include "window_front_end.h"

namespace {

constexpr const char* kWindowProgram = "orrin_window";
const char* const kCannotHandOver = "window: cannot start ";

// Why the hand-over failed, for the log once it is open.
std::string failure;

std::string WindowProgram() {
    const std::string folder = host::Files::ProgramFolder();
    return folder.empty() ? kWindowProgram : folder + "/" + kWindowProgram;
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
