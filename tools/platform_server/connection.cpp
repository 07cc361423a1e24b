/*
 * Finds one TCP connection among the process's own descriptors by listing /proc/self/fd and asking
 * the kernel for both ends of each, then shuts it down.
 */
#include "platform_server/connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform_server {

bool SocketEnd(int fd, bool peer, int& port, std::string& address) {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    auto* any = reinterpret_cast<sockaddr*>(&storage);
    if ((peer ? ::getpeername(fd, any, &size) : ::getsockname(fd, any, &size)) != 0) return false;
    char text[INET6_ADDRSTRLEN] = {};
    if (storage.ss_family == AF_INET) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        port = ntohs(in->sin_port);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    } else if (storage.ss_family == AF_INET6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        port = ntohs(in6->sin6_port);
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
    } else {
        return false;
    }
    address = text;
    return true;
}

bool ShutDownConnection(int localPort, const std::string& peerAddress, int peerPort) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        int port = 0;
        std::string address;
        // Files, pipes and Unix sockets make SocketEnd return false and are passed over. A
        // listening socket on the same local port gets by here, but has no peer and drops out at
        // the next test.
        if (!SocketEnd(fd, false, port, address) || port != localPort) continue;
        if (!SocketEnd(fd, true, port, address) || port != peerPort || address != peerAddress) continue;
        // shutdown leaves the descriptor number taken; calling close here would free it for reuse
        // while its owner still held it.
        return ::shutdown(fd, SHUT_RDWR) == 0;
    }
    return false;
}

}  // namespace platform_server
