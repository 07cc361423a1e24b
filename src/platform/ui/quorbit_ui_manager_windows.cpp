// The overlay manager's windows: opening and closing the overlay, the dimming layers, the sign-in
// invitation, the locked-game warning, certificate e-mails, location windows and platform pages.
#include <functional>
#include <utility>

#include "host/ui/input_field.h"
#include "platform/account/current_ludor.h"
#include "platform/account/web_comms.h"
#include "platform/localization/tarn_localization_manager.h"
#include "platform/localization/tarn_localized_text.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/vask_ad_popup.h"
#include "platform/ui/vask_badge_popup.h"

namespace Corvane::Quorbit {

using Corvane::Net::WebComms;

namespace {

// The window refs are filled in from outside, so each of these helpers skips an unset one. The
// methods below can then run on an overlay that lacks some windows.
void ShowPanel(const host::Ref<UI::SimplePanel>& panel) {
    if (panel) panel->Show();
}

void HidePanel(const host::Ref<UI::SimplePanel>& panel) {
    if (panel) panel->Hide();
}

void SetDark(const host::Ref<UI::OverlayFadeController>& fade, bool dark) {
    if (!fade) return;
    dark ? fade->Darken() : fade->Undarken();
}

// Hands over the key and not the text, so the label's TarnLocalizedText does the lookup. A label
// without that component keeps its text.
void SetLabelKey(const host::Ref<host::Text>& label, const char* key) {
    if (!label) return;
    if (auto* localized = label->GetComponent<TarnLocalizedText>()) localized->SetKey(key);
}

void SetActive(const host::Ref<host::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// An unset panel counts as closed. The error, the prompts and the popups are not forms and do not
// count here.
bool QuorbitUIManager::FormOpen() const {
    return (signInPanel && signInPanel->showing) || (mainMenuPanel && mainMenuPanel->showing);
}

// The two hide calls come first because both lift the overlay dimming; the last line puts it back
// when a form stays open. Run the other way round, they would leave the form undimmed.
void QuorbitUIManager::MainButton_OnTap() {
    HideSignInPrompt();
    HideLockedWarningPrompt();
    const bool signedIn = WebComms::LoggedIn();
    // The same button opens and closes. With the sign-in form showing and nobody signed in, Toggle
    // hides it, FormOpen turns false and the tap ends in CloseOverlay, without a greeting.
    if (auto& panel = signedIn ? mainMenuPanel : signInPanel) panel->Toggle();
    if (!FormOpen()) {
        CloseOverlay();
        return;
    }
    signedIn ? ShowSignedInGreeting() : ShowSignedOutGreeting();
    SetDark(overlayFade, true);
}

// Hides every window and form without asking which is open, so callers need not know the state. A
// platform page in the web viewer is not touched.
void QuorbitUIManager::CloseOverlay() {
    HidePanel(signInPromptPopup);
    HidePanel(gameLockedWarningPopup);
    if (badgePopup) badgePopup->Hide();
    HidePanel(signInPanel);
    HidePanel(mainMenuPanel);
    if (messageBanner) messageBanner->Hide();
    if (dynamicAdPopup) dynamicAdPopup->Hide();
    HidePanel(locationPermissionWindow);
    HidePanel(locationServicesOffWindow);
    HidePanel(emailCertificateChickenbox);
    HidePanel(emailCertificateNotification);
    // A stale error would cover the form when it opens again.
    if (signInErrorPanel) signInErrorPanel->Hide();
    // In the main scene the button stays where it is. Elsewhere it plays its exit and returns
    // later through BringButtonBack.
    if (!inMainScene) {
        PlayButtonDisappear();
        BringButtonBack();
    }
    SetDark(overlayFade, false);
    SetDark(windowFade, false);
}

// Closes only what lies over a form: the sign-in form, the menu, the banner and the overlay
// dimming stay, so the player lands back on the form. CloseOverlay is the one that takes those
// away too.
void QuorbitUIManager::HideWindows() {
    HidePanel(signInPromptPopup);
    HidePanel(gameLockedWarningPopup);
    if (badgePopup) badgePopup->Hide();
    HidePanel(emailCertificateChickenbox);
    HidePanel(emailCertificateNotification);
    HidePanel(locationPermissionWindow);
    HidePanel(locationServicesOffWindow);
    SetDark(windowFade, false);
}

// After the offline bronze badge, the first tap swaps the badge for the sign-in prompt and clears
// the flag, and the next tap closes the overlay. With the flag unset, the first tap closes it.
void QuorbitUIManager::Darkener_OnTap() {
    if (!shownBronzeBadge) {
        CloseOverlay();
        return;
    }
    if (badgePopup) badgePopup->Hide();
    ShowSignInPrompt();
    shownBronzeBadge = false;
}

void QuorbitUIManager::WindowDarkener_OnTap() { HideWindows(); }

// The session flag is set only here, after the prompt is up. A call made while signed in does not
// use up the one reminder, and prompts opened through ShowSignInPrompt directly do not count.
void QuorbitUIManager::NagUserToSignUp() {
    if (WebComms::LoggedIn() || sawSignInPromptThisSession) return;
    ShowSignInPrompt();
    sawSignInPromptThisSession = true;
}

void QuorbitUIManager::ShowSignInPrompt() {
    // Left set, the flag would make a tap on the dimming layer bring this prompt up again instead
    // of closing it.
    shownBronzeBadge = false;
    SetDark(overlayFade, true);
    ShowPanel(signInPromptPopup);
}

// Lifts the overlay dimming even if a form is open, so a caller that keeps one up must darken
// again afterwards, as MainButton_OnTap does.
void QuorbitUIManager::HideSignInPrompt() {
    SetDark(overlayFade, false);
    HidePanel(signInPromptPopup);
}

void QuorbitUIManager::ShowLockedWarningPrompt() {
    shownBronzeBadge = false;
    SetDark(overlayFade, true);
    ShowPanel(gameLockedWarningPopup);
}

void QuorbitUIManager::HideLockedWarningPrompt() {
    SetDark(overlayFade, false);
    HidePanel(gameLockedWarningPopup);
}

// Hides the panels directly and not through HideSignInPrompt, which would also lift the dimming
// the form still needs.
void QuorbitUIManager::SignInPrompt_SignInButton_OnTap() {
    HidePanel(signInPromptPopup);
    HidePanel(gameLockedWarningPopup);
    ShowPanel(signInPanel);
    PlayButtonAppear();
    ShowSignedOutGreeting();
}

// The sign-in form is opened along with the page, so it is there once the player closes the page.
void QuorbitUIManager::SignInPrompt_CreateAccountButton_OnTap() {
    OpenPage(createAccountWebLink, "PageCreateAccount");
    HidePanel(signInPromptPopup);
    HidePanel(gameLockedWarningPopup);
    ShowPanel(signInPanel);
    PlayButtonAppear();
}

// `titleKey` names the title bar's text in the localization file, so it follows the language.
void QuorbitUIManager::OpenPage(const std::string& url, const char* titleKey) {
    // Without a viewer the tap does nothing; without the localization table the page still opens.
    if (!webViewController) return;
    const auto& texts = TarnLocalizationManager::instance;
    webViewController->OpenURL(url, texts ? texts->GetLocalizedValue(titleKey) : "");
}

void QuorbitUIManager::SignInPanel_CreateAccountButton_OnTap() {
    OpenPage(createAccountWebLink, "PageCreateAccount");
}

void QuorbitUIManager::ForgotPasswordButton_OnTap() { OpenPage(changePasswordWebLink, "PageForgotPassword"); }

// The three parts are joined as they are, so the link and the query string must bring their own
// separators. The token is read at the tap, so the page gets the current one. Badges use the same
// link and differ only in the query string.
void QuorbitUIManager::ProfileButton_OnTap() {
    OpenPage(profileWebLink + WebComms::accessToken + profileQueryString, "PageProfile");
}

void QuorbitUIManager::BadgeButton_OnTap() {
    OpenPage(profileWebLink + WebComms::accessToken + badgeQueryString, "PageBadges");
}

void QuorbitUIManager::GamesButton_OnTap() { OpenPage(gamesWebLink, "PageGames"); }

void QuorbitUIManager::ShowEmailCertificateChickenbox() {
    SetDark(windowFade, true);
    SetEmail();
    ShowPanel(emailCertificateChickenbox);
}

void QuorbitUIManager::SetEmail() { SetLabelKey(emailCertificateChickenboxMessage, "Email1"); }

void QuorbitUIManager::HideEmailCertificateChickenbox() {
    SetDark(windowFade, false);
    HidePanel(emailCertificateChickenbox);
}

// Closes the question at once, without waiting for the answer. The outcome comes later through
// EmailSentSuccessfully or EmailFailed.
void QuorbitUIManager::SendEmailCertificateButton_OnClick() {
    WebComms::SendCertificateEmail(CurrentLudor::emailAddr, CurrentLudor::firstName, CurrentLudor::luid);
    HideEmailCertificateChickenbox();
}

void QuorbitUIManager::SendEmailCertificateButtonAll_OnClick() {
    WebComms::SendCertificateEmailAll(CurrentLudor::emailAddr, CurrentLudor::firstName, CurrentLudor::luid);
    HideEmailCertificateChickenbox();
}

void QuorbitUIManager::EmailSentSuccessfully() {
    SetLabelKey(emailCertificateNotificationMessage, "Email2");
    ShowCertificateResult(true);
}

void QuorbitUIManager::EmailFailed() { ShowCertificateResult(false); }

// Exactly one of the two result objects is active afterwards. The question is hidden again because
// it may have been reopened before the answer came; that also lifts the window dimming, so the
// darkening has to follow it.
void QuorbitUIManager::ShowCertificateResult(bool sent) {
    SetActive(emailSuccessObject, sent);
    SetActive(emailFailObject, !sent);
    HideEmailCertificateChickenbox();
    // Dimmed like the question before it.
    SetDark(windowFade, true);
    ShowPanel(emailCertificateNotification);
}

void QuorbitUIManager::HideEmailCertificateNotification() {
    SetDark(windowFade, false);
    HidePanel(emailCertificateNotification);
}

void QuorbitUIManager::ShowLocationPermissionWindow() {
    SetDark(overlayFade, true);
    ShowPanel(locationPermissionWindow);
}

void QuorbitUIManager::LocationPermissionAllow_OnTap() { CloseOverlay(); }

void QuorbitUIManager::LocationPermissionDeny_OnTap() { CloseOverlay(); }

void QuorbitUIManager::ShowLocationServicesOffWindow() {
    SetDark(overlayFade, true);
    ShowPanel(locationServicesOffWindow);
}

// Ends the whole overlay, including a form that was open under the window.
void QuorbitUIManager::HideLocationServicesOffWindow() { CloseOverlay(); }

// The open states are all read before anything closes, and the first open entry wins, so one call
// closes one window. With an error over the sign-in form, the first Escape hides the error and the
// second closes the form. The order of the table is therefore the behavior: a new window belongs
// at its place in the stack.
bool QuorbitUIManager::CloseTopWindow() {
    const auto shown = [](const host::Ref<UI::SimplePanel>& panel) { return panel && panel->showing; };
    // Top-most first, as the template stacks them. The prompts and the forms have no close
    // button: a tap beside them, on the dimming layer, closes them.
    const std::pair<bool, std::function<void()>> windows[] = {
        {webViewController && webViewController->pageOpen(),
         [this] { webViewController->CloseWebButton_OnClick(); }},
        {shown(emailCertificateNotification), [this] { HideEmailCertificateNotification(); }},
        {shown(emailCertificateChickenbox), [this] { HideEmailCertificateChickenbox(); }},
        {shown(locationServicesOffWindow), [this] { HideLocationServicesOffWindow(); }},
        {shown(locationPermissionWindow), [this] { LocationPermissionDeny_OnTap(); }},
        {dynamicAdPopup && dynamicAdPopup->showing(),
         [this] {
             dynamicAdPopup->Hide();
             SetDark(overlayFade, false);
         }},
        {shown(gameLockedWarningPopup) || shown(signInPromptPopup), [this] { Darkener_OnTap(); }},
        {badgePopup && badgePopup->showing(), [this] { badgePopup->ContinueButton_OnTap(); }},
        {shown(signInPanel) && signInErrorPanel && signInErrorPanel->showing(),
         [this] { signInErrorPanel->Hide(); }},
        {FormOpen(), [this] { Darkener_OnTap(); }},
    };
    for (const auto& [open, close] : windows) {
        if (!open) continue;
        // Reached only once an open window is found, so with none open a focused field keeps its
        // edit. It must come before the close, which may hide that very field.
        if (host::InputField* editing = host::InputField::Focused()) editing->DeactivateInputField();
        close();
        return true;
    }
    return false;
}

}  // namespace Corvane::Quorbit
