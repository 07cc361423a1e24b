#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace checker {

// The problems found, one line each: the file (relative to the content folder) and what is wrong
// with it. The engine's own warnings and errors are caught while the loaders run, so a loader's
// complaint becomes a problem of the file it was reading.
class Problems {
  public:
    Problems();
    ~Problems();
    Problems(const Problems&) = delete;
    Problems& operator=(const Problems&) = delete;

    // The same line twice is kept once.
    void Add(std::string_view file, std::string_view what);
    // Runs `load`; every warning and error logged meanwhile becomes a problem of `file`, unless an
    // earlier load logged the same line (two loaders reading one file). Whether nothing was logged.
    bool Capture(std::string_view file, const std::function<void()>& load);
    // As Capture, for a caller that sorts the lines itself: gives the lines that no earlier load
    // logged, and takes them as seen. `anyLogged` says whether anything was logged at all.
    std::vector<std::string> CaptureLines(const std::function<void()>& load, bool& anyLogged);
    // Runs `probe`, giving the warnings and errors it logged instead of keeping them.
    std::vector<std::string> Quietly(const std::function<void()>& probe);

    bool empty() const { return lines_.empty(); }
    void Print(std::ostream& out) const;

  private:
    std::vector<std::string> lines_;
    std::set<std::string, std::less<>> seen_;
    std::vector<std::string> logged_;
    std::set<std::string, std::less<>> captured_;
    int sink_;
};

}  // namespace checker
