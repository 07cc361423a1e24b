/*
 * Builds the platform requests, posts them through AWSWrapper and stores each returned hash, by
 * which the answer is recognised later. Every request method calls Init first, so the headers and
 * the answer callback are in place before anything is sent. Bodies come from RequestBody, and
 * those with credentials pass through Redact before they are logged. The sign-in state is shared
 * between the tokens here and the profile in CurrentLudor.
 */
#include "platform/account/web_comms.h"

#include "host/log.h"
#include "platform/account/current_ludor.h"
#include "platform/account/request_body.h"
#include "platform/net/api_error_messages.h"
#include "platform/net/aws_wrapper.h"
#include "platform/net/get_zip_code.h"
#include "platform/net/redact.h"

namespace Corvane::Net {

using Quorbit::CurrentLudor;

void WebComms::Init() {
    // Every request comes through here, so without this test each one would add the answer
    // callback again and empty the list of pending ad hashes.
    if (initialized) return;
    initialized = true;
    _key = AWSWrapper::apiKey;
    _headers.Set("content-type", "application/json");
    _headers.Set("x-api-key", _key);
    handlerToken_ = AWSWrapper::onApiCallFinished.Add(&OnAPICallFinishedCallback);
    adHashStringMap.clear();
    APIErrorMessages::Init();
}

void WebComms::UnInit() {
    initialized = false;
    _headers = HeaderDictionary();
    // The token from Init removes that same callback; the next request then runs Init afresh and
    // adds it once.
    AWSWrapper::onApiCallFinished.Remove(handlerToken_);
    APIErrorMessages::UnInit();
}

// A token alone is not enough: the luid is filled in by CurrentLudor::ParseUserData, so this stays
// false between getting a token and reading the profile.
bool WebComms::LoggedIn() { return !accessToken.empty() && !CurrentLudor::luid.empty(); }

void WebComms::ClearLogin() {
    accessToken.clear();
    refreshToken.clear();
}

// Clears the profile but leaves refreshToken in place, whereas ClearLogin drops both tokens and
// leaves the profile. The ad handler is optional and runs last, when LoggedIn is already false.
void WebComms::BasicLogout() {
    accessToken.clear();
    accessTokenExpireTime.clear();
    CurrentLudor::ClearLudor();
    if (ads.LogOut) ads.LogOut();
}

std::string WebComms::Send(const std::string& path, const std::string& body) {
    // The request gets a pointer to the shared headers, not its own set, so a change to _headers
    // is not confined to one call.
    return AWSWrapper::ApiCall(AWSRequestModel(path, "", &_headers, body, "POST", false, ""));
}

void WebComms::BasicLogin(const std::string& username, const std::string& password) {
    Init();
    const std::string body = RequestBody().Add("email", username).Add("password", password).Text();
    host::Log::Info("Login Request: " + Redact::Members(body));
    authHash = Send(loginURL, body);
    loggingIn = true;
}

void WebComms::GetProfile() {
    Init();
    const std::string body = RequestBody().Add("accessToken", accessToken).Text();
    host::Log::Info("Get Profile Request: " + Redact::Members(body));
    profileHash = Send("/ludors/getprofile", body);
}

void WebComms::RegisterGame() {
    Init();
    const std::string body = RequestBody().Add("accessToken", accessToken).Add("game", _game).Text();
    host::Log::Info("Register Request: " + Redact::Members(body));
    registerHash = Send("/ludors/registergame", body);
}

// The caller's slot decides how the answer is matched: badge events and game data go to the same
// path but keep separate hashes. The events text is already a finished member, "events":[...], so
// it goes in through Raw; Add would turn it into a quoted string.
void WebComms::SendEvent(const std::string& events, std::string& slot) {
    Init();
    const std::string body =
        RequestBody().Add("accessToken", accessToken).Add("game", _game).Raw(events).Text();
    host::Log::Info("Event Request: " + Redact::Members(body));
    slot = Send("/ludors/event", body);
}

void WebComms::SendBadgeEvent(const std::string& eventData) { SendEvent(eventData, eventHash); }

void WebComms::SendGameData(const std::string& gameData) { SendEvent(gameData, gameDataHash); }

void WebComms::RequestRefreshToken() {
    Init();
    const std::string body =
        RequestBody().Add("accessToken", accessToken).Add("refreshToken", refreshToken).Text();
    // The log gets a fixed line instead of the body, which holds both tokens.
    host::Log::Info("Refresh Request");
    refreshHash = Send("/ludors/refreshtoken", body);
    loggingIn = true;
}

void WebComms::SendCertificate(const std::string& email, const std::string& firstName,
                               const std::string& luid, const std::string& gameID) {
    Init();
    const std::string body = RequestBody()
                                 .Add("email", email)
                                 .Add("firstName", firstName)
                                 .Add("luid", luid)
                                 .Add("gameID", gameID)
                                 .Text();
    host::Log::Info("Email Certificate Request");
    certificateHash = Send("/ludors/sendcertificateemail", body);
}

void WebComms::SendCertificateEmail(const std::string& email, const std::string& firstName,
                                    const std::string& luid) {
    SendCertificate(email, firstName, luid, "all");
}

void WebComms::SendCertificateEmailAll(const std::string& email, const std::string& firstName,
                                       const std::string& luid) {
    SendCertificate(email, firstName, luid, _game);
}

void WebComms::SendGetAdRequest(const std::string& AdID) {
    Init();
    // Signed out, the region comes from the device's location, "-1" until one is known.
    std::string zip = LoggedIn()             ? CurrentLudor::GetZipCode()
                      : GetZipCode::instance ? GetZipCode::instance->zipCodeFromLocationServices
                                             : "-1";
    const std::string body = RequestBody().Add("game", _game).Add("adid", AdID).Add("zip", zip).Text();
    host::Log::Info("Ad Request: " + body);
    // Appended, not overwritten as in the other slots, so several ad requests can be pending at
    // once, listed in the order they were sent.
    adHashStringMap.push_back(Send("/ludors/getad", body));
}

}  // namespace Corvane::Net
