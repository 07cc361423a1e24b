/*
 * Feeds answers straight into the manager's response handlers, with no server behind them, and
 * checks the form, the stored tokens, the client flags and the platform button afterwards. The
 * handlers take tokens and the player's name from process-wide statics, so a test fills those
 * before calling one. The later tests step fixed numbers of frames through the timed routine that
 * brings in the button and the greeting, so their counts depend on the lengths of its waits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/render/animator.h"
#include "platform/net/api_error_messages.h"
#include "platform/ui/overlay_fixture.h"

using Corvane::Net::APIErrorMessages;
using Corvane::Net::WebComms;
using host::LogLevel;

namespace {

constexpr const char* kButton = "QuorbitButtonSlot/QuorbitButton";

// Leaves Open() to the tests, since some of them open a new overlay on each pass of a loop.
class SignInFlowTest : public overlaytest::OverlayTest {
  protected:
    host::Animator& ButtonClips() { return *Find<host::Animator>(kButton); }
    std::string Stored(const char* key) { return host::Credentials::Read(key).value_or("<none>"); }
    bool CoverUp() { return Find<host::CanvasGroup>("SignInPanel/SignInLoadingPanel")->blocksRaycasts; }
};

// Every way a sign-in fails, and what the player reads in the error panel.
TEST_F(SignInFlowTest, EachFailureShowsItsTextAndClearsTheTokens) {
    struct Case {
        const char* name;
        std::function<void(Manager&)> answer;
        std::string text;
    };
    // The handlers take a time-out flag, the HTTP status and the platform's code. The flag decides
    // first; with status 200 the code makes it a refusal; another status is named in the text, so
    // 500 gives "Login error: 500"; and -1 without the flag gives "Unspecified error".
    const Case cases[] = {
        {"login time-out", [](Manager& m) { m.HandleLoginRequestResponse(true, -1, 0); }, "Timeout"},
        {"login refused", [](Manager& m) { m.HandleLoginRequestResponse(false, 200, 10503); },
         "Login Error: " + APIErrorMessages::GetErrorMessage(10503)},
        {"login status", [](Manager& m) { m.HandleLoginRequestResponse(false, 500, 0); }, "Login error: 500"},
        {"login no answer", [](Manager& m) { m.HandleLoginRequestResponse(false, -1, 0); },
         "Unspecified error"},
        {"profile refused", [](Manager& m) { m.HandleGetProfileResponse(false, 200, 10903); },
         "Get Profile Error: Ivalid access token"},
        {"profile status", [](Manager& m) { m.HandleGetProfileResponse(false, 404, 0); },
         "Couldn't get Profile. (Error code: 404)"},
        {"refresh refused", [](Manager& m) { m.HandleRequestRefreshTokenResponse(false, 200, 10903); },
         "Error signing in! Try signing in manually."},
        {"refresh status", [](Manager& m) { m.HandleRequestRefreshTokenResponse(false, 502, 0); },
         "Couldn't log in. (Error code: 502)"},
    };
    Open();
    // One overlay serves all the cases, so each pass first rebuilds the state of a sign-in under
    // way, which the previous failure has cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store gets other tokens than the statics, so a failure has to clear both places.
        host::Credentials::Store("accessToken", "old-access");
        host::Credentials::Store("refreshToken", "old-refresh");
        WebComms::accessToken = "access-0001";
        WebComms::refreshToken = "refresh-0001";
        WebComms::loggingIn = true;
        // Raised by hand, because no tap on the form started this sign-in.
        Find<Corvane::Quorbit::UI::LoadingPanel>("SignInPanel/SignInLoadingPanel")->Show();
        c.answer(*manager);
        EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), c.text);
        EXPECT_TRUE(Find<host::CanvasGroup>("SignInPanel/SignInErrorPanel")->blocksRaycasts);
        EXPECT_FALSE(CoverUp());
        EXPECT_EQ(Stored("accessToken"), "");
        EXPECT_EQ(Stored("refreshToken"), "");
        EXPECT_EQ(WebComms::accessToken, "");
        EXPECT_EQ(WebComms::refreshToken, "");
        EXPECT_FALSE(WebComms::loggingIn);
        EXPECT_TRUE(manager->showingMainButtonCoroutine) << "the initial-scene routine runs again";
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.text));
    }
}

TEST_F(SignInFlowTest, ALoginFailureEndsTheWaitForBadgeData) {
    Open();
    // As if badge data had been asked for. If a failed login left this set, queued badges would go
    // on waiting for data that will not come.
    Corvane::Quorbit::EventManagerBase::waitingForBadgeData = true;
    manager->HandleLoginRequestResponse(false, 500, 0);
    EXPECT_FALSE(Corvane::Quorbit::EventManagerBase::waitingForBadgeData);
}

TEST_F(SignInFlowTest, TimeOutsOfProfileAndRefreshAreOnlyLogged) {
    Open();
    WebComms::loggingIn = true;
    WebComms::accessToken = "access-0001";
    Find<Corvane::Quorbit::UI::LoadingPanel>("SignInPanel/SignInLoadingPanel")->Show();
    // Unlike a login time-out, which resets the sign-in and shows an error, these two leave the
    // tokens and the signing-in flag as they were.
    manager->HandleGetProfileResponse(true, -1, 0);
    manager->HandleRequestRefreshTokenResponse(true, -1, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Timeout on GetProfile()"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Timeout on RequestRefreshToken()"));
    EXPECT_TRUE(CoverUp()) << "the form stays covered";
    EXPECT_TRUE(WebComms::loggingIn);
    EXPECT_EQ(WebComms::accessToken, "access-0001");
    EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), "");

    // Still signing in, so the platform button is not brought in.
    Step(60);
    // Counted after the routine has had its frames, so a difference below could only come from
    // ShowMainButton().
    const int plays = ButtonClips().playCount();
    manager->ShowMainButton();
    Step(20);
    EXPECT_EQ(ButtonClips().playCount(), plays);
}

TEST_F(SignInFlowTest, AProfileAnswerSignsInWithGreetingInitialsAndStoredTokens) {
    struct Case {
        const char* last;
        const char* greeting;
        const char* initials;
    };
    // With no last name the greeting keeps its separating space, "Ada ", and the initials shrink
    // to the single letter "A".
    for (const Case& c : {Case{"Lovelace", "Ada Lovelace", "AL"}, Case{"", "Ada ", "A"}}) {
        SCOPED_TRACE(c.greeting);
        Open();
        // Opens the form, so that the answer has something to close.
        manager->MainButton_OnTap();
        WebComms::loggingIn = true;
        // The handler is given no name or token; it reads what is set here.
        SignedInAs("Ada", c.last);
        manager->HandleGetProfileResponse(false, 200, 10600);
        EXPECT_FALSE(Showing("SignInPanel"));
        EXPECT_TRUE(Showing("MainMenuPanel"));
        EXPECT_TRUE(Showing("MessageBanner"));
        EXPECT_EQ(TextAt("MessageBanner/Main"), "Welcome back!");
        EXPECT_EQ(TextAt("MessageBanner/Sub"), c.greeting);
        EXPECT_EQ(TextAt(std::string(kButton) + "/Initials/Text"), c.initials);
        EXPECT_EQ(Stored("accessToken"), "access-0001");
        EXPECT_EQ(Stored("refreshToken"), "refresh-0001");
        EXPECT_FALSE(WebComms::loggingIn);
        EXPECT_FALSE(host::Settings::HasKey("accessToken")) << "tokens never go to the plain settings";
        // The badge check runs in a frame and not inside the handler.
        Step();
        EXPECT_TRUE(log.Contains(LogLevel::Info, "checking for badges")) << "badges may show now";
        // The overlay goes before the statics are reset, with a frame in between, so the next pass
        // opens a new one over a signed-out client.
        host::Destroy(overlay);
        Step();
        SignedOut();
        // Stored tokens would make the next overlay sign in by itself.
        host::Credentials::Erase("accessToken");
        host::Credentials::Erase("refreshToken");
    }
}

TEST_F(SignInFlowTest, SignOutForgetsTheAccessTokenButKeepsTheRefreshToken) {
    Open();
    SignedInAs("Ada", "Lovelace");
    // Puts both tokens into the store; SignedInAs() sets only the ones in memory.
    manager->HandleGetProfileResponse(false, 200, 10600);
    manager->SignOutButton_OnTap();
    EXPECT_EQ(Stored("accessToken"), "");
    // This is where signing out differs from a failed sign-in, which empties both entries.
    EXPECT_EQ(Stored("refreshToken"), "refresh-0001");
    EXPECT_EQ(WebComms::accessToken, "");
    EXPECT_FALSE(WebComms::LoggedIn());
    EXPECT_TRUE(Showing("SignInPanel"));
    EXPECT_FALSE(Showing("MainMenuPanel"));
    EXPECT_EQ(TextAt("MessageBanner/Main"), "Hello!");
    EXPECT_EQ(TextAt("MessageBanner/Sub"), "Sign in to Quorbit to save your badges.");
    Step(5);
    EXPECT_EQ(Alpha(std::string(kButton) + "/Initials"), 0) << "the initials fade out";
}

TEST_F(SignInFlowTest, TheInitialSceneRoutineBringsInTheButtonAndTheGreeting) {
    Open();
    EXPECT_TRUE(manager->showingMainButtonCoroutine);
    // The counts add up: after the two frames of Open(), the checks come at 11, 17 and 48 frames.
    Step(11);  // past the first wait
    EXPECT_EQ(ButtonClips().currentState(), "LoginButtonAppear");
    Step(6);  // past the second
    EXPECT_TRUE(Showing("MessageBanner"));
    EXPECT_EQ(TextAt("MessageBanner/Main"), "Hello!");
    Step(31);  // past the third: nothing is open, so the banner goes
    EXPECT_FALSE(Showing("MessageBanner"));
    EXPECT_FALSE(manager->showingMainButtonCoroutine);
}

TEST_F(SignInFlowTest, HidingDuringTheRoutineStopsItWhereItStands) {
    Open();
    // Five frames end inside the first wait, before the button's clip has been played.
    Step(5);
    manager->HideMainButton();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "HideMainButton()"));
    Step(60);
    EXPECT_EQ(ButtonClips().playCount(), 0) << "the button never came in";
    EXPECT_FALSE(Showing("MessageBanner")) << "no greeting followed";
    // The routine was stopped before its end, where this flag would be lowered and the pending
    // hide used up, so both flags stay set.
    EXPECT_TRUE(manager->showingMainButtonCoroutine);
    EXPECT_TRUE(manager->suppressMainButton);
}

TEST_F(SignInFlowTest, AHideAskedBeforeTheRoutineIsAppliedAtItsEndUnlessShowForgetsIt) {
    for (bool showInBetween : {false, true}) {
        SCOPED_TRACE(showInBetween);
        Open();
        // Sixty frames outlast the whole routine, whose three waits are over after 11 + 6 + 31 =
        // 48.
        Step(60);
        ASSERT_FALSE(manager->showingMainButtonCoroutine);
        // With the routine over, the hide plays at once, but the request is also remembered for
        // the next run of the routine.
        manager->HideMainButton();
        EXPECT_EQ(ButtonClips().currentState(), "LoginButtonDisappear");
        if (showInBetween) {
            manager->ShowMainButton();
            EXPECT_FALSE(manager->suppressMainButton);
        }
        manager->HandleLoginRequestResponse(false, 500, 0);  // a failed sign-in runs the routine again
        Step(60);
        // Down on both passes: either ShowMainButton() withdrew the request, or the routine
        // applied it at its end and used it up.
        EXPECT_FALSE(manager->suppressMainButton);
        // Without a show in between, the routine brings the button in and then takes it away
        // again, so the last clip is the disappearing one; with it, the button stays.
        EXPECT_EQ(ButtonClips().currentState(), showInBetween ? "LoginButtonAppear" : "LoginButtonDisappear");
        EXPECT_EQ(Find<Corvane::Quorbit::UI::QuorbitButton>(kButton)->visible(), showInBetween);
        host::Destroy(overlay);
        Step();
    }
}

TEST_F(SignInFlowTest, ShowingTheButtonBringsBackTheInitialsOfASignedInPlayer) {
    Open();
    Step(60);
    manager->HideMainButton();
    // Signed in through the statics while the button is hidden, so no answer handler has written
    // the initials; ShowMainButton() has to do it.
    SignedInAs("Grace", "Hopper");
    manager->ShowMainButton();
    EXPECT_EQ(ButtonClips().currentState(), "LoginButtonAppear");
    Step(11);  // one second of real time
    EXPECT_EQ(TextAt(std::string(kButton) + "/Initials/Text"), "GH");
    // The text is set first and the initials then fade in, so full opacity is checked a few frames
    // later.
    Step(3);
    EXPECT_EQ(Alpha(std::string(kButton) + "/Initials"), 1);
}

}  // namespace
