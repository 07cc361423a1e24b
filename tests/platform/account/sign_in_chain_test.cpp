/*
 * Runs the whole sign-in sequence against the embedded server, from BasicLogin through the profile
 * and the game's registration to the badge event, whose answer fills the BadgeController's queue.
 * Each answer starts the next request, so the tests step frames until the statics show the stage
 * they need. They then compare the hand-overs recorded in seam, the stored codes and the log.
 */
#include <gtest/gtest.h>

#include "host/settings.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/net/aws_wrapper.h"
#include "web_comms_fixture.h"

using Corvane::Net::WebComms;
using Corvane::Quorbit::BadgeController;
using Corvane::Quorbit::CurrentLudor;
using Corvane::Quorbit::EventManagerBase;

namespace {

using SignInChainTest = platformtest::WebCommsTest;

TEST_F(SignInChainTest, SignInProfileRegisterAndBadgeEventQueueTheEarnedBadge) {
    EventManagerBase::GiveBronzeBadge();  // as a guest, claimed at the first sign-in
    WebComms::BasicLogin(platformtest::kEmail, platformtest::kPassword);
    EXPECT_TRUE(WebComms::loggingIn);
    // The instance is tested first because the queue is reached through it and it may still be
    // null.
    ASSERT_TRUE(StepUntil(
        [] { return BadgeController::instance && !BadgeController::instance->currentBadgesQueue.empty(); }));

    // Registration and the badge event have no recording handler, so they leave no entry here and
    // are checked through their codes below.
    EXPECT_EQ(seam, (std::vector<std::string>{"HandleLoginRequestResponse(false, 200, 10500)", "LogIn",
                                              "HandleGetProfileResponse(false, 200, 10600)"}));
    EXPECT_TRUE(WebComms::LoggedIn());
    EXPECT_EQ(CurrentLudor::firstName, "Orrin");
    // The guest's flag has moved: 1 under the player's key, and 0 rather than missing under the
    // guest's.
    EXPECT_EQ(host::Settings::GetInt(CurrentLudor::luid + "bronzeBadge"), 1);
    EXPECT_EQ(host::Settings::GetInt("bronzeBadge", -1), 0);
    EXPECT_EQ(WebComms::registerGameCode, 10700);
    EXPECT_EQ(WebComms::eventCode, 10800);
    EXPECT_FALSE(EventManagerBase::WaitForBadgeData());
    EXPECT_TRUE(EventManagerBase::GetShouldShowBadges());
    // This reference is used again after further frames, so the badge must stay alive until its
    // picture has loaded.
    const auto& badge = *BadgeController::instance->currentBadgesQueue[0];
    EXPECT_EQ(badge.title, "Bronze: Handy Start");
    EXPECT_EQ(badge.title_sp, "Bronce: Buen comienzo");
    ASSERT_TRUE(StepUntil([] { return !BadgeController::loadingBadges; }));
    EXPECT_TRUE(badge.image);
}

TEST_F(SignInChainTest, NoSecretReachesTheLogOverAWholeSession) {
    Corvane::Net::AWSWrapper::isLog = true;  // the pipeline's own lines keep them out as well
    WebComms::BasicLogin(platformtest::kEmail, platformtest::kPassword);
    // The wait for badge data also ends when a request is refused; the code 10800 shows that the
    // sequence ran to its end.
    ASSERT_TRUE(
        StepUntil([] { return !EventManagerBase::WaitForBadgeData() && WebComms::eventCode == 10800; }));
    const std::string access = WebComms::accessToken, refresh = WebComms::refreshToken;
    // An empty string is found at position 0 of any text, so an empty token would make the search
    // at the end fail whatever the log held.
    ASSERT_FALSE(access.empty());
    ASSERT_FALSE(refresh.empty());

    // The later waits count entries from zero: two after the refresh, a third after the e-mail.
    seam.clear();
    WebComms::RequestRefreshToken();
    ASSERT_TRUE(StepUntil([&] { return seam.size() == 2; }));  // refreshed, then the profile again
    EXPECT_EQ(seam, (std::vector<std::string>{"LogIn", "HandleGetProfileResponse(false, 200, 10600)"}));
    WebComms::SendCertificateEmailAll(CurrentLudor::emailAddr, CurrentLudor::firstName, CurrentLudor::luid);
    ASSERT_TRUE(StepUntil([&] { return seam.size() == 3; }));
    EXPECT_EQ(seam.back(), "EmailSentSuccessfully");
    EventManagerBase::SendDataEvent("appOpened", {{"opened", "true"}});
    ASSERT_TRUE(Answered(WebComms::gameDataHash));
    WebComms::SendGetAdRequest("1");
    ASSERT_TRUE(StepUntil([&] { return WebComms::adHashStringMap.empty(); }));
    WebComms::BasicLogout();
    EXPECT_EQ(seam.back(), "LogOut");
    EXPECT_FALSE(WebComms::LoggedIn());
    EXPECT_EQ(WebComms::refreshToken, refresh);

    const std::string all = AllLog();
    // These two lines prove that the requests were logged, so the searches below do not pass
    // merely because the log is empty.
    EXPECT_TRUE(LogHas("Login Request: {\"email\": \"orrin@example.com\",\"password\": \"\"}"));
    EXPECT_TRUE(LogHas("Refresh Request"));
    for (const std::string& secret :
         {std::string(platformtest::kPassword), access, refresh, std::string(platformtest::kApiKey)})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

}  // namespace
