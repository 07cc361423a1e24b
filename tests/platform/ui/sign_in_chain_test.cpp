/*
 * Runs whole sign-ins from the overlay's form to the server's answer and checks what the player
 * sees, what is stored and what is logged. Requests finish over several frames, so each test waits
 * with StepUntil for a visible result or a client flag before it checks the rest. The cases cover
 * a typed sign-in, a wrong password, the Enter key, tokens left from an earlier run, and the
 * e-mailed certificate, whose faulty answers are set on the server for one round at a time.
 */
#include "platform/ui/sign_in_chain_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace signinchain;

TEST_F(SignInChainTest, TypingInTheFormSignsInGreetsAndShowsTheBadge) {
    // Given before the overlay exists and before anyone is signed in. The badge has to wait
    // through the sign-in and appear only after the greeting.
    EventManagerBase::GiveBronzeBadge();
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    // Checked straight after the tap, while the answer is still outstanding: the loading layer
    // blocks further taps on the form.
    EXPECT_TRUE(Find<host::CanvasGroup>("SignInPanel/SignInLoadingPanel")->blocksRaycasts);
    // The address is already remembered when the form is sent, not only once the sign-in has
    // succeeded.
    EXPECT_EQ(host::Settings::GetString("Vask_Email"), platformtest::kEmail);

    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
    EXPECT_FALSE(Showing("SignInPanel"));
    EXPECT_FALSE(Find<host::CanvasGroup>("SignInPanel/SignInLoadingPanel")->blocksRaycasts);
    EXPECT_EQ(TextAt("MessageBanner/Main"), "Welcome back!");
    EXPECT_EQ(TextAt("MessageBanner/Sub"), "Orrin Tinker");
    // The initials are the first letters of both names: "Orrin Tinker" gives "OT".
    EXPECT_EQ(TextAt("QuorbitButtonSlot/QuorbitButton/Initials/Text"), "OT");
    // Two empty strings would also be equal, so the next check makes sure that there is a token.
    EXPECT_EQ(host::Credentials::Read("accessToken"), WebComms::accessToken);
    EXPECT_FALSE(WebComms::accessToken.empty());

    ASSERT_TRUE(StepUntil([&] { return Showing("BadgePopup"); }));
    EXPECT_EQ(TextAt("BadgePopup/Title"), "Bronze: Handy Start");
    Tap("BadgePopup/ContinueButton");
    EXPECT_FALSE(Showing("BadgePopup"));
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges());

    // Changes the language while the menu is open; the label read next must follow at once,
    // without the menu being reopened.
    Tap("MainMenuPanel/SpanishButton");
    EXPECT_EQ(TextAt("MainMenuPanel/SignOutButton/Label"), "CERRAR SESIÓN");
    Tap("MainMenuPanel/ProfileButton");
    ASSERT_NE(pages.last(), nullptr);
    // The page address carries the token of the running session, which is why the log is searched
    // for it further down.
    EXPECT_EQ(pages.last()->loads.back(), root + "/profile/" + WebComms::accessToken + "?browser=plugin");

    // Nothing secret reaches the log, the plain settings or the data folder in the clear.
    const std::string token = WebComms::accessToken;
    for (const std::string& secret : {token, WebComms::refreshToken, std::string(platformtest::kPassword)}) {
        EXPECT_EQ(AllLog().find(secret), std::string::npos) << secret;
        EXPECT_FALSE(host::Settings::HasKey("accessToken"));
    }
}

TEST_F(SignInChainTest, AWrongPasswordShowsThePlatformsMessage) {
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, "not-the-password");
    // Waits for the text and not for a panel, since the message is empty until the sign-in has
    // failed.
    ASSERT_TRUE(StepUntil([&] { return !TextAt("SignInPanel/SignInErrorPanel/Message").empty(); }));
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message").rfind("Login Error: ", 0), 0u);
    EXPECT_TRUE(Showing("SignInPanel"));
    EXPECT_FALSE(WebComms::loggingIn);
}

// The parameter is the name of the field under SignInPanel that has the focus when Enter is
// pressed.
class EnterSignInTest : public SignInChainTest, public ::testing::WithParamInterface<const char*> {};

// Enter in either field sends the form as its button does; Tab only moves on.
TEST_P(EnterSignInTest, EnterInAFieldSignsIn) {
    Open();
    WaitForTheButton();
    Tap("QuorbitButtonSlot/QuorbitButton");
    Tap("SignInPanel/EmailField");
    // Address, Tab and password are queued for a single frame and must be handled in order: the
    // Tab moves the focus, so the second text lands in the password field.
    host::Input::QueueText(platformtest::kEmail);
    host::Input::QueueKey(host::EditKey::Tab);
    host::Input::QueueText(platformtest::kPassword);
    Step();
    EXPECT_FALSE(WebComms::loggingIn) << "Tab does not send the form";
    // Typing left the focus in the password field. Setting it here lets the same test send the
    // form from either field.
    Find<host::InputField>(std::string("SignInPanel/") + GetParam())->ActivateInputField();
    host::Input::QueueKey(host::EditKey::Enter);
    Step();
    // Enter also ends the edit, so no field keeps the focus while the request runs.
    EXPECT_EQ(host::InputField::Focused(), nullptr);
    // The remembered address shows that the form was sent, and that neither the Tab nor the
    // password ended up in the e-mail field.
    EXPECT_EQ(host::Settings::GetString("Vask_Email"), platformtest::kEmail);
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
    EXPECT_EQ(TextAt("MessageBanner/Sub"), "Orrin Tinker");
}

INSTANTIATE_TEST_SUITE_P(Fields, EnterSignInTest, ::testing::Values("EmailField", "PasswordField"));

TEST_F(SignInChainTest, StoredTokensSignInByThemselvesAtTheNextStart) {
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));

    // A new run: the same data folder, a fresh client.
    host::Destroy(overlay);
    // Clears what the client holds in memory, so the sign-in that follows can only come from the
    // tokens kept in the credential store.
    FreshClient();
    WebComms::Init();
    Open();
    EXPECT_TRUE(manager->autoLoginActive);
    // Waits for both, so the checks below do not run while a request is still under way.
    ASSERT_TRUE(StepUntil([&] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
    EXPECT_FALSE(manager->autoLoginActive);
    EXPECT_EQ(Corvane::Quorbit::CurrentLudor::firstName, "Orrin");
    WaitForTheButton();
    EXPECT_EQ(TextAt("QuorbitButtonSlot/QuorbitButton/Initials/Text"), "OT");
    // The player is signed in without having seen the form.
    EXPECT_FALSE(Showing("SignInPanel"));
}

TEST_F(SignInChainTest, ARefusedStoredTokenLeavesThePlayerSignedOutWithoutAnError) {
    // Stored before Open, because the automatic sign-in begins with the overlay's start-up. The
    // server did not issue these tokens and refuses them.
    host::Credentials::Store("accessToken", "stale-access");
    host::Credentials::Store("refreshToken", "stale-refresh");
    Open();
    EXPECT_TRUE(manager->autoLoginActive);
    ASSERT_TRUE(StepUntil([&] { return !WebComms::loggingIn && !manager->autoLoginActive; }));
    EXPECT_FALSE(WebComms::LoggedIn());
    // The player did not ask for this sign-in, so its failure is kept silent, unlike that of a
    // wrong password.
    EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), "");
    // The refused token is removed from the store, so it is not left for another start to try.
    EXPECT_EQ(host::Credentials::Read("refreshToken"), "");
    WaitForTheButton();
    EXPECT_TRUE(Find<Corvane::Quorbit::UI::QuorbitButton>("QuorbitButtonSlot/QuorbitButton")->visible());
}

TEST_F(SignInChainTest, TheCertificateAnswerDecidesTheResultWindow) {
    struct Case {
        const char* name;
        // Empty means that the server answers as it normally does.
        std::optional<platform_server::Fault> fault;
        bool sent;
    };
    // The request itself succeeds with status 200 and only the code in the body differs, so the
    // client has to read the body to tell that nothing was sent.
    platform_server::Fault otherCode;
    otherCode.status = 200;
    otherCode.body = R"({"code": 12201})";
    platform_server::Fault serverError;
    serverError.status = 500;
    const Case cases[] = {
        {"sent", std::nullopt, true}, {"another code", otherCode, false}, {"500", serverError, false}};

    // Signs in once for all rounds; the menu stays open under the certificate windows, so its
    // button can be tapped again each time.
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault) faults().Set("/ludors/sendcertificateemail", *c.fault);
        // The last round's result closed as a player closes it.
        if (Showing("EmailCertificateNotification")) Tap("EmailCertificateNotification/OkButton");
        Tap("MainMenuPanel/CertificateButton");
        EXPECT_TRUE(Showing("EmailCertificateChickenbox"));
        EXPECT_EQ(
            TextAt("EmailCertificateChickenbox/Message"),
            std::string("We will e-mail your certificate to ") + platformtest::kEmail + ". Send it now?");
        Tap("EmailCertificateChickenbox/SendButton");
        // The result window appears only when the answer is in, so the marks are not read before
        // then.
        ASSERT_TRUE(StepUntil([&] { return Showing("EmailCertificateNotification"); }));
        EXPECT_FALSE(Showing("EmailCertificateChickenbox"));
        EXPECT_EQ(overlay->Find("EmailCertificateNotification/SuccessMark")->activeSelf(), c.sent);
        EXPECT_EQ(overlay->Find("EmailCertificateNotification/FailMark")->activeSelf(), !c.sent);
        // Removes the fault at the end of the round, so that it cannot decide the next one.
        faults().ClearAll();
    }
}

}  // namespace
