// The page's transport of web requests until the platform comes to the browser: there is none. A
// request ends at the next poll as one that got no answer, which the platform's code already takes
// for being offline; a fetch transport takes this file's place.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "host/net/web_request.h"
#include "host/net/web_requests.h"

namespace host {

namespace {

const char* const kNoPlatform = "No platform in the browser";

struct Waiting {
    WebSettings settings;
    std::vector<WebRequest*> requests;
};

Waiting& State() {
    static Waiting waiting;
    return waiting;
}

}  // namespace

struct WebRequest::Transfer {};

WebRequest::WebRequest(std::string url, std::optional<std::string> body, std::vector<HttpHeader> headers)
    : url_(std::move(url)), transfer_(std::make_unique<Transfer>()) {
    (void)body;
    if (!SafeHeaders(headers)) Refuse("Invalid request header");
    WebRequests::Start(*this);
}

WebRequest::~WebRequest() { Release(); }

void WebRequest::Release() {
    WebRequests::Stop(*this);
    transfer_.reset();
}

void WebRequests::Configure(WebSettings settings) { State().settings = std::move(settings); }

const WebSettings& WebRequests::Settings() { return State().settings; }

std::shared_ptr<const std::string> WebRequests::ExtraCaBundle() { return nullptr; }

void WebRequests::Poll() {
    for (WebRequest* request : std::exchange(State().requests, {})) {
        request->Complete(-1, kNoPlatform);
        request->transfer_.reset();
    }
}

int WebRequests::InFlight() { return static_cast<int>(State().requests.size()); }

void WebRequests::Start(WebRequest& request) { State().requests.push_back(&request); }

void WebRequests::Stop(WebRequest& request) { std::erase(State().requests, &request); }

}  // namespace host
