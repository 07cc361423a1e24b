"""The quizzes: the story's aptitude test (ten picture questions) and the longer practice quiz of
the main menu. A question is a picture with its text and four answers A to D drawn in; the four
toggles below it are the answers, each toggle's index equal to its position."""

from dataclasses import dataclass, field

import ui
from jsonkit import asset, button, call, comp, fade, image, label, obj, rect, rgb, stretched

LETTERS = "ABCD"


@dataclass
class Question:
    text: str
    answers: list        # four texts, A to D
    correct: int         # 0 to 3
    diagram: str         # the drawing beside the answers (see art_quiz.py)
    feedback: list = field(default_factory=list)


STORY = [
    Question("Gear A turns clockwise. Which way does gear C turn?",
             ["Clockwise", "Anticlockwise", "It does not turn", "Back and forth"], 0, "gears3",
             ["Meshed gears turn in opposite directions.",
              "A turns B the other way, and B turns C the other way again: C turns like A."]),
    Question("Where should you push to lift the rock with the least effort?",
             ["Point A", "Point B", "Point C", "Point D"], 3, "lever",
             ["The farther from the pivot you push, the less force you need."]),
    Question("Which setup lifts the same weight with the least pulling force?",
             ["Setup A", "Setup B", "Setup C", "Setup D"], 2, "pulleys",
             ["The more rope lengths hold up the load, the less force each pull needs.",
              "Setup C shares the load over four lengths of rope."]),
    Question("Before you repair a toaster, what do you do first?",
             ["Shake the crumbs out", "Unplug it", "Oil the lever", "Switch it on to test it"], 1, "toaster",
             ["Always cut the power before you open or repair anything electrical."]),
    Question("Which way do you turn a standard bolt to loosen it?",
             ["Clockwise", "Anticlockwise", "Push it in", "Pull it straight out"], 1, "bolt",
             ["Righty-tighty, lefty-loosey: anticlockwise loosens a standard thread."]),
    Question("Which bulb lights up?",
             ["Bulb A", "Bulb B", "Bulb C", "Bulb D"], 2, "circuits",
             ["Current only flows round a closed loop: battery, wires, bulb and back.",
              "A has an open switch, B a gap in the wire, D no battery."]),
    Question("How long is the bolt?",
             ["3.5 cm", "4 cm", "4.5 cm", "5 cm"], 2, "ruler",
             ["A bolt is measured from under its head to the tip: four whole centimetres and a half."]),
    Question("Two tanks are joined by a pipe at the bottom. Water is poured into the left one. What happens?",
             ["It stays in the left tank", "Both fill to the same level", "The right tank fills higher",
              "The water drains away"], 1, "tanks",
             ["Joined tanks share the water until its surface is at the same height in both."]),
    Question("Which tool is a spirit level?",
             ["Tool A", "Tool B", "Tool C", "Tool D"], 3, "toolsLevel",
             ["A spirit level has a bubble in a tube of liquid: centred bubble, level surface."]),
    Question("A small wheel drives a big wheel with a belt. How does the big wheel turn?",
             ["Slower", "Faster", "At the same speed", "Backwards"], 0, "belt",
             ["The belt moves both rims at the same speed, so the bigger wheel needs longer for each turn."]),
]

PRACTICE = [
    Question("Gear A turns anticlockwise. Which way does gear B turn?",
             ["Clockwise", "Anticlockwise", "It does not turn", "Back and forth"], 0, "gears2"),
    Question("The 20-tooth gear turns once. How many times does the 10-tooth gear turn?",
             ["Half a turn", "One turn", "Two turns", "Ten turns"], 2, "gearsSizes"),
    Question("Which ramp needs the least force to push the box up?",
             ["Ramp A", "Ramp B", "Ramp C", "Ramp D"], 3, "ramps"),
    Question("Where should the load sit in a wheelbarrow to lift it most easily?",
             ["Near the wheel", "Near the handles", "In the middle", "It makes no difference"], 0,
             "wheelbarrow"),
    Question("Which item protects your eyes when you drill?",
             ["Ear defenders", "Gloves", "Safety glasses", "Steel-toecap boots"], 2, "ppe"),
    Question("Which screwdriver fits a cross-head screw?",
             ["Driver A", "Driver B", "Driver C", "Driver D"], 1, "drivers"),
    Question("The bulbs are in one loop. Bulb A breaks. What happens to bulb B?",
             ["It goes out", "It gets brighter", "It stays the same", "It flickers"], 0, "series"),
    Question("A metal lid is stuck on a glass jar. What helps?",
             ["Cold water on the lid", "Warm water on the lid", "Freezing the jar", "Shaking the jar"], 1,
             "jar"),
    Question("Which shoe sinks deepest into soft snow?",
             ["Shoe A", "Shoe B", "Shoe C", "Shoe D"], 3, "shoes"),
    Question("What does the pressure gauge read?",
             ["20", "30", "40", "50"], 2, "gauge"),
    Question("The rope over the fixed pulley is pulled down. Which way does the load move?",
             ["Up", "Down", "Sideways", "It does not move"], 0, "pulleyDirection"),
    Question("Where must the 2 kg weight hang to balance the 4 kg weight?",
             ["Point A", "Point B", "Point C", "Point D"], 3, "balance"),
    Question("A spring stretches 2 cm with 1 kg on it. How far does it stretch with 3 kg?",
             ["2 cm", "3 cm", "5 cm", "6 cm"], 3, "spring"),
    Question("An electrical fire starts in a socket. What must you never throw on it?",
             ["A fire blanket", "Water", "Dry powder", "Carbon dioxide"], 1, "fire"),
    Question("How many millimetres are there in 3 centimetres?",
             ["0.3", "3", "30", "300"], 2, "millimetres"),
]


@dataclass
class QuizSpec:
    template: str
    minigame_id: str
    header: str
    questions: list
    prefix: str              # picture names: Images/Quiz/<prefix>_NN
    story: bool


SPECS = [
    QuizSpec("StoryQuiz", "StoryQuiz", "VELTRANE TECHNICIAN APTITUDE TEST", STORY, "story", True),
    QuizSpec("PracticeQuizMinigameMainMenu", "PracticeQuiz", "EXTENDED PRACTICE QUIZ", PRACTICE, "practice", False),
]

ROOT = "Quiz"


def picture_name(spec, number):
    return f"Quiz/{spec.prefix}_{number + 1:02d}"


def _answer(position):
    path = f"{ROOT}/Answer{position}"
    return obj(f"Answer{position}", [
        rect(-300 + 200 * position, -240, 170, 70), image(ui.UI + "answer"),
        comp("Toggle", {"group": {"object": ROOT, "component": "ToggleGroup"}, "onValueChanged": [
            {"object": path + "/Selected", "call": "SetActive"}, call(ROOT, "QuizMinigame", "AnswerSelected")]}),
        comp("QuizAnswerToggle", {"index": position, "label": {"object": path + "/Label", "component": "Text"},
                                  "correctLabel": {"object": path + "/Correct"},
                                  "checkmark": {"object": path + "/Check"},
                                  "xcross": {"object": path + "/Cross"}}),
    ], [
        obj("Selected", [rect(0, 0, 170, 70), image(ui.UI + "answer_selected", raycast=False)], active=False),
        obj("Correct", [rect(0, 0, 182, 82), image(ui.UI + "answer_correct", raycast=False)], active=False),
        label("Label", LETTERS[position], 0, 0, 150, 60, 34, ui.INK),
        obj("Check", [rect(62, 24, 40, 40), image(ui.UI + "check", raycast=False)], active=False),
        obj("Cross", [rect(62, 24, 40, 40), image(ui.UI + "cross", raycast=False)], active=False),
    ])


def _quiz_call(operation):
    return call(ROOT, "QuizMinigame", operation)


def quiz_template(spec):
    questions = [{"questionImage": "Images/" + picture_name(spec, number), "correctAnswerIndex": q.correct,
                  "feedbackLines": q.feedback, "numberOfAnswers": 4} for number, q in enumerate(spec.questions)]
    closing = call(ROOT, "GameEventRaiser", "RaiseEvent") if spec.story else _quiz_call("DestroyMe")
    components = [
        ui.canvas(ui.ORDER_QUIZ), comp("CanvasGroup", {"alpha": 0}), fade(0, 1, 0.3, enabled=True),
        comp("MinigameData", {"minigameID": spec.minigame_id}),
        # The toggles are reset between questions, so the last one on must be able to go off.
        comp("ToggleGroup", {"allowSwitchOff": True}),
        comp("QuizMinigame", {
            "questions": questions,
            "answerToggles": [{"object": f"{ROOT}/Answer{i}", "component": "QuizAnswerToggle"} for i in range(4)],
            "questionImage": {"object": ROOT + "/Picture", "component": "Image"},
            "quizCoverObject": {"object": ROOT + "/Cover"},
            "quizOverObject": {"object": ROOT + "/Over"},
            "finalGradePageObject": {"object": ROOT + "/Final"},
            "reviewBanner": {"object": ROOT + "/Review"},
            "resultLabel": {"object": ROOT + "/Final/Result", "component": "Text"},
            "submitChickenboxTween": {"object": ROOT + "/Box", "component": "TweenAlpha"},
            "submitButton": {"object": ROOT + "/Submit"},
            "questionTitleLabel": {"object": ROOT + "/Title", "component": "Text"},
            "questionCountLabel": {"object": ROOT + "/Count", "component": "Text"},
            "scoreLabel": {"object": ROOT + "/Final/Score", "component": "Text"},
            "backButton": {"object": ROOT + "/Back", "component": "Button"},
            "textBox": {"object": ROOT + "/Feedback", "component": "SimpleTextBox"},
            "achievementEarning": spec.story,
            "mainMenuVersion": not spec.story,
            "completionistAchivementEarning": spec.story,
        }),
    ]
    if spec.story:
        # The loader removes the story quiz: closing it tells the story the test is over.
        components += [comp("GameEventRaiser", {"gameEvent": asset("MinigameFinished")}),
                       comp("DestroyMe", {"eventsPreDestruction": [_quiz_call("DestroyMe")],
                                          "destructionDelay": 0.4})]
    count = len(spec.questions)
    return obj(ROOT, components, [
        obj("Backdrop", [stretched(), image(color=[0.11, 0.16, 0.21, 0.94])]),
        label("Header", spec.header, 0, 325, 900, 40, 24, ui.WHITE),
        label("Title", "", -300, 282, 400, 40, 26, ui.WHITE, 3),
        label("Count", "", 300, 282, 400, 40, 26, ui.WHITE, 5),
        obj("Review", [rect(0, 282, 190, 40), image(ui.UI + "button", raycast=False)],
            [label("Label", "REVIEW", 0, 0, 170, 34, 22, ui.INK)], active=False),
        obj("Picture", [rect(0, 30, 800, 450), image(raycast=False)]),
        *[_answer(position) for position in range(4)],
        ui.ui_button("Back", "< BACK", -530, -240, 160, 64, [_quiz_call("ClickedBackButton")]),
        ui.ui_button("Next", "NEXT >", 530, -240, 160, 64, [_quiz_call("ClickedNextButton")]),
        ui.ui_button("Submit", "SUBMIT", 0, -322, 220, 56, [_quiz_call("ClickedSubmitButton")], active=False),
        obj("Over", [rect(0, 30, 800, 450), image(ui.UI + "panel")],
            [label("Label", f"All {count} questions answered. Check your answers with BACK, or press SUBMIT "
                            "when you are ready.", 0, 0, 680, 300, 30, ui.INK)], active=False),
        # Below the toggles: clear of the answers, both drawn in the picture and tapped.
        obj("Feedback", [rect(0, -319, 1180, 78), *ui.hidden_group(), fade(0, 1, 0.2), image(ui.UI + "textbox"),
                         button(_quiz_call("AdvanceFeedback")),
                         comp("SimpleTextBox", {"label": {"object": ROOT + "/Feedback/Label", "component": "Text"},
                                                "showTween": {"object": ROOT + "/Feedback", "component": "TweenAlpha"}})],
            [label("Label", "", -70, 0, 1000, 70, 20, ui.INK),
             label("Hint", "Tap to read on or close", 515, 0, 130, 60, 16, ui.INK)]),
        # Modal: its dimmed layer catches every tap behind the question.
        obj("Box", [stretched(), *ui.hidden_group(), fade(0, 1, 0.2), image(color=rgb("#0b0e14", 0.6))], [
            obj("Panel", [rect(0, 10, 560, 250), image(ui.UI + "panel", raycast=False)]),
            label("Label", "Submit your answers? You cannot change them afterwards.", 0, 55, 480, 90, 26, ui.INK),
            ui.ui_button("Confirm", "SUBMIT", -120, -55, 200, 60, [_quiz_call("ClickedConfirmSubmissionButton")]),
            ui.ui_button("Cancel", "NOT YET", 120, -55, 200, 60, [_quiz_call("ClickedCancelSubmissionButton")]),
        ]),
        obj("Cover", [stretched(), image("Images/Quiz/cover_" + spec.prefix), button(_quiz_call("ClickedQuizCover"))], [
            label("Title", spec.header, 0, 150, 1000, 60, 38, ui.WHITE),
            label("About", f"{count} questions. Pick an answer with A, B, C or D, then press NEXT."
                           + (" Seventy per cent passes." if spec.story else " Get them all right to ace it!"),
                  0, 60, 900, 80, 24, ui.WHITE),
            label("Start", "Tap to begin", 0, -260, 600, 40, 26, ui.WHITE),
        ]),
        obj("Final", [stretched(), image("Images/Quiz/cover_" + spec.prefix)], [
            label("Heading", "YOUR SCORE", 0, 140, 700, 50, 34, ui.WHITE),
            label("Score", "", 0, 40, 700, 110, 96, ui.WHITE, fit=60),
            label("Note", "Seventy per cent passes." if spec.story else "Every question right aces the quiz.",
                  0, -60, 700, 40, 24, ui.WHITE),
            label("Result", "", 0, -115, 700, 50, 34, ui.WHITE),
            ui.ui_button("Close", "CONTINUE", 0, -200, 240, 64, [closing]),
        ], active=False),
    ])
