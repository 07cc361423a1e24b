/*
 * Opens the overlay, drives it through its manager and through taps, and checks which windows
 * show, which dimming layers block taps, what the labels say and which pages are opened. Every
 * test starts with the overlay already instantiated and nobody signed in; a test that needs a
 * player calls SignedInAs before the step that depends on it. A panel's showing flag is read
 * straight after a manager call, while queued taps, badges and finished page loads need a Step
 * before their effect is checked. The close order of stacked windows is covered by one
 * parameterized test fed from a table, with a few longer sequences after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/render/animator.h"
#include "host/ui/input_field.h"
#include "platform/account/badge_controller.h"
#include "platform/ui/overlay_fixture.h"
#include "platform/ui/vask_ad_popup.h"
#include "platform/web/open_url.h"

using Corvane::Net::WebComms;
using Corvane::Quorbit::BadgeController;
using Corvane::Quorbit::EventManagerBase;

namespace {

// Opens the overlay in the constructor, after the base has prepared the data folder, the
// credential store and the type registry. Open uses fatal assertions, and GoogleTest skips the
// body after a fatal failure in a constructor, so the tests can use manager without a null check.
class OverlayWindowsTest : public overlaytest::OverlayTest {
  protected:
    OverlayWindowsTest() { Open(); }
};

TEST_F(OverlayWindowsTest, ThePlatformButtonTogglesTheFormOfWhoeverIsThere) {
    // Signed out comes first because nothing in the loop signs the player out again. Both rounds
    // share one overlay, so the second also depends on the first having closed everything.
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        if (signedIn) SignedInAs("Ada", "Lovelace");
        const std::string form = signedIn ? "MainMenuPanel" : "SignInPanel";
        manager->MainButton_OnTap();
        EXPECT_TRUE(Showing(form));
        EXPECT_TRUE(Dark("OverlayFade"));
        EXPECT_TRUE(Showing("MessageBanner"));
        EXPECT_EQ(TextAt("MessageBanner/Sub"),
                  signedIn ? "Ada Lovelace" : "Sign in to Quorbit to save your badges.");

        // Puts two small windows above the form, so that the next tap on the platform button has
        // to clear both dimming layers and not just the form.
        manager->ShowEmailCertificateChickenbox();
        manager->ShowLocationPermissionWindow();
        manager->MainButton_OnTap();
        // Names both forms in each round, so the form that does not belong to the current player
        // is checked as well.
        for (const char* window : {"SignInPanel", "MainMenuPanel", "MessageBanner",
                                   "EmailCertificateChickenbox", "LocationPermissionWindow"})
            EXPECT_FALSE(Showing(window)) << window;
        EXPECT_FALSE(Dark("OverlayFade"));
        EXPECT_FALSE(Dark("WindowFade"));
    }
}

TEST_F(OverlayWindowsTest, ThePlatformButtonTurnsTheInvitationIntoTheForm) {
    // The invitation is already showing when the button is tapped. The tap must swap it for the
    // form and not count as closing the overlay, so the dark layer stays.
    manager->NagUserToSignUp();
    EXPECT_TRUE(Showing("SignInPromptPopup"));
    manager->MainButton_OnTap();
    EXPECT_FALSE(Showing("SignInPromptPopup"));
    EXPECT_TRUE(Showing("SignInPanel"));
    EXPECT_TRUE(Dark("OverlayFade"));
}

TEST_F(OverlayWindowsTest, TheInvitationComesOncePerRunThroughTheNag) {
    manager->NagUserToSignUp();
    EXPECT_TRUE(Showing("SignInPromptPopup"));
    // The invitation is hidden before the second nag; otherwise the check after it would see the
    // first one still showing and say nothing about the limit.
    manager->HideSignInPrompt();
    manager->NagUserToSignUp();
    EXPECT_FALSE(Showing("SignInPromptPopup"));
    manager->ShowSignInPrompt();
    EXPECT_TRUE(Showing("SignInPromptPopup")) << "other paths are not limited";
}

TEST_F(OverlayWindowsTest, NoInvitationForASignedInPlayer) {
    SignedInAs("Ada", "Lovelace");
    manager->NagUserToSignUp();
    EXPECT_FALSE(Showing("SignInPromptPopup"));
    // A nag that shows nothing leaves the flag unset, so a signed-in player does not count as
    // having seen the invitation.
    EXPECT_FALSE(manager->sawSignInPromptThisSession);
}

TEST_F(OverlayWindowsTest, TheInvitationsButtonsOpenTheFormOrTheSignUpPage) {
    // The locked-game warning shares its sign-in handler with the ordinary invitation, so the
    // handler has to close whichever of the two is open.
    manager->ShowLockedWarningPrompt();
    manager->SignInPrompt_SignInButton_OnTap();
    EXPECT_FALSE(Showing("GameLockedWarningPopup"));
    EXPECT_TRUE(Showing("SignInPanel"));
    EXPECT_TRUE(Dark("OverlayFade")) << "the dark layer stays behind the form";
    EXPECT_EQ(Find<host::Animator>("QuorbitButtonSlot/QuorbitButton")->currentState(), "LoginButtonAppear");

    manager->SignInPanel_CreateAccountButton_OnTap();  // any page, to see the next one load
    manager->ShowSignInPrompt();
    manager->SignInPrompt_CreateAccountButton_OnTap();
    EXPECT_FALSE(Showing("SignInPromptPopup"));
    EXPECT_TRUE(Showing("SignInPanel"));
    // Both create-account buttons lead to the same address, so the last load alone could be the
    // one from the earlier tap. The count of two shows that the invitation's button loaded the
    // page again.
    EXPECT_EQ(pages.last()->loads.back(), std::string(overlaytest::kProfileSite) + "/signup/");
    EXPECT_EQ(pages.last()->loads.size(), 2u);
}

TEST_F(OverlayWindowsTest, TheDarkLayerTurnsTheOfflineBadgeIntoTheInvitationThenCloses) {
    manager->ShowOfflineBronzeBadge();
    EXPECT_TRUE(Showing("BadgePopup"));
    EXPECT_TRUE(Dark("OverlayFade"));
    // The name and text the platform gives the account's bronze badge.
    EXPECT_EQ(TextAt("BadgePopup/Title"), "Bronze: Handy Start");
    EXPECT_EQ(TextAt("BadgePopup/Description"), "You got Orrin up and ready for the day.");
    EXPECT_EQ(Find<host::Image>("BadgePopup/Picture")->sprite.name(), "bronze_badge");

    // The same tap is made twice at the same spot with different results: on the badge it brings
    // up the invitation and leaves the layer dark, on the invitation it closes the window and
    // clears the layer.
    TapOutsideTheWindows();
    EXPECT_FALSE(Showing("BadgePopup"));
    EXPECT_TRUE(Showing("SignInPromptPopup"));
    // The flag is cleared with the offline badge, so the second tap is handled as a tap outside
    // the invitation.
    EXPECT_FALSE(manager->shownBronzeBadge);
    EXPECT_TRUE(Dark("OverlayFade"));

    TapOutsideTheWindows();
    EXPECT_FALSE(Showing("SignInPromptPopup"));
    EXPECT_FALSE(Dark("OverlayFade"));
}

TEST_F(OverlayWindowsTest, TheSmallWindowLayerClosesOnlyTheSmallWindows) {
    SignedInAs("Ada", "Lovelace");
    manager->MainButton_OnTap();
    manager->ShowEmailCertificateChickenbox();
    EXPECT_TRUE(Dark("WindowFade"));
    // Lets some frames pass between opening the window and the tap, so that the tap meets a layer
    // that has had time to fade in.
    Step(5);
    // Both layers are dark at this point and the menu is open under the question. Only the
    // small-window layer may react: the question goes, the menu and its own layer stay.
    TapOutsideTheWindows();
    EXPECT_FALSE(Showing("EmailCertificateChickenbox"));
    EXPECT_FALSE(Dark("WindowFade"));
    EXPECT_TRUE(Showing("MainMenuPanel"));
    EXPECT_TRUE(Dark("OverlayFade"));
}

TEST_F(OverlayWindowsTest, TheCertificateWindowsNameTheAddressAndTheResult) {
    SignedInAs("Ada", "Lovelace");
    manager->ShowEmailCertificateChickenbox();
    EXPECT_TRUE(Showing("EmailCertificateChickenbox"));
    EXPECT_EQ(TextAt("EmailCertificateChickenbox/Message"),
              "We will e-mail your certificate to ada@example.org. Send it now?");

    struct Case {
        bool sent;
        const char* message;
    };
    // Both rows expect the same sentence, so the marks are what tells the results apart: sent true
    // shows SuccessMark and hides FailMark, sent false the reverse. Running the failure second
    // also checks that the marks left by the success are switched back.
    for (Case c : {Case{true, "Your certificate is on its way to ada@example.org."},
                   Case{false, "Your certificate is on its way to ada@example.org."}}) {
        SCOPED_TRACE(c.sent);
        // Asks the question again in each round, because the result window replaces it and the
        // check that it is gone needs it open beforehand.
        manager->ShowEmailCertificateChickenbox();
        c.sent ? manager->EmailSentSuccessfully() : manager->EmailFailed();
        EXPECT_TRUE(Showing("EmailCertificateNotification"));
        EXPECT_FALSE(Showing("EmailCertificateChickenbox"));
        EXPECT_TRUE(Dark("WindowFade")) << "dimmed like the question before it";
        EXPECT_EQ(overlay->Find("EmailCertificateNotification/SuccessMark")->activeSelf(), c.sent);
        EXPECT_EQ(overlay->Find("EmailCertificateNotification/FailMark")->activeSelf(), !c.sent);
        EXPECT_EQ(TextAt("EmailCertificateNotification/Message"), c.message) << "a failure keeps the text";
        Step(5);
        Tap("EmailCertificateNotification/OkButton");
        EXPECT_FALSE(Showing("EmailCertificateNotification"));
        EXPECT_FALSE(Dark("WindowFade")) << "OK takes the dimming layer away too";
    }
}

TEST_F(OverlayWindowsTest, ThePlatformPagesOpenInTheWebView) {
    SignedInAs("Ada", "Lovelace");
    struct Case {
        // Takes the manager as an argument instead of capturing it, so the table can be built from
        // plain lambdas and each row is run against the fixture's overlay.
        std::function<void(Manager&)> tap;
        std::string address;
        const char* title;
    };
    const std::string site = overlaytest::kProfileSite;
    // The profile and badge rows put the access token from SignedInAs into the address. The log
    // check after the loop relies on this, as it gives the log a token that could have been
    // written out.
    const Case cases[] = {
        {[](Manager& m) { m.SignInPanel_CreateAccountButton_OnTap(); }, site + "/signup/", "CREATE ACCOUNT"},
        {[](Manager& m) { m.SignInPrompt_CreateAccountButton_OnTap(); }, site + "/signup/", "CREATE ACCOUNT"},
        {[](Manager& m) { m.ForgotPasswordButton_OnTap(); }, site + "/changepassword", "FORGOT PASSWORD"},
        {[](Manager& m) { m.ProfileButton_OnTap(); }, site + "/profile/access-0001?browser=plugin",
         "QUORBIT PROFILE"},
        {[](Manager& m) { m.BadgeButton_OnTap(); },
         site + "/profile/access-0001?browser=plugin&game=dororuvidadi.REPLACE", "BADGES"},
        {[](Manager& m) { m.GamesButton_OnTap(); }, overlaytest::kGamesLink, "QUORBIT GAMES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.tap(*manager);
        ASSERT_NE(pages.last(), nullptr);
        EXPECT_EQ(pages.last()->loads.back(), c.address);
        EXPECT_EQ(TextAt("WebPanel/SafeArea/Header/Title"), c.title);
        // The test reports the finished load itself, with the address just requested, and lets a
        // frame run before it expects the page to be visible.
        pages.last()->FireLoaded(c.address);
        Step();
        EXPECT_TRUE(pages.last()->visible());
    }
    // The log names the page with the token cut out: the address loaded as
    // /profile/access-0001?browser=plugin is logged as /profile/?browser=plugin. The loop then
    // searches every line, so a token logged for another of the pages is found too.
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "CallOnLoaded[" + site + "/profile/?browser=plugin]"));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("access-0001"), std::string::npos) << line.text;
}

TEST_F(OverlayWindowsTest, QueuedBadgesFollowEachOtherThenTheInvitation) {
    BadgeController::AddNewBadge("First", "one", "Primera", "una", "Images/Quorbit/bronze_badge");
    BadgeController::AddNewBadge("Second", "two", "Segunda", "dos", "Images/Quorbit/bronze_badge");
    // Clears the flag before the request, since badges are held back for as long as it is set.
    EventManagerBase::waitingForBadgeData = false;
    EventManagerBase::ReadyToShowBadges();
    Step(2);
    EXPECT_TRUE(Showing("BadgePopup"));
    EXPECT_EQ(TextAt("BadgePopup/Title"), "First");
    EXPECT_EQ(TextAt("BadgePopup/Description"), "one");

    // Continue confirms the badge on show and takes it off the queue. Tap runs one frame for the
    // tap itself, and the extra Step gives the next window a frame to appear.
    Tap("BadgePopup/ContinueButton");
    Step();
    EXPECT_TRUE(Showing("BadgePopup"));
    EXPECT_EQ(TextAt("BadgePopup/Title"), "Second");

    Tap("BadgePopup/ContinueButton");
    Step();
    EXPECT_FALSE(Showing("BadgePopup"));
    // Two badges and two taps leave the queue empty, and only then does the invitation come up for
    // a player who is not signed in.
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges());
    EXPECT_TRUE(Showing("SignInPromptPopup")) << "nobody is signed in";
}

TEST_F(OverlayWindowsTest, ABadgeWaitsForItsDataAndShowsInSpanishWithoutFallback) {
    Corvane::Quorbit::TarnLocalizationManager::instance->SetGameLanguage(1);
    // The Spanish title is empty on purpose while the English one is not. The popup must show the
    // empty title as it is and not put "Title" in its place, while the description comes from the
    // Spanish text.
    BadgeController::AddNewBadge("Title", "Text", "", "Texto", "Images/Quorbit/bronze_badge");
    EventManagerBase::waitingForBadgeData = true;
    EventManagerBase::ReadyToShowBadges();
    Step(3);
    EXPECT_FALSE(Showing("BadgePopup")) << "badge data may still come";
    // ReadyToShowBadges is not called again. The request made while the data was awaited stays
    // pending and goes ahead once the flag is cleared.
    EventManagerBase::waitingForBadgeData = false;
    Step(2);
    EXPECT_TRUE(Showing("BadgePopup"));
    EXPECT_EQ(TextAt("BadgePopup/Title"), "");
    EXPECT_EQ(TextAt("BadgePopup/Description"), "Texto");
}

TEST_F(OverlayWindowsTest, ABadgeWithoutAPictureShowsOurs) {
    // Calls the popup directly, past the queue and the manager, so that each badge can be given
    // exactly the picture under test.
    auto* popup = Find<Corvane::Quorbit::UI::VaskBadgePopup>("BadgePopup");
    // An empty texture stands for a badge without a picture, and the placeholder sprite must take
    // its place. The second badge then has a real picture, which also shows that the placeholder
    // does not stick.
    popup->ShowBadge(std::make_shared<Corvane::Quorbit::Badge>("T", "D", "T", "D", host::Texture{}), false);
    EXPECT_EQ(Find<host::Image>("BadgePopup/Picture")->sprite.name(), "badge_placeholder");
    popup->ShowBadge(std::make_shared<Corvane::Quorbit::Badge>(
                         "T", "D", "T", "D", host::LoadPicture("Images/Quorbit/bronze_badge")),
                     false);
    const host::Sprite& sprite = Find<host::Image>("BadgePopup/Picture")->sprite;
    EXPECT_EQ(sprite.name(), "bronze_badge");
    EXPECT_EQ(sprite.rect(), (host::Rect{0, 0, 160, 160}));
    EXPECT_EQ(sprite.pivot().x, 0.5f);
    EXPECT_EQ(sprite.pivot().y, 0.5f);
}

TEST_F(OverlayWindowsTest, TheOfflineBadgeIsNeverConfirmed) {
    // Queues another badge first. The offline badge is shown from outside the queue, so if
    // Continue confirmed it like a queued one, this badge would be dropped without the player
    // having seen it.
    BadgeController::AddNewBadge("Queued", "q", "Q", "q", "Images/Quorbit/bronze_badge");
    manager->ShowOfflineBronzeBadge();
    Tap("BadgePopup/ContinueButton");
    EXPECT_TRUE(BadgeController::CheckForQueuedBadges());
    EXPECT_EQ(BadgeController::GetLatestBadge()->title, "Queued");
}

TEST_F(OverlayWindowsTest, TheZoomWindowSetsPictureAndLinkWithoutADescription) {
    auto* popup = Find<Corvane::Quorbit::VaskAdPopup>("DynamicAdPopup");
    // With no description label the text has nowhere to go. ShowAd must pass over it and still set
    // the picture, the link and the dimming.
    popup->descLabel = nullptr;
    const host::Texture picture = host::LoadPicture("Images/Quorbit/bronze_badge");
    popup->ShowAd(picture, "ignored", "https://sponsor.example/offer");
    EXPECT_EQ(Find<host::RawImage>("DynamicAdPopup/Picture")->texture, picture);
    EXPECT_EQ(popup->openURL->URL, "https://sponsor.example/offer");
    EXPECT_TRUE(Showing("DynamicAdPopup"));
    EXPECT_TRUE(Dark("OverlayFade"));
}

TEST_F(OverlayWindowsTest, TheLauncherOpensTheBrowserOrTheOverlaysWebView) {
    SignedInAs("Ada", "Lovelace");
    Corvane::Quorbit::CurrentLudor::zipCode = "94110";
    auto* launcher = Find<Corvane::Quorbit::OpenURL>("DynamicAdPopup");
    const std::string page = std::string(overlaytest::kProfileSite) + "/deals";
    launcher->URL = page;
    // Stays on for both launches. While raw is also set it has no effect, and the browser gets the
    // address exactly as it was given.
    launcher->zipCodeRedirect = true;
    launcher->raw = true;
    launcher->Launch();
    EXPECT_EQ(browser.opened(), std::vector<std::string>{page}) << "raw goes to the browser unchanged";
    // The web view already exists here, so an empty list of loads means that the raw launch did
    // not touch it.
    EXPECT_EQ(pages.last()->loads.size(), 0u);

    // The same launcher with only raw changed now goes to the overlay's web view, under the
    // sponsor title.
    launcher->raw = false;
    launcher->Launch();
    EXPECT_EQ(pages.last()->loads.back(), page + "?threeDigitZip=94110?ludorToken=access-0001");
    EXPECT_EQ(TextAt("WebPanel/SafeArea/Header/Title"), "SPONSOR");
}

}  // namespace

using Manager = Corvane::Quorbit::QuorbitUIManager;

// Escape closes the top-most window as that window's own close does; what lay under it stays.
struct EscapeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Run after the sign-in, since the platform button chooses between the form and the menu by
    // whether a player is there.
    std::function<void(Manager&)> open;
    // Path of the window that must be showing once open has run, and that the first close must
    // take away.
    const char* closes;
    const char* staysOpen;  // or nullptr
    // Defaults to false, so rows for a signed-out player can leave it out.
    bool signedIn = false;
};

class EscapeTest : public OverlayWindowsTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, ClosesTheTopWindowThenTheOneUnderIt) {
    const EscapeCase& c = GetParam();
    if (c.signedIn) SignedInAs("Ada", "Lovelace");
    c.open(*manager);
    Step();
    // Fatal, because with the wrong window on top the closes below would act on something else and
    // their results would mean nothing.
    ASSERT_TRUE(Showing(c.closes));
    ASSERT_TRUE(manager->CloseTopWindow());
    Step();
    EXPECT_FALSE(Showing(c.closes));
    if (c.staysOpen) {
        EXPECT_TRUE(Showing(c.staysOpen));
        // A row with a second window needs exactly one more close. CertificateQuestion, for
        // example, closes the question first, then the menu, and the third call returns false.
        EXPECT_TRUE(manager->CloseTopWindow());
        EXPECT_FALSE(Showing(c.staysOpen));
    }
    // The return value tells whether there was a window to close. It has to turn false together
    // with both layers clearing, so a layer left dark over an empty overlay fails here.
    EXPECT_FALSE(manager->CloseTopWindow()) << "nothing is left open";
    EXPECT_FALSE(Dark("OverlayFade"));
    EXPECT_FALSE(Dark("WindowFade"));
}

// The picture is loaded when the lambda runs, not when the table is built. The table is built
// before any fixture exists, and it is the fixture's constructor that sets the content root.
const auto kShowAd = [](Manager& m) {
    m.dynamicAdPopup->ShowAd(host::LoadPicture("Images/Quorbit/bronze_badge"), "",
                             "https://sponsor.example/");
};

// In the OfflineBadge row the second window is not open at the start: closing the badge brings up
// the invitation, just as a tap on the dark layer does, and the next close removes that.
INSTANTIATE_TEST_SUITE_P(
    Windows, EscapeTest,
    ::testing::Values(
        EscapeCase{"SignInForm", [](Manager& m) { m.MainButton_OnTap(); }, "SignInPanel", nullptr},
        EscapeCase{"Menu", [](Manager& m) { m.MainButton_OnTap(); }, "MainMenuPanel", nullptr, true},
        EscapeCase{"CertificateQuestion",
                   [](Manager& m) {
                       // Opens the menu first so that it lies under the question; the first close
                       // must leave it showing.
                       m.MainButton_OnTap();
                       m.ShowEmailCertificateChickenbox();
                   },
                   "EmailCertificateChickenbox", "MainMenuPanel", true},
        EscapeCase{"CertificateResult",
                   [](Manager& m) {
                       // Reports the failure without asking the question before it, so the result
                       // window lies directly over the menu.
                       m.MainButton_OnTap();
                       m.EmailFailed();
                   },
                   "EmailCertificateNotification", "MainMenuPanel", true},
        EscapeCase{"LocationQuestion", [](Manager& m) { m.ShowLocationPermissionWindow(); },
                   "LocationPermissionWindow", nullptr},
        EscapeCase{"LocationOff", [](Manager& m) { m.ShowLocationServicesOffWindow(); },
                   "LocationServicesOffWindow", nullptr},
        EscapeCase{"Sponsor", kShowAd, "DynamicAdPopup", nullptr},
        EscapeCase{"Invitation", [](Manager& m) { m.NagUserToSignUp(); }, "SignInPromptPopup", nullptr},
        EscapeCase{"LockedGame", [](Manager& m) { m.ShowLockedWarningPrompt(); }, "GameLockedWarningPopup",
                   nullptr},
        EscapeCase{"OfflineBadge", [](Manager& m) { m.ShowOfflineBronzeBadge(); }, "BadgePopup",
                   "SignInPromptPopup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayWindowsTest, EscapeClosesThePageBeforeTheMenuUnderIt) {
    SignedInAs("Ada", "Lovelace");
    manager->MainButton_OnTap();
    manager->ProfileButton_OnTap();
    // Reports the load of the address last requested. Until then the page is not yet visible, and
    // the test is about closing a page the player can see.
    pages.last()->FireLoaded(pages.last()->loads.back());
    Step();
    ASSERT_TRUE(pages.last()->visible());
    ASSERT_TRUE(manager->CloseTopWindow());
    Step();
    EXPECT_FALSE(pages.last()->visible());
    // The recorded view being hidden is not enough: the controller must also count the page as
    // closed, or the next close would be spent on it and not on the menu.
    EXPECT_FALSE(manager->webViewController->pageOpen());
    EXPECT_TRUE(Showing("MainMenuPanel"));
    EXPECT_TRUE(manager->CloseTopWindow());
    EXPECT_FALSE(Showing("MainMenuPanel"));
}

TEST_F(OverlayWindowsTest, EscapeClosesTheSignInErrorThenTheFormEndingTheEdit) {
    manager->MainButton_OnTap();
    auto* email = Find<host::InputField>("SignInPanel/EmailField");
    // Puts the focus in a field, so that the close of the error above it can be seen to end the
    // edit too.
    email->ActivateInputField();
    manager->signInErrorPanel->Show("Login Error: wrong");
    ASSERT_TRUE(manager->CloseTopWindow());
    EXPECT_FALSE(manager->signInErrorPanel->showing());
    EXPECT_TRUE(Showing("SignInPanel")) << "the error lay over the form";
    EXPECT_FALSE(email->isFocused()) << "as a tap beside the field would";
    // The first close took the focus away, so it is set again to check that closing the form ends
    // an edit as well.
    email->ActivateInputField();
    ASSERT_TRUE(manager->CloseTopWindow());
    EXPECT_FALSE(Showing("SignInPanel"));
    // Asks for the focus anywhere, not just in the e-mail field, so no hidden field can go on
    // receiving keys.
    EXPECT_EQ(host::InputField::Focused(), nullptr);
}

// Every label of the template takes the language shown, those of windows hidden or authored
// inactive (the all-certificates send button) too.
TEST_F(OverlayWindowsTest, EveryLabelFollowsTheLanguageShownOrNot) {
    auto* table = overlay->GetComponent<Corvane::Quorbit::TarnLocalizationManager>();
    ASSERT_NE(table, nullptr);
    table->SetGameLanguage(1);
    // The button must still be inactive when its label is read; otherwise this would not show that
    // inactive labels are translated.
    EXPECT_FALSE(overlay->Find("EmailCertificateChickenbox/SendAllButton")->activeSelf());
    EXPECT_EQ(TextAt("EmailCertificateChickenbox/SendAllButton/Label"), "ENVIAR");
    // The argument asks for inactive objects as well, without which the labels of hidden parts
    // would be left out of the loop.
    const auto labels = overlay->GetComponentsInChildren<Corvane::Quorbit::TarnLocalizedText>(true);
    // Guards the loop below, which would pass without checking anything if the search came back
    // empty.
    ASSERT_GT(labels.size(), 30u);
    for (const auto* label : labels) {
        SCOPED_TRACE(label->gameObject()->Path());
        // Suppressed labels do not take their text from the table, so they are not compared with
        // it.
        if (label->suppress) continue;
        // The expected text is the table's entry with the address placeholder taken out; the 9
        // erased below is the length of "{address}", braces included.
        std::string spanish = table->GetLocalizedValue(label->key);
        // Nobody is signed in: the certificate messages name no address.
        if (const size_t at = spanish.find("{address}"); at != std::string::npos) spanish.erase(at, 9);
        EXPECT_EQ(label->GetComponent<host::Text>()->text, spanish);
    }
}
