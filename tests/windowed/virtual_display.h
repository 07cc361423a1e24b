#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// An X display for tests that open windows: the one DISPLAY names when it is set, else an Xvfb
// server of our own on a display number it finds free, stopped again (and DISPLAY unset) when
// this goes.
class VirtualDisplay {
  public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool available() const { return problem_.empty(); }
    // Why there is no display, when there is none.
    const std::string& problem() const { return problem_; }

  private:
    void StartServer();

    pid_t server_ = -1;
    std::string problem_;
};

}  // namespace testsupport
