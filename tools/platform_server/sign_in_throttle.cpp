/*
 * Keeps a failure count and last failure time per account, from which WaitSeconds works out the
 * remaining wait.
 */
#include "platform_server/sign_in_throttle.h"

#include <algorithm>

namespace platform_server {

int64_t SignInThrottle::WaitSeconds(int64_t accountId, int64_t now) {
    std::lock_guard lock(mutex_);
    auto found = failures_.find(accountId);
    if (found == failures_.end() || found->second.count < kFreeFailures) return 0;
    // Five failures give 2 << 0 = 2 seconds, six give 4, and thirteen give 512, cut to 300.
    // Limiting the shift to 20 prevents overflow before the cap applies.
    const int doublings = std::min(found->second.count - kFreeFailures, 20);
    const int64_t wait = std::min(kFirstWaitSeconds << doublings, kMaxWaitSeconds);
    return std::max<int64_t>(0, found->second.last + wait - now);
}

void SignInThrottle::Failed(int64_t accountId, int64_t now) {
    std::lock_guard lock(mutex_);
    Failures& failures = failures_[accountId];
    ++failures.count;
    failures.last = now;
}

void SignInThrottle::Succeeded(int64_t accountId) {
    std::lock_guard lock(mutex_);
    failures_.erase(accountId);
}

}  // namespace platform_server
