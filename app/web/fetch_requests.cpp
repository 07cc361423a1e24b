// The page's transport of web requests: the browser's fetch (library_orrin_fetch.js). Each request
// is one fetch; the poll once a frame hands the finished ones their answer, as libcurl's does.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/net/web_request.h"
#include "host/net/web_requests.h"

extern "C" {
int orrin_fetch_start(const char* url, const char* body, int bodyLength, int hasBody, const char* headers,
                      int transferTimeoutMs, int maxBytes);
int orrin_fetch_done(int id);
int orrin_fetch_status(int id);
// The three below return memory the caller frees; the failure is null when there is none.
char* orrin_fetch_header_lines(int id);
char* orrin_fetch_failure(int id);
char* orrin_fetch_body(int id, int* length);
void orrin_fetch_release(int id);
}

namespace host {

namespace {

struct Requests {
    WebSettings settings;
    std::vector<WebRequest*> running;
};

Requests& State() {
    static Requests requests;
    return requests;
}

// Only the web's own schemes go on the wire; an empty address is a platform with none.
bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string Take(char* text) {
    std::string kept = text ? text : "";
    std::free(text);
    return kept;
}

// "Name: value" for each header, one a line, as fetch takes them back apart.
std::string HeaderLines(const std::vector<HttpHeader>& headers) {
    std::string lines;
    for (const HttpHeader& header : headers) lines += header.name + ": " + header.value + "\n";
    return lines;
}

int StartFetch(const std::string& url, const std::optional<std::string>& body,
               const std::vector<HttpHeader>& headers, const WebSettings& settings) {
    const int maxBytes = static_cast<int>(std::min<size_t>(settings.maxResponseBytes, 1u << 30));
    return orrin_fetch_start(url.c_str(), body ? body->data() : "", body ? static_cast<int>(body->size()) : 0,
                             body ? 1 : 0, HeaderLines(headers).c_str(),
                             static_cast<int>(settings.transferTimeoutMs), maxBytes);
}

}  // namespace

struct WebRequest::Transfer {
    ~Transfer() {
        if (id) orrin_fetch_release(id);
    }

    int id = 0;
};

WebRequest::WebRequest(std::string url, std::optional<std::string> body, std::vector<HttpHeader> headers)
    : url_(std::move(url)), transfer_(std::make_unique<Transfer>()) {
    const WebSettings& settings = WebRequests::Settings();
    maxResponseBytes_ = settings.maxResponseBytes;
    if (!SafeHeaders(headers)) {
        Refuse("Invalid request header");
    } else if (!IsWebAddress(url_)) {
        Refuse("Not a web address");
    } else {
        transfer_->id = StartFetch(url_, body, headers, settings);
    }
    WebRequests::Start(*this);
}

WebRequest::~WebRequest() { Release(); }

void WebRequest::Release() {
    WebRequests::Stop(*this);
    transfer_.reset();
}

// The answer as libcurl would have delivered it: the status line and headers, then the body.
void WebRequest::Finish(int id) {
    std::string failure = Take(orrin_fetch_failure(id));
    const std::string lines = Take(orrin_fetch_header_lines(id));
    for (size_t start = 0; start < lines.size();) {
        const size_t end = std::min(lines.find('\n', start), lines.size());
        OnHeader(std::string_view(lines).substr(start, end - start));
        start = end + 1;
    }
    int length = 0;
    char* body = orrin_fetch_body(id, &length);
    if (body && length > 0) OnBody(std::string_view(body, static_cast<size_t>(length)));
    std::free(body);
    Complete(orrin_fetch_status(id), std::move(failure));
    transfer_.reset();
}

void WebRequests::Configure(WebSettings settings) { State().settings = std::move(settings); }

const WebSettings& WebRequests::Settings() { return State().settings; }

std::shared_ptr<const std::string> WebRequests::ExtraCaBundle() { return nullptr; }

void WebRequests::Poll() {
    std::vector<WebRequest*> finished;
    for (WebRequest* request : State().running) {
        const int id = request->transfer_ ? request->transfer_->id : 0;
        if (!id || orrin_fetch_done(id)) finished.push_back(request);
    }
    for (WebRequest* request : finished) {
        Stop(*request);
        if (request->transfer_ && request->transfer_->id) {
            request->Finish(request->transfer_->id);
        } else {
            request->Complete(-1, {});
            request->transfer_.reset();
        }
    }
}

int WebRequests::InFlight() { return static_cast<int>(State().running.size()); }

void WebRequests::Start(WebRequest& request) { State().running.push_back(&request); }

void WebRequests::Stop(WebRequest& request) { std::erase(State().running, &request); }

}  // namespace host
