"""The object template "Prefabs/QuorbitContainer": the Quorbit overlay over the game, laid out for
the 1280 x 720 design. The start-up instantiates it once; its root survives scene changes.

Drawing order is child order: the platform button, the dimming layer, the banner and the forms, the
small-window layer, the popups and windows over it, then the web page panel over everything."""

import json
import os

import ui
from jsonkit import button, call, comp, image, obj, rect, ref, rgb, set_active, stretched, text
from overlay_texts import KEYS, TEXTS

ROOT = "QuorbitOverlay"
HOME = ROOT + "/QuorbitContainer"
ORDER_OVERLAY = 110
Q = "Images/Quorbit/"
NAVY = rgb("#264653")
BLUE = rgb("#1d6fa3")
GREY = rgb("#5c677d")
WHITE = rgb("#ffffff")
DIM = [0.11, 0.16, 0.21, 0.6]

# The platform's own seed, authored by hand beside the generated content: the guest is shown the
# bronze badge under the name and text the account is shown it by.
SEED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "platform", "seed.json")


def _bronze_badge():
    with open(SEED, encoding="utf-8") as f:
        seed = json.load(f)
    return next(b for game in seed["games"] for b in game["badges"] if b["tag"] == "bronzeBadge")


# Where the platform button's centre sits when shown: in the top left corner, where neither the rooms'
# buttons, the quest popups (top middle), the menu's title nor the sound button (top right) are.
BUTTON_X, BUTTON_Y = -580, 290


def manager(operation, arg=None):
    return call(HOME, "QuorbitUIManager", operation, arg)


def _fade(duration=0.2):
    """A Vask alpha tween, authored disabled: it runs only when played."""
    return comp("TweenAlpha_Vask", {"from": 0, "to": 1, "duration": duration}, enabled=False)


def _hidden(*components, catch=False):
    """Starts invisible; lets taps through until shown, unless it is a cover that catches them."""
    group = {"alpha": 0, "blocksRaycasts": catch, "interactable": catch}
    return [comp("CanvasGroup", group), _fade(), *components]


def _panel():
    """A window shown and hidden by its SimplePanel; transparent windows never swallow taps."""
    return [comp("CanvasGroup", {"alpha": 0, "blocksRaycasts": False, "interactable": False}), _fade(),
            comp("AlphaSetsInteractable"), comp("SimplePanel")]


def loc(name, key, x, y, w, h, size=22, color=ui.INK, align=4, spanish_size=None, spanish_at=None):
    """A label filled from the localization file; Spanish may switch to a smaller size or another place."""
    assert key in KEYS, key
    fields = {"key": key, "englishSize": size, "spanishSize": spanish_size or size,
              "isSized": spanish_size is not None, "isChangedPosition": spanish_at is not None,
              "englishPosition": [x, y], "spanishPosition": list(spanish_at or (x, y))}
    english = next(e for k, e, _ in TEXTS if k == key)
    return obj(name, [rect(x, y, w, h), text(english, size, color, align), comp("TarnLocalizedText", fields)])


def loc_button(name, key, x, y, w, h, calls, size=22, spanish_size=None, picture="Images/UI/button", active=True):
    return obj(name, [rect(x, y, w, h), image(picture), button(*calls)],
               [loc("Label", key, 0, 0, *ui.words_size(w, h), size, ui.INK, spanish_size=spanish_size)], active=active)


def plain_button(name, words, x, y, w, h, calls, size=22):
    return obj(name, [rect(x, y, w, h), image("Images/UI/button"), button(*calls)],
               [obj("Label", [rect(0, 0, *ui.words_size(w, h)), text(words, size, ui.INK)])])


def _dimming(name, tap):
    path = f"{ROOT}/{name}"
    return obj(name, [stretched(), *_hidden(), image(color=DIM, raycast=False), button(tap),
                      comp("OverlayFadeController", {"fadeTween": ref(path, "TweenAlpha_Vask"),
                                                     "canvasGroup": ref(path, "CanvasGroup"),
                                                     "darkImage": ref(path, "Image")})])


def _banner():
    path = f"{ROOT}/MessageBanner"
    return obj("MessageBanner", [rect(-240, 308, 560, 88), *_panel(), image(Q + "banner", raycast=False),
                                 comp("VaskMessageBanner", {
                                     "thisPanel": ref(path, "SimplePanel"),
                                     "mainTextLabel": ref(path + "/Main", "Text"),
                                     "subTextLabel": ref(path + "/Sub", "Text"),
                                     "main": ref(path + "/Main", "TarnLocalizedText"),
                                     "sub": ref(path + "/Sub", "TarnLocalizedText"),
                                     "showTime": 3})], [
        loc("Main", "Hello", 10, 14, 500, 32, 24, BLUE),
        loc("Sub", "SignIn?", 10, -16, 500, 30, 18, ui.INK, spanish_size=16),
    ])


def _field(name, x, y, password=False):
    """A text field; Tab moves on to the next one, Enter signs in."""
    path = f"{ROOT}/SignInPanel/{name}"
    fields = {"textComponent": ref(path + "/Text", "Text"), "onSubmit": [manager("LoginButton_OnTap")],
              "characterLimit": 254}
    if password:
        fields["contentType"] = 1
    return obj(name, [rect(x, y, 400, 56), image(Q + "field"), comp("InputField", fields)], [
        obj("Text", [rect(0, 0, 372, 40), text("", 22, ui.INK, 3)]),
    ])


def _covers(form):
    """The loading cover and the error cover over the sign-in form."""
    error = f"{form}/SignInErrorPanel"
    return [
        obj("SignInLoadingPanel", [stretched(), *_hidden(), image(color=rgb("#fbf7ef", 0.94)),
                                   comp("LoadingPanel")], [
            obj("Icon", [rect(0, 20, 64, 64), image("Images/UI/loading", raycast=False)]),
            loc("Label", "Loading", 0, -40, 400, 40, 24, GREY),
        ]),
        obj("SignInErrorPanel", [stretched(), *_hidden(), image(color=rgb("#fbf7ef", 0.97)),
                                 comp("ErrorPanel", {"errorLabel": ref(error + "/Message", "Text")})], [
            obj("Mark", [rect(0, 120, 64, 64), image(Q + "not_sent", raycast=False)]),
            loc("Title", "ErrorTitle", 0, 60, 460, 40, 26, BLUE, spanish_size=24),
            obj("Message", [rect(0, -20, 460, 100), text("", 22, ui.INK)]),
            loc_button("OkButton", "OkButton", 0, -150, 180, 56, [call(error, "ErrorPanel", "Hide")]),
        ]),
    ]


def _sign_in_panel():
    path = f"{ROOT}/SignInPanel"
    return obj("SignInPanel", [rect(0, -24, 540, 500), *_panel(), image(Q + "form")], [
        loc("Title", "SignInTitle", 0, 221, 480, 40, 26, NAVY, spanish_size=24),
        loc("EmailLabel", "EmailLabel", 0, 160, 400, 30, 20, GREY, 3),
        _field("EmailField", 0, 122),
        loc("PasswordLabel", "PasswordLabel", 0, 70, 400, 30, 20, GREY, 3),
        _field("PasswordField", 0, 32, password=True),
        loc_button("SignInButton", "SignInButton", 0, -50, 300, 60, [manager("LoginButton_OnTap")], 24),
        loc_button("CreateAccountButton", "CreateAccountButton", 0, -124, 300, 56,
                   [manager("SignInPanel_CreateAccountButton_OnTap")], 20, 20),
        obj("ForgotPasswordButton", [rect(0, -190, 360, 40), image(color=[0, 0, 0, 0]),
                                     button(manager("ForgotPasswordButton_OnTap"))], [
            loc("Label", "ForgotPasswordButton", 0, 0, 360, 36, 20, BLUE, spanish_size=18)]),
        *_covers(path),
    ])


def _certificate_button(name, key, y, send_all):
    box = f"{ROOT}/EmailCertificateChickenbox"
    return loc_button(name, key, 0, y, 480, 52, [
        set_active(box + "/SendButton", not send_all), set_active(box + "/SendAllButton", send_all),
        manager("ShowEmailCertificateChickenbox")], 20)


def _main_menu_panel():
    return obj("MainMenuPanel", [rect(0, -24, 540, 500), *_panel(), image(Q + "form")], [
        loc("Title", "MenuTitle", 0, 221, 480, 40, 26, NAVY),
        loc_button("ProfileButton", "ProfileButton", -124, 150, 232, 52, [manager("ProfileButton_OnTap")], 20),
        loc_button("BadgesButton", "BadgesButton", 124, 150, 232, 52, [manager("BadgeButton_OnTap")], 20),
        loc_button("GamesButton", "GamesButton", 0, 88, 480, 52, [manager("GamesButton_OnTap")], 20),
        _certificate_button("CertificateButton", "CertificateButton", 26, False),
        _certificate_button("CertificateAllButton", "CertificateAllButton", -36, True),
        loc_button("SignOutButton", "SignOutButton", 0, -98, 300, 52, [manager("SignOutButton_OnTap")], 20),
        loc("LanguageLabel", "LanguageLabel", 0, -150, 440, 28, 18, GREY),
        plain_button("EnglishButton", "English", -90, -194, 160, 48,
                     [call(ROOT, "TarnLocalizationManager", "SetGameLanguage", 0)], 20),
        plain_button("SpanishButton", "Español", 90, -194, 160, 48,
                     [call(ROOT, "TarnLocalizationManager", "SetGameLanguage", 1)], 20),
    ])


def _window(name, size, children):
    return obj(name, [rect(0, 0, *size), *_panel(), image(Q + "window")], children)


def _badge_popup():
    path = f"{ROOT}/BadgePopup"
    return obj("BadgePopup", [rect(0, 0, 560, 420), *_panel(), image(Q + "window"),
                              comp("VaskBadgePopup", {"VaskManager": ref(HOME, "QuorbitUIManager"),
                                                      "popupPanel": ref(path, "SimplePanel"),
                                                      "badgeImage": ref(path + "/Picture", "Image"),
                                                      "badgeTitleLabel": ref(path + "/Title", "Text"),
                                                      "badgeDescLabel": ref(path + "/Description", "Text")})], [
        obj("Picture", [rect(-150, 20, 160, 160), image(Q + "badge_placeholder", raycast=False)]),
        obj("Title", [rect(90, 80, 300, 60), text("", 26, BLUE, 3)]),
        obj("Description", [rect(90, -10, 300, 120), text("", 20, ui.INK, 0)]),
        ui.on_phone(loc_button("ContinueButton", "ContinueButton", 0, -150, 240, 56,
                               [call(path, "VaskBadgePopup", "ContinueButton_OnTap")]), 0, -155, 260, 80),
    ])


def _prompt(name, title, body, sign_in, create):
    return _window(name, (560, 340), [
        # The logo stands left of the title, clear of its longest (Spanish) line.
        obj("Logo", [rect(-222, 120, 72, 48), image(Q + "logo", raycast=False)]),
        loc("Title", title, 16, 120, 360, 40, 24, NAVY, spanish_size=22),
        # The Spanish texts run a line longer: smaller, and a little lower.
        loc("Text", body, 0, 36, 480, 100, 20, ui.INK, spanish_size=18, spanish_at=(0, 28)),
        loc_button("SignInButton", "SignInButton", -124, -96, 232, 56, [manager(sign_in)], 20),
        loc_button("CreateAccountButton", "CreateAccountButton", 124, -96, 232, 56, [manager(create)], 20),
    ])


def _chickenbox():
    return _window("EmailCertificateChickenbox", (560, 340), [
        loc("Title", "CertificateTitle", 0, 140, 480, 40, 24, NAVY),
        loc("Message", "Email1", 0, 40, 480, 120, 22, ui.INK, spanish_size=20),
        loc_button("SendButton", "SendButton", -124, -96, 220, 56, [manager("SendEmailCertificateButton_OnClick")]),
        loc_button("SendAllButton", "SendButton", -124, -96, 220, 56,
                   [manager("SendEmailCertificateButtonAll_OnClick")], active=False),
        loc_button("CancelButton", "CancelButton", 124, -96, 220, 56, [manager("HideEmailCertificateChickenbox")]),
    ])


def _notification():
    return _window("EmailCertificateNotification", (560, 340), [
        loc("Title", "CertificateTitle", 0, 140, 480, 40, 24, NAVY),
        obj("SuccessMark", [rect(0, 76, 64, 64), image(Q + "sent", raycast=False)]),
        obj("FailMark", [rect(0, 76, 64, 64), image(Q + "not_sent", raycast=False)], active=False),
        loc("Message", "EmailFailed", 0, -4, 480, 90, 22, ui.INK, spanish_size=20),
        loc_button("OkButton", "OkButton", 0, -106, 200, 56, [manager("HideEmailCertificateNotification")]),
    ])


def _location_windows():
    return [
        _window("LocationPermissionWindow", (560, 340), [
            obj("Icon", [rect(0, 112, 64, 64), image(Q + "location", raycast=False)]),
            loc("Title", "LocationPermissionTitle", 0, 64, 480, 40, 24, NAVY),
            loc("Text", "LocationPermissionText", 0, -4, 480, 90, 20, ui.INK, spanish_size=18),
            loc_button("AllowButton", "AllowButton", -124, -106, 220, 56, [manager("LocationPermissionAllow_OnTap")],
                       20),
            loc_button("DenyButton", "DenyButton", 124, -106, 220, 56, [manager("LocationPermissionDeny_OnTap")], 20),
        ]),
        _window("LocationServicesOffWindow", (560, 340), [
            obj("Icon", [rect(0, 112, 64, 64), image(Q + "location", raycast=False)]),
            loc("Title", "LocationOffTitle", 0, 64, 480, 40, 24, NAVY, spanish_size=22),
            loc("Text", "LocationOffText", 0, -4, 480, 90, 20, ui.INK, spanish_size=18),
            loc_button("OkButton", "OkButton", 0, -106, 200, 56, [manager("HideLocationServicesOffWindow")]),
        ]),
    ]


def _ad_popup():
    path = f"{ROOT}/DynamicAdPopup"
    return obj("DynamicAdPopup", [rect(0, 0, 760, 560), *_panel(), image(Q + "window"),
                                  comp("OpenURL", {"pageTitle": "SPONSOR"}),
                                  comp("VaskAdPopup", {"popupPanel": ref(path, "SimplePanel"),
                                                       "zoomImage": ref(path + "/Picture", "RawImage"),
                                                       "descLabel": ref(path + "/Description", "Text"),
                                                       "openURL": ref(path, "OpenURL")})], [
        obj("Picture", [rect(0, 60, 680, 340), comp("RawImage", {"raycastTarget": False})]),
        obj("Description", [rect(0, -156, 680, 50), text("", 20, ui.INK)]),
        loc_button("VisitButton", "VisitButton", -130, -226, 220, 56, [call(path, "VaskAdPopup", "VisitLink_OnClick")]),
        loc_button("CloseButton", "CloseButton", 130, -226, 220, 56, [
            call(path, "VaskAdPopup", "Hide"), call(ROOT + "/OverlayFade", "OverlayFadeController", "Undarken")]),
    ])


def _web_panel():
    controller = (HOME, "WebViewController")
    return obj("WebPanel", [stretched(), comp("CanvasGroup", {"alpha": 0, "blocksRaycasts": False}),
                            _fade(0.25), comp("AlphaSetsInteractable")], [
        obj("Page", [stretched(), image(color=WHITE)], [
            obj("Icon", [rect(0, -10, 64, 64), image("Images/UI/loading", raycast=False)]),
        ]),
        obj("SafeArea", [comp("RectTransform", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})], [
            obj("Header", [comp("RectTransform", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                  "sizeDelta": [0, 64]}),
                           image(Q + "header")], [
                obj("CloseButton", [rect(-604, 0, 48, 48), image(Q + "close"),
                                    button(call(*controller, "CloseWebButton_OnClick"))]),
                obj("Title", [rect(0, 0, 800, 44), text("", 26, WHITE)]),
                obj("BrowserButton", [rect(604, 0, 48, 48), image(Q + "browser"),
                                      button(call(*controller, "OpenURLInBrowser"))]),
            ]),
        ]),
    ])


def _platform_button():
    """The button's clips move it within its slot, a box hanging from the top edge whose top right
    corner the button is anchored to."""
    path = f"{ROOT}/QuorbitButtonSlot/QuorbitButton"
    states = [{"name": name, "clip": "animations/" + name} for name in ("LoginButtonAppear", "LoginButtonDisappear")]
    corner = {"anchorMin": [1, 1], "anchorMax": [1, 1]}
    button_rect = comp("RectTransform", {**corner, "anchoredPosition": [-70, 120], "sizeDelta": [100, 100]})
    slot = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [1, 1], "anchoredPosition": [BUTTON_X + 70, 0],
            "sizeDelta": [200, 200]}
    return obj("QuorbitButtonSlot", [comp("RectTransform", slot), ui.own_order(ui.ORDER_PLATFORM_BUTTON)], [
        obj("QuorbitButton", [button_rect, comp("CanvasGroup", {"alpha": 0}), image(Q + "button", raycast=False),
                              button(manager("MainButton_OnTap"), interactable=False),
                              comp("Animator", {"states": states}),
                              comp("QuorbitButton", {"_button": ref(path, "Button"),
                                                     "_buttonImage": ref(path, "Image"),
                                                     "_initialsText": ref(path + "/Initials/Text", "Text"),
                                                     "_initialsTween": ref(path + "/Initials", "TweenAlpha_Vask")})],
            [obj("Logo", [rect(0, 2, 80, 54), image(Q + "logo", raycast=False)]),
             obj("Initials", [rect(0, 0, 84, 84), comp("CanvasGroup", {"alpha": 0}), _fade(),
                              image(Q + "initials", raycast=False)],
                 [obj("Text", [rect(0, 2, 80, 50), text("", 34, WHITE)])])]),
    ])


def _main_loading_panel():
    return obj("MainOverlayLoadingPanel", [rect(BUTTON_X, BUTTON_Y, 64, 64), ui.own_order(ui.ORDER_PLATFORM_BUTTON),
                                           comp("CanvasGroup", {"alpha": 1, "blocksRaycasts": False}), _fade(0.3),
                                           comp("LoadingPanel")],
               [obj("Icon", [rect(0, 0, 48, 48), image("Images/UI/loading", raycast=False)])])


def _manager_fields():
    def panel(name):
        return ref(f"{ROOT}/{name}", "SimplePanel")
    bronze = _bronze_badge()
    return {
        "inMainScene": False,
        "delayBeforeShowingMainButton": 1.0,
        "delayBeforeShowingBanner": 0.5,
        "delayBeforeHidingBanner": 3.0,
        "overlayFade": ref(ROOT + "/OverlayFade", "OverlayFadeController"),
        "windowFade": ref(ROOT + "/WindowFade", "OverlayFadeController"),
        "mainOverlayLoadingPanel": ref(ROOT + "/MainOverlayLoadingPanel", "LoadingPanel"),
        "quorbitButton": ref(ROOT + "/QuorbitButtonSlot/QuorbitButton", "QuorbitButton"),
        "messageBanner": ref(ROOT + "/MessageBanner", "VaskMessageBanner"),
        "signInPanel": panel("SignInPanel"),
        "mainMenuPanel": panel("MainMenuPanel"),
        "signInLoadingPanel": ref(ROOT + "/SignInPanel/SignInLoadingPanel", "LoadingPanel"),
        "signInErrorPanel": ref(ROOT + "/SignInPanel/SignInErrorPanel", "ErrorPanel"),
        "emailCertificateChickenbox": panel("EmailCertificateChickenbox"),
        "emailCertificateChickenboxMessage": ref(ROOT + "/EmailCertificateChickenbox/Message", "Text"),
        "emailCertificateNotification": panel("EmailCertificateNotification"),
        "emailCertificateNotificationMessage": ref(ROOT + "/EmailCertificateNotification/Message", "Text"),
        "locationPermissionWindow": panel("LocationPermissionWindow"),
        "locationServicesOffWindow": panel("LocationServicesOffWindow"),
        "dynamicAdPopup": ref(ROOT + "/DynamicAdPopup", "VaskAdPopup"),
        "badgePopup": ref(ROOT + "/BadgePopup", "VaskBadgePopup"),
        "signInPromptPopup": panel("SignInPromptPopup"),
        "gameLockedWarningPopup": panel("GameLockedWarningPopup"),
        "emailField": ref(ROOT + "/SignInPanel/EmailField", "InputField"),
        "passwordField": ref(ROOT + "/SignInPanel/PasswordField", "InputField"),
        "emailSuccessObject": ref(ROOT + "/EmailCertificateNotification/SuccessMark"),
        "emailFailObject": ref(ROOT + "/EmailCertificateNotification/FailMark"),
        "bronzeBadgeTitle": bronze["title"],
        "bronzeBadgeDesc": bronze["description"],
        "bronzeBadgeTitle_sp": bronze["title_sp"],
        "bronzeBadgeDesc_sp": bronze["description_sp"],
        "bronzeBadgeSprite": Q + "bronze_badge",
        "zipDebugText": ref(ROOT + "/ZipDebug", "Text"),
    }


def _web_view_fields():
    return {
        "panelTween": ref(ROOT + "/WebPanel", "TweenAlpha_Vask"),
        "pageTitle": ref(ROOT + "/WebPanel/SafeArea/Header/Title", "Text"),
        "header": ref(ROOT + "/WebPanel/SafeArea/Header", "RectTransform"),
        "safeArea": ref(ROOT + "/WebPanel/SafeArea", "RectTransform"),
        "webViewCanvas": ref(ROOT, "Canvas"),
        "gameIsHorizontal": True,
    }


def quorbit_container():
    return obj(ROOT, [ui.canvas(ORDER_OVERLAY), comp("TarnLocalizationManager", {"canvas": ref(ROOT)})], [
        obj("QuorbitContainer", [comp("QuorbitUIManager", _manager_fields()),
                                 comp("WebViewController", _web_view_fields())]),
        # The button dims with the game when a window is up: a tap there closes the overlay.
        _platform_button(),
        _main_loading_panel(),
        _dimming("OverlayFade", manager("Darkener_OnTap")),
        _banner(),
        _sign_in_panel(),
        _main_menu_panel(),
        # Dims the form or the menu under a popup that comes up over it.
        _dimming("WindowFade", manager("WindowDarkener_OnTap")),
        _badge_popup(),
        _prompt("SignInPromptPopup", "SignInPromptTitle", "SignInPromptText", "SignInPrompt_SignInButton_OnTap",
                "SignInPrompt_CreateAccountButton_OnTap"),
        _prompt("GameLockedWarningPopup", "LockedTitle", "LockedText", "SignInPrompt_SignInButton_OnTap",
                "SignInPrompt_CreateAccountButton_OnTap"),
        _ad_popup(),
        *_location_windows(),
        _chickenbox(),
        _notification(),
        _web_panel(),
        obj("ZipDebug", [rect(-560, -344, 140, 24), text("", 12, GREY, 3)], active=False),
        obj("SocialNetwork", [comp("SocialNetworkController")]),
    ])


def story_milestones():
    """The object template "Prefabs/StoryMilestones", which the start-up places beside the overlay:
    the story's milestone channels heard, and handed to the overlay as badges, and the certificate
    a guest cannot have. The overlay itself knows no story channel."""
    home = "StoryMilestones"

    def listen(channel, operation):
        return comp("GameEventListener", {"gameEvent": {"asset": channel},
                                          "basicResponse": [call(home, "StoryMilestones", operation)]})

    return obj(home, [
        comp("StoryMilestones"),
        listen("BronzeBadgeEarned", "GiveBronzeBadge"),
        listen("SilverBadgeEarned", "GiveSilverBadge"),
        listen("GoldBadgeEarned", "GiveGoldBadge"),
        listen("CertificateRequested", "RequestCertificate"),
        # The story's own popups and text boxes: the overlay's badges wait for them.
        listen("PreventInteraction", "StoryBusy"),
        listen("AllowInteraction", "StoryFree"),
        listen("LanguageChanged", "FollowGameLanguage"),
    ])
