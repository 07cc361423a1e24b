#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>

namespace platform_server {

// The HTTP library's routing and answers, for a request already read whole off the wire: the
// server's own front stage reads requests and writes answers, so a worker never waits on a client.
class RoutedServer : public httplib::Server {
  public:
    // A route that sets this header on its answer has the body cut after that many bytes and the
    // connection closed; the header itself is not sent.
    static constexpr const char* kCutBodyHeader = "X-Cut-Body-After";

    struct Reply {
        std::string bytes;
        // The connection ends after this answer (asked for, or the answer was cut short).
        bool close = false;
    };

    // Routes one request (head and body) that came in on `socket`; `close` asks that the
    // connection end after it.
    Reply Answer(const std::string& request, int socket, bool close);
};

}  // namespace platform_server
