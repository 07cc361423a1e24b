"""The autoplay script: a new game from the main menu to the epilogue, by taps, earning all seven
achievements on the way. Built from the same tables as the story, so its paths never drift."""

from puzzle_template import RESPONSE_DELAY
from puzzles import in_room
from quiz import PRACTICE, ROOT, STORY

POPUP_STARTED = "Popups/QuestStartedPopup"
POPUP_ENDED = "Popups/QuestEndedPopup"
# The story quiz answer the walkthrough gets wrong, to read its feedback; nine of ten still pass.
WRONG_STORY_ANSWER = 4


def tap(path, note=None):
    step = {"tap": path}
    if note:
        step["note"] = note
    return step


def advance():
    return {"advance": True}


def wait(seconds):
    return {"wait": seconds}


def expect(scene, note=None):
    step = {"expectScene": scene}
    if note:
        step["note"] = note
    return step


def _thing_path(name):
    # Objects whose state swaps them sit under a parent.
    return {"WindowLatch": "Window/WindowLatch"}.get(name, name)


def _words(name):
    """"DeskDrawer" as "desk drawer"."""
    return "".join(" " + c.lower() if c.isupper() else c for c in name).strip()


def fix(puzzle):
    """Look, read, try a wrong tool (the first one that is not right), then the right one, and
    read the fix. A card's response comes a beat after its mark."""
    wrong = 1 if puzzle.correct == 0 else 0

    def pick(index):
        return [tap(f"{puzzle.template}/Answer{index}"), wait(RESPONSE_DELAY + 0.1), advance()]

    return [tap(_thing_path(puzzle.name), f"fix the {_words(puzzle.name)}"), advance(),
            *pick(wrong), *pick(puzzle.correct)]


def quiz(questions, wrong=None):
    steps = [tap(f"{ROOT}/Cover")]
    for number, question in enumerate(questions):
        answer = (question.correct + 1) % 4 if number == wrong else question.correct
        steps += [tap(f"{ROOT}/Answer{answer}"), tap(f"{ROOT}/Next")]
    steps += [tap(f"{ROOT}/Submit"), tap(f"{ROOT}/Box/Confirm")]
    for number, question in enumerate(questions):
        if number == wrong:
            steps += [tap(f"{ROOT}/Feedback") for _ in question.feedback]
        steps.append(tap(f"{ROOT}/Next"))
    steps.append(tap(f"{ROOT}/Final/Close"))
    return steps


def menu():
    return [
        expect("MainMenu", "the main menu"),
        tap("MenuUI/PracticeQuiz", "the practice quiz, every answer right"),
        *quiz(PRACTICE),
        wait(1),
        tap("MenuUI/Careers", "careers in manufacturing"),
        tap("MenuUI/ResourcesPanel/Close"),
        tap("MenuUI/Achievements"),
        tap("MenuUI/AchievementsPanel/Close"),
        wait(0.5),
        tap("MenuUI/NewGame", "a new game"),
    ]


def bedroom():
    steps = [expect("Bedroom", "the bedroom"), wait(1.5), advance(),
             tap("RoomUI/GoalsButton", "the goals"), tap("RoomUI/QuestPanel/CloseButton"),
             tap("Window/Curtains", "open the curtains"), wait(1.5), advance(),
             tap("Nightstand/Phone", "the dead phone"), advance(),
             tap("Poster", "a text from the dictionary"), advance(),
             tap("HallDoor", "try to leave in pyjamas"), advance(),
             tap("Wardrobe", "get dressed"), advance(),
             tap("Cat", "wake Sprocket"), advance(), advance(),
             tap(POPUP_STARTED)]
    for puzzle in in_room("Bedroom"):
        steps += fix(puzzle)
    steps += [tap("Laundry", "nothing to fix"), advance(),
              tap("KitchenDoor", "to the kitchen")]
    return steps


def kitchen():
    steps = [expect("Kitchen", "the kitchen"), wait(0.5), advance(),
             tap("CatBowl", "feed Sprocket"), advance(),
             tap("Cat"), advance(),
             tap("Calendar"), advance()]
    for puzzle in in_room("Kitchen"):
        steps += fix(puzzle)
    steps.append(tap("LivingRoomDoor", "to the living room"))
    return steps


def living_room():
    steps = [expect("LivingRoom", "the living room"), wait(0.5), advance(),
             tap("FrontDoor/Closed", "not yet"), advance(),
             tap("Leaflet", "the Veltrane leaflet"), wait(0.5), tap("Panels/ImagePanel/Window"), advance()]
    for puzzle in in_room("LivingRoom"):
        steps += fix(puzzle)
    steps += [advance(),
              tap("Cat", "Sprocket's napping spot"), advance(),
              tap(POPUP_ENDED),
              *quiz(STORY, WRONG_STORY_ANSWER),
              advance(),
              tap(POPUP_STARTED),
              tap("FrontDoor/Open", "out through the front door")]
    return steps


def epilogue():
    return [expect("Epilogue", "the epilogue"), wait(1), advance(),
            tap("EpilogueUI/SurveyButton", "the survey")]


def walkthrough():
    return {"steps": menu() + bedroom() + kitchen() + living_room() + epilogue()}
