/*
 * Feeds answers straight into the overlay manager's handlers and checks the error text, panels,
 * stored tokens, session state and log that follow. A test opens the overlay, sets up the static
 * session state in WebComms where it matters, hands in an answer and reads the result. Time is
 * moved by Step, so the waits of the button routine are crossed by counting steps. WebComms and
 * the credential store outlive an overlay, so a loop that opens a new one each turn destroys the
 * old one and clears what would leak into the next turn.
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

class SignInFlowTest : public overlaytest::OverlayTest {
  protected:
    // Dereferences the lookup at once, so the overlay must be open when this is called.
    host::Animator& ButtonClips() { return *Find<host::Animator>(kButton); }
    std::string Stored(const char* key) { return host::Credentials::Read(key).value_or("<none>"); }
    bool CoverUp() { return Find<host::CanvasGroup>("SignInPanel/SignInLoadingPanel")->blocksRaycasts; }
};

// Every way a sign-in fails, what the player reads in the error panel, and whether the stored
// tokens go: only when the platform refused, never when it did not answer or had a server error.
TEST_F(SignInFlowTest, EachFailureShowsItsTextAndKeepsTheStoredTokensUnlessRefused) {
    // Each answer calls one handler with its time-out flag, HTTP status and result code. The
    // result code counts with status 200; a status of -1 means that none came.
    struct Case {
        const char* name;
        std::function<void(Manager&)> answer;
        std::string text;
        bool erases;
    };
    // Status 200 with a failing code, 403 and 404 erase the stored tokens. Time-outs, -1, 500, 502
    // and 503 keep them, because they say nothing about whether the tokens are still good.
    const Case cases[] = {
        {"login time-out", [](Manager& m) { m.HandleLoginRequestResponse(true, -1, 0); }, "Timeout", false},
        {"login refused", [](Manager& m) { m.HandleLoginRequestResponse(false, 200, 10503); },
         "Login Error: " + APIErrorMessages::GetErrorMessage(10503), true},
        {"login server error", [](Manager& m) { m.HandleLoginRequestResponse(false, 500, 0); },
         "Login error: 500", false},
        {"login not allowed", [](Manager& m) { m.HandleLoginRequestResponse(false, 403, 0); },
         "Login error: 403", true},
        {"login no answer", [](Manager& m) { m.HandleLoginRequestResponse(false, -1, 0); },
         "Unspecified error", false},
        {"profile time-out", [](Manager& m) { m.HandleGetProfileResponse(true, -1, 0); }, "Timeout", false},
        {"profile refused", [](Manager& m) { m.HandleGetProfileResponse(false, 200, 10903); },
         "Get Profile Error: Ivalid access token", true},
        {"profile status", [](Manager& m) { m.HandleGetProfileResponse(false, 404, 0); },
         "Couldn't get Profile. (Error code: 404)", true},
        {"profile server error", [](Manager& m) { m.HandleGetProfileResponse(false, 503, 0); },
         "Couldn't get Profile. (Error code: 503)", false},
        {"refresh time-out", [](Manager& m) { m.HandleRequestRefreshTokenResponse(true, -1, 0); }, "Timeout",
         false},
        {"refresh refused", [](Manager& m) { m.HandleRequestRefreshTokenResponse(false, 200, 10903); },
         "Error signing in! Try signing in manually.", true},
        {"refresh status", [](Manager& m) { m.HandleRequestRefreshTokenResponse(false, 502, 0); },
         "Couldn't log in. (Error code: 502)", false},
    };
    // One overlay serves every case, so each turn must put back all that the previous failure
    // cleared.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored pair differs from the pair in memory, so finding "old-access" afterwards also
        // shows that the failed sign-in did not write its own tokens over it.
        host::Credentials::Store("accessToken", "old-access");
        host::Credentials::Store("refreshToken", "old-refresh");
        WebComms::accessToken = "access-0001";
        WebComms::refreshToken = "refresh-0001";
        WebComms::loggingIn = true;
        Find<host::InputField>("SignInPanel/PasswordField")->SetText("wrong-password");
        // The cover has to be up before the answer, or finding it gone afterwards would prove
        // nothing.
        Find<Corvane::Quorbit::UI::LoadingPanel>("SignInPanel/SignInLoadingPanel")->Show();
        Step(20);
        c.answer(*manager);
        EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), c.text);
        EXPECT_TRUE(Find<host::CanvasGroup>("SignInPanel/SignInErrorPanel")->blocksRaycasts);
        EXPECT_FALSE(CoverUp());
        // No step runs between the answer and this check, so the cover must drop to zero at once
        // and may not fade out under the error.
        EXPECT_EQ(Alpha("SignInPanel/SignInLoadingPanel"), 0) << "the cover goes before the error comes";
        EXPECT_EQ(Stored("accessToken"), c.erases ? "" : "old-access");
        EXPECT_EQ(Stored("refreshToken"), c.erases ? "" : "old-refresh");
        // The tokens in memory go in every case, even when the stored ones stay: after a time-out
        // the store still holds "old-access" while this is empty.
        EXPECT_EQ(WebComms::accessToken, "");
        EXPECT_EQ(WebComms::refreshToken, "");
        EXPECT_FALSE(WebComms::loggingIn);
        EXPECT_EQ(Find<host::InputField>("SignInPanel/PasswordField")->text(), "");
        EXPECT_TRUE(manager->showingMainButtonCoroutine) << "the initial-scene routine runs again";
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.text));
    }
}

// The same lines in Spanish, from the localization file; the log keeps them in English.
TEST_F(SignInFlowTest, TheErrorLineFollowsTheLanguageShown) {
    Open();
    overlay->GetComponent<Corvane::Quorbit::TarnLocalizationManager>()->SetGameLanguage(1);
    manager->HandleLoginRequestResponse(false, 200, 10504);
    // The prefix is translated, but the message for code 10504 stays English, so the line mixes
    // both languages. The profile line further down is translated whole, with the status filled
    // in.
    EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), "Error al iniciar sesión: Invalid password");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Login Error: Invalid password"));
    manager->HandleGetProfileResponse(false, 500, 0);
    EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"),
              "No se pudo obtener el perfil. (Código de error: 500)");
}

TEST_F(SignInFlowTest, ALoginFailureEndsTheWaitForBadgeData) {
    Open();
    // The flag is static and no badge answer will follow a failed login, so the failure itself has
    // to clear it.
    Corvane::Quorbit::EventManagerBase::waitingForBadgeData = true;
    manager->HandleLoginRequestResponse(false, 500, 0);
    EXPECT_FALSE(Corvane::Quorbit::EventManagerBase::waitingForBadgeData);
}

// An unanswered profile or refresh ends the sign-in, so the button comes back and a later sign-in
// can start; an automatic one ends without an error over the form.
TEST_F(SignInFlowTest, AnUnansweredProfileEndsTheSignInSoTheButtonComesBack) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        Open();
        manager->MainButton_OnTap();
        Step(60);
        WebComms::loggingIn = true;
        WebComms::accessToken = "access-0001";
        manager->autoLoginActive = automatic;
        Find<Corvane::Quorbit::UI::LoadingPanel>("SignInPanel/SignInLoadingPanel")->Show();
        manager->HandleGetProfileResponse(true, -1, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Timeout on GetProfile()"));
        EXPECT_FALSE(CoverUp());
        EXPECT_FALSE(WebComms::loggingIn);
        EXPECT_FALSE(manager->autoLoginActive);
        // The automatic case leaves the message empty, although the time-out is logged in both
        // cases.
        EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), automatic ? "" : "Timeout");
        manager->MainButton_OnTap();
        manager->HideMainButton();
        Step(60);
        // The count is taken after the hide and its 60 steps, so a higher count later can come
        // only from ShowMainButton and not from an animation still due.
        const int plays = ButtonClips().playCount();
        manager->ShowMainButton();
        Step(20);
        EXPECT_GT(ButtonClips().playCount(), plays) << "nothing is under way now";
        host::Destroy(overlay);
        Step();
        SignedOut();
    }
}

TEST_F(SignInFlowTest, AProfileAnswerSignsInWithGreetingInitialsAndStoredTokens) {
    struct Case {
        const char* last;
        const char* greeting;
        const char* initials;
    };
    // An empty last name still leaves the joining space, giving "Ada " as the greeting, and adds
    // no second initial.
    for (const Case& c : {Case{"Lovelace", "Ada Lovelace", "AL"}, Case{"", "Ada ", "A"}}) {
        SCOPED_TRACE(c.greeting);
        Open();
        manager->MainButton_OnTap();
        WebComms::loggingIn = true;
        SignedInAs("Ada", c.last);
        // Status 200 alone does not mean success: 10600 signs the player in, while 10903 with the
        // same status is a refusal in the failure table.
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
        Step();
        EXPECT_TRUE(log.Contains(LogLevel::Info, "checking for badges")) << "badges may show now";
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
    manager->HandleGetProfileResponse(false, 200, 10600);
    manager->SignOutButton_OnTap();
    EXPECT_EQ(Stored("accessToken"), "");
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
    // The counts stop just past each wait so that every stage can be seen: the button at step 11,
    // the banner at 11 + 6 = 17, and the banner gone at 17 + 31 = 48.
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
    // Five steps end inside the first wait, before the button's appear animation has been played.
    Step(5);
    manager->HideMainButton();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "HideMainButton()"));
    Step(60);
    EXPECT_EQ(ButtonClips().playCount(), 0) << "the button never came in";
    EXPECT_FALSE(Showing("MessageBanner")) << "no greeting followed";
    // Stopping the routine leaves this flag set even 60 steps later, so a true value does not
    // prove that the routine is still advancing.
    EXPECT_TRUE(manager->showingMainButtonCoroutine);
    EXPECT_TRUE(manager->suppressMainButton);
}

TEST_F(SignInFlowTest, AHideAskedBeforeTheRoutineIsAppliedAtItsEndUnlessShowForgetsIt) {
    for (bool showInBetween : {false, true}) {
        SCOPED_TRACE(showInBetween);
        Open();
        // Sixty steps outlast the 48 that the whole routine needs, so the hide below meets a
        // button at rest and plays its animation at once.
        Step(60);
        ASSERT_FALSE(manager->showingMainButtonCoroutine);
        manager->HideMainButton();
        EXPECT_EQ(ButtonClips().currentState(), "LoginButtonDisappear");
        if (showInBetween) {
            manager->ShowMainButton();
            EXPECT_FALSE(manager->suppressMainButton);
        }
        manager->HandleLoginRequestResponse(false, 500, 0);  // a failed sign-in runs the routine again
        Step(60);
        // The flag ends false on both paths, for different reasons. Without a show, the second run
        // of the routine applies the hide at its end and clears it; with one, ShowMainButton has
        // already cleared it and the button stays.
        EXPECT_FALSE(manager->suppressMainButton);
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
    // The player signs in while the button is hidden and no profile answer is handled here, so the
    // initials can come only from ShowMainButton.
    SignedInAs("Grace", "Hopper");
    manager->ShowMainButton();
    EXPECT_EQ(ButtonClips().currentState(), "LoginButtonAppear");
    Step(11);  // one second of real time
    EXPECT_EQ(TextAt(std::string(kButton) + "/Initials/Text"), "GH");
    Step(3);
    EXPECT_EQ(Alpha(std::string(kButton) + "/Initials"), 1);
}

}  // namespace
