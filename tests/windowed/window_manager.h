#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// Openbox managing the display DISPLAY names, for as long as this lives; running() once it has
// taken the display's window-manager selection.
class WindowManager {
  public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool running() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

  private:
    pid_t process_ = -1;
    std::string problem_;
};

// Whether some window manager holds the selection of screen 0 of the display DISPLAY names.
bool WindowManagerRuns();

}  // namespace testsupport
