"""The autoplay script: a new game from the main menu to the epilogue, by taps, earning all seven
achievements on the way. Built from the same tables as the story, so its paths never drift."""

from lang import L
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


# What each fix's step is called in the transcript.
FIX_NOTES = {
    "DeskDrawer": L("fix the desk drawer", "reparar el cajón del escritorio"),
    "DeskChair": L("fix the desk chair", "reparar la silla del escritorio"),
    "DeskLamp": L("fix the desk lamp", "reparar la lámpara del escritorio"),
    "BedFrame": L("fix the bed frame", "reparar el armazón de la cama"),
    "Shelf": L("fix the shelf", "reparar la repisa"),
    "AlarmClock": L("fix the alarm clock", "reparar el despertador"),
    "WindowLatch": L("fix the window latch", "reparar el pestillo de la ventana"),
    "Tap": L("fix the tap", "reparar el grifo"),
    "Sink": L("fix the sink", "reparar el fregadero"),
    "CabinetDoor": L("fix the cabinet door", "reparar la puerta del mueble"),
    "JarLid": L("fix the jar lid", "abrir la tapa del frasco"),
    "Fridge": L("fix the fridge", "reparar el refrigerador"),
    "Stool": L("fix the stool", "reparar el taburete"),
    "Radiator": L("fix the radiator", "reparar el radiador"),
    "Remote": L("fix the remote", "reparar el control remoto"),
    "CupboardHandle": L("fix the cupboard handle", "reparar la manija del armarito"),
    "Bookcase": L("fix the bookcase", "reparar la estantería"),
    "Speaker": L("fix the speaker", "reparar el altavoz"),
    "Bike": L("fix the bike", "reparar la bici"),
}


def fix(puzzle):
    """Look, read, try a wrong tool (the first one that is not right), then the right one, and
    read the fix. A card's response comes a beat after its mark."""
    wrong = 1 if puzzle.correct == 0 else 0

    def pick(index):
        return [tap(f"{puzzle.template}/Answer{index}"), wait(RESPONSE_DELAY + 0.1), advance()]

    return [tap(_thing_path(puzzle.name), FIX_NOTES[puzzle.name]), advance(),
            *pick(wrong), *pick(puzzle.correct)]


def quiz(questions, wrong=None):
    steps = [tap(f"{ROOT}/Cover")]
    for number, question in enumerate(questions):
        answer = (question.correct + 1) % 4 if number == wrong else question.correct
        steps += [tap(f"{ROOT}/Answer{answer}"), tap(f"{ROOT}/Next")]
    steps += [tap(f"{ROOT}/Submit"), tap(f"{ROOT}/Box/Confirm")]
    for number, question in enumerate(questions):
        if number == wrong and question.feedback:
            steps.append(advance())
        steps.append(tap(f"{ROOT}/Next"))
    steps.append(tap(f"{ROOT}/Final/Close"))
    return steps


def menu():
    return [
        expect("MainMenu", L("the main menu", "el menú principal")),
        tap("MenuUI/PracticeQuiz", L("the practice quiz, every answer right",
                                     "el cuestionario de práctica, todo bien respondido")),
        *quiz(PRACTICE),
        wait(1),
        tap("MenuUI/Careers", L("careers in manufacturing", "carreras en la industria manufacturera")),
        tap("MenuUI/ResourcesPanel/Close"),
        tap("MenuUI/Achievements"),
        tap("MenuUI/AchievementsPanel/Close"),
        wait(0.5),
        tap("MenuUI/NewGame", L("a new game", "una partida nueva")),
        # A saved game from an earlier run is replaced.
        {"tap": "MenuUI/NewGameBox/Box/Yes", "ifShownWithin": 1},
    ]


def bedroom():
    steps = [expect("Bedroom", L("the bedroom", "el dormitorio")), wait(1.5), advance(),
             tap("RoomUI/GoalsButton", L("the goals", "las metas")), tap("RoomUI/QuestPanel/CloseButton"),
             tap("Window/Curtains", L("open the curtains", "abrir las cortinas")), wait(1.5), advance(),
             tap("Nightstand/Phone", L("the dead phone", "el teléfono sin batería")), advance(),
             tap("Poster", L("a text from the dictionary", "un texto del diccionario")), advance(),
             tap("HallDoor", L("try to leave in pyjamas", "intentar salir en pijama")), advance(),
             tap("Wardrobe", L("get dressed", "vestirse")), advance(),
             tap("Cat", L("wake Sprocket", "despertar a Sprocket")), advance(), advance(),
             tap(POPUP_STARTED)]
    for puzzle in in_room("Bedroom"):
        steps += fix(puzzle)
    steps += [tap("Laundry", L("nothing to fix", "nada que reparar")), advance(),
              tap("KitchenDoor", L("to the kitchen", "a la cocina"))]
    return steps


def kitchen():
    steps = [expect("Kitchen", L("the kitchen", "la cocina")), wait(0.5), advance(),
             tap("CatBowl", L("feed Sprocket", "dar de comer a Sprocket")), advance(),
             tap("Cat"), advance(),
             tap("Calendar"), advance()]
    for puzzle in in_room("Kitchen"):
        steps += fix(puzzle)
    steps.append(tap("LivingRoomDoor", L("to the living room", "a la sala")))
    return steps


def living_room():
    steps = [expect("LivingRoom", L("the living room", "la sala")), wait(0.5), advance(),
             tap("FrontDoor/Closed", L("not yet", "todavía no")), advance(),
             tap("Leaflet", L("the Veltrane leaflet", "el folleto de Veltrane")), wait(0.5), tap("Panels/ImagePanel/Window"), advance()]
    for puzzle in in_room("LivingRoom"):
        steps += fix(puzzle)
    steps += [advance(),
              tap("Cat", L("Sprocket's napping spot", "el rincón de siesta de Sprocket")), advance(),
              tap(POPUP_ENDED),
              *quiz(STORY, WRONG_STORY_ANSWER),
              advance(),
              tap(POPUP_STARTED),
              tap("FrontDoor/Open", L("out through the front door", "salir por la puerta principal"))]
    return steps


def epilogue():
    return [expect("Epilogue", L("the epilogue", "el epílogo")), wait(1), advance(),
            tap("EpilogueUI/SurveyButton", L("the survey", "la encuesta"))]


def walkthrough():
    return {"steps": menu() + bedroom() + kitchen() + living_room() + epilogue()}
