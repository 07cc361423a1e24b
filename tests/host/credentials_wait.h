#pragma once

#include <chrono>
#include <thread>

#include "host/credentials/credentials.h"

namespace hosttest {

// Polls the credential store until it is ready; false after about five seconds without it.
inline bool AwaitCredentials() {
    for (int i = 0; i < 5000 && !host::Credentials::Ready(); ++i) {
        host::Credentials::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return host::Credentials::Ready();
}

}  // namespace hosttest
