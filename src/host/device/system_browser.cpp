#include "host/device/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/log.h"

extern char** environ;

namespace host {

namespace {

// The child's exit code, or -1 when it did not exit normally.
int WaitFor(pid_t child) {
    int status = 0;
    pid_t done = 0;
    do {
        done = waitpid(child, &status, 0);
    } while (done < 0 && errno == EINTR);
    return done == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

void Browser::UseSystem(std::string program) { Use(std::make_unique<SystemBrowser>(std::move(program))); }

void Browser::UseDefault() {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        UseSystem();
    else
        UseRecording();
}

SystemBrowser::SystemBrowser(std::string program) : program_(std::move(program)) {}

SystemBrowser::~SystemBrowser() { ReapFinished(); }

bool SystemBrowser::Open(const std::string& address) {
    ReapFinished();
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Could not start the browser: " + std::string(std::strerror(error)));
        return false;
    }
    children_.push_back(child);
    return true;
}

std::vector<int> SystemBrowser::WaitForAll() {
    std::vector<int> codes;
    for (pid_t child : children_) codes.push_back(WaitFor(child));
    children_.clear();
    return codes;
}

void SystemBrowser::ReapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace host
