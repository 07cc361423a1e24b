#include "host/net/web_request.h"

#include <curl/curl.h>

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

// A name or value with a line break would smuggle a header of its own into the request.
bool IsSafeHeader(const HttpHeader& header) {
    return !header.name.empty() && header.name.find_first_of(":\r\n") == std::string::npos &&
           header.value.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

struct WebRequest::Curl {
    ~Curl() {
        WebRequests::GiveBackHandle(easy);
        curl_slist_free_all(headers);
    }

    CURL* easy = static_cast<CURL*>(WebRequests::TakeHandle());
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    // Kept while the transfer runs: libcurl reads the bundle in place.
    std::shared_ptr<const std::string> caBundle;
};

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), std::nullopt, {}));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::vector<HttpHeader> headers) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), std::move(body), std::move(headers)));
}

WebRequest::WebRequest(std::string url, std::optional<std::string> body, std::vector<HttpHeader> headers)
    : url_(std::move(url)), curl_(std::make_unique<Curl>()) {
    const bool safe = std::all_of(headers.begin(), headers.end(), IsSafeHeader);
    if (!safe) Refuse("Invalid request header");
    if (safe && curl_->easy) {
        Prepare(WebRequests::Settings());
        if (body) PrepareBody(*body, headers);
    }
    WebRequests::Start(*this);
}

void WebRequest::Prepare(const WebSettings& settings) {
    CURL* easy = curl_->easy;
    maxResponseBytes_ = settings.maxResponseBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curl_->error);
    // No signals and no wait for the resolver thread: an abandon never blocks a frame.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.transferTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, BodyCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Scanning the certificate folder costs every new connection tens of milliseconds; the bundle
    // file alone is read once and kept by the multi handle.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    if ((curl_->caBundle = WebRequests::ExtraCaBundle())) {
        curl_blob blob{const_cast<char*>(curl_->caBundle->data()), curl_->caBundle->size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
}

void WebRequest::PrepareBody(const std::string& body, const std::vector<HttpHeader>& headers) {
    CURL* easy = curl_->easy;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    for (const HttpHeader& header : headers) {
        // libcurl sends "Name;" as a header with an empty value; "Name:" would drop it.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        curl_->headers = curl_slist_append(curl_->headers, line.c_str());
    }
    // No 100-continue round trip before larger bodies.
    curl_->headers = curl_slist_append(curl_->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, curl_->headers);
}

WebRequest::~WebRequest() { Release(); }

void* WebRequest::EasyHandle() const { return curl_ ? curl_->easy : nullptr; }

Texture WebRequest::texture() const {
    if (!done_ || isError()) return Texture();
    if (!picture_) picture_ = PictureFromBytes(body_, url_);
    return *picture_;
}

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

void WebRequest::Release() {
    WebRequests::Stop(*this);
    curl_.reset();
}

void WebRequest::Finish(int result) {
    done_ = true;
    long code = 0;
    curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &code);
    responseCode_ = code > 0 ? code : -1;
    const auto curlResult = static_cast<CURLcode>(result);
    if (oversized_ || curlResult == CURLE_FILESIZE_EXCEEDED) {
        error_ = "Answer larger than " + std::to_string(maxResponseBytes_) + " bytes";
    } else if (curlResult != CURLE_OK) {
        error_ = curl_->error[0] ? curl_->error : curl_easy_strerror(curlResult);
    }
    if (!error_.empty()) {
        // A transfer that broke after its status line has no answer to speak of.
        headers_.erase("STATUS");
        responseCode_ = -1;
    } else if (responseCode_ >= 400) {
        auto status = headers_.find("STATUS");
        error_ = status != headers_.end() ? status->second : "HTTP " + std::to_string(responseCode_);
    }
    curl_.reset();
}

bool WebRequest::Admit(size_t bytes) {
    received_ += bytes;
    if (received_ <= maxResponseBytes_) return true;
    oversized_ = true;
    return false;
}

size_t WebRequest::HeaderCallback(char* data, size_t size, size_t count, void* request) {
    return static_cast<WebRequest*>(request)->OnHeader({data, size * count});
}

size_t WebRequest::BodyCallback(char* data, size_t size, size_t count, void* request) {
    return static_cast<WebRequest*>(request)->OnBody({data, size * count});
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
