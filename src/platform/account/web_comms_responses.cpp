/*
 * Takes the answer to a finished API call, reads the result code from its JSON body and matches
 * its hash against the request slots to pick one handler. Sign-in runs as a chain through these
 * handlers: a good profile answer starts the game registration, and a good registration answer
 * lets EventManagerBase send its badge event. A good token refresh joins that chain by asking for
 * the profile again. The handlers share the static tokens, result codes and hash slots of
 * WebComms, and report through the overlay and ad handlers or EventManagerBase.
 */
#include <algorithm>
#include <charconv>

#include "host/log.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/net/api_error_messages.h"
#include "platform/net/redact.h"

// The API client's handling of each kind of answer. An answer is acted on as its kind's success
// or failure only with status 200, where the result code decides; any other status is the kind's
// failure without a code.
namespace Corvane::Net {

using Quorbit::CurrentLudor;
using Quorbit::EventManagerBase;

namespace {

constexpr int kOk = 200;
constexpr int kProfileNotFound = 10604;

// "code" as a decimal 32-bit integer; 0 when the body has none.
int ResultCode(const host::Json& body) {
    const std::string text = host::ValueAsText(host::Member(body, "code"));
    int code = 0;
    // The whole text has to be a number that fits an int: "10600" gives 10600, while "10600x", an
    // empty text or a value too large gives 0, which matches none of the success codes below.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    return error == std::errc() && end == text.data() + text.size() ? code : 0;
}

std::string DataText(const host::Json& body, std::string_view name) {
    return host::ValueAsText(host::Member(host::Member(body, "data"), name));
}

void LogMessage(int code) { host::Log::Info(APIErrorMessages::GetErrorMessage(code)); }

// A handler is empty while its manager is not up, and calling an empty std::function throws, hence
// the test.
template <typename F, typename... Args>
void Call(const F& handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace

void WebComms::OnAPICallFinishedCallback(const AWSResponseModel& response) {
    const int status = response.GetStatusCode();
    std::optional<host::Json> parsed = host::ParseJson(response.apiResponse);
    // A body that is not JSON, or is JSON but not an object, becomes an empty object, so the
    // handlers can look up members without a check and the code comes out as 0.
    const host::Json body = parsed && parsed->is_object() ? std::move(*parsed) : host::Json::object();
    const int code = ResultCode(body);
    host::Log::Info("OnAPICallFinishedCallback for: " + response.apiHash + "  SC: " + std::to_string(status) +
                    " result: " + Redact::Members(response.apiResponse));
    const std::string& hash = response.apiHash;
    // The first matching slot wins. Since a slot keeps just the latest hash of its kind, the
    // answer to a request that a newer one replaced matches nothing and ends here after the log
    // line. Ad requests run side by side, so their hashes are in a list.
    if (hash == authHash)
        LoginResponse(response, status, code, body);
    else if (hash == profileHash)
        ProfileResponse(response, status, code);
    else if (hash == registerHash)
        RegisterResponse(status, code);
    else if (hash == eventHash)
        EventResponse(response, status, code);
    else if (hash == gameDataHash)
        return;  // data events are never acted on
    else if (hash == refreshHash)
        RefreshResponse(response, status, code);
    else if (hash == certificateHash)
        CertificateResponse(response, status, code);
    else if (std::find(adHashStringMap.begin(), adHashStringMap.end(), hash) != adHashStringMap.end())
        AdResponse(hash, status, code, body);
}

void WebComms::LoginResponse(const AWSResponseModel& response, int status, int code, const host::Json& body) {
    if (status == kOk) {
        // Any answer with status 200 overwrites the four token fields, whatever its result code
        // says.
        accessToken = DataText(body, "accessToken");
        accessTokenExpireTime = DataText(body, "expireDate");
        refreshToken = DataText(body, "refreshToken");
        refreshTokenExpireTime = DataText(body, "refreshTokenExpireDate");
        loginCode = code;
        host::Log::Info("Login Code: " + std::to_string(loginCode));
    } else {
        host::Log::Warning("Error for Login: " + std::to_string(status));
    }
    Call(overlay.HandleLoginRequestResponse, response.isTimeout, status, loginCode);
}

void WebComms::ProfileResponse(const AWSResponseModel& response, int status, int code) {
    if (status == kOk) {
        getProfileCode = code;
        // The parse has to come before the id test below, which reads CurrentLudor::luid.
        if (code == 10600) CurrentLudor::ParseUserData(response.apiResponse);
        if (code == 10600 && CurrentLudor::luid.empty()) {
            // A profile without a player id signs nobody in: the sign-in fails as for a missing
            // profile.
            host::Log::Warning("Profile without a player id");
            CurrentLudor::ClearLudor();
            // Replaces the 10600 stored above, so the overlay is handed 10604 for this answer and
            // not a success.
            getProfileCode = kProfileNotFound;
            EventManagerBase::BadgeEventFailed();
        } else if (code == 10600) {
            // The registration answer carries the badge event further, while LogIn makes the ad
            // manager forget its records and ask for them anew.
            RegisterGame();
            Call(ads.LogIn);
        } else {
            LogMessage(code);
            EventManagerBase::BadgeEventFailed();
        }
    } else {
        host::Log::Warning("Error for GetProfile: " + std::to_string(status));
    }
    Call(overlay.HandleGetProfileResponse, response.isTimeout, status, getProfileCode);
}

void WebComms::RegisterResponse(int status, int code) {
    if (status != kOk) {
        host::Log::Warning("Error for Register Game: " + std::to_string(status));
        return;
    }
    registerGameCode = code;
    LogMessage(code);
    // Both codes let the badge event go out; any other code fails it.
    if (code == 10700 || code == 10705) {
        EventManagerBase::SendBadgeEvent();
        EventManagerBase::ReadyToShowBadges();
    } else {
        LogMessage(code);
        EventManagerBase::BadgeEventFailed();
    }
}

void WebComms::EventResponse(const AWSResponseModel& response, int status, int code) {
    if (status != kOk) {
        EventManagerBase::BadgeEventFailed();
        host::Log::Warning("SendEvent error: " + std::to_string(status));
        return;
    }
    // This field is shared: refresh, certificate and ad answers with status 200 write it too, so
    // it holds the code of whichever came last.
    eventCode = code;
    if (code == 10800) {
        EventManagerBase::ParseEventReturnData(response.apiResponse);
    } else {
        EventManagerBase::BadgeEventFailed();
        LogMessage(code);
    }
}

void WebComms::RefreshResponse(const AWSResponseModel& response, int status, int code) {
    if (status == kOk) {
        eventCode = code;
        if (code == 10900) {
            // The overlay is not told of a good refresh here. It hears of the outcome through
            // HandleGetProfileResponse once the profile answer is in.
            GetProfile();
            return;
        }
        LogMessage(code);
    } else {
        host::Log::Warning("RequestRefreshToken error: " + std::to_string(status));
    }
    Call(overlay.HandleRequestRefreshTokenResponse, response.isTimeout, status, code);
}

// Each path through here ends in exactly one of EmailSentSuccessfully and EmailFailed.
void WebComms::CertificateResponse(const AWSResponseModel& response, int status, int code) {
    if (status != kOk) {
        host::Log::Warning("SendEvent error: " + std::to_string(status));
        Call(overlay.EmailFailed);
        return;
    }
    eventCode = code;
    if (code == 12200) {
        host::Log::Info(Redact::Members(response.apiResponse));
        Call(overlay.EmailSentSuccessfully);
    } else {
        LogMessage(code);
        Call(overlay.EmailFailed);
    }
}

void WebComms::AdResponse(const std::string& hash, int status, int code, const host::Json& body) {
    if (status == kOk) {
        eventCode = code;
        if (code == 12300)
            Call(ads.ProcessReturnData, host::Member(body, "data"));
        else
            LogMessage(code);
    }
    // The hash goes whatever the outcome. MainMenuAds waits for this list to become empty, so a
    // hash left behind by a failed answer would hold it up until its time limit.
    std::erase(adHashStringMap, hash);
}

}  // namespace Corvane::Net
