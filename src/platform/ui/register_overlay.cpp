/*
 * Makes the overlay's component types known to the host registry, each under a string name, with
 * the operations that can be called on it by name. RegisterOverlayTypes is the entry point: it
 * runs the localization and web registrations, then the helpers here, grouped into panels,
 * controls, popups, the manager and the game hooks. All of them write to the one registry passed
 * in and keep no state. The strings are separate from the C++ names, so renaming a method does not
 * rename its operation, and changing a string breaks whatever refers to it.
 */
#include "platform/ui/register_overlay.h"

#include "host/registry.h"
#include "platform/localization/register_localization.h"
#include "platform/ui/banner_spot.h"
#include "platform/ui/cover_panels.h"
#include "platform/ui/overlay_fade_controller.h"
#include "platform/ui/quorbit_button.h"
#include "platform/ui/quorbit_ui_manager.h"
#include "platform/ui/simple_panel.h"
#include "platform/ui/social_network_controller.h"
#include "platform/ui/story_milestones.h"
#include "platform/ui/vask_ad_popup.h"
#include "platform/ui/vask_badge_popup.h"
#include "platform/ui/vask_message_banner.h"
#include "platform/web/register_web.h"

namespace {

using namespace Corvane::Quorbit::UI;

// SimplePanel is the only one here with Toggle, which the platform button relies on in code. The
// message banner offers just Hide by name, and BannerSpot can be placed but has no operations.
void RegisterPanels(host::Registry& r) {
    r.Component<SimplePanel>("SimplePanel")
        .Op("Show", &SimplePanel::Show)
        .Op("Hide", &SimplePanel::Hide)
        .Op("Toggle", &SimplePanel::Toggle);
    r.Component<LoadingPanel>("LoadingPanel").Op("Show", &LoadingPanel::Show).Op("Hide", &LoadingPanel::Hide);
    r.Component<ErrorPanel>("ErrorPanel").Op("Show", &ErrorPanel::Show).Op("Hide", &ErrorPanel::Hide);
    r.Component<VaskMessageBanner>("VaskMessageBanner").Op("Hide", &VaskMessageBanner::Hide);
    r.Component<BannerSpot>("BannerSpot");
}

void RegisterControls(host::Registry& r) {
    r.Component<OverlayFadeController>("OverlayFadeController")
        .Op("Darken", &OverlayFadeController::Darken)
        .Op("Undarken", &OverlayFadeController::Undarken);
    // The operation is spelled UnDarken here and Undarken on OverlayFadeController. The two names
    // are not interchangeable.
    r.Component<Vask_Darkener>("Vask_Darkener")
        .Op("Darken", &Vask_Darkener::Darken)
        .Op("UnDarken", &Vask_Darkener::UnDarken);
    r.Component<AlphaSetsInteractable>("AlphaSetsInteractable");
    r.Component<QuorbitButton>("QuorbitButton")
        .Op("SetTouchable", &QuorbitButton::SetTouchable)
        .Op("SetInitialsText", &QuorbitButton::SetInitialsText)
        .Op("ShowInitials", &QuorbitButton::ShowInitials)
        .Op("HideInitials", &QuorbitButton::HideInitials)
        .Op("PlayAppearAnimation", &QuorbitButton::PlayAppearAnimation)
        .Op("PlayDisappearAnimation", &QuorbitButton::PlayDisappearAnimation);
}

// Every operation listed takes no arguments and returns nothing. Methods that need values, such as
// ShowBadge and the response handlers, are left to C++ callers, and so are EmailSentSuccessfully,
// EmailFailed and CloseTopWindow. A method must be public to be listed, since its address is taken
// outside the class.
void RegisterManager(host::Registry& r) {
    using Corvane::Quorbit::QuorbitUIManager;
    using M = QuorbitUIManager;
    r.Component<M>("QuorbitUIManager")
        .Op("LoginButton_OnTap", &M::LoginButton_OnTap)
        .Op("SignOutButton_OnTap", &M::SignOutButton_OnTap)
        .Op("ShowMainButton", &M::ShowMainButton)
        .Op("HideMainButton", &M::HideMainButton)
        .Op("SendAppOpenedEvent", &M::SendAppOpenedEvent)
        .Op("ShowOfflineBronzeBadge", &M::ShowOfflineBronzeBadge)
        .Op("CheckForBadges", &M::CheckForBadges)
        .Op("BadgePopupContinueButton_OnTap", &M::BadgePopupContinueButton_OnTap)
        .Op("MainButton_OnTap", &M::MainButton_OnTap)
        .Op("Darkener_OnTap", &M::Darkener_OnTap)
        .Op("WindowDarkener_OnTap", &M::WindowDarkener_OnTap)
        .Op("NagUserToSignUp", &M::NagUserToSignUp)
        .Op("ShowSignInPrompt", &M::ShowSignInPrompt)
        .Op("HideSignInPrompt", &M::HideSignInPrompt)
        .Op("ShowLockedWarningPrompt", &M::ShowLockedWarningPrompt)
        .Op("HideLockedWarningPrompt", &M::HideLockedWarningPrompt)
        .Op("SignInPrompt_SignInButton_OnTap", &M::SignInPrompt_SignInButton_OnTap)
        .Op("SignInPrompt_CreateAccountButton_OnTap", &M::SignInPrompt_CreateAccountButton_OnTap)
        .Op("SignInPanel_CreateAccountButton_OnTap", &M::SignInPanel_CreateAccountButton_OnTap)
        .Op("ForgotPasswordButton_OnTap", &M::ForgotPasswordButton_OnTap)
        .Op("ProfileButton_OnTap", &M::ProfileButton_OnTap)
        .Op("BadgeButton_OnTap", &M::BadgeButton_OnTap)
        .Op("GamesButton_OnTap", &M::GamesButton_OnTap)
        .Op("ShowEmailCertificateChickenbox", &M::ShowEmailCertificateChickenbox)
        .Op("SetEmail", &M::SetEmail)
        .Op("HideEmailCertificateChickenbox", &M::HideEmailCertificateChickenbox)
        .Op("HideEmailCertificateNotification", &M::HideEmailCertificateNotification)
        .Op("SendEmailCertificateButton_OnClick", &M::SendEmailCertificateButton_OnClick)
        .Op("SendEmailCertificateButtonAll_OnClick", &M::SendEmailCertificateButtonAll_OnClick)
        .Op("ShowLocationPermissionWindow", &M::ShowLocationPermissionWindow)
        .Op("LocationPermissionAllow_OnTap", &M::LocationPermissionAllow_OnTap)
        .Op("LocationPermissionDeny_OnTap", &M::LocationPermissionDeny_OnTap)
        .Op("ShowLocationServicesOffWindow", &M::ShowLocationServicesOffWindow)
        .Op("HideLocationServicesOffWindow", &M::HideLocationServicesOffWindow);
}

// VaskAdPopup lives in the outer namespace while VaskBadgePopup is in UI, hence the extra using.
// Neither popup can be opened by name: a badge needs its data and comes through the manager's
// ShowBadge.
void RegisterPopups(host::Registry& r) {
    using Corvane::Quorbit::VaskAdPopup;
    r.Component<VaskBadgePopup>("VaskBadgePopup")
        .Op("ContinueButton_OnTap", &VaskBadgePopup::ContinueButton_OnTap)
        .Op("Hide", &VaskBadgePopup::Hide);
    r.Component<VaskAdPopup>("VaskAdPopup")
        .Op("Hide", &VaskAdPopup::Hide)
        .Op("VisitLink_OnClick", &VaskAdPopup::VisitLink_OnClick);
}

// These types also sit outside the UI namespace and need their full names. SocialNetworkController
// is registered without operations.
void RegisterGameHooks(host::Registry& r) {
    using Corvane::Quorbit::StoryMilestones;
    r.Component<StoryMilestones>("StoryMilestones")
        .Op("GiveBronzeBadge", &StoryMilestones::GiveBronzeBadge)
        .Op("FollowGameLanguage", &StoryMilestones::FollowGameLanguage)
        .Op("GiveSilverBadge", &StoryMilestones::GiveSilverBadge)
        .Op("GiveGoldBadge", &StoryMilestones::GiveGoldBadge)
        .Op("RequestCertificate", &StoryMilestones::RequestCertificate)
        .Op("StoryBusy", &StoryMilestones::StoryBusy)
        .Op("StoryFree", &StoryMilestones::StoryFree);
    r.Component<Corvane::Quorbit::SocialNetworkController>("SocialNetworkController");
}

}  // namespace

// A new overlay type has to be added to one of these helpers, or scenes and templates cannot name
// it.
void RegisterOverlayTypes(host::Registry& registry) {
    RegisterLocalizationTypes(registry);
    RegisterWebTypes(registry);
    RegisterPanels(registry);
    RegisterControls(registry);
    RegisterPopups(registry);
    RegisterManager(registry);
    RegisterGameHooks(registry);
}
