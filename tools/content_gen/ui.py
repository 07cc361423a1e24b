"""The screen furniture every story scene shares: the fading layer, the game saver, the text and
image panels, the quest popups and the room's own buttons and goals panel."""

from jsonkit import (asset, button, call, comp, fade, image, label, obj, on_basic, on_string, rect, rgb,
                     set_active, stretched, text)
from lang import L, as_set

INK = rgb("#2f3542")
PAPER = rgb("#fbf7ef")
WHITE = rgb("#ffffff")
CLEAR = [0, 0, 0, 0]
# A window's title, in the band along its top.
BAND_INK = rgb("#1d6fa3")
# Over what a modal window hides.
DIM = rgb("#0b0e14", 0.6)

# Canvas orders, bottom to top.
ORDER_ROOM_UI = 2
# The mute button, with the room's buttons: under every window that dims the screen.
ORDER_AUDIO = 3
# The platform's button, in the overlay but drawn with the game's buttons: under every window of
# the game and of the overlay.
ORDER_PLATFORM_BUTTON = 4
ORDER_PUZZLE = 5
ORDER_QUIZ = 10
ORDER_PANELS = 20
ORDER_POPUPS = 25
ORDER_CONFIRM = 30
ORDER_SETTINGS = 35
ORDER_FADER = 100

UI = "Images/UI/"


def canvas(order):
    return comp("Canvas", {"sortingOrder": order})


def own_order(order):
    """A canvas inside another one whose children are drawn and tapped in `order`."""
    return comp("Canvas", {"sortingOrder": order, "overrideSorting": True})


def hidden_group():
    """A box that starts invisible and lets taps through while it is."""
    return [comp("CanvasGroup", {"alpha": 0}), comp("DisableWhileInvisible")]


# The least side of a tap target on a phone, in canvas (or world) units: 41 CSS px at 844x390.
PHONE_TAP = 76

# The smallest a label may shrink to and still be read on a phone.
SMALLEST_TEXT = 12


# How far a button's words keep from its left and right edges, clear of the picture's rim and
# corners, and from its top and bottom.
BUTTON_MARGIN = 16
BUTTON_MARGIN_Y = 8


def words_size(w, h):
    """The width and height of the words' rectangle on a `w` x `h` button."""
    return w - 2 * BUTTON_MARGIN, h - 2 * BUTTON_MARGIN_Y


def ui_button(name, words, x, y, w, h, calls, size=22, picture="button", active=True, extra=()):
    return obj(name, [rect(x, y, w, h), image(UI + picture), button(*calls), *extra],
               # Words shrink onto one line before they wrap, and never grow into the margin.
               [label("Label", words, 0, 0, *words_size(w, h), size, INK, fit=SMALLEST_TEXT)], active=active)


def _rect_of(node):
    return next(c for c in node["components"] if c["type"] == "RectTransform")["fields"]


def on_phone(node, x, y, w, h, inner=("Label",)):
    """`node` at `x, y`, `w` x `h` where the screen is too small to tap it as authored (a phone):
    its children named in `inner` grow with it, keeping their margins."""
    authored = _rect_of(node)["sizeDelta"]
    grow = [w - authored[0], h - authored[1]]
    for child in node.get("children", ()):
        if child["name"] in inner:
            fields = _rect_of(child)
            size = fields["sizeDelta"]
            child["components"].append(comp("SmallScreenLayout", {
                "anchoredPosition": fields.get("anchoredPosition", [0, 0]),
                "sizeDelta": [size[0] + grow[0], size[1] + grow[1]]}))
    node["components"].append(comp("SmallScreenLayout", {"anchoredPosition": [x, y], "sizeDelta": [w, h]}))
    return node


def confirmation_box(path, title, question, yes_words, on_confirmed, ask_while_active=None):
    """A modal question at `path` under its `title`: it dims the whole screen and catches every tap
    behind it. Its ConfirmationBox's Ask shows it (or goes straight on when `ask_while_active` is not
    shown)."""
    fields = {"showTween": {"object": path, "component": "TweenAlpha"}, "onConfirmed": on_confirmed}
    if ask_while_active:
        fields["askWhileActive"] = {"object": ask_while_active}
    box = lambda operation: [call(path, "ConfirmationBox", operation)]  # noqa: E731
    return obj(path.rsplit("/", 1)[-1], [
        stretched(), own_order(ORDER_CONFIRM), *hidden_group(), fade(0, 1, 0.15), image(color=DIM),
        comp("ConfirmationBox", fields),
    ], [
        # The title in the band along the top (46 of the picture's 320), the question below it.
        obj("Box", [rect(0, 0, 640, 320), image(UI + "panel")], [
            label("Title", title, 0, 137, 560, 40, 24, BAND_INK),
            label("Question", question, 0, 18, 560, 170, 24, INK, fit=18),
            on_phone(ui_button("Yes", yes_words, -140, -112, 220, 60, box("Confirm")), -135, -112, 240, 80),
            on_phone(ui_button("No", L("CANCEL", "CANCELAR"), 140, -112, 220, 60, box("Cancel")), 135, -112, 240, 80),
        ]),
    ])


# ---- The fading layer all scene changes go through.

def world_camera():
    """World units are the pixels of the 1280x720 screen; the camera maps them into the window at
    any size, the same letterbox the interface is scaled into."""
    return obj("Main Camera", [comp("Camera", {"orthographic": True, "orthographicSize": 360,
                                               "backgroundColor": rgb("#000000")})],
               position=[640, 360, -10])


def scene_changer():
    path = "SceneChanger"
    indicator = lambda name, words, picture: obj(  # noqa: E731
        name, [rect(500, -300, 240, 60)],
        [obj("Icon", [rect(-85, 0, 48, 48), image(UI + picture, raycast=False)]),
         label("Label", words, 30, 0, 170, 50, 22, WHITE, 3)], active=False)
    return obj(path, [canvas(ORDER_FADER), comp("SceneChanger", {
        "fade": {"object": path + "/Fader", "component": "TweenAlpha"},
        "questManager": asset("QuestManager"),
        "savingIndicator": {"object": path + "/Fader/Saving"},
        "loadingIndicator": {"object": path + "/Fader/Loading"},
    })], [
        obj("Fader", [stretched(), comp("CanvasGroup"), image(color=rgb("#1b1f27"), raycast=False),
                      fade(0, 1, 0.5)],
            [indicator("Saving", L("Saving...", "Guardando..."), "saving"),
             indicator("Loading", L("Loading...", "Cargando..."), "loading")]),
        obj("SceneFaderBlocker", [stretched(), image(color=CLEAR)]),
    ])


def game_saver():
    return obj("GameSaver", [comp("GameSaver", {
        "saveFileName": "orrin",
        "questManager": asset("QuestManager"),
        "gameData": asset("GameData"),
        "objectStates": asset("ObjectStates"),
    })])


def ui_manager():
    return obj("UIManager", [comp("UIManager", {"uiInteractionDelay": 0.15, "canInteract": True})])


# ---- The text box and the image window.

def tap_to_continue():
    """The hint in a text box's lower right corner, inside its inner border and clear of the icons."""
    return obj("TapToContinue", [rect(375, -48, 260, 28), text(L("Tap to continue", "Toca para seguir"), 18,
                                                               rgb("#5c677d"), 5)], active=False)


def panels():
    text_path, image_path = "Panels/TextPanel", "Panels/ImagePanel"
    text_panel = obj("TextPanel", [
        rect(0, -262, 1160, 170), *hidden_group(), fade(0, 1, 0.2), image(UI + "textbox"),
        button(call(text_path, "TextDisplayPanel", "OnTap", False)),
        comp("TextDisplayPanel", {
            "imageDisplayPanel": {"object": image_path, "component": "ImageDisplayPanel"},
            "showTween": {"object": text_path, "component": "TweenAlpha"},
            "preventInteractionEvent": asset("PreventInteraction"),
            "allowInteractionEvent": asset("AllowInteraction"),
            "label": {"object": text_path + "/Label", "component": "Text"},
            "dialogueData": asset("DialogueData"),
            "questTriggerEvent": asset("QuestTriggers"),
            "textBoxClosedEvent": asset("TextBoxClosed"),
            "moreTextIcon": {"object": text_path + "/MoreTextIcon"},
            "dialogueCompleteIcon": {"object": text_path + "/DialogueCompleteIcon"},
            "tapToContinueLabel": {"object": text_path + "/TapToContinue"},
        }),
    ], [
        as_set(label("Label", "", -10, 4, 1060, 130, 26, INK, 3)),
        obj("MoreTextIcon", [rect(545, -58, 34, 26), image(UI + "more", raycast=False)], active=False),
        obj("DialogueCompleteIcon", [rect(545, -58, 28, 28), image(UI + "done", raycast=False)], active=False),
        tap_to_continue(),
    ])
    spot = lambda name, x: obj(name, [rect(x, 90, 10, 10)])  # noqa: E731
    image_panel = obj("ImagePanel", [
        stretched(), *hidden_group(), fade(0, 1, 0.2),
        comp("ImageDisplayPanel", {
            "showTween": {"object": image_path, "component": "TweenAlpha"},
            "preventInteractionEvent": asset("PreventInteraction"),
            "allowInteractionEvent": asset("AllowInteraction"),
            "image": {"object": image_path + "/Window", "component": "Image"},
            "imageWindow": {"object": image_path + "/Window", "component": "RectTransform"},
            "screenPositions": [{"object": f"{image_path}/{name}", "component": "RectTransform"}
                                for name in ("Left", "Center", "Right")],
            "advanceQuestEvent": asset("QuestTriggers"),
        }),
    ], [
        spot("Left", -330), spot("Center", 0), spot("Right", 330),
        obj("Window", [rect(0, 90, 560, 315), image(), button(call(image_path, "ImageDisplayPanel", "OnTap"))]),
        obj("Hint", [rect(0, -92, 440, 40), image(UI + "hint", raycast=False)],
            [label("Label", L("Tap the picture or press Space to close it",
                              "Toca la imagen o pulsa Espacio para cerrarla"), 0, 0, 420, 36, 18, INK)]),
    ])
    return obj("Panels", [canvas(ORDER_PANELS)], [image_panel, text_panel])


def popups():
    def popup(name, header):
        path = "Popups/" + name
        return obj(name, [
            rect(0, 236, 560, 156), *hidden_group(), fade(0, 1, 0.25), image(UI + "popup"),
            button(call(path, "QuestStartedPopup", "Tapped")),
            comp("QuestStartedPopup", {
                "label": {"object": path + "/Name", "component": "Text"},
                "questTriggerEvent": asset("QuestTriggers"),
                "tween": {"object": path, "component": "TweenAlpha"},
                "preventInteractionEvent": asset("PreventInteraction"),
                "allowInteractionEvent": asset("AllowInteraction"),
            }),
        ], [
            label("Header", header, 0, 46, 500, 34, 20, BAND_INK),
            label("Name", "", 0, 6, 500, 46, 32, INK),
            label("Hint", L("Tap to close", "Toca para cerrar"), 0, -40, 500, 30, 19, rgb("#47515f")),
        ])
    return obj("Popups", [canvas(ORDER_POPUPS)], [popup("QuestStartedPopup", L("NEW GOAL", "NUEVA META")),
                                                  popup("QuestEndedPopup", L("GOAL REACHED", "META CUMPLIDA"))])


# ---- The room's own buttons: back to the menu, and the goals panel.

def room_ui():
    """Along the top edge, clear of the platform's round button in the corner."""
    panel_path = "RoomUI/QuestPanel"
    goals = "RoomUI/GoalsButton"
    return obj("RoomUI", [canvas(ORDER_ROOM_UI)], [
        # The overlay's greeting, right of the buttons it would cover in its own place.
        obj("BannerSpot", [rect(110, 308, 560, 88), comp("BannerSpot")]),
        on_phone(ui_button("MenuButton", L("MENU", "MENÚ"), -445, 315, 130, 56,
                           [call("Settings/RoomMenu", "ConfirmationBox", "Ask")], extra=[comp("QuitToMenu")]),
                 -440, 302, 150, 80),
        on_phone(obj("GoalsButton", [rect(-300, 315, 140, 56), image(UI + "button"),
                                     button(call(panel_path, "QuestPanel", "Show"), set_active(goals, False))],
                     [label("Label", L("GOALS", "METAS"), 0, 0, 120, 48, 22, INK),
                      obj("NotificationIcon", [rect(62, 24, 28, 28), image(UI + "notify", raycast=False)],
                          active=False)]),
                 -280, 302, 160, 80),
        on_phone(obj("QuestTutorial", [rect(-135, 260, 330, 44), image(UI + "hint", raycast=False)],
                     [label("Label", L("New goals show up here!", "¡Aquí verás tus metas nuevas!"), 8, 0, 300, 40, 18, INK)],
                     active=False),
                 -110, 236, 330, 44, inner=()),
        on_phone(obj("QuestPanel", [
            rect(-265, 110, 500, 320), *hidden_group(), fade(0, 1, 0.2), image(UI + "panel"),
            comp("QuestPanel", {
                "questManager": asset("QuestManager"),
                "tween": {"object": panel_path, "component": "TweenAlpha"},
                "notificationIcon": {"object": goals + "/NotificationIcon"},
                "tutorialTextObject": {"object": "RoomUI/QuestTutorial"},
                "questObjectiveLabel": {"object": panel_path + "/Objective", "component": "Text"},
                "objectiveDetailsLabel": {"object": panel_path + "/Details", "component": "Text"},
                "progressLabel": {"object": panel_path + "/Progress", "component": "Text"},
                "questTriggerEvent": asset("QuestTriggers"),
                "preventInteractionEvent": asset("PreventInteraction"),
                "allowInteractionEvent": asset("AllowInteraction"),
            }),
        ], [
            label("Title", L("GOALS", "METAS"), 0, 126, 440, 40, 24, BAND_INK),
            label("Objective", "", 0, 74, 440, 60, 26, INK, fit=18),
            label("Details", "", 0, -10, 440, 96, 20, INK),
            label("Progress", "", 0, -76, 440, 26, 18, rgb("#1d6fa3")),
            on_phone(ui_button("CloseButton", L("CLOSE", "CERRAR"), 0, -118, 150, 50,
                               [call(panel_path, "QuestPanel", "Hide"), set_active(goals, True)], size=20),
                     0, -136, 190, 76),
        ]), -265, 80, 500, 360, inner=()),
    ])


def room_confirmations():
    """Going back to the menu from a room keeps nothing since the last door: it asks first."""
    return obj("Confirm", [canvas(ORDER_CONFIRM)], [confirmation_box(
        "Confirm/QuitBox", L("MAIN MENU", "MENÚ PRINCIPAL"),
        L("Back to the main menu?\nEverything since you last went through a door will be lost: "
        "the game saves at the doors.",
          "¿Volver al menú principal?\nSe perderá todo lo que hiciste desde la última puerta que cruzaste: el juego se guarda en las puertas."),
        L("MENU", "MENÚ"), [call("RoomUI/MenuButton", "QuitToMenu", "ReturnToMenu")])])


def wiring(extra=()):
    """The quest manager's channels to the panels of this scene."""
    text_panel, image_panel, quest_panel = "Panels/TextPanel", "Panels/ImagePanel", "RoomUI/QuestPanel"

    def popup_calls(name):
        path = "Popups/" + name
        return [call(path, "QuestStartedPopup", "SetText"), call(path, "QuestStartedPopup", "Show")]

    return obj("Wiring", [
        on_string("ShowDialogue", call(text_panel, "TextDisplayPanel", "StartDialogue")),
        on_string("ShowTextBox", call(text_panel, "TextDisplayPanel", "ShowText")),
        on_string("ShowImage", call(image_panel, "ImageDisplayPanel", "ShowImage")),
        on_string("QuestStarted", *popup_calls("QuestStartedPopup")),
        on_string("QuestEnded", *popup_calls("QuestEndedPopup")),
        on_string("SetQuestObjective", call(quest_panel, "QuestPanel", "SetQuestObjective")),
        on_string("SetObjectiveDetails", call(quest_panel, "QuestPanel", "SetObjectiveDetails")),
        on_basic("ShowQuestTutorial", call(quest_panel, "QuestPanel", "EnableTutorialText")),
        *extra,
    ])


def story_roots():
    """The quest event manager with the quest trigger channel that feeds it."""
    return obj("Story", [
        comp("QuestEventManager", {"gameData": asset("GameData"), "questManager": asset("QuestManager")}),
        on_string("QuestTriggers", call("Story", "QuestEventManager", "RunQuestTrigger")),
    ])


def minigame_loader():
    path = "MinigameLoader"
    return obj(path, [
        comp("MinigameLoader", {
            "preventInteractionEvent": asset("PreventInteraction"),
            "allowInteractionEvent": asset("AllowInteraction"),
            "questTriggerSender": {"object": path, "component": "QuestTriggerSender"},
        }),
        comp("QuestTriggerSender", {"questTriggerEvent": asset("QuestTriggers"), "trigger": ""}),
        on_string("LaunchMinigame", call(path, "MinigameLoader", "LoadMinigame")),
        on_basic("MinigameFinished", call(path, "MinigameLoader", "DestroyMinigame")),
    ])


def celebration(at_start=False):
    """The sparkle and chime of a fix done (heard on RoomMinigameCompleted), or with `at_start` of
    the scene's first frame, slow enough to outlast the fade-in."""
    path = "Celebration"
    seconds = 1.8 if at_start else 1.4
    heard = [] if at_start else [on_basic("RoomMinigameCompleted", call(path, "Celebration", "Celebrate"))]
    grow = comp("TweenScale", {"from": [0.4, 0.4, 1], "to": [1.3, 1.3, 1], "duration": seconds, "method": 2},
                enabled=False)
    return obj(path, [canvas(ORDER_POPUPS), comp("Celebration", {"sparkle": {"object": path + "/Sparkle"},
                                                                 "onStart": at_start}), *heard], [
        obj("Sparkle", [rect(0, 150, 220, 220), comp("CanvasGroup", {"alpha": 0}),
                        image(UI + "sparkle", raycast=False), grow, fade(1, 0, seconds)]),
    ])
