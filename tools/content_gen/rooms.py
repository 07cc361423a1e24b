"""The three rooms: what stands where, and the scene file each becomes.

World units are the pixels of the 1280x720 screen, which the scene's camera maps into the window:
x from 0 to 1280, y from 0 (bottom) to 720. Pictures are drawn at their own pixel size (sprites
are 1/100 unit per pixel, so every picture object has the scale 100). The player's centre stands at FLOOR_Y."""

from dataclasses import dataclass, field

import ui
from jsonkit import asset, call, comp, obj, on_basic, on_string
from puzzles import in_room
from settings import room_settings

FLOOR_Y = 210
PICTURE_SCALE = [100, 100, 1]
PLAYER_SIZE = (150, 300)
# Orrin's figure is narrower than his picture: this much either side of its centre.
PLAYER_HALF_WIDTH = 60
# Where he may stand: clear of the doors at either end.
STAND_MIN, STAND_MAX = 200, 1080

# Sorting orders of the world's pictures.
BACK, FURNITURE, ITEM, PEOPLE, SHADE = 0, 1, 2, 5, 9
# The sofa is drawn among the people, behind Orrin (z 0) and in front of what is behind it: the cat
# in its napping spot, or at Orrin's north side.
SOFA_Z = 0.5
# What lies on the sofa: in front of it, still behind Orrin.
ON_SOFA_Z = 0.25
# How far behind its place the cat's picture is drawn (see cat()).
CAT_BEHIND = 0.5


@dataclass
class Thing:
    """A tappable (or merely shown) object. `states` maps a state to its picture; the object id's
    state picks the one shown, "default" when none is stored."""
    name: str
    object_id: str
    x: float
    y: float
    w: float
    h: float
    spot: float = None        # where the player stands to use it (x); none: the player stays
    facing: str = "right"
    states: dict = field(default_factory=dict)
    order: int = ITEM
    tappable: bool = True
    state_id: str = None      # the object id whose state picks the picture, when not its own
    z: float = 0              # within its order, nearer (lower) covers farther
    back: tuple = None        # (marker name, x): where the player steps back to once it has changed


@dataclass
class DoorSpec:
    name: str
    object_id: str
    transition: str
    x: float
    picture: str


@dataclass
class Room:
    name: str
    doors: list
    things: list
    starts: dict                  # connecting room -> x
    markers: dict = field(default_factory=dict)  # name -> (x, y), or (x, y, z)
    cat: tuple = (0, 0)
    extra: list = field(default_factory=list)   # scene-specific roots (built by functions below)


def step_back(x, y, w, h, spot, facing):
    """Clear of the thing, on the side the player used it from, so that he does not hide its
    change; his spot itself when he hides none of it there."""
    _, height = PLAYER_SIZE
    covers = (abs(spot - x) < w / 2 + PLAYER_HALF_WIDTH and y - h / 2 < FLOOR_Y + height / 2
              and y + h / 2 > FLOOR_Y - height / 2)
    if not covers:
        return spot
    reach = w / 2 + PLAYER_HALF_WIDTH + 20
    return min(max(x - reach if facing == "right" else x + reach, STAND_MIN), STAND_MAX)


def puzzle_thing(puzzle, x, y, w, h, spot, facing, order=ITEM, z=0):
    key = puzzle.object_id
    pictures = {"default": f"{puzzle.room}/{key}_default", "fixed": f"{puzzle.room}/{key}_fixed"}
    return Thing(puzzle.name, key, x, y, w, h, spot, facing, pictures, order, z=z,
                 back=(puzzle.step_back, step_back(x, y, w, h, spot, facing)))


def _puzzles(room):
    return {puzzle.name: puzzle for puzzle in in_room(room)}


def bedroom():
    p = _puzzles("Bedroom")
    return Room("Bedroom", [
        DoorSpec("HallDoor", "bedroomHallDoor", "ToLivingRoom", 75, "Bedroom/door_hall"),
        DoorSpec("KitchenDoor", "bedroomKitchenDoor", "ToKitchen", 1205, "Bedroom/door_kitchen"),
    ], [
        Thing("Wardrobe", "wardrobe", 250, 335, 190, 330, 370, "left",
              {"default": "Bedroom/wardrobe_default", "open": "Bedroom/wardrobe_open"}, FURNITURE),
        Thing("Laundry", "laundry", 700, 92, 100, 60, 620, "right", {"default": "Bedroom/laundry"}),
        puzzle_thing(p["BedFrame"], 500, 235, 360, 170, 600, "left", FURNITURE),
        Thing("Poster", "poster", 745, 535, 110, 150, 745, "right", {"default": "Bedroom/poster"}),
        puzzle_thing(p["AlarmClock"], 768, 303, 48, 46, 850, "left"),
        puzzle_thing(p["DeskChair"], 880, 215, 120, 200, 800, "right", ITEM + 1),
        puzzle_thing(p["DeskDrawer"], 1030, 268, 100, 40, 960, "right"),
        puzzle_thing(p["DeskLamp"], 1075, 388, 60, 130, 980, "right"),
        puzzle_thing(p["Shelf"], 1000, 575, 240, 70, 1000, "right"),
    ], {"Default": 420, "Kitchen": 1110, "LivingRoom": 190}, cat=(615, 300),
        extra=["window", "nightstand", "desk", "shade"])


def kitchen():
    p = _puzzles("Kitchen")
    return Room("Kitchen", [
        DoorSpec("BedroomDoor", "kitchenBedroomDoor", "ToBedroom", 75, "Kitchen/door_bedroom"),
        DoorSpec("LivingRoomDoor", "kitchenLivingDoor", "ToLivingRoom", 1205, "Kitchen/door_living"),
    ], [
        puzzle_thing(p["Fridge"], 235, 300, 150, 290, 340, "left", FURNITURE),
        Thing("Calendar", "calendar", 365, 505, 100, 130, 400, "left", {"default": "Kitchen/calendar"}),
        Thing("CatBowl", "catBowl", 385, 95, 80, 40, 470, "left",
              {"default": "Kitchen/catBowl_default", "full": "Kitchen/catBowl_full"}),
        puzzle_thing(p["Sink"], 560, 292, 150, 40, 650, "left"),
        puzzle_thing(p["Tap"], 560, 350, 60, 56, 650, "left"),
        puzzle_thing(p["CabinetDoor"], 720, 215, 110, 100, 820, "left"),
        Thing("Kettle", "kettle", 735, 350, 70, 70, 825, "left", {"default": "Kitchen/kettle"}),
        puzzle_thing(p["Stool"], 900, 175, 80, 150, 980, "left", ITEM + 1),
        puzzle_thing(p["JarLid"], 1040, 305, 60, 70, 880, "right"),
    ], {"Default": 640, "Bedroom": 190, "LivingRoom": 1110},
        markers={"catEatPos": (440, 110)}, cat=(700, 110), extra=["window", "counter", "table"])


def living_room():
    p = _puzzles("LivingRoom")
    return Room("LivingRoom", [
        DoorSpec("KitchenDoor", "livingKitchenDoor", "ToKitchen", 75, "LivingRoom/door_kitchen"),
        DoorSpec("HallDoor", "livingHallDoor", "ToBedroom", 220, "LivingRoom/door_hall"),
    ], [
        puzzle_thing(p["Bookcase"], 350, 320, 100, 300, 440, "left", FURNITURE),
        Thing("Leaflet", "leaflet", 350, 372, 60, 44, 440, "left", {"default": "LivingRoom/leaflet"}),
        Thing("Plant", "plant", 350, 505, 60, 70, 440, "left", {"default": "LivingRoom/plant"}),
        puzzle_thing(p["Remote"], 470, 250, 60, 28, 560, "left", PEOPLE, ON_SOFA_Z),
        puzzle_thing(p["Radiator"], 770, 200, 80, 100, 690, "right", FURNITURE),
        Thing("Photo", "photo", 770, 520, 90, 110, 690, "right", {"default": "LivingRoom/photo"}),
        Thing("TV", "tv", 960, 330, 190, 120, 860, "right",
              {"default": "LivingRoom/tv_default", "fixed": "LivingRoom/tv_fixed"}, state_id="remote"),
        puzzle_thing(p["Speaker"], 1090, 250, 50, 110, 1010, "right"),
        puzzle_thing(p["CupboardHandle"], 1095, 505, 90, 120, 1010, "right"),
        puzzle_thing(p["Bike"], 990, 110, 190, 110, 860, "right", ITEM + 1),
    ], {"Default": 560, "Kitchen": 190, "Bedroom": 300},
        markers={"catHidePos": (480, 306, SOFA_Z), "catEpiloguePos": (640, 330, ON_SOFA_Z - CAT_BEHIND)}, cat=(660, 110),
        extra=["window", "sofa", "tvStand", "frontDoor"])


ROOMS = [bedroom(), kitchen(), living_room()]


# ---- Scene pieces

def picture(name, path, order, x=0, y=0, z=0, active=True):
    return obj(name, [comp("SpriteRenderer", {"sprite": "Images/" + path, "sortingOrder": order})],
               position=[x, y, z], scale=PICTURE_SCALE, active=active)


def refresh(path, component="ObjectStateChanger"):
    """Re-reads the object's state whenever the quest manager changes one."""
    return on_basic("UpdateObjectStates", call(path, component, "UpdateState"))


def state_changer(path, object_id, states):
    """`states`: (state, child name) pairs; a child of None shows nothing in that state."""
    return [comp("ObjectStateChanger", {"objectID": object_id, "states": [
        {"state": state, "enabledObject": {"object": f"{path}/{child}"} if child else None}
        for state, child in states]}),
        refresh(path)]


def state_pictures(thing, path):
    """One child picture per state, with the changer that picks among them."""
    names = {state: state.capitalize() for state in thing.states}
    children = [picture(names[state], art, thing.order) for state, art in thing.states.items()]
    key = thing.state_id or thing.object_id
    changer = state_changer(path, key, list(names.items())) if len(thing.states) > 1 else []
    return children, changer


# Where a thing's tap box grown to a phone's least size would cover its neighbour's, it grows away
# from it (the offset of its box, in world units).
PHONE_BOX_OFFSETS = {"Phone": (-12, -12), "AlarmClock": (18, 14), "Sink": (0, -18), "Tap": (0, 4), "Speaker": (4, 0)}


def tap_box(thing):
    """The thing's collider, grown on a phone to a finger's size."""
    box = comp("Collider", {"size": [thing.w, thing.h]})
    if min(thing.w, thing.h) >= ui.PHONE_TAP:
        return [box]
    return [box, comp("SmallScreenLayout", {"anchoredPosition": list(PHONE_BOX_OFFSETS.get(thing.name, (0, 0))),
                                            "sizeDelta": [max(thing.w, ui.PHONE_TAP), max(thing.h, ui.PHONE_TAP)]})]


def thing_object(thing, path=None):
    path = path or thing.name
    children, changer = state_pictures(thing, path)
    components = list(changer)
    if thing.tappable:
        fields = {"objectID": thing.object_id, "characterFacing": thing.facing}
        if thing.spot is not None:
            fields["location"] = {"object": path + "/Spot"}
            children.append(obj("Spot", position=[thing.spot - thing.x, FLOOR_Y - thing.y, -thing.z]))
        if thing.back:
            marker, x = thing.back
            children.append(obj(marker, position=[x - thing.x, FLOOR_Y - thing.y, -thing.z]))
        components = [*tap_box(thing), comp("PointOfInterest", fields)] + components
    return obj(thing.name, components, children, position=[thing.x, thing.y, thing.z])


def door_object(door):
    return obj(door.name, [comp("Collider", {"size": [130, 300]}),
                           comp("Door", {"objectID": door.object_id, "roomTransition": asset(door.transition)})],
               [picture("Picture", door.picture, FURNITURE)], position=[door.x, 330, 0])


def player(x):
    width, height = PLAYER_SIZE
    facing = lambda name, sx: obj(name, [comp("MeshRenderer", {  # noqa: E731
        "material": {"mainTexture": "Images/CharacterStates/pajamas"}, "sortingOrder": PEOPLE})],
        scale=[sx, height, 1])
    return obj("Player", [
        comp("PlayerObject", {
            "npcPositions": [{"object": f"Player/{side}"} for side in ("East", "North", "South", "West")],
            "facingRight": {"object": "Player/Right"},
            "facingLeft": {"object": "Player/Left", },
        }),
        comp("CharacterStateChanger", {
            "objectID": "player",
            "ren": {"object": "Player/Right", "component": "MeshRenderer"},
            "ren2": {"object": "Player/Left", "component": "MeshRenderer"},
            "defaultSpriteName": "pajamas",
        }),
        refresh("Player", "CharacterStateChanger"),
    ], [
        facing("Right", width), facing("Left", -width),
        # East and west on the floor beside, north behind (drawn first), south in front.
        obj("East", position=[118, -118, 0]), obj("North", position=[62, -92, 1]),
        obj("South", position=[40, -142, -1]), obj("West", position=[-118, -118, 0]),
    ], position=[x, FLOOR_Y, 0])


def cat(x, y, following):
    """The cat's picture sits a little behind its place, so that beside Orrin (or where it naps
    when he walks up) it never covers him; its collider stays in front, where a tap finds it."""
    return obj("Cat", [comp("Collider", {"size": [110, 80]}),
                       comp("Cat", {"followingPlayer": following, "interactEvent": asset("QuestTriggers"),
                                    "spriteTransform": {"object": "Cat/Sprite"}})],
               [picture("Sprite", "Cat/sprocket", PEOPLE, z=CAT_BEHIND)], position=[x, y, 0])


def cat_state(room):
    """The cat hides in its napping spot in the living room; elsewhere it is simply away."""
    states = [("default", "Cat"), ("home", "Cat"), ("away", "Cat" if room == "LivingRoom" else None)]
    return obj("CatState", [comp("ObjectStateChanger", {"objectID": "cat", "states": [
        {"state": state, "enabledObject": {"object": target} if target else None} for state, target in states]}),
        refresh("CatState")])


def environment(room):
    """The room's backdrop; the bedroom also has the morning shade that the curtains lift."""
    children = [picture("Backdrop", f"{room.name}/background", BACK, 640, 360)]
    components = []
    if "shade" in room.extra:
        shade = picture("Shade", "Bedroom/shade", SHADE, 640, 360)
        shade["components"][0]["fields"]["color"] = [1, 1, 1, 0.6]
        shade["components"].append(comp("TweenAlpha", {"from": 0.6, "to": 0, "duration": 1.2}, False))
        children.append(shade)
        components = [comp("EnvironmentFader", {
            "tween": {"object": "Environment/Shade", "component": "TweenAlpha"},
            "fadeCompletedTriggerEvent": asset("QuestTriggers")})] + state_changer(
            "Environment", "bedroomShade", [("default", "Shade"), ("off", None)])
    return obj("Environment", components, children)


def room_controller(room):
    path = "Room"
    bound = lambda channel, op: on_basic(channel, call(path, "RoomController", op))  # noqa: E731
    return obj(path, [
        comp("RoomController", {
            "roomData": asset(room.name),
            "gameData": asset("GameData"),
            "interactableStringsDict": asset("InteractableStrings"),
            "questManager": asset("QuestManager"),
            "onRoomEnterEvent": asset("RoomEntered"),
            "questTriggerEvent": asset("QuestTriggers"),
            "showTextBoxEvent": asset("ShowTextBox"),
        }),
        bound("PreventInteraction", "PreventRoomInteractionEventRecieved"),
        bound("AllowInteraction", "AllowRoomInteractionEventRecieved"),
        bound("PreventLeaving", "PreventLeaveRoomEventRecieved"),
        bound("AllowLeaving", "AllowLeaveRoomEventRecieved"),
        bound("RoomMinigameCompleted", "MinigameCompleted"),
    ])


def click_blocker():
    return obj("ClickBlocker", [comp("Collider", {"size": [1280, 720]}),
                                comp("EnvironmentClickBlocker", {"boxCollider": {"object": "ClickBlocker",
                                                                                 "component": "Collider"}})],
               position=[640, 360, -5])


from room_extras import EXTRAS  # noqa: E402  (the pieces above are what they build on)


def room_scene(room):
    wiring_extra = [on_string("CatMove", call("Cat", "Cat", "MoveTo")),
                    on_basic("CatFollow", call("Cat", "Cat", "AttatchToPlayer")),
                    on_string("PlayerMoveTo", call("Player", "PlayerObject", "MoveToMarker"))]
    if "shade" in room.extra:
        wiring_extra.append(on_basic("LightsUp", call("Environment", "EnvironmentFader", "FadeOut")))
    # The panels come first: they start closed on their first frame, and the opening quest may show
    # its dialogue on that same frame. The controller comes before the state changers: it finds the
    # tappable objects on its first frame, before they hide the ones the stored states do not show.
    # The story comes last, once everything it talks to has started.
    roots = [ui.world_camera(), ui.scene_changer(), ui.game_saver(), ui.ui_manager(), ui.room_ui(),
             ui.room_confirmations(), room_settings(), ui.panels(), ui.popups(), ui.celebration(),
             room_controller(room), ui.minigame_loader(), click_blocker(), environment(room)]
    roots += [door_object(door) for door in room.doors]
    roots += [EXTRAS[key](room) for key in room.extra if key in EXTRAS]
    roots += [thing_object(thing) for thing in room.things]
    roots += [obj(name, position=[*place, 0][:3]) for name, place in room.markers.items()]
    roots += [obj("StartFrom" + connecting, [comp("RoomStartPoint", {"connectingRoom": connecting})],
                  position=[x, FLOOR_Y, 0]) for connecting, x in room.starts.items()]
    roots += [player(room.starts["Default"]), cat(*room.cat, room.name != "Bedroom"), cat_state(room.name),
              ui.story_roots(), ui.wiring(wiring_extra)]
    return {"objects": roots}
