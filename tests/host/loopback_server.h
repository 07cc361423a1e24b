#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "host/net/web_requests.h"

namespace hosttest {

// A cpp-httplib server on an ephemeral loopback port, serving from its own thread while it lives.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // One request per connection: idle kept-alive connections would hold the server's threads.
        server_->set_keep_alive_max_count(1);
    }
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Server& server() { return *server_; }

    // Call once the handlers are set.
    void Start(std::string scheme = "http") {
        scheme_ = std::move(scheme);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::string Url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string scheme_ = "http";
    int port_ = 0;
};

// One connection on an ephemeral loopback port, answered with whatever the test writes: for
// answers no well-behaved server gives (cut short, stalled) and to see the request's bytes.
class RawServer {
  public:
    // Gets the request's bytes up to the end of its body and the socket to answer on.
    using Handler = std::function<void(const std::string& request, int socket)>;

    explicit RawServer(Handler handler) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, handler = std::move(handler)] { Serve(handler); });
    }
    ~RawServer() {
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Written by the server's thread; read it once the server is gone or the answer is in.
    const std::string& request() const { return request_; }

    static void Send(int socket, const std::string& bytes) {
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

  private:
    void Serve(const Handler& handler) {
        const int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) return;
        char buffer[4096];
        while (!Complete()) {
            const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            request_.append(buffer, static_cast<size_t>(count));
        }
        handler(request_, socket);
        ::close(socket);
    }

    // The headers are in, and as much body as they announce.
    bool Complete() const {
        const size_t end = request_.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        const size_t length = request_.find("Content-Length: ");
        if (length == std::string::npos || length > end) return true;
        return request_.size() >= end + 4 + std::stoul(request_.substr(length + 16));
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string request_;
};

// Polls the web requests until `finished` holds; false after about five seconds without it.
template <typename Finished>
bool PollUntil(Finished finished) {
    for (int i = 0; i < 5000; ++i) {
        host::WebRequests::Poll();
        if (finished()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace hosttest
