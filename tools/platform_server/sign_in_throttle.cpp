/*
 * Holds back password guessing with a failure count and last-try time per account, both under one
 * mutex.
 */
#include "platform_server/sign_in_throttle.h"

#include <algorithm>

namespace platform_server {

int64_t SignInThrottle::Attempt(int64_t accountId, int64_t now) {
    std::lock_guard lock(mutex_);
    Failures& failures = failures_[accountId];
    if (failures.count >= kFreeFailures) {
        // Five counted failures give a wait of 2 seconds, six give 4, twelve 256, and thirteen or
        // more the cap of 300. Limiting the doublings to 20 keeps the shift in range.
        const int doublings = std::min(failures.count - kFreeFailures, 20);
        const int64_t wait = std::min(kFirstWaitSeconds << doublings, kMaxWaitSeconds);
        if (const int64_t left = failures.last + wait - now; left > 0) return left;
    }
    ++failures.count;
    failures.last = now;
    return 0;
}

void SignInThrottle::Succeeded(int64_t accountId) {
    std::lock_guard lock(mutex_);
    failures_.erase(accountId);
}

}  // namespace platform_server
