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

    // Seconds until the account may try again; 0 when it may now.
    int64_t WaitSeconds(int64_t accountId, int64_t now);
    void Failed(int64_t accountId, int64_t now);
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
