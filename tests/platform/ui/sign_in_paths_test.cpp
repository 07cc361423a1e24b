#include <gtest/gtest.h>

#include <string>

#include "host/scene_object.h"
#include "host/ui/raycast.h"
#include "platform/ui/sign_in_chain_fixture.h"
#include "platform/ui/story_milestones.h"

// The paths off the happy sign-in, taken through the shipped overlay and the embedded server.
namespace {

using namespace signinchain;

constexpr const char* kButton = "QuorbitButtonSlot/QuorbitButton";
constexpr const char* kError = "SignInPanel/SignInErrorPanel";

class SignInPathsTest : public SignInChainTest {
  protected:
    std::string Field(const char* name) {
        return Find<host::InputField>(std::string("SignInPanel/") + name)->text();
    }
    bool ErrorUp() { return Find<host::CanvasGroup>(kError)->blocksRaycasts; }
    bool ButtonShown() { return Find<Corvane::Quorbit::UI::QuorbitButton>(kButton)->visible(); }
    std::string Stored(const char* key) { return host::Credentials::Read(key).value_or("<none>"); }
    void SignedInWithStoredTokens() {
        Open();
        WaitForTheButton();
        SignIn(platformtest::kEmail, platformtest::kPassword);
        ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
        ASSERT_FALSE(Stored("refreshToken").empty());
    }
    // The next start of the game over the same data folder.
    void Restart() {
        host::Destroy(overlay);
        FreshClient();
        WebComms::Init();
        Open();
    }
    // Until the badge answers are in and the popup shows what they brought, if anything.
    void WaitForBadges() {
        ASSERT_TRUE(StepUntil(
            [&] { return !EventManagerBase::waitingForBadgeData && !BadgeController::loadingBadges; }));
        Step(10);
    }
};

// A wrong password: OK takes the error away and gives back the form, the e-mail kept and the
// password cleared; signing in then works.
TEST_F(SignInPathsTest, OkAfterAWrongPasswordGivesTheFormBack) {
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, "not-the-password");
    ASSERT_TRUE(StepUntil([&] { return ErrorUp(); }));
    EXPECT_EQ(Field("PasswordField"), "");
    EXPECT_EQ(Field("EmailField"), platformtest::kEmail);
    Tap(std::string(kError) + "/OkButton");
    EXPECT_FALSE(ErrorUp());
    Step(30);
    EXPECT_EQ(Find<host::CanvasGroup>(kError)->alpha, 0);
    Find<host::InputField>("SignInPanel/PasswordField")->SetText(platformtest::kPassword);
    Tap("SignInPanel/SignInButton");
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
}

// Closing the overlay with the error up: the form opens again without it.
TEST_F(SignInPathsTest, AnErrorLeftOpenDoesNotCoverTheFormNextTime) {
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, "not-the-password");
    ASSERT_TRUE(StepUntil([&] { return ErrorUp(); }));
    host::Input::QueueTap({20, 20});
    Step();
    EXPECT_FALSE(Showing("SignInPanel"));
    WaitForTheButton();
    Step(20);
    Tap(kButton);
    EXPECT_TRUE(Showing("SignInPanel"));
    EXPECT_FALSE(ErrorUp());
}

// A guest who closes the form in a room gets the button back after its first delay.
TEST_F(SignInPathsTest, TheButtonComesBackAfterTheOverlayCloses) {
    Open();
    WaitForTheButton();
    Tap(kButton);
    // The form's dimming layer covers the button: a tap there closes the overlay.
    const std::optional<host::Vector2> aim = host::Input::AimPoint(*overlay->Find(kButton));
    ASSERT_TRUE(aim);
    EXPECT_EQ(host::RaycastUi(*aim)->gameObject()->name(), "OverlayFade");
    host::Input::QueueTap(*aim);
    Step();
    EXPECT_FALSE(Showing("SignInPanel"));
    EXPECT_FALSE(ButtonShown());
    Step(static_cast<int>(manager->delayBeforeShowingMainButton / 0.01f) + 2, 0.01f);
    EXPECT_TRUE(ButtonShown());
    Tap(kButton);
    EXPECT_TRUE(Showing("SignInPanel"));
}

// Sign-out leaves nothing of the player in the form or the badge queue: the next player on the
// device is not signed in by one tap, nor shown the last player's badge.
TEST_F(SignInPathsTest, SignOutLeavesNothingForTheNextPlayer) {
    EventManagerBase::GiveBronzeBadge();
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(StepUntil([&] { return Showing("BadgePopup"); }));
    EXPECT_TRUE(Find<host::CanvasGroup>("WindowFade")->blocksRaycasts) << "the menu dims under the badge";
    // Closed by a tap beside it, so it stays queued; the menu under it stays open.
    host::Input::QueueTap({20, 20});
    Step();
    ASSERT_TRUE(BadgeController::CheckForQueuedBadges());
    EXPECT_FALSE(Showing("BadgePopup"));
    ASSERT_TRUE(Showing("MainMenuPanel"));
    Tap("MainMenuPanel/SignOutButton");
    EXPECT_EQ(Field("PasswordField"), "");
    EXPECT_EQ(Field("EmailField"), platformtest::kEmail);
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges());

    Find<host::InputField>("SignInPanel/EmailField")->SetText("sprocket@example.com");
    Find<host::InputField>("SignInPanel/PasswordField")->SetText("napping-spot");
    Tap("SignInPanel/SignInButton");
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
    WaitForBadges();
    EXPECT_FALSE(Showing("BadgePopup")) << TextAt("BadgePopup/Title");
}

// What a failed automatic sign-in does to the stored tokens, by the platform's answer.
TEST_F(SignInPathsTest, AnAutomaticSignInKeepsItsTokensUnlessThePlatformRefusesThem) {
    struct Case {
        const char* name;
        const char* path;
        int status;
        const char* body;
        bool kept;
    };
    const Case cases[] = {
        {"refresh 503", "/ludors/refreshtoken", 503, "", true},
        {"profile 500", "/ludors/getprofile", 500, "", true},
        {"refresh refused", "/ludors/refreshtoken", 200, R"({"code": 10904})", false},
    };
    SignedInWithStoredTokens();
    const std::string access = Stored("accessToken");
    const std::string refresh = Stored("refreshToken");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.path, c.status, c.body);
        Restart();
        ASSERT_TRUE(StepUntil([&] { return !WebComms::loggingIn && !manager->autoLoginActive; }));
        EXPECT_FALSE(WebComms::LoggedIn());
        EXPECT_FALSE(ErrorUp()) << "an automatic sign-in shows no error";
        EXPECT_EQ(Stored("refreshToken"), c.kept ? refresh : "");
        faults().ClearAll();
    }
    // Kept tokens serve at the next start the platform answers.
    host::Credentials::Store("accessToken", access);
    host::Credentials::Store("refreshToken", refresh);
    Restart();
    ASSERT_TRUE(StepUntil([&] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
}

// An answer cut after its status line is no answer: the sign-in fails and the stored tokens stay.
TEST_F(SignInPathsTest, ACutAnswerIsNoAnswer) {
    SignedInWithStoredTokens();
    const std::string refresh = Stored("refreshToken");
    platform_server::Fault half;
    half.kind = platform_server::Fault::Kind::HalfBody;
    faults().Set("/ludors/refreshtoken", half);
    Restart();
    ASSERT_TRUE(StepUntil([&] { return !WebComms::loggingIn && !manager->autoLoginActive; }));
    EXPECT_FALSE(WebComms::LoggedIn());
    EXPECT_EQ(Stored("refreshToken"), refresh);
    EXPECT_TRUE(LogHas("Timeout on RequestRefreshToken()"));
}

// A profile that names no player signs nobody in: the sign-in fails with its line.
TEST_F(SignInPathsTest, AProfileWithoutAPlayerIdIsAFailedSignIn) {
    Answer("/ludors/getprofile", 200,
           R"({"code": 10600, "data": {"email": "orrin@example.com", "firstName": "Orrin"}})");
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(StepUntil([&] { return ErrorUp(); }));
    EXPECT_EQ(TextAt(std::string(kError) + "/Message"), "Get Profile Error: Profile not found");
    EXPECT_FALSE(Showing("MainMenuPanel"));
    EXPECT_FALSE(WebComms::LoggedIn());
    EXPECT_EQ(Corvane::Quorbit::CurrentLudor::firstName, "");
    EXPECT_EQ(Stored("accessToken"), "");
    EXPECT_FALSE(WebComms::loggingIn);
}

// A signed-in player sees each badge when the story earns it, once.
TEST_F(SignInPathsTest, ABadgeEarnedWhileSignedInPopsUpThen) {
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
    WaitForBadges();
    EXPECT_FALSE(Showing("BadgePopup"));
    Tap(kButton);
    auto* milestones =
        host::SceneObject::Create("Milestones")->AddComponent<Corvane::Quorbit::StoryMilestones>();
    milestones->GiveSilverBadge();
    ASSERT_TRUE(StepUntil([&] { return Showing("BadgePopup"); }));
    EXPECT_EQ(TextAt("BadgePopup/Title"), "Silver: Charger Found");
    Tap("BadgePopup/ContinueButton");
    EXPECT_FALSE(Showing("BadgePopup"));
    milestones->GiveSilverBadge();
    WaitForBadges();
    EXPECT_FALSE(Showing("BadgePopup")) << "the platform awards a badge once";
}

}  // namespace
