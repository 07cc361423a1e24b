#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platformtest {

// A loopback HTTP server that keeps every request it gets and answers each with 200 and
// {"code": 0}, so a test sees exactly what the client put on the wire.
class CaptureServer {
  public:
    struct Request {
        std::string method;
        std::string path;
        std::string query;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        // The value of the first header of that name, compared exactly; "" when there is none.
        std::string Header(const std::string& name) const;
        bool HasHeader(const std::string& name) const;
    };

    CaptureServer();
    ~CaptureServer();

    const std::string& root() const { return root_; }
    std::vector<Request> requests();

  private:
    void Keep(const httplib::Request& request, httplib::Response& response);

    httplib::Server server_;
    std::thread thread_;
    std::string root_;
    std::mutex mutex_;
    std::vector<Request> requests_;
};

}  // namespace platformtest
