"""Room pieces beyond the plain table of things: furniture pictures, and the objects whose stored
state swaps one tappable object for another (curtains for the window latch, the phone on the
nightstand, the front door). Their parents sit at the origin, so the children's places are the
room's own."""

from jsonkit import obj
from puzzles import PUZZLES
from rooms import (FURNITURE, PEOPLE, SOFA_Z, DoorSpec, Thing, door_object, picture, puzzle_thing,
                   state_changer, thing_object)


def _puzzle(name):
    return next(puzzle for puzzle in PUZZLES if puzzle.name == name)


def swapper(name, object_id, states, children):
    """A parent whose state shows one child and hides the others."""
    return obj(name, state_changer(name, object_id, states), children)


def window(room):
    if room.name != "Bedroom":
        return picture("Window", f"{room.name}/window", FURNITURE, 560 if room.name == "LivingRoom" else 640, 530)
    curtains = Thing("Curtains", "curtains", 500, 520, 240, 220, 500, "right",
                     {"default": "Bedroom/curtains_closed"}, FURNITURE)
    latch = puzzle_thing(_puzzle("WindowLatch"), 500, 520, 240, 220, 500, "right", FURNITURE)
    return swapper("Window", "curtains", [("default", "Curtains"), ("open", "WindowLatch")],
                   [thing_object(curtains, "Window/Curtains"), thing_object(latch, "Window/WindowLatch")])


def nightstand(room):
    phone = Thing("Phone", "phone", 722, 292, 56, 30, 820, "left", {"default": "Bedroom/phone"})
    return swapper("Nightstand", "phone", [("default", "Phone"), ("pocket", None)],
                   [picture("Stand", "Bedroom/nightstand", FURNITURE, 740, 215),
                    thing_object(phone, "Nightstand/Phone")])


def sofa(room):
    return swapper("Sofa", "sofa", [("default", "Plain"), ("found", "Found")],
                   [picture("Plain", "LivingRoom/sofa_default", PEOPLE, 560, 232, SOFA_Z),
                    picture("Found", "LivingRoom/sofa_found", PEOPLE, 560, 232, SOFA_Z)])


def front_door(room):
    closed = Thing("Closed", "frontDoor", 1205, 330, 130, 300, 1110, "right",
                   {"default": "LivingRoom/frontDoor_closed"}, FURNITURE)
    opened = door_object(DoorSpec("Open", "frontDoorOpen", "ToEpilogue", 1205, "LivingRoom/frontDoor_open"))
    return swapper("FrontDoor", "frontDoor", [("default", "Closed"), ("open", "Open")],
                   [thing_object(closed, "FrontDoor/Closed"), opened])


def furniture(name, art, x, y):
    return lambda room: picture(name, f"{room.name}/{art}", FURNITURE - 1 if name == "Counter" else FURNITURE,
                                x, y)


EXTRAS = {
    "window": window,
    "nightstand": nightstand,
    "sofa": sofa,
    "frontDoor": front_door,
    "desk": furniture("Desk", "desk", 1000, 240),
    "counter": furniture("Counter", "counter", 640, 230),
    "table": furniture("Table", "table", 1040, 215),
    "tvStand": furniture("TVStand", "tvStand", 960, 215),
}
