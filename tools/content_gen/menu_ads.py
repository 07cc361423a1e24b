"""The main menu's sponsored content: the ad manager, the tiles that slide out of a tray at the left
edge, and the full-screen ad shown when the player comes back from the epilogue.

`placed(scene)` adds them to the menu scene that menu.py builds, so the menu's own layout stays in
one file. The tiles go into the menu's canvas before its first panel, so an open panel covers them;
the full-screen ad has a canvas above the overlay's, whose dimming layer it is shown over."""

import ui
from jsonkit import call, comp, image, label, obj, rect, ref, rgb, stretched
from overlay_texts import KEYS, TEXTS

MENU_UI = "MenuUI"
FIRST_PANEL = "AchievementsPanel"
ADS = "Ads"
POPUP_ROOT = "FullScreenAd"
POPUP = POPUP_ROOT + "/Popup"
# Over the Quorbit overlay (110), whose dimming layer the manager darkens behind the ad.
ORDER_FULLSCREEN = 120
FULLSCREEN_AD_ID = "3"
A = "Images/Ads/"
# Offline, a tile's link goes to the sponsor's own site; the platform's answer replaces it.
TILES = [
    ("SponsorTile1", "1", 180, "Veltrane Prep: hands-on courses in manufacturing.", "https://veltrane-prep.example/",
     "veltrane"),
    ("SponsorTile2", "2", -250, "The Toolbox Library: borrow the tool, fix the thing.",
     "https://toolbox-library.example/", "toolbox"),
]

# The drawer: the picture's frame with its handle on the right. Closed, only the handle shows at the
# screen's left edge; open, the frame stands 12 units in. Well left of the menu's buttons, one over
# the pegboard and one over the rug, so Orrin stays in sight between them.
DRAWER_W, DRAWER_H, HANDLE_W = 340, 110, 52
CLOSED_X = -640 - DRAWER_W / 2 + HANDLE_W
OPEN_X = -640 + 12 + DRAWER_W / 2


def view_defaults(ad_id, text, link, main, zoom):
    """An ad view's own content, shown until (or unless) the platform answers."""
    return {"AdID": ad_id, "defaultText": text, "defaultSponsorURL": link,
            "defaultMainImage": A + main, "defaultSecondaryImage": A + zoom}


def _tile(name, ad_id, y, text, link, art):
    path = f"{MENU_UI}/{name}"
    handle = f"{path}/TrayButton"
    view = {**view_defaults(ad_id, text, link, art + "_tile", art + "_zoom"),
            "image": ref(path + "/Picture", "RawImage"),
            "arrowImage": ref(handle + "/Arrow", "Image"),
            "notificationIcon": ref(handle + "/Notice", "TweenAlpha_Vask")}
    slide = {"from": [CLOSED_X, y, 0], "to": [OPEN_X, y, 0], "duration": 0.35}
    return obj(name, [rect(CLOSED_X, y, DRAWER_W, DRAWER_H), comp("SimplePanel"),
                      comp("TweenPosition_Vask", slide, enabled=False), comp("QuorbitLayerAd", view)], [
        obj("Frame", [rect(-HANDLE_W / 2, 0, DRAWER_W - HANDLE_W, DRAWER_H), image(A + "tile_frame", raycast=False)]),
        # The tile's tap: the sponsor's page in the device's browser.
        obj("Picture", [rect(-HANDLE_W / 2, 0, DRAWER_W - HANDLE_W - 24, (DRAWER_W - HANDLE_W - 24) / 3),
                        comp("RawImage"), comp("Button", {"onClick": [call(path, "QuorbitLayerAd", "OnTap")]})]),
        # On a phone the handle widens outwards, clear of the picture it pulls.
        ui.on_phone(obj("TrayButton", [rect(DRAWER_W / 2 - HANDLE_W / 2, 0, HANDLE_W, DRAWER_H - 6), image(A + "tray_handle"),
                                       comp("Button", {"onClick": [call(path, "QuorbitLayerAd", "TrayButton_OnTap")]})], [
            # Closed at first, so mirrored: it points out of the tray.
            obj("Arrow", [rect(2, 0, 22, 32), image(A + "tray_arrow", raycast=False)], scale=[-1, 1, 1]),
            obj("Notice", [rect(12, DRAWER_H / 2 - 12, 26, 26), comp("CanvasGroup", {"alpha": 1, "blocksRaycasts": False}),
                           comp("TweenAlpha_Vask", {"from": 0, "to": 1, "duration": 0.2}, enabled=False),
                           image(ui.UI + "notify", raycast=False)]),
        ]), DRAWER_W / 2 - HANDLE_W + ui.PHONE_TAP / 2, 0, ui.PHONE_TAP, DRAWER_H - 6, inner=()),
    ])


def _manager():
    return obj(ADS, [
        comp("DynamicAdManager", {
            "mainMenuAds": [ref(f"{MENU_UI}/{tile[0]}", "QuorbitLayerAd") for tile in TILES],
            "fullscreenWindows": [ref(POPUP, "DynamicPopupAd")],
        }),
        comp("MainMenuAds", {"manager": ref(ADS, "DynamicAdManager"), "delay": 1.0,
                             "fullScreenAdId": FULLSCREEN_AD_ID}),
    ])


def _localized(node, key):
    """`node`'s text filled from the localization file when the ad is shown."""
    assert key in KEYS, key
    target = node["children"][0] if node.get("children") else node
    target["components"].append(comp("TarnLocalizedText", {"key": key}))
    return node


def _popup_button(name, key, x, calls):
    words = next(english for k, english, _ in TEXTS if k == key)
    return _localized(ui.ui_button(name, words, x, -250, 240, 58, calls, size=22), key)


def _fullscreen_ad():
    close = call(ADS, "DynamicAdManager", "CloseFullscreenAds")
    view = {**view_defaults(FULLSCREEN_AD_ID, "Maker Fair: build, fix and try things this weekend.",
                        "https://maker-fair.example/", "fullscreen_default", "fullscreen_default"),
            "image": ref(POPUP + "/Picture", "RawImage"),
            "openUrl": ref(POPUP, "OpenURL"),
            "windowCloser": ref(POPUP + "/BadgeWaiting"),
            "caption": ref(POPUP + "/Caption", "Text")}
    # Shown and hidden by its panel; while shown its transparent ground takes every tap, so the
    # dimmed menu and overlay below it stay still.
    return obj(POPUP_ROOT, [ui.canvas(ORDER_FULLSCREEN)], [
        obj("Popup", [stretched(), comp("CanvasGroup", {"alpha": 0, "blocksRaycasts": False, "interactable": False}),
                      comp("TweenAlpha_Vask", {"from": 0, "to": 1, "duration": 0.25}, enabled=False),
                      comp("AlphaSetsInteractable"), comp("SimplePanel"), image(color=[0, 0, 0, 0]),
                      comp("OpenURL", {"pageTitle": "SPONSOR"}), comp("DynamicPopupAd", view)], [
            obj("Frame", [rect(0, 0, 840, 620), image(A + "popup_frame", raycast=False)]),
            _localized(label("Title", "SPONSORED", 0, 262, 600, 40, 26, ui.BAND_INK), "SponsoredTitle"),
            obj("Picture", [rect(0, 52, 624, 351), comp("RawImage", {"raycastTarget": False})]),
            label("Caption", "", 0, -172, 720, 64, 24, ui.INK, fit=16),
            _popup_button("VisitButton", "VisitButton", -140, [call(POPUP, "DynamicPopupAd", "Visit_OnClick"), close]),
            _popup_button("CloseButton", "CloseButton", 140, [close]),
            # A badge came while the ad was up: one tap anywhere closes the ad and shows it.
            obj("BadgeWaiting", [stretched(), image(color=rgb("#264653", 0.5)), comp("Button", {"onClick": [close]})], [
                obj("Note", [rect(0, 0, 640, 90), image(ui.UI + "hint", raycast=False)], [
                    _localized(label("Label", "A BADGE IS WAITING: TAP TO SEE IT", 0, 0, 600, 60, 24, ui.INK),
                               "BadgeWaiting"),
                ]),
            ]),
        ]),
    ])


def _insert_tiles(menu_ui):
    children = menu_ui.setdefault("children", [])
    names = [child["name"] for child in children]
    at = names.index(FIRST_PANEL) if FIRST_PANEL in names else len(children)
    children[at:at] = [_tile(*tile) for tile in TILES]


def placed(scene):
    """The menu scene with its ads."""
    menu_ui = next(root for root in scene["objects"] if root["name"] == MENU_UI)
    _insert_tiles(menu_ui)
    scene["objects"] += [_manager(), _fullscreen_ad()]
    return scene
