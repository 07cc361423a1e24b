/*
 * Runs an httplib server on its own thread and records requests in its handler. The records are
 * shared between the server's threads and the test, so mutex_ guards them and they are handed out
 * as a copy.
 */
#include "platform/support/capture_server.h"

namespace platformtest {

std::string CaptureServer::Request::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return "";
}

bool CaptureServer::Request::HasHeader(const std::string& name) const {
    for (const auto& header : headers)
        if (header.first == name) return true;
    return false;
}

CaptureServer::CaptureServer() {
    auto keep = [this](const httplib::Request& request, httplib::Response& response) {
        Keep(request, response);
    };
    // One request per connection, so stopping never waits for an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", keep);
    server_.Post(".*", keep);
    server_.Put(".*", keep);
    // Binding before the thread starts fixes the port, and with it root_, before a test can read
    // it.
    const int port = server_.bind_to_any_port("127.0.0.1");
    root_ = "http://127.0.0.1:" + std::to_string(port);
    // listen_after_bind blocks until stop is called. The wait below ensures the server is running
    // first; an earlier stop would have no effect and the join would hang.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

CaptureServer::~CaptureServer() {
    server_.stop();
    thread_.join();
}

std::vector<CaptureServer::Request> CaptureServer::requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

void CaptureServer::Keep(const httplib::Request& request, httplib::Response& response) {
    Request kept{request.method, request.path, "", {}, request.body};
    // Rebuilt from httplib's parsed parameters, which are sorted by name: ?b=2&a=1 is kept as
    // a=1&b=2.
    for (const auto& [name, value] : request.params)
        kept.query += (kept.query.empty() ? "" : "&") + name + "=" + value;
    for (const auto& header : request.headers) kept.headers.emplace_back(header.first, header.second);
    {
        // Stored before the handler returns, so once a client has its answer, its request is
        // already in requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(kept));
    }
    response.set_content(R"({"code": 0})", "application/json");
}

}  // namespace platformtest
