#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/net/web_requests.h"
#include "host/render/picture.h"

namespace host {

struct HttpHeader {
    std::string name;
    std::string value;
};

// One HTTP transfer, started when it is made and moved on by WebRequests::Poll. Destroying it
// releases it, abandoning it if it still runs.
class WebRequest {
  public:
    static std::unique_ptr<WebRequest> Get(std::string url);
    // Headers go out in the given order.
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::vector<HttpHeader> headers);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    // Set by the engine's poll phase, never in the middle of a frame elsewhere.
    bool done() const { return done_; }
    // The transfer failed, or the answer's status is 400 or more.
    bool isError() const { return !error_.empty(); }
    // A short text; empty when there is none.
    const std::string& error() const { return error_; }
    // -1 when no answer came.
    long responseCode() const { return responseCode_; }
    // The last answer's headers by name; "STATUS" holds its status line.
    const std::map<std::string, std::string>& responseHeaders() const { return headers_; }
    const std::string& text() const { return body_; }
    // The body as a picture; an empty handle, with the reason logged, when it is not one.
    Texture texture() const;
    // Abandons the transfer now: nothing of it is delivered later.
    void Abort();

  private:
    friend class WebRequests;
    // The transport's own state: libcurl's on the desktop (curl_transfer.cpp), the browser's in
    // the web front end. What follows up to Release() is the transport's; the rest is shared.
    struct Transfer;

    WebRequest(std::string url, std::optional<std::string> body, std::vector<HttpHeader> headers);
    void Prepare(const WebSettings& settings);
    void PrepareBody(const std::string& body, const std::vector<HttpHeader>& headers);
    void* EasyHandle() const;
    // Called by the poll phase with libcurl's result.
    void Finish(int result);
    static size_t HeaderCallback(char* data, size_t size, size_t count, void* request);
    static size_t BodyCallback(char* data, size_t size, size_t count, void* request);
    void Release();

    // No name or value with a line break, which would smuggle in a header of its own.
    static bool SafeHeaders(const std::vector<HttpHeader>& headers);
    // Keeps an earlier error.
    void Refuse(std::string error);
    // The answer is complete: `failure` is the transport's reason when it failed, else empty.
    void Complete(long responseCode, std::string failure);
    // One raw header line, then the body in pieces; 0 refuses a piece past the size limit.
    size_t OnHeader(std::string_view raw);
    size_t OnBody(std::string_view bytes);
    bool Admit(size_t bytes);

    std::string url_;
    std::unique_ptr<Transfer> transfer_;
    bool done_ = false;
    bool oversized_ = false;
    std::string error_;
    long responseCode_ = -1;
    std::map<std::string, std::string> headers_;
    std::string body_;
    size_t received_ = 0;
    // The limit when the transfer started; a later Configure does not move it.
    size_t maxResponseBytes_ = 0;
    mutable std::optional<Texture> picture_;
};

}  // namespace host
