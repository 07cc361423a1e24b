#pragma once

#include <string>
#include <vector>

#include "platform/account/game_identifiers.h"
#include "platform/account/web_comms_handlers.h"
#include "platform/net/aws_models.h"

namespace Corvane::Net {

// The client of the platform's web API: builds each request, sends it through the pipeline and
// keeps its hash in the slot of its kind; the answer is matched by that hash and handled by its
// kind. Holds the sign-in state. Answers for the overlay and the ad manager go through the
// handlers they set (web_comms_handlers.h).
class WebComms {
  public:
    WebComms() = delete;

    inline static bool initialized = false;
    inline static std::string _key;
    inline static HeaderDictionary _headers;
    inline static const std::string _game = "dororuvidadi." + Quorbit::GameIdentifiers::gameID;
    inline static const std::string loginURL = "/ludors/login";

    // Absent and empty mean the same here: none.
    inline static std::string accessToken;
    inline static std::string refreshToken;
    inline static std::string accessTokenExpireTime;
    inline static std::string refreshTokenExpireTime;

    // Each slot holds the latest request of its kind only.
    inline static std::string authHash;
    inline static std::string profileHash;
    inline static std::string registerHash;
    inline static std::string eventHash;
    inline static std::string gameDataHash;
    inline static std::string refreshHash;
    inline static std::string certificateHash;
    inline static std::vector<std::string> adHashStringMap;

    inline static int loginCode = 0;
    inline static int getProfileCode = 0;
    inline static int registerGameCode = 0;
    inline static int eventCode = 0;
    inline static bool loggingIn = false;

    inline static OverlayHandlers overlay;
    inline static AdHandlers ads;

    static void Init();
    static void UnInit();
    static bool LoggedIn();
    static void ClearLogin();
    static void BasicLogout();
    static void BasicLogin(const std::string& username, const std::string& password);
    static void GetProfile();
    static void RegisterGame();
    static void SendBadgeEvent(const std::string& eventData);
    static void SendGameData(const std::string& gameData);
    static void RequestRefreshToken();
    static void SendCertificateEmail(const std::string& email, const std::string& firstName,
                                     const std::string& luid);
    static void SendCertificateEmailAll(const std::string& email, const std::string& firstName,
                                        const std::string& luid);
    static void SendGetAdRequest(const std::string& AdID);
    static void OnAPICallFinishedCallback(const AWSResponseModel& response);

  private:
    // Posts the body to the path; gives the call's hash.
    static std::string Send(const std::string& path, const std::string& body);
    static void SendEvent(const std::string& events, std::string& slot);
    static void SendCertificate(const std::string& email, const std::string& firstName,
                                const std::string& luid, const std::string& gameID);

    // The handling of each kind of answer.
    static void LoginResponse(const AWSResponseModel& response, int status, int code, const host::Json& body);
    static void ProfileResponse(const AWSResponseModel& response, int status, int code);
    static void RegisterResponse(int status, int code);
    static void EventResponse(const AWSResponseModel& response, int status, int code);
    static void RefreshResponse(const AWSResponseModel& response, int status, int code);
    static void CertificateResponse(const AWSResponseModel& response, int status, int code);
    static void AdResponse(const std::string& hash, int status, int code, const host::Json& body);

    inline static int handlerToken_ = 0;
};

}  // namespace Corvane::Net
