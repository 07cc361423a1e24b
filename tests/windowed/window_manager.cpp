#include "windowed/window_manager.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace testsupport {

namespace {

constexpr auto kStartPatience = std::chrono::seconds(10);

// Whether the window manager maps a window that asks to be shown. Openbox claims the display
// before it handles map requests and may drop one that comes in between, leaving a window that
// waits to be shown waiting for ever; the probe asks again until it is shown.
bool MapsWindows() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
    XSelectInput(display, probe, StructureNotifyMask);
    bool mapped = false;
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    for (int turn = 0; !mapped && std::chrono::steady_clock::now() < deadline; ++turn) {
        if (turn % 25 == 0) XMapWindow(display, probe);
        while (!mapped && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && event.xmap.window == probe;
        }
        if (!mapped) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XDestroyWindow(display, probe);
    XCloseDisplay(display);
    return mapped;
}

}  // namespace

bool WindowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const bool owned = XGetSelectionOwner(display, XInternAtom(display, "WM_S0", False)) != None;
    XCloseDisplay(display);
    return owned;
}

WindowManager::WindowManager() {
    process_ = ::fork();
    if (process_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (process_ > 0 && !WindowManagerRuns() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (process_ <= 0 || !WindowManagerRuns())
        problem_ = "openbox did not take the display";
    else if (!MapsWindows())
        problem_ = "openbox did not map a window";
}

WindowManager::~WindowManager() {
    if (process_ <= 0) return;
    ::kill(process_, SIGTERM);
    ::waitpid(process_, nullptr, 0);
}

}  // namespace testsupport
