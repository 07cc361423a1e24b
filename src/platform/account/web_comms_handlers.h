#pragma once

#include <functional>

#include "host/json.h"

namespace Corvane::Net {

// Where the API client hands answers over to the overlay manager. The manager sets these when it
// comes up (WebComms::overlay = {...}) and empties them when it goes; an empty one is skipped.
struct OverlayHandlers {
    // (time-out flag, HTTP status or -1, platform result code)
    std::function<void(bool responseTimeout, int statusCode, int responseCode)> HandleLoginRequestResponse;
    std::function<void(bool responseTimeout, int statusCode, int responseCode)> HandleGetProfileResponse;
    std::function<void(bool responseTimeout, int statusCode, int responseCode)>
        HandleRequestRefreshTokenResponse;
    std::function<void()> EmailSentSuccessfully;
    std::function<void()> EmailFailed;
};

// Where the API client tells the ad manager of sign-in, sign-out and each ad record. Set by the
// ad manager when it comes up (WebComms::ads = {...}), emptied when it goes.
struct AdHandlers {
    std::function<void()> LogIn;
    std::function<void()> LogOut;
    // The "data" member of an ad answer.
    std::function<void(const host::Json& data)> ProcessReturnData;
};

}  // namespace Corvane::Net
