#pragma once

#include <memory>
#include <string>

#include "host/component.h"
#include "host/ref.h"
#include "host/render/picture.h"
#include "host/routine.h"
#include "host/ui/graphic.h"
#include "host/ui/input_field.h"
#include "platform/account/badge_controller.h"
#include "platform/ui/cover_panels.h"
#include "platform/ui/overlay_fade_controller.h"
#include "platform/ui/quorbit_button.h"
#include "platform/ui/sign_in_error.h"
#include "platform/ui/simple_panel.h"
#include "platform/ui/vask_message_banner.h"
#include "platform/web/web_view_controller.h"

namespace Corvane::Quorbit {

class VaskAdPopup;
namespace UI {
class VaskBadgePopup;
}

// The Quorbit overlay over the game: the platform button, the sign-in form, the menu of a
// signed-in player, the greeting, badges and the small windows. One lives for the run; the API
// client reports sign-in, profile, token-refresh and certificate answers to it.
class QuorbitUIManager : public host::Component {
  public:
    // Can be empty, so other components test it before use, as VaskAdPopup and StoryMilestones do.
    inline static host::Ref<QuorbitUIManager> instance;

    bool inMainScene = false;
    float delayBeforeShowingMainButton = 1;
    float delayBeforeShowingBanner = 1;
    float delayBeforeHidingBanner = 3;
    // Shared by the forms, the prompts, the badge and ad popups and the location windows. Code
    // that closes one of them has to consider whether another still needs the dimming, as
    // BadgePopupContinueButton_OnTap does with FormOpen.
    host::Ref<UI::OverlayFadeController> overlayFade;
    // A layer of its own for the certificate box, so that HideWindows can lift it and leave
    // overlayFade dark behind an open menu.
    host::Ref<UI::OverlayFadeController> windowFade;
    host::Ref<UI::LoadingPanel> mainOverlayLoadingPanel;
    host::Ref<UI::QuorbitButton> quorbitButton;
    host::Ref<UI::VaskMessageBanner> messageBanner;
    host::Ref<UI::SimplePanel> signInPanel;
    host::Ref<UI::SimplePanel> mainMenuPanel;
    host::Ref<UI::LoadingPanel> signInLoadingPanel;
    host::Ref<UI::ErrorPanel> signInErrorPanel;
    host::Ref<UI::SimplePanel> emailCertificateChickenbox;
    host::Ref<host::Text> emailCertificateChickenboxMessage;
    host::Ref<UI::SimplePanel> emailCertificateNotification;
    host::Ref<host::Text> emailCertificateNotificationMessage;
    host::Ref<UI::SimplePanel> locationPermissionWindow;
    host::Ref<UI::SimplePanel> locationServicesOffWindow;
    host::Ref<VaskAdPopup> dynamicAdPopup;
    host::Ref<UI::VaskBadgePopup> badgePopup;
    host::Ref<UI::SimplePanel> signInPromptPopup;
    host::Ref<UI::SimplePanel> gameLockedWarningPopup;
    // NagUserToSignUp sets this while ShowSignInPrompt doesn't, so an invitation that follows a
    // badge leaves the nag still to come.
    bool sawSignInPromptThisSession = false;
    host::Ref<host::InputField> emailField;
    host::Ref<host::InputField> passwordField;
    host::Ref<host::SceneObject> emailSuccessObject;
    host::Ref<host::SceneObject> emailFailObject;
    std::string createAccountWebLink;
    std::string changePasswordWebLink;
    // Start of the profile and badge addresses. The access token and then profileQueryString or
    // badgeQueryString are appended with no separator, so these strings must carry any delimiter
    // themselves.
    std::string profileWebLink;
    std::string profileQueryString;
    std::string badgeQueryString;
    // The platform's list of games; a setting, like the profile site.
    std::string gamesWebLink;
    bool loginLoading = false;
    bool autoLoginActive = false;
    bool showingMainButtonCoroutine = false;
    // The offline bronze badge is built from these fields and not taken from the badge queue, so
    // it needs no account. Both variants of title and description go into the Badge.
    std::string bronzeBadgeTitle;
    std::string bronzeBadgeDesc;
    std::string bronzeBadgeTitle_sp;
    std::string bronzeBadgeDesc_sp;
    host::Sprite bronzeBadgeSprite;
    // Goes true when the offline bronze badge is shown and false when the sign-in invitation or
    // the locked-game warning comes up. While it is true, a tap on the darkener leads to the
    // invitation instead of closing the overlay.
    bool shownBronzeBadge = false;
    std::string welcomKey;
    std::string helloKey;
    std::string signInKey;
    host::Ref<WebViewController> webViewController;
    bool suppressMainButton = false;
    host::Ref<host::Text> zipDebugText;

    QuorbitUIManager();

    // Passes each listed field to the visitor under its name. The web links, query strings,
    // greeting keys, webViewController and flags such as shownBronzeBadge are left out, so the
    // visitor never sees them; a new field it should see needs a line here.
    template <class V>
    void Fields(V& v) {
        v("inMainScene", inMainScene);
        v("delayBeforeShowingMainButton", delayBeforeShowingMainButton);
        v("delayBeforeShowingBanner", delayBeforeShowingBanner);
        v("delayBeforeHidingBanner", delayBeforeHidingBanner);
        v("overlayFade", overlayFade);
        v("windowFade", windowFade);
        v("mainOverlayLoadingPanel", mainOverlayLoadingPanel);
        v("quorbitButton", quorbitButton);
        v("messageBanner", messageBanner);
        v("signInPanel", signInPanel);
        v("mainMenuPanel", mainMenuPanel);
        v("signInLoadingPanel", signInLoadingPanel);
        v("signInErrorPanel", signInErrorPanel);
        v("emailCertificateChickenbox", emailCertificateChickenbox);
        v("emailCertificateChickenboxMessage", emailCertificateChickenboxMessage);
        v("emailCertificateNotification", emailCertificateNotification);
        v("emailCertificateNotificationMessage", emailCertificateNotificationMessage);
        v("locationPermissionWindow", locationPermissionWindow);
        v("locationServicesOffWindow", locationServicesOffWindow);
        v("dynamicAdPopup", dynamicAdPopup);
        v("badgePopup", badgePopup);
        v("signInPromptPopup", signInPromptPopup);
        v("gameLockedWarningPopup", gameLockedWarningPopup);
        v("emailField", emailField);
        v("passwordField", passwordField);
        v("emailSuccessObject", emailSuccessObject);
        v("emailFailObject", emailFailObject);
        v("bronzeBadgeTitle", bronzeBadgeTitle);
        v("bronzeBadgeDesc", bronzeBadgeDesc);
        v("bronzeBadgeTitle_sp", bronzeBadgeTitle_sp);
        v("bronzeBadgeDesc_sp", bronzeBadgeDesc_sp);
        v("bronzeBadgeSprite", bronzeBadgeSprite);
        v("zipDebugText", zipDebugText);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Answers the API client hands over.
    void HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode);
    void HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode);
    void HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode, int responseCode);

    // Sign-in, sign-out and the platform button.
    void LoginButton_OnTap();
    void SignOutButton_OnTap();
    void ShowMainButton();
    void HideMainButton();
    void SendAppOpenedEvent();
    host::Routine InitialSceneLoad();
    // Not ShowMainButton: only the case of the first letter differs, but this one returns a
    // host::Routine, the kind of value CheckForBadges hands to StartRoutine.
    host::Routine showMainButton();

    // Badges.
    void CheckForBadges();
    void ShowBadge(std::shared_ptr<Badge> newBadge, bool offline);
    void ShowOfflineBronzeBadge();
    void BadgePopupContinueButton_OnTap();
    // While held, badges wait to be shown: the game has a popup of its own up.
    void HoldPopups(bool hold) { popupsHeld_ = hold; }

    // Opening and closing the overlay, its dimming layers and windows.
    void MainButton_OnTap();
    void Darkener_OnTap();
    void WindowDarkener_OnTap();
    void NagUserToSignUp();
    void ShowSignInPrompt();
    void HideSignInPrompt();
    void ShowLockedWarningPrompt();
    void HideLockedWarningPrompt();
    void SignInPrompt_SignInButton_OnTap();
    void SignInPrompt_CreateAccountButton_OnTap();

    // Platform pages.
    void SignInPanel_CreateAccountButton_OnTap();
    void ForgotPasswordButton_OnTap();
    void ProfileButton_OnTap();
    void BadgeButton_OnTap();
    void GamesButton_OnTap();

    // Certificate e-mails.
    void ShowEmailCertificateChickenbox();
    void SetEmail();
    void HideEmailCertificateChickenbox();
    void SendEmailCertificateButton_OnClick();
    void SendEmailCertificateButtonAll_OnClick();
    void EmailSentSuccessfully();
    void EmailFailed();
    void HideEmailCertificateNotification();

    // Location windows.
    void ShowLocationPermissionWindow();
    void LocationPermissionAllow_OnTap();
    void LocationPermissionDeny_OnTap();
    void ShowLocationServicesOffWindow();
    void HideLocationServicesOffWindow();

    // The Escape key: closes the top-most open window as its own close does (its close button,
    // else a tap on the dimming layer), ending an edit first as that tap would. False when no
    // window of the overlay is open.
    bool CloseTopWindow();

  private:
    void OnSuccessfulLogin();
    void OnSuccessfulAutoLogin();
    void UnsuccessfulLogin(const SignInError& error);
    void ClearPassword();
    void SetMessageBanner_LoggedIn();
    void ShowSignedOutGreeting();
    void ShowSignedInGreeting();
    void StartInitialSceneLoad();
    // With the stored tokens of an earlier run, an automatic sign-in; else the signed-out start.
    void StartUp();
    host::Routine WaitForBadges();
    void CloseOverlay();
    void HideWindows();
    void OpenPage(const std::string& url, const char* title);
    void ShowCertificateResult(bool sent);
    void PlayButtonAppear();
    void PlayButtonDisappear();
    // The button a closed overlay took away comes back after the delay it first came in with.
    void BringButtonBack();
    host::Routine ButtonReturn();
    // Hands the API client the operations its answers call, and takes them back.
    void ConnectToClient();
    void DisconnectFromClient();
    // The sign-in form or the menu is open.
    bool FormOpen() const;

    bool popupsHeld_ = false;
};

}  // namespace Corvane::Quorbit
