#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace servertest {

// A program run by a test with its stdin, stdout and stderr on pipes; killed if still running when
// this goes.
class ChildProcess {
  public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void WriteStdin(const std::string& text);
    void CloseStdin();
    // The next line of stdout without its newline, or nothing after `seconds` or at its end.
    std::optional<std::string> ReadLine(int seconds);
    void Signal(int signal);
    // The exit code, or -1 when it did not end within `seconds` (it is then killed) or was killed.
    int Wait(int seconds);
    // All of stderr, once the process has ended.
    std::string Stderr();

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string pending_;
};

}  // namespace servertest
