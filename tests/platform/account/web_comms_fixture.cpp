/*
 * Sets handlers on the overlay and the ad hooks of WebComms that append one text per call to seam,
 * which lets a test compare a whole sequence at once.
 */
#include "web_comms_fixture.h"

namespace platformtest {

using Corvane::Net::WebComms;

namespace {
// Tests compare this text exactly, spaces included, as in "HandleGetProfileResponse(false, 200,
// 10600)".
std::string Call(const char* name, bool timeout, int status, int code) {
    return std::string(name) + "(" + (timeout ? "true" : "false") + ", " + std::to_string(status) + ", " +
           std::to_string(code) + ")";
}
}  // namespace

void WebCommsTest::RecordSeam() {
    // The handlers sit in static members but capture this fixture, so they must not be called once
    // it is gone.
    WebComms::overlay.HandleLoginRequestResponse = [this](bool timeout, int status, int code) {
        seam.push_back(Call("HandleLoginRequestResponse", timeout, status, code));
        // The entry is written before the profile is requested, so it precedes whatever that
        // request leads to.
        if (followSignIn && status == 200 && code == 10500) WebComms::GetProfile();
    };
    WebComms::overlay.HandleGetProfileResponse = [this](bool timeout, int status, int code) {
        seam.push_back(Call("HandleGetProfileResponse", timeout, status, code));
    };
    WebComms::overlay.HandleRequestRefreshTokenResponse = [this](bool timeout, int status, int code) {
        seam.push_back(Call("HandleRequestRefreshTokenResponse", timeout, status, code));
    };
    WebComms::overlay.EmailSentSuccessfully = [this] { seam.push_back("EmailSentSuccessfully"); };
    WebComms::overlay.EmailFailed = [this] { seam.push_back("EmailFailed"); };
    WebComms::ads.LogIn = [this] { seam.push_back("LogIn"); };
    WebComms::ads.LogOut = [this] { seam.push_back("LogOut"); };
    WebComms::ads.ProcessReturnData = [this](const host::Json& data) {
        seam.push_back("ProcessReturnData " + host::DumpJson(data, false));
    };
}

bool WebCommsTest::Answered(const std::string& hash) {
    // The closing space keeps a hash from matching a longer one that begins with it.
    return StepUntil([&] { return LogHas("OnAPICallFinishedCallback for: " + hash + " "); });
}

}  // namespace platformtest
