/*
 * Opens pages by spawning a browser program as a child process and collecting its exit status
 * later. OpenShowing starts the child and records it in children_; Poll removes those that have
 * ended and tells the player about a quick failure. WaitForAll blocks instead and returns the
 * codes. UseDefault picks this backend only when a display variable is set.
 */
#include "host/device/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/device/application.h"
#include "host/device/notice.h"
#include "host/log.h"

extern char** environ;

namespace host {

namespace {

// The child's exit code, or -1 when it did not exit normally.
int WaitFor(pid_t child) {
    int status = 0;
    pid_t done = 0;
    do {
        // A signal can interrupt the wait with EINTR before the child has ended; that is no
        // result, so it waits again.
        done = waitpid(child, &status, 0);
    } while (done < 0 && errno == EINTR);
    return done == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The caller's environment with LANGUAGE naming the player's language first, so a browser that
// starts now asks for pages in it.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables;
    // The inherited LANGUAGE is left out so that the one added below is the only entry of that
    // name. The 9 characters include the "=", so longer names that start alike are kept.
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LANGUAGE=", 9) != 0) variables.emplace_back(*variable);
    variables.push_back("LANGUAGE=" + Application::preferredLanguage());
    return variables;
}

// A browser that ends in an error this soon never showed the page.
constexpr std::chrono::seconds kQuickExit{5};
constexpr std::string_view kNotStarted =
    "Your web browser could not be started. Open this address yourself: ";

// A variable set to an empty string counts as not set.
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

// Reaps what has already ended, but does not wait for a browser still running.
SystemBrowser::~SystemBrowser() { Poll(); }

bool SystemBrowser::Open(const std::string& address) { return OpenShowing(address, address); }

bool SystemBrowser::OpenShowing(const std::string& address, const std::string& shown) {
    Poll();
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    std::vector<std::string> variables = ChildEnvironment();
    std::vector<char*> environment;
    // Pointers are taken only now that `variables` is complete, since growing it could move the
    // strings.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    // Returns the error code itself instead of setting errno. A 0 means only that a child was
    // created; a page that fails later shows up in Poll.
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environment.data());
    if (error != 0) {
        Log::Warning("Could not start the browser: " + std::string(std::strerror(error)));
        return false;
    }
    children_.push_back({child, std::chrono::steady_clock::now(), shown});
    return true;
}

std::vector<int> SystemBrowser::WaitForAll() {
    std::vector<int> codes;
    for (const Child& child : children_) codes.push_back(WaitFor(child.pid));
    children_.clear();
    return codes;
}

void SystemBrowser::Poll() {
    std::erase_if(children_, [](const Child& child) {
        int status = 0;
        // With WNOHANG, 0 means the child is still running, so it stays listed.
        if (waitpid(child.pid, &status, WNOHANG) == 0) return false;
        // Death by a signal counts as failure too. An exit code of 1 seen after 2 seconds is
        // reported; seen after 10 it is dropped quietly, being past kQuickExit.
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && std::chrono::steady_clock::now() - child.started < kQuickExit) {
            Log::Warning("The browser could not open the page");
            Notice::Show(kNotStarted, child.shown);
        }
        return true;
    });
}

}  // namespace host
