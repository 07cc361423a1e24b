// The desktop's transport of a web request: one libcurl easy handle on the shared multi handle.
#include "host/net/web_request.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace host {

struct WebRequest::Transfer {
    ~Transfer() {
        WebRequests::GiveBackHandle(easy);
        curl_slist_free_all(headers);
    }

    CURL* easy = static_cast<CURL*>(WebRequests::TakeHandle());
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    // Kept while the transfer runs: libcurl reads the bundle in place.
    std::shared_ptr<const std::string> caBundle;
};

WebRequest::WebRequest(std::string url, std::optional<std::string> body, std::vector<HttpHeader> headers)
    : url_(std::move(url)), transfer_(std::make_unique<Transfer>()) {
    const bool safe = SafeHeaders(headers);
    if (!safe) Refuse("Invalid request header");
    if (safe && transfer_->easy) {
        Prepare(WebRequests::Settings());
        if (body) PrepareBody(*body, headers);
    }
    WebRequests::Start(*this);
}

void WebRequest::Prepare(const WebSettings& settings) {
    CURL* easy = transfer_->easy;
    maxResponseBytes_ = settings.maxResponseBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->error);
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
    if ((transfer_->caBundle = WebRequests::ExtraCaBundle())) {
        curl_blob blob{const_cast<char*>(transfer_->caBundle->data()), transfer_->caBundle->size(),
                       CURL_BLOB_NOCOPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
}

void WebRequest::PrepareBody(const std::string& body, const std::vector<HttpHeader>& headers) {
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    for (const HttpHeader& header : headers) {
        // libcurl sends "Name;" as a header with an empty value; "Name:" would drop it.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        transfer_->headers = curl_slist_append(transfer_->headers, line.c_str());
    }
    // No 100-continue round trip before larger bodies.
    transfer_->headers = curl_slist_append(transfer_->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
}

WebRequest::~WebRequest() { Release(); }

void* WebRequest::EasyHandle() const { return transfer_ ? transfer_->easy : nullptr; }

void WebRequest::Release() {
    WebRequests::Stop(*this);
    transfer_.reset();
}

void WebRequest::Finish(int result) {
    long code = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &code);
    const auto curlResult = static_cast<CURLcode>(result);
    if (curlResult == CURLE_FILESIZE_EXCEEDED) oversized_ = true;
    std::string failure;
    if (curlResult != CURLE_OK)
        failure = transfer_->error[0] ? transfer_->error : curl_easy_strerror(curlResult);
    Complete(code, std::move(failure));
    transfer_.reset();
}

size_t WebRequest::HeaderCallback(char* data, size_t size, size_t count, void* request) {
    return static_cast<WebRequest*>(request)->OnHeader({data, size * count});
}

size_t WebRequest::BodyCallback(char* data, size_t size, size_t count, void* request) {
    return static_cast<WebRequest*>(request)->OnBody({data, size * count});
}

}  // namespace host
