#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "host/component.h"
#include "host/event.h"
#include "host/ref.h"
#include "platform/net/aws_models.h"
#include "platform/net/request_cache.h"

namespace host {
class WebRequest;
}

namespace Corvane::Net {

using OnApiCallFinished = host::Event<const AWSResponseModel&>;

// The one gateway to the platform's web API: calls are queued, sent one at a time in the order
// they were made, and each ends in one response to the handlers of onApiCallFinished. A failed
// cacheable call goes to the offline cache, which a second routine replays with back-off.
// The host object lives in the scene that was current at the first call and ends with it.
class AWSWrapper : public host::Component {
  public:
    // Settings.
    inline static std::string rootUrl;
    inline static bool isUseApiKey = true;
    inline static std::string apiKey;
    inline static float timeOut = 30.0f;
    inline static bool isCache = false;
    inline static std::string cacheFileName = "request-cache";
    inline static float minRetryTime = 1.0f;
    inline static float maxRetryTime = 64.0f;
    inline static bool isLog = false;
    inline static int apiCallHashLength = 10;
    inline static std::string apiKeyAlias = "x-api-key";
    inline static std::string contentTypeAlias = "Content-Type";
    inline static std::string contentType = "application/json";

    inline static host::Ref<AWSWrapper> instance;
    inline static OnApiCallFinished onApiCallFinished;

    // Sets the root address and key at start-up. A plain-http root off this machine is refused
    // with one error (an empty one, meaning none configured, silently); the platform then stays
    // off for the run: every call ends without an answer and nothing goes on the wire.
    static bool Configure(std::string root, std::string key);

    // Queues the call; its hash comes back at once, its response later.
    static std::string ApiCall(AWSRequestModel request);

    float currentRetryTime = 1.0f;

  private:
    static void CreateInstance();
    static std::string GenerateApiCallHashString();
    static void Log(const std::string& message);
    void CacheRequest(const AWSRequestModel& request);
    std::optional<AWSRequestModel> DecacheRequest();
    void UpdateRetryTime(bool success);

    // Content type, key and "{}" for an empty body.
    static void Prepare(AWSRequestModel& request);
    static std::unique_ptr<host::WebRequest> Send(const AWSRequestModel& request, const std::string& url);
    void StartNext();
    host::Routine ApiCallRoutine(std::string hash, AWSRequestModel request);
    host::Routine CacheCallRoutine();

    inline static bool refused_ = false;

    std::deque<std::pair<std::string, AWSRequestModel>> apiQueue;
    bool apiRoutine = false;
    std::string runningHash_;
    std::optional<RequestCache> cache;
    bool cacheRoutine = false;
};

}  // namespace Corvane::Net
