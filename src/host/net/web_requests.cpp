/*
 * Drives the transfers of the whole process through one libcurl multi handle. Start puts a request
 * either in running or in refused; Poll marks the refused ones done, lets libcurl work and
 * finishes what has completed. Both lists hold plain pointers without owning them, so a request
 * must pass through Stop before it is destroyed.
 */
#include "host/net/web_requests.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/net/web_request.h"

namespace host {

namespace {

struct Multi {
    // The global set-up has to precede the first handle, and the destructor undoes the two in
    // reverse.
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi() {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    CURLM* handle = nullptr;
    WebSettings settings;
    std::shared_ptr<const std::string> caBundle;
    std::vector<WebRequest*> running;
    // Requests libcurl would not take; they are done, with their error, at the next poll.
    std::vector<WebRequest*> refused;
};

Multi& State() {
    static Multi multi;
    return multi;
}

// The system's store with the extra file after it, so both are trusted.
std::shared_ptr<const std::string> CaBundle(const std::string& extraFile) {
    if (extraFile.empty()) return nullptr;
    auto extra = Files::ReadAll(extraFile);
    // An unreadable extra file gives no bundle, and transfers then keep libcurl's default store.
    if (!extra) return nullptr;
    std::string bundle;
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (info->cainfo && Files::Exists(info->cainfo))
        if (auto system = Files::ReadAll(info->cainfo)) bundle = *system + "\n";
    return std::make_shared<const std::string>(bundle + *extra);
}

}  // namespace

void WebRequests::Configure(WebSettings settings) {
    // The files are read here once, not per request, and before the settings are moved away.
    State().caBundle = CaBundle(settings.extraCaFile);
    State().settings = std::move(settings);
}

const WebSettings& WebRequests::Settings() { return State().settings; }

std::shared_ptr<const std::string> WebRequests::ExtraCaBundle() { return State().caBundle; }

void WebRequests::Poll() {
    Multi& multi = State();
    // These never reached libcurl, so they skip Finish and their response code stays -1.
    for (WebRequest* request : std::exchange(multi.refused, {})) request->done_ = true;
    if (multi.running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi.handle, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is copied out first, because removing the easy handle in Stop invalidates the
        // message.
        const CURLcode result = message->data.result;
        // Stop comes before Finish, which frees the easy handle that Stop has to detach.
        Stop(*request);
        request->Finish(result);
    }
}

int WebRequests::InFlight() { return static_cast<int>(State().running.size()); }

void WebRequests::Start(WebRequest& request) {
    Multi& multi = State();
    if (request.isError() || !request.EasyHandle() || !multi.handle ||
        curl_multi_add_handle(multi.handle, static_cast<CURL*>(request.EasyHandle())) != CURLM_OK) {
        // Refuse keeps an earlier error, so a bad header is still reported as such.
        request.Refuse("The transfer could not be started");
        multi.refused.push_back(&request);
        return;
    }
    multi.running.push_back(&request);
}

void WebRequests::Stop(WebRequest& request) {
    Multi& multi = State();
    std::erase(multi.refused, &request);
    auto found = std::find(multi.running.begin(), multi.running.end(), &request);
    // Requests that were refused, finished or already stopped end here, which makes a second Stop
    // harmless.
    if (found == multi.running.end()) return;
    multi.running.erase(found);
    curl_multi_remove_handle(multi.handle, static_cast<CURL*>(request.EasyHandle()));
}

}  // namespace host
