/*
 * Runs the platform's web calls one after another. ApiCall queues a request under a fresh hash,
 * StartNext launches a routine for the front one, and that routine sends it, waits, hands one
 * response to onApiCallFinished and starts the next. A failed call marked as cacheable may go to
 * the offline cache, which a second routine empties alongside the queue. Both routines update the
 * same retry time, but only the replays wait for it.
 */
#include "platform/net/aws_wrapper.h"

#include <algorithm>

#include "host/device/application.h"
#include "host/files.h"
#include "host/log.h"
#include "host/net/web_request.h"
#include "host/random.h"
#include "host/time.h"
#include "platform/net/platform_settings.h"
#include "platform/net/redact.h"

namespace Corvane::Net {

namespace {

constexpr std::string_view kHashAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kDefaultHashLength = 10;
constexpr int kDrawsPerLength = 64;
const char* const kMalformed = "Platform off: malformed root address ";
const char* const kRefused = "Platform off: plain http is allowed only to this machine, refused root ";

// Waits for the transfer while the frame time it has taken stays within the time-out. The time-out
// counts unscaled time, so a paused game still times its calls out.
struct Wait {
    float elapsed = 0;
    // Meant to be called once a frame. A finished transfer is tested for first, so one that
    // completes in the frame that would pass the limit still counts as done. The sum must exceed
    // timeOut: at exactly 30 of 30 seconds the wait goes on.
    bool Over(const host::WebRequest& request) {
        if (request.done()) return true;
        elapsed += host::Time::unscaledDeltaTime();
        return elapsed > AWSWrapper::timeOut;
    }
};

// A transfer that failed without any status.
bool NotThrough(const host::WebRequest& request) {
    // An error that came with a status, such as 404, is not a failure here: its response goes to
    // the handlers like any other. Missing headers or a missing status read as -1.
    return request.isError() && GetStatusCode(request.responseHeaders()) <= 0;
}

}  // namespace

bool AWSWrapper::Configure(std::string root, std::string key) {
    const std::string problem = root.empty() ? "" : RootAddressProblem(root);
    refused_ = !problem.empty() || !IsAllowedRoot(root);
    if (refused_ && !root.empty()) {
        host::Log::Error(problem.empty() ? kRefused + root : std::string(kMalformed) + root + ": " + problem);
        // Cleared only after the log line that names it. What keeps calls off the wire is
        // refused_, which Send tests before anything else, so it also stops calls that bring their
        // own override address.
        root.clear();
    }
    rootUrl = std::move(root);
    apiKey = std::move(key);
    return !refused_;
}

std::string AWSWrapper::ApiCall(AWSRequestModel request) {
    CreateInstance();
    std::string hash = GenerateApiCallHashString();
    instance->apiQueue.emplace_back(hash, std::move(request));
    // apiRoutine is true while a call is running, so this starts work only when the queue was
    // idle. Otherwise the running routine reaches the new call through StartNext.
    if (!instance->apiRoutine) instance->StartNext();
    return hash;
}

void AWSWrapper::CreateInstance() {
    if (instance) return;
    auto* object = host::SceneObject::Create("AWSWrapperGhost");
    instance = object->AddComponent<AWSWrapper>();
    // The cache is opened only here. If isCache is turned on after the instance exists, the cache
    // stays unset and storing and replaying do nothing.
    if (isCache) {
        instance->cache.emplace(host::Files::DataPath(cacheFileName + ".json"));
        instance->cache->EnsureExists();
    }
    instance->currentRetryTime = minRetryTime;
}

// Drawn again while it equals the hash of a call queued or running, so answers never mix up two
// calls. A length below one would draw the empty hash for ever: the default serves instead, and a
// length whose hashes all seem taken grows by one now and then.
std::string AWSWrapper::GenerateApiCallHashString() {
    std::string hash;
    auto queued = [&] {
        return instance && (hash == instance->runningHash_ ||
                            std::any_of(instance->apiQueue.begin(), instance->apiQueue.end(),
                                        [&](const auto& call) { return call.first == hash; }));
    };
    int length = apiCallHashLength > 0 ? apiCallHashLength : kDefaultHashLength;
    for (int draw = 1;; ++draw) {
        hash.clear();
        for (int i = 0; i < length; ++i)
            hash += kHashAlphabet[host::Random::Range(0, static_cast<int>(kHashAlphabet.size()))];
        if (!queued()) return hash;
        // Lengthening keeps the loop finite in practice: with length 1 there are only 62 hashes,
        // and if all were queued no draw could succeed. After 64 failed draws the next one has two
        // characters.
        if (draw % kDrawsPerLength == 0) ++length;
    }
}

void AWSWrapper::Log(const std::string& message) {
    if (isLog) host::Log::Info(message);
}

// A request turned away here is dropped for good, since its only way to another attempt is the
// cache.
void AWSWrapper::CacheRequest(const AWSRequestModel& request) {
    if (!isCache || !cache) return;
    if (Redact::HasMember(request.apiPayload)) {
        host::Log::Warning("AWSWrapper: call with hash " + request.shadowHash +
                           " carries credentials, not cached");
        return;
    }
    cache->Append(request, apiKeyAlias);
}

std::optional<AWSRequestModel> AWSWrapper::DecacheRequest() {
    if (!isCache || !cache) return std::nullopt;
    return cache->Take();
}

void AWSWrapper::UpdateRetryTime(bool success) {
    // With the default limits repeated failures give 2, 4, 8 and so on up to 64 seconds, where it
    // stays; one success returns it to 1.
    currentRetryTime = success ? minRetryTime : std::min(maxRetryTime, currentRetryTime * 2);
}

// Fresh calls and replays both pass through here. A caller's content type is overwritten, while an
// API key header already present is kept.
void AWSWrapper::Prepare(AWSRequestModel& request) {
    request.apiHeader.Set(contentTypeAlias, contentType);
    if (isUseApiKey && !request.apiHeader.ContainsKey(apiKeyAlias))
        request.apiHeader.Set(apiKeyAlias, apiKey);
    if (request.apiPayload.empty()) request.apiPayload = "{}";
}

std::unique_ptr<host::WebRequest> AWSWrapper::Send(const AWSRequestModel& request, const std::string& url) {
    if (refused_) return nullptr;
    // A GET goes out with the address alone, without the headers and body of the request. Every
    // other method is sent as a POST.
    if (request.apiMethod == "GET") return host::WebRequest::Get(url);
    std::vector<host::HttpHeader> headers;
    for (const auto& [name, value] : request.apiHeader.dict) headers.push_back({name, value});
    // Ad texts and certificate mails come in the language the overlay shows.
    headers.push_back({"Accept-Language", host::Application::preferredLanguage()});
    return host::WebRequest::Post(url, request.apiPayload, std::move(headers));
}

void AWSWrapper::StartNext() {
    // Marked busy before the routine starts, so a call made meanwhile is queued and not run beside
    // it.
    apiRoutine = !apiQueue.empty();
    runningHash_.clear();
    if (!apiRoutine) return;
    auto [hash, request] = std::move(apiQueue.front());
    apiQueue.pop_front();
    // The call has left the queue, so its hash is kept here for GenerateApiCallHashString to go on
    // avoiding. It must be copied before the move below empties the local.
    runningHash_ = hash;
    StartRoutine(ApiCallRoutine(std::move(hash), std::move(request)));
}

host::Routine AWSWrapper::ApiCallRoutine(std::string hash, AWSRequestModel request) {
    Prepare(request);
    // Stored with the request so that log lines about a later replay can name the original call.
    request.shadowHash = hash;
    const std::string url = request.basicGETOverrideURL.empty()
                                ? rootUrl + request.apiUrl + request.apiParameters
                                : request.basicGETOverrideURL;
    Log("AWSWrapper: API call started with hash " + hash + " to " + Redact::Url(url));
    if (request.apiMethod == "GET") host::Log::Info("Basic Get at: " + Redact::Url(url));
    std::unique_ptr<host::WebRequest> web = Send(request, url);
    // With the platform off nothing is sent; the answer still comes after ApiCall has returned.
    if (!web) co_yield host::NextFrame{};

    bool timedOut = false;
    for (Wait wait; web && !wait.Over(*web);) co_yield host::NextFrame{};
    // A transfer still unfinished after the loop has run out of time and must be stopped.
    if (web && !web->done()) {
        timedOut = true;
        Log("AWSWrapper: API call with hash " + hash + " timed out");
        web->Abort();
    }
    bool success = web && !timedOut;
    // Nothing sent and ended without a status are the failures left besides the time-out.
    if (!timedOut && (!web || NotThrough(*web))) {
        Log("AWSWrapper: API call with hash " + hash + " is not through");
        success = false;
    }
    UpdateRetryTime(success);
    // All failures look alike to a handler: isTimeout is true, the headers are absent and the text
    // is empty, even when nothing was sent.
    AWSResponseModel response =
        success ? AWSResponseModel(false, hash, web->responseHeaders(), web->text(), false)
                : AWSResponseModel(true, hash, std::nullopt, "", false);
    // A handler may unload this scene, and this component with it: keep what comes after on the
    // static instance and the locals.
    host::Ref<AWSWrapper> self = this;
    // apiRoutine is still true here, so a call that a handler makes on this instance waits its
    // turn in the queue.
    onApiCallFinished.Invoke(response);
    if (success) Log("AWSWrapper: API call made with hash " + hash + " successful");
    // Everything below touches members, so it may run only while the component still exists.
    if (!self) co_return;
    StartNext();
    if (!success && request.isCached) CacheRequest(request);
    // Any finished call, failed or not, wakes the replay if it is idle, with the retry time back
    // at its minimum. The flag is set before the start because the routine clears it itself: one
    // that found the cache empty and ended at once would otherwise leave it true.
    if (!cacheRoutine) {
        UpdateRetryTime(true);
        cacheRoutine = true;
        StartRoutine(CacheCallRoutine());
    }
}

host::Routine AWSWrapper::CacheCallRoutine() {
    // Each request is taken out before its attempt and offered back to the cache if that fails, so
    // the loop ends only when nothing is left to take. Handlers are not told of the outcome, as
    // they already had the failure response.
    for (auto request = DecacheRequest(); request; request = DecacheRequest()) {
        // The pause comes before the first attempt too. Queued calls that finish meanwhile also
        // change currentRetryTime, so the next pause may be shorter or longer than the replays
        // alone would give.
        co_yield host::WaitForSeconds{currentRetryTime};
        Prepare(*request);
        const std::string& hash = request->shadowHash;
        std::unique_ptr<host::WebRequest> web =
            Send(*request, rootUrl + request->apiUrl + request->apiParameters);
        for (Wait wait; web && !wait.Over(*web);) co_yield host::NextFrame{};
        bool success = web && web->done();
        if (web && !success) {
            Log("AWSWrapper: cached API call with hash " + hash + " timed out");
            web->Abort();
        } else if (!web || NotThrough(*web)) {
            Log("AWSWrapper: cached API call with hash " + hash + " is not through");
            success = false;
        }
        UpdateRetryTime(success);
        if (success)
            Log("AWSWrapper: cached API call with hash " + hash + " made successful");
        else
            CacheRequest(*request);
    }
    // From here on the next finished call can start a new replay.
    cacheRoutine = false;
}

}  // namespace Corvane::Net
