#include "platform_server/routed_server.h"

#include <algorithm>
#include <string_view>

#include "platform_server/connection.h"

namespace platform_server {

namespace {

// A stream over a request in memory that keeps what is written to it.
class BufferedStream : public httplib::Stream {
  public:
    BufferedStream(const std::string& request, int socket) : request_(request), socket_(socket) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        const size_t n = request_.copy(ptr, size, read_);
        read_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        written_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        SocketEnd(socket_, true, port, ip);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        SocketEnd(socket_, false, port, ip);
    }
    socket_t socket() const override { return socket_; }

    std::string& written() { return written_; }

  private:
    const std::string& request_;
    int socket_;
    size_t read_ = 0;
    std::string written_;
};

constexpr std::string_view kHeadEnd = "\r\n\r\n";

// The head of an answer with its last line break, so that every header line ends in one.
std::string_view HeadOf(std::string_view answer) {
    const size_t end = answer.find(kHeadEnd);
    return answer.substr(0, end == std::string_view::npos ? end : end + 2);
}

// The library says "Connection: close" in the head of an answer after which it would not read on.
bool HeadSaysClose(std::string_view answer) {
    return HeadOf(answer).find("\r\nConnection: close\r\n") != std::string_view::npos;
}

// Applies a cut a route asked for; true when there was one.
bool CutBody(std::string& answer) {
    const std::string marker = "\r\n" + std::string(RoutedServer::kCutBodyHeader) + ": ";
    const size_t at = HeadOf(answer).find(marker);
    if (at == std::string_view::npos) return false;
    const size_t lineEnd = answer.find("\r\n", at + marker.size());
    const size_t keep = std::stoul(answer.substr(at + marker.size(), lineEnd - at - marker.size()));
    answer.erase(at, lineEnd - at);
    answer.resize(std::min(answer.size(), answer.find(kHeadEnd) + kHeadEnd.size() + keep));
    return true;
}

}  // namespace

RoutedServer::Reply RoutedServer::Answer(const std::string& request, int socket, bool close) {
    BufferedStream stream(request, socket);
    bool closed = false;
    const bool whole = process_request(stream, close, closed, nullptr);
    Reply reply{std::move(stream.written()), close || closed || !whole};
    reply.close = CutBody(reply.bytes) || reply.close || HeadSaysClose(reply.bytes);
    return reply;
}

}  // namespace platform_server
