#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace testsupport {

// Serves one HTML page at `path` on an ephemeral loopback port, from its own thread, for as long
// as it lives.
class PageServer {
  public:
    PageServer(std::string path, std::string html);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // The page's address.
    std::string Url() const;

  private:
    httplib::Server server_;
    std::string path_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testsupport
