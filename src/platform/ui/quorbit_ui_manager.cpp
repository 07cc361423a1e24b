#include "platform/ui/quorbit_ui_manager.h"

#include "host/credentials/credentials.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/settings.h"
#include "platform/account/badge_controller.h"
#include "platform/account/current_ludor.h"
#include "platform/account/event_manager_base.h"
#include "platform/account/game_identifiers.h"
#include "platform/account/web_comms.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/net/api_error_messages.h"
#include "platform/ui/sign_in_error.h"
#include "platform/web/platform_site.h"

namespace Corvane::Quorbit {

using Corvane::Net::APIErrorMessages;
using Corvane::Net::WebComms;

namespace {

constexpr const char* kInitialSceneLoad = "InitialSceneLoad";
constexpr const char* kButtonReturn = "ButtonReturn";
// The sign-in error lines of the localization file.
constexpr const char* kTimeout = "SignInTimeout";
constexpr const char* kLoginRefused = "LoginRefused";
constexpr const char* kLoginStatus = "LoginStatus";
constexpr const char* kUnspecified = "SignInUnspecified";
constexpr const char* kProfileRefused = "ProfileRefused";
constexpr const char* kProfileStatus = "ProfileStatus";
constexpr const char* kRefreshRefused = "RefreshRefused";
constexpr const char* kRefreshStatus = "RefreshStatus";
constexpr const char* kEmailKey = "Vask_Email";
constexpr const char* kAccessTokenKey = "accessToken";
constexpr const char* kRefreshTokenKey = "refreshToken";

void StoreTokens(const std::string& accessToken, const std::string& refreshToken) {
    host::Credentials::Store({{kAccessTokenKey, accessToken}, {kRefreshTokenKey, refreshToken}});
}

}  // namespace

// The links are put together once, at construction, so the site addresses and the game ID must be
// set before then.
QuorbitUIManager::QuorbitUIManager()
    : createAccountWebLink(PlatformSite::profileSite() + "/signup/"),
      changePasswordWebLink(PlatformSite::profileSite() + "/changepassword"),
      profileWebLink(PlatformSite::profileSite() + "/profile/"),
      profileQueryString("?browser=plugin"),
      badgeQueryString("?browser=plugin&game=dororuvidadi." + GameIdentifiers::gameID),
      gamesWebLink(PlatformSite::gamesLink()),
      welcomKey("Welcome"),
      helloKey("Hello"),
      signInKey("SignIn?") {}

// The first manager becomes the instance and keeps its whole parent object across scene loads. A
// later one destroys its own parent and returns before ConnectToClient, so the first one's
// callbacks stay in place.
void QuorbitUIManager::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        host::Destroy(gameObject()->parent() ? gameObject()->parent() : gameObject());
        return;
    }
    host::SceneObject* root = gameObject()->parent() ? gameObject()->parent() : gameObject();
    root->DontDestroyOnLoad();
    webViewController = GetComponent<WebViewController>();
    ConnectToClient();
}

void QuorbitUIManager::OnDestroy() {
    // A duplicate being destroyed must not cut off the manager that is still connected.
    if (instance.get() == this) DisconnectFromClient();
}

void QuorbitUIManager::ConnectToClient() {
    host::Ref<QuorbitUIManager> self = this;
    // Each hand-over reaches this manager only while it lives.
    auto answer = [self](void (QuorbitUIManager::*handle)(bool, int, int)) {
        return [self, handle](bool responseTimeout, int statusCode, int responseCode) {
            if (self) (self.get()->*handle)(responseTimeout, statusCode, responseCode);
        };
    };
    auto result = [self](void (QuorbitUIManager::*handle)()) {
        return [self, handle] {
            if (self) (self.get()->*handle)();
        };
    };
    // Filled by position: the first three callbacks share one signature, so swapping them would
    // still compile but send answers to the wrong handler.
    WebComms::overlay = {answer(&QuorbitUIManager::HandleLoginRequestResponse),
                         answer(&QuorbitUIManager::HandleGetProfileResponse),
                         answer(&QuorbitUIManager::HandleRequestRefreshTokenResponse),
                         result(&QuorbitUIManager::EmailSentSuccessfully),
                         result(&QuorbitUIManager::EmailFailed)};
}

void QuorbitUIManager::DisconnectFromClient() { WebComms::overlay = {}; }

void QuorbitUIManager::Start() {
    host::Ref<QuorbitUIManager> self = this;
    // The credentials may become ready after this object is gone, hence the check on `self`.
    host::Credentials::OnReady([self] {
        if (self) self->StartUp();
    });
}

void QuorbitUIManager::StartUp() {
    const std::string access = host::Credentials::Read(kAccessTokenKey).value_or("");
    const std::string refresh = host::Credentials::Read(kRefreshTokenKey).value_or("");
    // Both tokens are needed; with either one empty the player starts signed out and no request is
    // sent.
    if (access.empty() || refresh.empty()) {
        StartInitialSceneLoad();
        return;
    }
    // Set before the request so that its answer is handled as part of an automatic sign-in.
    autoLoginActive = true;
    WebComms::accessToken = access;
    WebComms::refreshToken = refresh;
    WebComms::RequestRefreshToken();
}

void QuorbitUIManager::Update() {
    if (EventManagerBase::GetShouldShowBadges()) CheckForBadges();
    if (zipDebugText) zipDebugText->SetText(CurrentLudor::GetZipCode());
}

void QuorbitUIManager::LoginButton_OnTap() {
    loginLoading = true;
    // From here a failure shows the error panel and a success takes the OnSuccessfulLogin path.
    autoLoginActive = false;
    if (signInLoadingPanel) signInLoadingPanel->Show();
    const std::string email = emailField ? emailField->text() : "";
    WebComms::BasicLogin(email, passwordField ? passwordField->text() : "");
    host::Settings::SetString(kEmailKey, email);
}

void QuorbitUIManager::HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) {
    loginLoading = false;
    if (!responseTimeout && statusCode == 200 && responseCode == 10500) {
        WebComms::GetProfile();
        return;
    }
    if (responseTimeout)
        UnsuccessfulLogin({kTimeout, "", false});
    else if (statusCode == 200)
        UnsuccessfulLogin({kLoginRefused, APIErrorMessages::GetErrorMessage(responseCode), true});
    else if (statusCode != -1)
        UnsuccessfulLogin({kLoginStatus, std::to_string(statusCode), RefusedStatus(statusCode)});
    else
        UnsuccessfulLogin({kUnspecified, "", false});
    EventManagerBase::BadgeEventFailed();
}

// An unanswered profile request ends the sign-in as an unanswered sign-in does, or it would stay
// under way for the rest of the run.
void QuorbitUIManager::HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) {
    if (responseTimeout) {
        host::Log::Info("Timeout on GetProfile()");
        UnsuccessfulLogin({kTimeout, "", false});
    } else if (statusCode == 200 && responseCode == 10600) {
        autoLoginActive ? OnSuccessfulAutoLogin() : OnSuccessfulLogin();
    } else if (statusCode == 200) {
        UnsuccessfulLogin({kProfileRefused, APIErrorMessages::GetErrorMessage(responseCode), true});
    } else {
        UnsuccessfulLogin({kProfileStatus, std::to_string(statusCode), RefusedStatus(statusCode)});
    }
}

void QuorbitUIManager::HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode,
                                                         int responseCode) {
    if (responseTimeout) {
        host::Log::Info("Timeout on RequestRefreshToken()");
        UnsuccessfulLogin({kTimeout, "", false});
    } else if (statusCode == 200) {
        if (responseCode != 10900) UnsuccessfulLogin({kRefreshRefused, "", true});
    } else {
        UnsuccessfulLogin({kRefreshStatus, std::to_string(statusCode), RefusedStatus(statusCode)});
    }
}

void QuorbitUIManager::OnSuccessfulLogin() {
    SetMessageBanner_LoggedIn();
    if (signInLoadingPanel) signInLoadingPanel->Hide();
    if (signInPanel) signInPanel->Hide();
    if (mainMenuPanel) mainMenuPanel->Show();
    // Saved so that the next StartUp can sign in automatically.
    StoreTokens(WebComms::accessToken, WebComms::refreshToken);
    if (mainOverlayLoadingPanel) mainOverlayLoadingPanel->Hide();
    EventManagerBase::ReadyToShowBadges();
    WebComms::loggingIn = false;
}

// No greeting is set here, because the routine it starts chooses one itself from the login state.
void QuorbitUIManager::OnSuccessfulAutoLogin() {
    autoLoginActive = false;
    StartInitialSceneLoad();
    EventManagerBase::ReadyToShowBadges();
    WebComms::loggingIn = false;
}

void QuorbitUIManager::UnsuccessfulLogin(const SignInError& error) {
    host::Log::Info(error.Text(Language::ENGLISH));
    if (error.refused) StoreTokens("", "");
    WebComms::ClearLogin();
    ClearPassword();
    // Gone at once: the error comes in where the cover was, not through it.
    if (signInLoadingPanel) signInLoadingPanel->HideAtOnce();
    // A failed automatic sign-in just leaves the player signed out.
    if (!autoLoginActive && signInErrorPanel) {
        signInErrorPanel->Show(error.Text(TarnLocalizationManager::GameLanguage()));
    }
    autoLoginActive = false;
    StartInitialSceneLoad();
    WebComms::loggingIn = false;
}

void QuorbitUIManager::ClearPassword() {
    if (passwordField) passwordField->SetText("");
}

void QuorbitUIManager::SignOutButton_OnTap() {
    host::Credentials::Store(kAccessTokenKey, "");
    WebComms::BasicLogout();
    // Nothing of this player is left for the next one on the device.
    ClearPassword();
    BadgeController::EmptyQueue();
    ShowSignedOutGreeting();
    if (quorbitButton) quorbitButton->HideInitials();
    if (mainMenuPanel) mainMenuPanel->Hide();
    if (signInPanel) signInPanel->Show();
}

void QuorbitUIManager::ShowSignedOutGreeting() {
    if (messageBanner) messageBanner->ShowMessage(helloKey, signInKey, false, true);
}

void QuorbitUIManager::ShowSignedInGreeting() {
    if (messageBanner)
        messageBanner->ShowMessage(welcomKey, CurrentLudor::firstName + " " + CurrentLudor::lastName, false,
                                   false);
}

void QuorbitUIManager::SetMessageBanner_LoggedIn() {
    ShowSignedInGreeting();
    if (quorbitButton) {
        quorbitButton->SetInitialsText(CurrentLudor::GetInitials());
        quorbitButton->ShowInitials();
    }
    if (!inMainScene) PlayButtonAppear();
}

void QuorbitUIManager::SendAppOpenedEvent() {
    EventManagerBase::SendDataEvent("appOpened", {{"opened", "true"}});
}

// Started under a name so that HideMainButton can stop it.
void QuorbitUIManager::StartInitialSceneLoad() { StartRoutine(kInitialSceneLoad, InitialSceneLoad()); }

// The delays add up: with 1, 2 and 3 seconds the button appears at 1, the greeting at 3, and the
// banner hides at 6 unless a form is open. The login state is read after the second wait, so a
// sign-in completed by then gets the signed-in greeting.
host::Routine QuorbitUIManager::InitialSceneLoad() {
    showingMainButtonCoroutine = true;
    co_yield host::WaitForSeconds{delayBeforeShowingMainButton};
    if (mainOverlayLoadingPanel) mainOverlayLoadingPanel->Hide();
    PlayButtonAppear();
    co_yield host::WaitForSeconds{delayBeforeShowingBanner};
    if (WebComms::LoggedIn())
        SetMessageBanner_LoggedIn();
    else
        ShowSignedOutGreeting();
    co_yield host::WaitForSeconds{delayBeforeHidingBanner};
    if (!FormOpen() && messageBanner) messageBanner->Hide();
    // Must come before HideMainButton, which would otherwise stop the routine that is calling it.
    showingMainButtonCoroutine = false;
    if (suppressMainButton) {
        HideMainButton();
        // HideMainButton sets this flag again, so it is cleared after the call.
        suppressMainButton = false;
    }
}

void QuorbitUIManager::HideMainButton() {
    host::Log::Info("HideMainButton()");
    // The routine stops where it stands, so its last step does not clear the flag.
    if (showingMainButtonCoroutine) StopRoutine(kInitialSceneLoad);
    if (mainOverlayLoadingPanel) mainOverlayLoadingPanel->Hide();
    PlayButtonDisappear();
    if (messageBanner) messageBanner->Hide();
    // Remembered for an InitialSceneLoad that starts later: it still shows the button and
    // greeting, then hides the button at its end. ShowMainButton withdraws the request.
    suppressMainButton = true;
}

void QuorbitUIManager::ShowMainButton() {
    // During a sign-in the call is dropped, and an earlier request to hide the button stays in
    // force.
    if (WebComms::loggingIn) return;
    StartRoutine(showMainButton());
    suppressMainButton = false;
}

void QuorbitUIManager::BringButtonBack() { StartRoutine(kButtonReturn, ButtonReturn()); }

host::Routine QuorbitUIManager::ButtonReturn() {
    co_yield host::WaitForSeconds{delayBeforeShowingMainButton};
    if (!suppressMainButton) PlayButtonAppear();
}

host::Routine QuorbitUIManager::showMainButton() {
    PlayButtonAppear();
    // Waits in real time, so a changed game time scale does not stretch it; the login state is
    // checked only afterwards.
    co_yield host::WaitForSecondsRealtime{1};
    if (WebComms::LoggedIn() && quorbitButton) {
        quorbitButton->SetInitialsText(CurrentLudor::GetInitials());
        quorbitButton->ShowInitials();
    }
}

// Can be called again while the button is showing, as it plays its clip only on a change of state.
void QuorbitUIManager::PlayButtonAppear() {
    if (quorbitButton) quorbitButton->PlayAppearAnimation();
}

void QuorbitUIManager::PlayButtonDisappear() {
    if (quorbitButton) quorbitButton->PlayDisappearAnimation();
}

}  // namespace Corvane::Quorbit
