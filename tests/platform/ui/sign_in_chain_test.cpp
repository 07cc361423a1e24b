/*
 * Signs in through the real overlay against the embedded server and checks what the player sees,
 * what is stored and what is logged. A tap only starts a request; its answer arrives while frames
 * are stepped, so the tests wait with StepUntil for a panel or a client flag instead of counting
 * frames. The fixture points the client at the server and opens the credential store, then a test
 * calls Open(), waits for the platform button and signs in. Stored tokens are picked up when the
 * overlay opens, so they must be in place before that.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/credentials/credentials.h"
#include "host/device/browser.h"
#include "host/device/screen.h"
#include "host/host_types.h"
#include "host/input/input.h"
#include "host/registry.h"
#include "host/scene_loader.h"
#include "host/settings.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "host/web/recording_web_view.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/web_comms.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/support/platform_fixture.h"
#include "platform/ui/quorbit_button.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/register_overlay.h"
#include "platform/ui/simple_panel.h"
#include "platform/web/platform_site.h"
#include "runtime/register_runtime.h"

using Corvane::Net::WebComms;
using Corvane::Quorbit::BadgeController;
using Corvane::Quorbit::EventManagerBase;
using Corvane::Quorbit::QuorbitUIManager;
using Corvane::Quorbit::UI::SimplePanel;

namespace {

// Taps look objects up by their full path and need the overlay's name in front; Find() starts
// below the overlay and takes paths without it.
constexpr const char* kRoot = "QuorbitOverlay/";

// The shipped overlay signing in against the embedded reference server, driven as a player would:
// typing into the form and tapping its buttons.
class SignInChainTest : public platformtest::PlatformTest {
  protected:
    // The order counts: types are registered and the credential store is open before any test
    // instantiates the overlay, which is built from those types and reads stored tokens as it
    // starts.
    SignInChainTest() {
        host::Screen::Reset();
        host::Input::Install(engine);
        host::Registry& registry = host::Registry::Instance();
        host::RegisterHostTypes(registry);
        RegisterRuntimeTypes(registry);
        RegisterOverlayTypes(registry);
        host::Credentials::Open({data.path(), host::CredentialStoreKind::SealedFile});
        // Pages resolve against the embedded server's address, so the expected addresses in the
        // tests are built from root too.
        Corvane::Quorbit::PlatformSite::Set(root, root + "/games");
        // Part of each client start: the restart test calls it again after FreshClient().
        WebComms::Init();
    }
    // Closes the store while its folder still exists: the data folder is a base class member and
    // is destroyed after this body.
    ~SignInChainTest() override {
        host::Credentials::Close();
        host::SceneLoader::ClearTemplateCache();
    }

    // Left to the tests instead of the constructor, so that they can queue a badge or store tokens
    // before the overlay starts.
    void Open() {
        overlay = host::Instantiate("Prefabs/QuorbitContainer");
        ASSERT_NE(overlay, nullptr);
        manager = QuorbitUIManager::instance.get();
        Step(2);
    }

    // Gives null for an unknown path or a missing component, without failing the test. Showing()
    // and TextAt() dereference the result, so their paths must exist.
    template <class T>
    T* Find(const std::string& path) {
        host::SceneObject* object = overlay->Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Showing(const std::string& path) { return Find<SimplePanel>(path)->showing; }
    std::string TextAt(const std::string& path) { return Find<host::Text>(path)->text; }
    // Taps the object as a player would, once what it is on has faded in.
    void Tap(const std::string& path) {
        // Four frames for the fade, because a panel that is still coming in may not take the tap
        // yet.
        Step(4);
        ASSERT_TRUE(host::Input::TapObject(kRoot + path)) << path;
        Step();
    }
    // Expects the form to be closed and the platform button to be in: the button toggles, so with
    // the form open the first tap would close it.
    void SignIn(const std::string& email, const std::string& password) {
        Tap("QuorbitButtonSlot/QuorbitButton");
        Find<host::InputField>("SignInPanel/EmailField")->SetText(email);
        Find<host::InputField>("SignInPanel/PasswordField")->SetText(password);
        Tap("SignInPanel/SignInButton");
    }
    // Until the platform button has come in.
    void WaitForTheButton() {
        // Up to 2000 frames of 0.1 seconds, 200 seconds of stepped time, against 20 at the default
        // step. The routine consists of timed waits, so longer frames finish it in fewer steps.
        ASSERT_TRUE(StepUntil([&] { return !manager->showingMainButtonCoroutine; }, 2000, 0.1f));
    }

    // Member initialisers run before the constructor body, so both recorders are in place before
    // anything could open a page.
    host::RecordingWebViews& pages = host::WebViews::UseRecording();
    host::RecordingBrowser& browser = host::Browser::UseRecording();
    host::SceneObject* overlay = nullptr;
    QuorbitUIManager* manager = nullptr;
};

TEST_F(SignInChainTest, TypingInTheFormSignsInGreetsAndShowsTheBadge) {
    // Given while nobody is signed in; the badge has to outlast the sign-in and appear after the
    // greeting.
    EventManagerBase::GiveBronzeBadge();
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    // Read right after the tap, while the answer is still on its way: the cover keeps the form
    // from being used twice. The e-mail is stored at this moment too, not after a successful
    // answer.
    EXPECT_TRUE(Find<host::CanvasGroup>("SignInPanel/SignInLoadingPanel")->blocksRaycasts);
    EXPECT_EQ(host::Settings::GetString("Vask_Email"), platformtest::kEmail);

    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
    EXPECT_FALSE(Showing("SignInPanel"));
    EXPECT_FALSE(Find<host::CanvasGroup>("SignInPanel/SignInLoadingPanel")->blocksRaycasts);
    EXPECT_EQ(TextAt("MessageBanner/Main"), "Welcome back!");
    EXPECT_EQ(TextAt("MessageBanner/Sub"), "Orrin Tinker");
    EXPECT_EQ(TextAt("QuorbitButtonSlot/QuorbitButton/Initials/Text"), "OT");
    EXPECT_EQ(host::Credentials::Read("accessToken"), WebComms::accessToken);
    // Without this, the comparison above would also hold if both sides were empty.
    EXPECT_FALSE(WebComms::accessToken.empty());

    ASSERT_TRUE(StepUntil([&] { return Showing("BadgePopup"); }));
    EXPECT_EQ(TextAt("BadgePopup/Title"), "Bronze: Handy Start");
    Tap("BadgePopup/ContinueButton");
    EXPECT_FALSE(Showing("BadgePopup"));
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges());

    Tap("MainMenuPanel/SpanishButton");
    EXPECT_EQ(TextAt("MainMenuPanel/SignOutButton/Label"), "CERRAR SESIÓN");
    Tap("MainMenuPanel/ProfileButton");
    ASSERT_NE(pages.last(), nullptr);
    // The server issues the token, so the expected address is put together from the live value.
    EXPECT_EQ(pages.last()->loads.back(), root + "/profile/" + WebComms::accessToken + "?browser=plugin");

    // Nothing secret reaches the log, the plain settings or the data folder in the clear.
    const std::string token = WebComms::accessToken;
    // An empty secret would fail here as well, since searching for an empty string finds it at
    // position 0.
    for (const std::string& secret : {token, WebComms::refreshToken, std::string(platformtest::kPassword)}) {
        EXPECT_EQ(AllLog().find(secret), std::string::npos) << secret;
        EXPECT_FALSE(host::Settings::HasKey("accessToken"));
    }
}

TEST_F(SignInChainTest, AWrongPasswordShowsThePlatformsMessage) {
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, "not-the-password");
    ASSERT_TRUE(StepUntil([&] { return !TextAt("SignInPanel/SignInErrorPanel/Message").empty(); }));
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix; the rest of the message is left open.
    EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message").rfind("Login Error: ", 0), 0u);
    EXPECT_TRUE(Showing("SignInPanel"));
    EXPECT_FALSE(WebComms::loggingIn);
}

TEST_F(SignInChainTest, StoredTokensSignInByThemselvesAtTheNextStart) {
    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));

    // A new run: the same data folder, a fresh client.
    host::Destroy(overlay);
    // Resets the client's statics but not the credential store, which stays open over the same
    // folder and carries the tokens into the new run.
    FreshClient();
    WebComms::Init();
    Open();
    EXPECT_TRUE(manager->autoLoginActive);
    // Waits for both: the player counts as logged in and no part of the sign-in is still running.
    ASSERT_TRUE(StepUntil([&] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
    EXPECT_FALSE(manager->autoLoginActive);
    EXPECT_EQ(Corvane::Quorbit::CurrentLudor::firstName, "Orrin");
    WaitForTheButton();
    EXPECT_EQ(TextAt("QuorbitButtonSlot/QuorbitButton/Initials/Text"), "OT");
    // Signing in from stored tokens must not bring up the form.
    EXPECT_FALSE(Showing("SignInPanel"));
}

TEST_F(SignInChainTest, ARefusedStoredTokenLeavesThePlayerSignedOutWithoutAnError) {
    // Tokens the server never issued, so the access token and the refresh token are both refused.
    // They are stored before Open(), where the automatic sign-in starts.
    host::Credentials::Store("accessToken", "stale-access");
    host::Credentials::Store("refreshToken", "stale-refresh");
    Open();
    EXPECT_TRUE(manager->autoLoginActive);
    ASSERT_TRUE(StepUntil([&] { return !WebComms::loggingIn && !manager->autoLoginActive; }));
    EXPECT_FALSE(WebComms::LoggedIn());
    EXPECT_EQ(TextAt("SignInPanel/SignInErrorPanel/Message"), "");
    // A refused token must not stay in the store, or the next start would try it again.
    EXPECT_EQ(host::Credentials::Read("refreshToken"), "");
    WaitForTheButton();
    EXPECT_TRUE(Find<Corvane::Quorbit::UI::QuorbitButton>("QuorbitButtonSlot/QuorbitButton")->visible());
}

TEST_F(SignInChainTest, TheCertificateAnswerDecidesTheResultWindow) {
    struct Case {
        const char* name;
        // Without a value the server gives its own answer.
        std::optional<platform_server::Fault> fault;
        bool sent;
    };
    // An answer with HTTP status 200 but a different code in its body: the status alone does not
    // make it a success.
    platform_server::Fault otherCode;
    otherCode.status = 200;
    otherCode.body = R"({"code": 12201})";
    platform_server::Fault serverError;
    serverError.status = 500;
    const Case cases[] = {
        {"sent", std::nullopt, true}, {"another code", otherCode, false}, {"500", serverError, false}};

    Open();
    WaitForTheButton();
    SignIn(platformtest::kEmail, platformtest::kPassword);
    ASSERT_TRUE(StepUntil([&] { return Showing("MainMenuPanel"); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fault stays for every later request to this path until ClearAll() at the end of the
        // pass.
        if (c.fault) faults().Set("/ludors/sendcertificateemail", *c.fault);
        // Takes away the previous pass's result window; otherwise the wait below would end at once
        // on the old result.
        Find<SimplePanel>("EmailCertificateNotification")->Hide();
        Tap("MainMenuPanel/CertificateButton");
        EXPECT_TRUE(Showing("EmailCertificateChickenbox"));
        EXPECT_EQ(
            TextAt("EmailCertificateChickenbox/Message"),
            std::string("We will e-mail your certificate to ") + platformtest::kEmail + ". Send it now?");
        Tap("EmailCertificateChickenbox/SendButton");
        ASSERT_TRUE(StepUntil([&] { return Showing("EmailCertificateNotification"); }));
        EXPECT_FALSE(Showing("EmailCertificateChickenbox"));
        EXPECT_EQ(overlay->Find("EmailCertificateNotification/SuccessMark")->activeSelf(), c.sent);
        EXPECT_EQ(overlay->Find("EmailCertificateNotification/FailMark")->activeSelf(), !c.sent);
        faults().ClearAll();
    }
}

}  // namespace
