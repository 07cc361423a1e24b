#pragma once

#include <httplib.h>

#include <mutex>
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
    // The Accept-Language header of the page's latest request.
    std::string LastAcceptLanguage() const;

  private:
    httplib::Server server_;
    std::string path_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string acceptLanguage_;
};

}  // namespace testsupport
