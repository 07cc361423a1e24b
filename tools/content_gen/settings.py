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
# On a phone the window is taller and its rows a finger apart; CLOSE moves up into the title's band,
# right of the title, for the seven rows to fit the screen.
PHONE_BOX_HEIGHT = 690
PHONE_ROW_Y = [191 - 80 * row for row in range(len(ROW_Y))]
PHONE_BAND_Y = 291
# The volume sliders' tracks: from the choices' left edge to the percentages, in tens.
SLIDER_X, SLIDER_WIDTH = 112, 256
VOLUME_STEPS = 10


def _in_row(make, x, w, h, row, phone_h, inner=()):
    """`make(x, y, w, h)` in the window's row number `row`, `phone_h` high on a phone."""
    return ui.on_phone(make(x, ROW_Y[row], w, h), x, PHONE_ROW_Y[row], w, phone_h, inner=inner)


def _name(name, words, row):
    return _in_row(lambda *at: label(name, words, *at, 22, ui.INK, 3, fit=ui.SMALLEST_TEXT), -195, 290, 50, row, 70)


def _bar(right, h):
    """A bar `h` high along the track, from its left end to `right` of its length."""
    return comp("RectTransform", {"anchorMin": [0, 0.5], "anchorMax": [right, 0.5], "sizeDelta": [0, h]})


def _slider(path, name, operation, *at):
    slider = f"{path}/{name}Slider"
    part = lambda child: {"object": f"{slider}/{child}", "component": "RectTransform"}  # noqa: E731
    return obj(name + "Slider", [rect(*at), image(color=ui.CLEAR), comp("Slider", {
        "maxValue": VOLUME_STEPS, "wholeNumbers": True, "fillRect": part("Fill"), "handleRect": part("Handle"),
        "onValueChanged": [call(path, "SettingsPanel", operation)]})], [
        obj("Track", [_bar(1, 28), image(ui.UI + "bar_bg", raycast=False)]),
        # The slider moves the fill's right end and the handle to the value.
        obj("Fill", [_bar(0, 28), image(ui.UI + "bar_fill", raycast=False)]),
        obj("Handle", [comp("RectTransform", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [32, 44]}),
                       image(ui.UI + "slider_handle")]),
    ])


def _volume_row(path, name, words, row, operation):
    return [
        _name(name + "Name", words, row),
        # As tall as a button, for a finger; the handle, over either end, still takes it.
        _in_row(lambda *at: _slider(path, name, operation, *at), SLIDER_X, SLIDER_WIDTH, 50, row, ui.PHONE_TAP,
                inner=("Handle",)),
        _in_row(lambda *at: as_set(label(name + "Value", "", *at, 20, ui.INK, fit=ui.SMALLEST_TEXT)), 310, 80, 40,
                row, 40),
    ]


def _choice_row(path, name, words, row, operation, shown_as_set=False):
    choice = lambda *at: ui.ui_button(name, "", *at, [call(path, "SettingsPanel", operation)], size=22)  # noqa: E731
    button = _in_row(choice, 150, 360, 50, row, ui.PHONE_TAP, inner=("Label",))
    if shown_as_set:
        as_set(button["children"][0])
    return [_name(name + "Name", words, row), button]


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
        ui.on_phone(obj("Box", [rect(0, 0, 760, 620), image(ui.UI + "panel", raycast=False)]),
                    0, 0, 760, PHONE_BOX_HEIGHT, inner=()),
        ui.on_phone(label("Title", L("SETTINGS", "AJUSTES"), 0, 266, 600, 40, 26, ui.BAND_INK),
                    -110, PHONE_BAND_Y, 440, 40, inner=()),
        *_volume_row(path, "Music", L("Music", "Música"), 0, "SetMusicVolume"),
        *_volume_row(path, "Effects", L("Sound effects", "Efectos de sonido"), 1, "SetEffectsVolume"),
        *_choice_row(path, "TextSpeed", L("Text speed", "Velocidad del texto"), 2, "NextTextSpeed"),
        *_choice_row(path, "TextSize", L("Text size", "Tamaño del texto"), 3, "ToggleTextSize"),
        *_choice_row(path, "Motion", L("Motion", "Movimiento"), 4, "ToggleReduceMotion"),
        # Each language under its own name.
        *_choice_row(path, "Language", L("Language", "Idioma"), 5, "ToggleLanguage", shown_as_set=True),
        *_choice_row(path, "ReadAloud", L("Read aloud", "Leer en voz alta"), 6, "ToggleReadAloud"),
        ui.on_phone(ui.ui_button("Close", L("CLOSE", "CERRAR"), 0, -250, 200, 52, [call(path, "SettingsPanel", "Hide")],
                                 size=20), 250, PHONE_BAND_Y, 200, ui.PHONE_TAP),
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
        # On a phone the box is taller, for its buttons a finger high.
        ui.on_phone(obj("Box", [rect(0, 0, 420, 300), image(ui.UI + "panel")], [
            ui.on_phone(label("Title", L("MENU", "MENÚ"), 0, 128, 360, 36, 24, ui.BAND_INK), 0, 160, 360, 36, inner=()),
            *[ui.on_phone(ui.ui_button(name, words, 0, 50 - 68 * slot, 300, 58, calls), 0, 59 - 88 * slot, 300, 80)
              for slot, (name, words, calls) in enumerate([
                  ("Settings", L("SETTINGS", "AJUSTES"), [ask("Cancel"), call(settings, "SettingsPanel", "Show")]),
                  ("MainMenu", L("MAIN MENU", "MENÚ PRINCIPAL"), [ask("Confirm")]),
                  ("Back", L("BACK TO THE GAME", "VOLVER AL JUEGO"), [ask("Cancel")]),
              ])],
        ]), 0, 0, 420, 380, inner=()),
    ])
    return obj("Settings", [ui.canvas(ui.ORDER_SETTINGS)], [room_menu, settings_panel(settings)])
