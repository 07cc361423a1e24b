#pragma once

#include <cstdint>
#include <map>
#include <mutex>

namespace platform_server {

// Slows down guessing: after a few wrong passwords in a row, an account takes no sign-in until a
// wait has passed, and each further wrong password doubles the wait (up to a cap). A right
// password ends it. Kept in memory: a restart forgives.
class SignInThrottle {
  public:
    static constexpr int kFreeFailures = 5;
    static constexpr int64_t kFirstWaitSeconds = 2;
    static constexpr int64_t kMaxWaitSeconds = 300;

    // Counts a try before its password is checked, so that guesses sent side by side are all
    // counted: 0 when the account may try now (the try is counted as wrong until Succeeded), else
    // the seconds until it may (nothing is counted).
    int64_t Attempt(int64_t accountId, int64_t now);
    void Succeeded(int64_t accountId);

  private:
    struct Failures {
        int count = 0;
        int64_t last = 0;
    };

    std::mutex mutex_;
    std::map<int64_t, Failures> failures_;
};

}  // namespace platform_server
