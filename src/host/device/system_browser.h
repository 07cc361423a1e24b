#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "host/device/browser.h"

namespace host {

// Starts a program (xdg-open) with the address as its one argument, without a shell and without
// waiting for it. Finished children are reaped on the next open, so none lingers for long.
class SystemBrowser : public BrowserBackend {
  public:
    explicit SystemBrowser(std::string program);
    ~SystemBrowser() override;

    bool Open(const std::string& address) override;

    // Blocks until every program started so far has ended; gives their exit codes in start order.
    std::vector<int> WaitForAll();

  private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace host
