"""The object template of a tool-choice puzzle: a card with the problem's picture and question,
and five tool buttons. The right tool, once its response is read, raises the puzzle's finishing
channels: the loader removes the puzzle, and the room counts it."""

import ui
from jsonkit import asset, button, call, comp, fade, image, label, obj, rect, stretched
from lang import L
from puzzles import TOOLS


# A picked card is tinted and marked in its corner: green with a tick, or red with a cross.
RIGHT_TINT, WRONG_TINT = ui.rgb("#cdebb5"), ui.rgb("#f6c9c2")
# The beat between a card's mark and the text that says why.
RESPONSE_DELAY = 0.35


def _mark(name, picture):
    return obj(name, [rect(78, 58, 44, 44), image(ui.UI + picture, raycast=False)], active=False)


def _answer(root, index, tool):
    path = f"{root}/Answer{index}"
    return obj(f"Answer{index}", [
        rect(-440 + 220 * index, -100, 200, 160), image(ui.UI + "tool_card"),
        button(call(root, "KnifeMinigame", "ClickedKnifeButton", index)),
        comp("ToolCard", {"background": {"object": path, "component": "Image"},
                          "rightMark": {"object": path + "/Right"}, "wrongMark": {"object": path + "/Wrong"},
                          "rightTint": RIGHT_TINT, "wrongTint": WRONG_TINT}),
    ], [
        obj("Icon", [rect(0, 22, 150, 90), image(f"Images/Tools/{tool}", raycast=False)]),
        # One line on the card's light band: a long name shrinks rather than wraps past it.
        label("Name", TOOLS[tool], 0, -50, 200 - 2 * ui.BUTTON_MARGIN, 30, 19, ui.INK, fit=ui.SMALLEST_TEXT),
        _mark("Right", "check"), _mark("Wrong", "cross"),
    ])


def puzzle_template(puzzle, picture_size):
    """`picture_size`: the close-up's, which the card shows at its own size."""
    root = puzzle.template
    responses = {f"button{i}Response": puzzle.responses[i] for i in range(5)}
    width, height = picture_size
    return obj(root, [
        ui.canvas(ui.ORDER_PUZZLE), comp("CanvasGroup", {"alpha": 0}), fade(0, 1, 0.25, enabled=True),
        comp("MinigameData", {"minigameID": puzzle.name}),
        comp("MultipleEventRaiser", {"gameEvents": [asset("MinigameFinished"), asset("RoomMinigameCompleted")]}),
        comp("DestroyMe", {"eventsPreDestruction": [call(root, "TweenAlpha", "PlayReverse")],
                           "destructionDelay": 0.3}),
        comp("KnifeMinigame", {"showTextBoxEvent": asset("ShowTextBox"), **responses,
                               "correctIndex": puzzle.correct, "achievementEarning": True,
                               "toolCards": [{"object": f"{root}/Answer{i}", "component": "ToolCard"}
                                             for i in range(5)],
                               "responseDelay": RESPONSE_DELAY}),
        comp("GameEventListener", {"gameEvent": asset("TextBoxClosed"),
                                   "basicResponse": [call(root, "KnifeMinigame", "HandleTextBoxClosed")]}),
    ], [
        obj("Backdrop", [stretched(), image(color=[0.11, 0.16, 0.21, 0.7])]),
        obj("Card", [rect(0, 60, 1140, 520), image(ui.UI + "card", raycast=False)]),
        label("Heading", L("APTITUDE QUESTION", "PREGUNTA DE APTITUD"), 0, 274, 800, 36, 22, ui.BAND_INK),
        obj("Picture", [rect(-320, 116, width, height), image(f"Images/Puzzles/{puzzle.object_id}", raycast=False)]),
        label("Question", puzzle.question, 230, 116, 560, 230, 28, ui.INK, 3, fit=16),
        *[_answer(root, index, tool) for index, tool in enumerate(puzzle.tools)],
    ])
