/*
 * Runs an HTTP server on a thread of its own: the constructor returns once it is listening, and
 * the destructor stops it and joins the thread. The request handler and the header's getter run on
 * different threads and share the remembered value under a mutex.
 */
#include "windowed/page_server.h"

#include <chrono>

namespace testsupport {

PageServer::PageServer(std::string path, std::string html) : path_(std::move(path)) {
    // One request a connection, so that stopping does not wait for an idle browser's.
    server_.set_keep_alive_max_count(1);
    server_.Get(path_,
                [this, html = std::move(html)](const httplib::Request& request, httplib::Response& response) {
                    {
                        std::lock_guard lock(mutex_);
                        acceptLanguage_ = request.get_header_value("Accept-Language");
                    }
                    response.set_content(html, "text/html");
                });
    // Bound before the thread starts, so the port is already there for Url() when the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PageServer::~PageServer() {
    server_.stop();
    thread_.join();
}

std::string PageServer::LastAcceptLanguage() const {
    std::lock_guard lock(mutex_);
    return acceptLanguage_;
}

std::string PageServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + path_; }

}  // namespace testsupport
