#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

#include "host/device/browser.h"

namespace host {

// Starts a program (xdg-open) with the address as its one argument, without a shell and without
// waiting for it. Finished children are reaped once a frame (Poll); one that ends in an error
// within a few seconds did not show the page, and the player is told so, with the address.
class SystemBrowser : public BrowserBackend {
  public:
    explicit SystemBrowser(std::string program);
    ~SystemBrowser() override;

    bool Open(const std::string& address) override;
    bool OpenShowing(const std::string& address, const std::string& shown) override;
    void Poll() override;

    // Blocks until every program started so far has ended; gives their exit codes in start order.
    std::vector<int> WaitForAll();

  private:
    struct Child {
        pid_t pid;
        std::chrono::steady_clock::time_point started;
        std::string shown;
    };

    std::string program_;
    std::vector<Child> children_;
};

}  // namespace host
