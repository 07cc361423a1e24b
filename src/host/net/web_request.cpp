/*
 * Gathers the answer of one HTTP request, whatever transport delivers it. Header lines and body
 * pieces arrive through OnHeader and OnBody, both counted by Admit against one size limit, until
 * Complete settles the status code and error text. A non-empty error_ marks failure, so Refuse,
 * Abort and Complete report by setting it.
 */
#include "host/net/web_request.h"

#include <algorithm>

#include "host/log.h"
#include "host/render/picture_bytes.h"

namespace host {

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

bool IsSafeHeader(const HttpHeader& header) {
    // A colon would end the name early; a value such as "a:80" may hold one.
    return !header.name.empty() && header.name.find_first_of(":\r\n") == std::string::npos &&
           header.value.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), std::nullopt, {}));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::vector<HttpHeader> headers) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), std::move(body), std::move(headers)));
}

bool WebRequest::SafeHeaders(const std::vector<HttpHeader>& headers) {
    return std::all_of(headers.begin(), headers.end(), IsSafeHeader);
}

Texture WebRequest::texture() const {
    if (!done_ || isError()) return Texture();
    // Kept even when the handle is empty, so a body that is no picture is decoded once, not at
    // each call.
    if (!picture_) picture_ = PictureFromBytes(body_, url_);
    return *picture_;
}

// done_ stays false, so an aborted request is told by isError().
void WebRequest::Abort() {
    if (done_) return;
    Release();
    headers_.clear();
    body_.clear();
    error_ = "Abandoned";
}

void WebRequest::Refuse(std::string error) {
    if (error_.empty()) error_ = std::move(error);
}

void WebRequest::Complete(long responseCode, std::string failure) {
    done_ = true;
    responseCode_ = responseCode > 0 ? responseCode : -1;
    // Comes first because a callback that returned 0 also makes libcurl report a write error,
    // which would hide the real cause.
    if (oversized_) {
        error_ = "Answer larger than " + std::to_string(maxResponseBytes_) + " bytes";
    } else if (!failure.empty()) {
        error_ = std::move(failure);
    }
    if (!error_.empty()) {
        // A transfer that broke after its status line has no answer to speak of.
        headers_.erase("STATUS");
        responseCode_ = -1;
    } else if (responseCode_ >= 400) {
        auto status = headers_.find("STATUS");
        // A status line "HTTP/1.1 404 Not Found" becomes the error whole; code and body stay
        // readable.
        error_ = status != headers_.end() ? status->second : "HTTP " + std::to_string(responseCode_);
    }
}

// With a limit of 10, pieces of 6 and 4 bytes pass and one more byte is refused. The count runs on
// across redirects.
bool WebRequest::Admit(size_t bytes) {
    received_ += bytes;
    if (received_ <= maxResponseBytes_) return true;
    oversized_ = true;
    return false;
}

size_t WebRequest::OnHeader(std::string_view raw) {
    if (!Admit(raw.size())) return 0;
    const std::string_view line = Trim(raw);
    if (line.starts_with("HTTP/")) {
        // A new answer (after a redirect or a 100 Continue) replaces the one before.
        headers_.clear();
        headers_["STATUS"] = std::string(line);
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        const std::string name(Trim(line.substr(0, colon)));
        const std::string_view value = Trim(line.substr(colon + 1));
        auto [entry, added] = headers_.try_emplace(name, value);
        // A name met again is joined in order of arrival: "a" then "b" gives "a, b".
        if (!added) entry->second += ", " + std::string(value);
    }
    return raw.size();
}

size_t WebRequest::OnBody(std::string_view bytes) {
    if (!Admit(bytes.size())) return 0;
    body_.append(bytes);
    return bytes.size();
}

}  // namespace host
