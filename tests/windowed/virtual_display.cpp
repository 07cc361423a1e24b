#include "windowed/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace testsupport {

namespace {

constexpr int kStartTimeoutMs = 10000;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// What the server writes to `fd` once it listens: its display number and a newline.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    while (::poll(&wait, 1, kStartTimeoutMs) > 0) {
        char c;
        if (::read(fd, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return;
    if (!OnPath("Xvfb")) {
        problem_ = "no display and no Xvfb to make one";
        return;
    }
    StartServer();
}

void VirtualDisplay::StartServer() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    // Built before forking: the child only calls what is safe there.
    const std::string fd = std::to_string(pipeFds[1]);
    // Without -noreset the server resets whenever its last client leaves, and refuses the next
    // window that opens meanwhile.
    std::vector<const char*> argv = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                                     "1280x720x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    server_ = ::fork();
    if (server_ == 0) {
        // A test program that dies takes its server with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(pipeFds[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execvp(argv[0], const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    const std::string number = server_ > 0 ? ReadDisplayNumber(pipeFds[0]) : "";
    ::close(pipeFds[0]);
    if (number.empty()) {
        problem_ = "Xvfb did not start";
        return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
    ::unsetenv("DISPLAY");
}

}  // namespace testsupport
