#pragma once

#include <string>

namespace platform_server {

// The port and the numeric address of one end of a connected socket (the peer's, or this one's).
bool SocketEnd(int fd, bool peer, int& port, std::string& address);

// Shuts down, both ways, this process's TCP connection between the local port and the peer's
// address and port. The HTTP library keeps its sockets to itself, so the socket is found among
// the process's open files; the library closes it as usual afterwards. False if none matched.
bool ShutDownConnection(int localPort, const std::string& peerAddress, int peerPort);

}  // namespace platform_server
