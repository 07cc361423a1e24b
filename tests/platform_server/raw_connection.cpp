/*
 * Lets a test put arbitrary bytes on a loopback connection and see when the other end hangs up.
 * The constructor connects or leaves fd_ at -1, after which sends return false and reads return an
 * empty string. Reads share one loop that stops at enough bytes, at the deadline or at the end of
 * the stream. The end is remembered in closed_, so later reads return at once.
 */
#include "platform_server/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace servertest {

RawConnection::RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::Send(const std::string& bytes) {
    size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns writing to a
        // closed connection into an error return instead of a SIGPIPE, which would end the test
        // process.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return fd_ >= 0;
}

std::string RawConnection::Read(size_t bytes, std::chrono::milliseconds wait) {
    std::string received;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (fd_ >= 0 && !closed_ && received.size() < bytes) {
        // The time left is worked out anew on each turn, so data trickling in cannot stretch the
        // total wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ready{fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        // Up to 4096 bytes are taken whatever is still wanted, so a Read of 10 can return more
        // than 10.
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        // Zero is an orderly close and a negative value an error. Both count as closed, while a
        // timeout above leaves closed_ false.
        if (n <= 0) {
            closed_ = true;
            break;
        }
        received.append(buffer, static_cast<size_t>(n));
    }
    return received;
}

std::string RawConnection::ReadUntilClosed(std::chrono::milliseconds wait) {
    // npos is the largest size_t, a size never reached, so only the close or the deadline ends the
    // read.
    return Read(std::string::npos, wait);
}

}  // namespace servertest
