#pragma once

#include <chrono>
#include <string>

namespace servertest {

// A plain TCP connection to the server on loopback, for clients that misbehave on purpose.
class RawConnection {
  public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    // False once the server has closed the connection (or it broke).
    bool Send(const std::string& bytes);
    // What arrives until the server closes the connection or `wait` passes.
    std::string ReadUntilClosed(std::chrono::milliseconds wait);
    // What arrives until `bytes` have come, the server closes or `wait` passes.
    std::string Read(size_t bytes, std::chrono::milliseconds wait);
    // Whether the server closed the connection by the end of the last read.
    bool closedByServer() const { return closed_; }

  private:
    int fd_ = -1;
    bool closed_ = false;
};

}  // namespace servertest
