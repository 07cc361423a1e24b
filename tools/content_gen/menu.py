"""The main menu and the epilogue."""

import ui
from jsonkit import asset, button, call, comp, fade, image, label, obj, rect, rgb, stretched, text
from lang import L, as_set
from puzzles import PUZZLES
from rooms import PEOPLE, PICTURE_SCALE, picture
from settings import settings_panel

ACHIEVEMENTS = ["storyLessThan70", "storyMoreThan70", "findAllQuestions", "completeFullQuiz", "aceFullQuiz",
                "accessResource", "completeForm"]

RESOURCES = (
    L("Careers in manufacturing\n\n"
    "Maintenance technicians keep the machines of a plant running: they find faults, choose the right "
    "tool and fix things before the line stops.\n\n"
    "Robotics technicians set up and look after robot arms. Quality inspectors measure parts and make "
    "sure every one is right.\n\n"
    "Most start as apprentices or through a technician course, learning on the job with a mentor.",
      "Carreras en la industria manufacturera\n\nLos técnicos de mantenimiento mantienen en marcha las máquinas de una planta: encuentran las averías, eligen la herramienta correcta y reparan antes de que se detenga la línea.\n\nLos técnicos en robótica instalan y cuidan los brazos robóticos. Los inspectores de calidad miden las piezas y comprueban que cada una esté bien.\n\nLa mayoría empieza como aprendiz o con un curso técnico, aprendiendo en el trabajo junto a un mentor.")
)


def audio_manager():
    """Survives every scene change, with its own mute button in the top right corner."""
    path = "AudioManager"
    return obj(path, [ui.canvas(ui.ORDER_AUDIO), comp("AudioManager", {
        "buttonClickClip": "Sounds/click",
        "musicClip": "Sounds/music",
        "celebrationClip": "Sounds/chime",
        "sfxButtonImages": [{"object": path + "/MuteButton", "component": "Image"}],
        "sfxOnIcon": ui.UI + "sound_off",
        "sfxOffIcon": ui.UI + "sound_on",
    })], [ui.on_phone(obj("MuteButton", [rect(595, 318, 60, 56), image(ui.UI + "sound_on"),
                                         comp("Button", {"onClick": [call(path, "AudioManager", "ToggleMute")]})]),
                      592, 308, 84, 80)])


# On a phone the column is two columns of taller buttons, read across: where the menu's
# button number `slot` stands.
def _phone_slot(slot):
    return 235 + 270 * (slot % 2), 155 - 95 * (slot // 2), 250, 84


def _menu_button(name, words, slot, operation, extra=()):
    calls = [call("Menu", "MainMenuController", operation)] if operation else []
    calls += [call("AudioManager", "AudioManager", "PlayButtonClick"), *extra]
    return ui.on_phone(ui.ui_button(name, words, 380, 160 - 65 * slot, 330, 58, calls, size=24), *_phone_slot(slot))


ROW_HEIGHT, ROW_STEP = 64, 66


def _achievement_row(index, achievement):
    """The name over its description, both from the left edge, with the earned tick at the right."""
    path = f"MenuUI/AchievementsPanel/Row{index}"
    return obj(f"Row{index}", [rect(0, 197 - ROW_STEP * index, 640, ROW_HEIGHT), image(ui.UI + "row", raycast=False),
                               comp("AchievementLabel", {"id": achievement,
                                                         "nameLabel": {"object": path + "/Name", "component": "Text"},
                                                         "descLabel": {"object": path + "/Description",
                                                                       "component": "Text"},
                                                         "earnedIcon": {"object": path + "/Earned"}})], [
        label("Name", "", -20, 16, 560, 26, 20, ui.INK, 3, fit=14),
        label("Description", "", -20, -14, 560, 34, 15, rgb("#3b4454"), 3, fit=11),
        obj("Earned", [rect(290, 0, 40, 40), image(ui.UI + "check", raycast=False)], active=False),
    ])


def _menu_panel(name, height, children):
    """A window over the middle of the menu: the menu behind it dimmed, and its taps caught."""
    return obj(name, [stretched(), ui.own_order(ui.ORDER_PANELS), *ui.hidden_group(), fade(0, 1, 0.2),
                      image(color=ui.DIM)],
               [obj("Box", [rect(0, 0, 720, height), image(ui.UI + "panel", raycast=False)]), *children])


def _achievements_panel():
    path = "MenuUI/AchievementsPanel"
    return _menu_panel("AchievementsPanel", 690, [
        label("Title", L("ACHIEVEMENTS", "LOGROS"), 0, 306, 600, 40, 28, ui.BAND_INK),
        obj("Bar", [rect(-50, 262, 520, 26), image(ui.UI + "bar_bg"),
                    comp("AchievementsBar", {"fillBar": {"object": path + "/Bar/Fill", "component": "Image"},
                                             "bgBar": {"object": path + "/Bar", "component": "Image"},
                                             "percentLabel": {"object": path + "/Percent", "component": "Text"}})],
            [obj("Fill", [comp("RectTransform", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                                 "sizeDelta": [0, 26]}), image(ui.UI + "bar_fill", raycast=False)])]),
        label("Percent", "0%", 270, 262, 90, 30, 22, ui.INK),
        *[_achievement_row(i, a) for i, a in enumerate(ACHIEVEMENTS)],
        ui.on_phone(ui.ui_button("Reset", L("RESET", "BORRAR"), -120, -295, 180, 50,
                                 [call("MenuUI/ResetBox", "ConfirmationBox", "Ask")], size=20), -125, -290, 210, 76),
        ui.on_phone(ui.ui_button("Close", L("CLOSE", "CERRAR"), 120, -295, 180, 50,
                                 [call(path, "TweenAlpha", "PlayReverse")], size=20), 125, -290, 210, 76),
    ])


def _resources_panel():
    path = "MenuUI/ResourcesPanel"
    return _menu_panel("ResourcesPanel", 600, [
        obj("Picture", [rect(0, 180, 620, 180), image("Images/Menu/careers", raycast=False)]),
        ui.on_phone(obj("Body", [rect(0, -90, 620, 330), text(RESOURCES, 19, ui.INK, 1, fit=14)]),
                    0, -72, 620, 290, inner=()),
        ui.on_phone(ui.ui_button("Close", L("CLOSE", "CERRAR"), 0, -262, 180, 50,
                                 [call(path, "TweenAlpha", "PlayReverse")], size=20), 0, -258, 210, 76),
    ])


def main_menu_scene():
    ui_root = obj("MenuUI", [ui.canvas(0)], [
        obj("Background", [stretched(), image("Images/Menu/background", raycast=False)]),
        # Right of the column of buttons on a desktop, below it on a phone.
        obj("Gears", [rect(595, -268, 90, 184), image("Images/Menu/gears", raycast=False)]),
        # Clear of the mute button in the corner, in its larger form too.
        label("Title", L("ORRIN'S APARTMENT", "EL APARTAMENTO DE ORRIN"), 290, 285, 480, 70, 40, ui.INK, fit=28),
        label("Subtitle", L("Fix it. Find it. Get the job.", "Repáralo. Encuéntralo. Consigue el trabajo."),
              360, 235, 560, 36, 22, rgb("#1d6fa3")),
        _menu_button("NewGame", L("NEW GAME", "NUEVA PARTIDA"), 0, None,
                     [call("MenuUI/NewGameBox", "ConfirmationBox", "Ask")]),
        # Under CONTINUE, which covers it once there is a save: without one the slot shows the
        # button as unavailable rather than a hole in the column.
        ui.on_phone(obj("NoSavedGame", [rect(380, 95, 330, 58), image(ui.UI + "button"), button(interactable=False)],
                        [label("Label", L("CONTINUE", "CONTINUAR"), 0, 0, *ui.words_size(330, 58), 24, ui.INK,
                               fit=ui.SMALLEST_TEXT)]),
                    *_phone_slot(1)),
        _menu_button("Continue", L("CONTINUE", "CONTINUAR"), 1, "ContinueGame"),
        _menu_button("PracticeQuiz", L("PRACTICE QUIZ", "CUESTIONARIO DE PRÁCTICA"), 2, "ShowPracticeQuiz"),
        _menu_button("Achievements", L("ACHIEVEMENTS", "LOGROS"), 3, "ReloadAchievements",
                     [call("MenuUI/AchievementsPanel", "TweenAlpha", "PlayForward")]),
        _menu_button("Careers", L("CAREERS", "CARRERAS"), 4, "ShowResources"),
        _menu_button("Connect", L("CONNECT", "CONTACTO"), 5, "LaunchSurvey"),
        _menu_button("Blockara", L("PLAY BLOCKARA", "JUGAR A BLOCKARA"), 6, "LaunchBlockaraLink"),
        _menu_button("Settings", L("SETTINGS", "AJUSTES"), 7, None,
                     [call("MenuUI/SettingsPanel", "SettingsPanel", "Show")]),
        _achievements_panel(),
        _resources_panel(),
        settings_panel("MenuUI/SettingsPanel"),
        ui.confirmation_box("MenuUI/NewGameBox", L("NEW GAME", "NUEVA PARTIDA"),
                            L("Start a new game?\nThe saved game will be replaced.",
                              "¿Empezar una partida nueva?\nSe reemplazará la partida guardada."),
                            L("NEW GAME", "NUEVA PARTIDA"),
                            [call("Menu", "MainMenuController", "StartNewGame")], ask_while_active="MenuUI/Continue"),
        ui.confirmation_box("MenuUI/ResetBox", L("RESET ACHIEVEMENTS", "BORRAR LOGROS"),
                            L("Reset every achievement?\nThey are cleared from this device for good.",
                              "¿Borrar todos los logros?\nSe eliminarán de este dispositivo para siempre."),
                            L("RESET", "BORRAR"), [call("Menu", "MainMenuController", "ClearAchievements"),
                                                   call("Menu", "MainMenuController", "ReloadAchievements")]),
    ])
    return {"objects": [
        ui.scene_changer(), ui.game_saver(), audio_manager(),
        obj("Menu", [comp("MainMenuController", {
            "gameData": asset("GameData"),
            "continueButton": {"object": "MenuUI/Continue"},
            "achievementsButton": {"object": "MenuUI/Achievements"},
            "resourcesPanelTween": {"object": "MenuUI/ResourcesPanel", "component": "TweenAlpha"},
            "practiceQuizPrefab": "Prefabs/PracticeQuizMinigameMainMenu",
        })]),
        ui_root,
    ]}


def _ending_card(path):
    """What the player did, from the saves and the device's achievements."""
    line = lambda name, y: label(name, "", 0, y, 320, 28, 19, ui.INK, fit=ui.SMALLEST_TEXT)  # noqa: E731
    # In the sky over the factory, clear of its roof and of the corners the overlay uses.
    return obj("EndingCard", [rect(-330, 265, 360, 150), image(ui.UI + "panel", raycast=False), comp("EndingCard", {
        "questManager": asset("QuestManager"),
        "fixesAvailable": len(PUZZLES),
        "fixesLabel": {"object": path + "/Fixes", "component": "Text"},
        "testLabel": {"object": path + "/Test", "component": "Text"},
        "achievementsLabel": {"object": path + "/Achievements", "component": "Text"},
    })], [
        label("Title", L("WHAT YOU DID", "LO QUE LOGRASTE"), 0, 52, 320, 30, 22, ui.BAND_INK),
        line(L("Fixes", "Reparaciones"), 16), line("Test", -16), line("Achievements", -48),
    ])


def epilogue_scene():
    box, card = "EpilogueUI/TextBox", "EpilogueUI/EndingCard"
    return {"objects": [
        ui.world_camera(), ui.scene_changer(), ui.celebration(at_start=True),
        picture("Backdrop", "Epilogue/background", 0, 640, 360),
        obj("Orrin", [comp("SpriteRenderer", {"sprite": "Images/CharacterStates/proud", "sortingOrder": PEOPLE})],
            position=[560, 350, 0], scale=PICTURE_SCALE),
        obj("catEpiloguePos", position=[1010, 332, 0]),
        obj("Cat", [comp("Collider", {"size": [110, 80]}),
                    comp("Cat", {"followingPlayer": False, "interactEvent": asset("QuestTriggers"),
                                 "spriteTransform": {"object": "Cat/Sprite"}})],
            [picture("Sprite", "Cat/sprocket", PEOPLE)], position=[1350, 332, 0]),
        obj("Epilogue", [comp("EpilogueScript", {
            "textBoxLabel": {"object": box + "/Label", "component": "Text"},
            "dialogueData": asset("DialogueData"),
            "moreTextIcon": {"object": box + "/MoreTextIcon"},
            "dialogueCompleteIcon": {"object": box + "/DialogueCompleteIcon"},
            "tapToContinueLabel": {"object": box + "/TapToContinue"},
            "surveryButton": {"object": "EpilogueUI/SurveyButton"},
            "menuButton": {"object": "EpilogueUI/MenuButton"},
        })]),
        obj("EpilogueUI", [ui.canvas(ui.ORDER_PANELS)], [
            obj("TextBox", [rect(0, -262, 1160, 170), image(ui.UI + "textbox"),
                            comp("Button", {"onClick": [call("Epilogue", "EpilogueScript", "AdvanceDialogue"),
                                                        call("Cat", "Cat", "MoveTo", "catEpiloguePos")]})], [
                as_set(label("Label", "", -10, 4, 1060, 130, 26, ui.INK, 3)),
                obj("MoreTextIcon", [rect(545, -58, 34, 26), image(ui.UI + "more", raycast=False)], active=False),
                obj("DialogueCompleteIcon", [rect(545, -58, 28, 28), image(ui.UI + "done", raycast=False)],
                    active=False),
                ui.tap_to_continue(),
            ]),
            # Stacked in the sky between Orrin and the house, clear of both and of the gate.
            ui.on_phone(ui.ui_button("SurveyButton", L("TELL US WHAT YOU THINK", "DANOS TU OPINIÓN"), 125, 210, 280, 60,
                                     [call("Epilogue", "EpilogueScript", "LaunchSurvery"),
                                      call(card, "EndingCard", "Refresh")], size=17), 125, 236, 300, 80),
            # Mailed by the platform, so it needs an account; the overlay decides.
            ui.on_phone(ui.ui_button("CertificateButton", L("E-MAIL MY CERTIFICATE", "ENVIAR MI CERTIFICADO"), 125, 138,
                                     280, 60, [call("EpilogueUI/CertificateButton", "GameEventRaiser", "RaiseEvent")],
                                     size=20, extra=[comp("GameEventRaiser", {"gameEvent": asset("CertificateRequested")})]),
                        125, 148, 300, 80),
            ui.on_phone(ui.ui_button("MenuButton", L("MAIN MENU", "MENÚ PRINCIPAL"), 125, 66, 280, 60,
                                     [call("Epilogue", "EpilogueScript", "ReturnToMenu")], size=22), 125, 60, 300, 80),
            _ending_card(card),
        ]),
    ]}

