/*
 * Runs the transfers on one libcurl multi handle without ever waiting for the network. libcurl
 * reports through callbacks which sockets and which timer it waits for; Poll checks these, lets
 * libcurl work on what is ready and hands finished transfers to their requests. Start files a
 * request under running or refused, and Stop takes it out again. The shared state has no lock, so
 * calls belong on one thread.
 */
#include "host/net/web_requests.h"

#include <curl/curl.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/files.h"
#include "host/log.h"
#include "host/net/web_request.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

// Finished easy handles, reset and kept for the next transfers: a handle keeps its caches (the
// resolver's, TLS sessions) from one transfer to the next.
constexpr size_t kSpareHandles = 8;

struct Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
        curl_multi_setopt(handle, CURLMOPT_SOCKETFUNCTION, OnSocket);
        curl_multi_setopt(handle, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(handle, CURLMOPT_TIMERFUNCTION, OnTimer);
        curl_multi_setopt(handle, CURLMOPT_TIMERDATA, this);
    }
    // Easy handles go before the multi handle, and libcurl's global state last, since both still
    // need it.
    ~Multi() {
        for (CURL* easy : spare) curl_easy_cleanup(easy);
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    static int OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
        auto& sockets = static_cast<Multi*>(self)->sockets;
        if (what == CURL_POLL_REMOVE) {
            sockets.erase(socket);
        } else {
            sockets[socket] = what;
        }
        return 0;
    }

    static int OnTimer(CURLM*, long timeoutMs, void* self) {
        auto& due = static_cast<Multi*>(self)->timerDue;
        // libcurl's timer fires once, and a new call replaces the old time. A timeout of -1 leaves
        // no timer; 0 makes it due at the next Step.
        due.reset();
        if (timeoutMs >= 0) due = Clock::now() + std::chrono::milliseconds(timeoutMs);
        return 0;
    }

    // The sockets libcurl waits on that are ready now, with what they are ready for.
    std::vector<pollfd> ReadySockets() const {
        std::vector<pollfd> polled;
        for (auto [socket, what] : sockets) {
            const short events = static_cast<short>(((what & CURL_POLL_IN) ? POLLIN : 0) |
                                                    ((what & CURL_POLL_OUT) ? POLLOUT : 0));
            polled.push_back({socket, events, 0});
        }
        // A timeout of 0 only asks and never sleeps. A failed poll counts as nothing ready, and
        // the next Poll asks again.
        if (polled.empty() || ::poll(polled.data(), polled.size(), 0) <= 0) return {};
        std::erase_if(polled, [](const pollfd& entry) { return entry.revents == 0; });
        return polled;
    }

    // Lets libcurl work only on what is ready: ready sockets, and its timer once it is due.
    void Step() {
        int stillRunning = 0;
        // The loop runs over a copy, because the socket action can call OnSocket, which changes
        // the sockets map.
        for (const pollfd& ready : ReadySockets()) {
            const int mask = ((ready.revents & POLLIN) ? CURL_CSELECT_IN : 0) |
                             ((ready.revents & POLLOUT) ? CURL_CSELECT_OUT : 0) |
                             ((ready.revents & (POLLERR | POLLHUP | POLLNVAL)) ? CURL_CSELECT_ERR : 0);
            curl_multi_socket_action(handle, ready.fd, mask, &stillRunning);
        }
        if (timerDue && Clock::now() >= *timerDue) {
            // Cleared before the action, which may set a new time through OnTimer; clearing
            // afterwards would lose it and could stall the transfer.
            timerDue.reset();
            curl_multi_socket_action(handle, CURL_SOCKET_TIMEOUT, 0, &stillRunning);
        }
    }

    CURLM* handle = nullptr;
    WebSettings settings;
    std::shared_ptr<const std::string> caBundle;
    // Not owned. A request's destructor reaches Stop through Release, so no pointer here outlives
    // its request.
    std::vector<WebRequest*> running;
    // Requests libcurl would not take; they are done, with their error, at the next poll.
    std::vector<WebRequest*> refused;
    std::map<curl_socket_t, int> sockets;
    std::optional<Clock::time_point> timerDue;
    std::vector<CURL*> spare;
};

Multi& State() {
    static Multi multi;
    return multi;
}

// The system's store with the extra file after it, so both are trusted.
std::shared_ptr<const std::string> CaBundle(const std::string& extraFile) {
    // A null result, also given for an unreadable file, leaves libcurl's default certificates in
    // place.
    if (extraFile.empty()) return nullptr;
    auto extra = Files::ReadAll(extraFile);
    if (!extra) return nullptr;
    std::string bundle;
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    // The line break keeps the last line of the system file and the first of the extra one apart.
    if (info->cainfo && Files::Exists(info->cainfo))
        if (auto system = Files::ReadAll(info->cainfo)) bundle = *system + "\n";
    return std::make_shared<const std::string>(bundle + *extra);
}

}  // namespace

void WebRequests::Configure(WebSettings settings) {
    // The file is read before the move below empties settings. Running transfers hold their own
    // reference to the old bundle, so replacing it here does not disturb them.
    State().caBundle = CaBundle(settings.extraCaFile);
    State().settings = std::move(settings);
}

const WebSettings& WebRequests::Settings() { return State().settings; }

std::shared_ptr<const std::string> WebRequests::ExtraCaBundle() { return State().caBundle; }

// May give null when libcurl cannot make a handle; Start then refuses the request.
void* WebRequests::TakeHandle() {
    std::vector<CURL*>& spare = State().spare;
    if (spare.empty()) return curl_easy_init();
    CURL* easy = spare.back();
    spare.pop_back();
    return easy;
}

void WebRequests::GiveBackHandle(void* easy) {
    if (!easy) return;
    std::vector<CURL*>& spare = State().spare;
    if (spare.size() >= kSpareHandles) {
        curl_easy_cleanup(easy);
        return;
    }
    // Drops the options, among them pointers to the old request, its error buffer and its header
    // list, before those are freed. The handle must already be off the multi handle.
    curl_easy_reset(easy);
    spare.push_back(easy);
}

void WebRequests::Poll() {
    Multi& multi = State();
    // The list is emptied as it is taken. Refused requests become done here and not in their
    // constructor, so callers see them finish like any other.
    for (WebRequest* request : std::exchange(multi.refused, {})) request->done_ = true;
    if (multi.running.empty()) return;
    multi.Step();
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // Copied now, because removing the handle in Stop makes the message invalid.
        const CURLcode result = message->data.result;
        // Must precede Finish, which destroys the transfer and puts its easy handle among the
        // spares, where it may not still be attached.
        Stop(*request);
        request->Finish(result);
    }
}

int WebRequests::InFlight() { return static_cast<int>(State().running.size()); }

void WebRequests::Start(WebRequest& request) {
    Multi& multi = State();
    // The order matters: a request that already has an error is never offered to libcurl, and a
    // null handle is never added.
    if (request.isError() || !request.EasyHandle() || !multi.handle ||
        curl_multi_add_handle(multi.handle, static_cast<CURL*>(request.EasyHandle())) != CURLM_OK) {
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
    // Makes a second call harmless: after Finish the destructor comes here again, when the easy
    // handle is gone. Refused requests also end here, as they were never added.
    if (found == multi.running.end()) return;
    multi.running.erase(found);
    curl_multi_remove_handle(multi.handle, static_cast<CURL*>(request.EasyHandle()));
}

}  // namespace host
