"""The player's settings window, the same in the main menu and in the rooms, and the room's menu
that leads to it."""

import ui
from jsonkit import asset, call, comp, fade, image, label, obj, rect, stretched
from lang import L, as_set

# The words the window shows for each setting's value; the code sets them in English.
VALUES = [
    L("Instant", "Al instante"), L("Slow", "Lenta"), L("Medium", "Media"), L("Fast", "Rápida"),
    L("Standard", "Estándar"), L("Large", "Grande"), L("Full", "Completo"), L("Reduced", "Reducido"),
    L("On", "Sí"), L("Off", "No"),
]

ROW_Y = [172, 113, 54, -5, -64, -123, -182]
# The volume sliders' tracks: from the choices' left edge to the percentages, in tens.
SLIDER_X, SLIDER_WIDTH = 112, 256
VOLUME_STEPS = 10


def _name(name, words, y):
    return label(name, words, -195, y, 290, 50, 22, ui.INK, 3, fit=ui.SMALLEST_TEXT)


def _bar(right, h):
    """A bar `h` high along the track, from its left end to `right` of its length."""
    return comp("RectTransform", {"anchorMin": [0, 0.5], "anchorMax": [right, 0.5], "sizeDelta": [0, h]})


def _volume_row(path, name, words, y, operation):
    slider = f"{path}/{name}Slider"
    part = lambda child: {"object": f"{slider}/{child}", "component": "RectTransform"}  # noqa: E731
    return [
        _name(name + "Name", words, y),
        # As tall as a button, for a finger; the handle, over either end, still takes it.
        obj(name + "Slider", [rect(SLIDER_X, y, SLIDER_WIDTH, 50), image(color=ui.CLEAR), comp("Slider", {
            "maxValue": VOLUME_STEPS, "wholeNumbers": True, "fillRect": part("Fill"), "handleRect": part("Handle"),
            "onValueChanged": [call(path, "SettingsPanel", operation)]})], [
            obj("Track", [_bar(1, 28), image(ui.UI + "bar_bg", raycast=False)]),
            # The slider moves the fill's right end and the handle to the value.
            obj("Fill", [_bar(0, 28), image(ui.UI + "bar_fill", raycast=False)]),
            obj("Handle", [comp("RectTransform", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [32, 44]}),
                           image(ui.UI + "slider_handle")]),
        ]),
        as_set(label(name + "Value", "", 310, y, 80, 40, 20, ui.INK, fit=ui.SMALLEST_TEXT)),
    ]


def _choice_row(path, name, words, y, operation, shown_as_set=False):
    button = ui.ui_button(name, "", 150, y, 360, 50, [call(path, "SettingsPanel", operation)], size=22)
    if shown_as_set:
        as_set(button["children"][0])
    return [_name(name + "Name", words, y), button]


def settings_panel(path):
    """The window at `path`: over everything of its canvas, the screen behind it dimmed and its taps
    caught. Its SettingsPanel's Show opens it."""
    child = lambda name, component="Text": {"object": f"{path}/{name}", "component": component}  # noqa: E731
    return obj(path.rsplit("/", 1)[-1], [
        stretched(), ui.own_order(ui.ORDER_SETTINGS), *ui.hidden_group(), fade(0, 1, 0.2), image(color=ui.DIM),
        comp("SettingsPanel", {
            "showTween": {"object": path, "component": "TweenAlpha"},
            "musicSlider": child("MusicSlider", "Slider"),
            "effectsSlider": child("EffectsSlider", "Slider"),
            "musicLabel": child("MusicValue"),
            "effectsLabel": child("EffectsValue"),
            "textSpeedLabel": child("TextSpeed/Label"),
            "textSizeLabel": child("TextSize/Label"),
            "motionLabel": child("Motion/Label"),
            "languageLabel": child("Language/Label"),
            "readAloudLabel": child("ReadAloud/Label"),
            "languageChangedEvent": asset("LanguageChanged"),
        }),
    ], [
        obj("Box", [rect(0, 0, 760, 620), image(ui.UI + "panel", raycast=False)]),
        label("Title", L("SETTINGS", "AJUSTES"), 0, 266, 600, 40, 26, ui.BAND_INK),
        *_volume_row(path, "Music", L("Music", "Música"), ROW_Y[0], "SetMusicVolume"),
        *_volume_row(path, "Effects", L("Sound effects", "Efectos de sonido"), ROW_Y[1], "SetEffectsVolume"),
        *_choice_row(path, "TextSpeed", L("Text speed", "Velocidad del texto"), ROW_Y[2], "NextTextSpeed"),
        *_choice_row(path, "TextSize", L("Text size", "Tamaño del texto"), ROW_Y[3], "ToggleTextSize"),
        *_choice_row(path, "Motion", L("Motion", "Movimiento"), ROW_Y[4], "ToggleReduceMotion"),
        # Each language under its own name.
        *_choice_row(path, "Language", L("Language", "Idioma"), ROW_Y[5], "ToggleLanguage", shown_as_set=True),
        *_choice_row(path, "ReadAloud", L("Read aloud", "Leer en voz alta"), ROW_Y[6], "ToggleReadAloud"),
        ui.ui_button("Close", L("CLOSE", "CERRAR"), 0, -250, 200, 52, [call(path, "SettingsPanel", "Hide")], size=20),
    ])


def room_settings():
    """The room's menu (the way to the settings and back to the main menu) and the settings window,
    over the room's own buttons and panels."""
    box, settings = "Settings/RoomMenu", "Settings/SettingsPanel"
    ask = lambda operation: call(box, "ConfirmationBox", operation)  # noqa: E731
    room_menu = obj("RoomMenu", [
        stretched(), *ui.hidden_group(), fade(0, 1, 0.15), image(color=ui.DIM),
        comp("ConfirmationBox", {"showTween": {"object": box, "component": "TweenAlpha"},
                                 "onConfirmed": [call("Confirm/QuitBox", "ConfirmationBox", "Ask")]}),
    ], [
        obj("Box", [rect(0, 0, 420, 300), image(ui.UI + "panel")], [
            label("Title", L("MENU", "MENÚ"), 0, 128, 360, 36, 24, ui.BAND_INK),
            ui.ui_button("Settings", L("SETTINGS", "AJUSTES"), 0, 50, 300, 58,
                         [ask("Cancel"), call(settings, "SettingsPanel", "Show")]),
            ui.ui_button("MainMenu", L("MAIN MENU", "MENÚ PRINCIPAL"), 0, -18, 300, 58, [ask("Confirm")]),
            ui.ui_button("Back", L("BACK TO THE GAME", "VOLVER AL JUEGO"), 0, -86, 300, 58, [ask("Cancel")]),
        ]),
    ])
    return obj("Settings", [ui.canvas(ui.ORDER_SETTINGS)], [room_menu, settings_panel(settings)])
