"""The living room: the backdrop and everything in it, broken and fixed."""

import math

from art.kit import floor_shadow, panel, shade, sparkles, wood_grain
from art.registry import draws, draws_states
from art.room_kit import cloud, door, room_doors, rug, wall_and_floor, window_frame, wobble
from svg import C, INK

R = "LivingRoom/"


@draws(R + "background", 1280, 720)
def background(s):
    wall_and_floor(s, "#d8c8e8", C["wood_light"])
    s.rect(0, 150, 1280, 10, C["white"], stroke=INK, width=2)   # picture rail
    rug(s, 640, 610, 330, 62, C["teal"])
    s.rect(714, 420, 22, 28, C["white"], 4)                      # the socket by the sofa
    for y in (428, 440):
        s.circle(725, y, 2.5, INK, stroke=None)


room_doors("LivingRoom", {"door_kitchen": ("right", "KITCHEN"), "door_hall": ("right", "BEDROOM")})


def _outside(s):
    s.rect(14, 14, 102, 283, C["sky"], 2)
    cloud(s, 60, 60, 0.8)
    s.rect(14, 220, 102, 77, C["green_light"], 2)
    s.rect(40, 200, 70, 97, C["metal"], 2)


@draws(R + "frontDoor_closed", 130, 300)
def front_door_closed(s):
    door(s, C["navy"], "left")
    s.rect(50, 60, 30, 10, C["yellow"], 2)        # letterbox


@draws(R + "frontDoor_open", 130, 300)
def front_door_open(s):
    door(s, C["navy"], "left", _outside)


@draws(R + "window", 230, 200)
def window(s):
    def view(s):
        cloud(s, 140, 60)
        s.rect(29, 120, 172, 46, C["green_light"], stroke=None)
        for x in (60, 150):
            s.rect(x, 90, 28, 40, C["metal"], 2)
    window_frame(s, 15, 10, 200, 170, view=view)


def _sofa(s, cable):
    w = s.width
    floor_shadow(s, w / 2, 146, w - 10, 8)
    s.rect(20, 4, w - 40, 74, C["orange"], 18)              # back
    s.rect(2, 40, 42, 86, shade(C["orange"], 0.85), 14)     # arms
    s.rect(w - 44, 40, 42, 86, shade(C["orange"], 0.85), 14)
    for x in (44, w / 2):
        s.rect(x, 64, w / 2 - 44, 34, shade(C["orange"], 1.2), 10)   # cushions
    s.rect(30, 96, w - 60, 32, C["orange"], 8)
    for x in (30, w - 44):
        s.rect(x, 126, 14, 18, C["wood_dark"], 2)
    if cable:
        s.path("M 8 140 Q -2 120 16 118 Q 30 116 24 134 Q 20 146 40 144", None, stroke=C["white"], width=6)
        s.rect(36, 136, 16, 12, C["white"], 3)


draws_states(R + "sofa", 340, 150, _sofa, "found")

def _bookcase(s, straight):
    # Leaning, it tips from its lower left corner, so its top still fits the picture.
    with s.group(14 if straight else 6, 296, rotate=0 if straight else 4):
        s.rect(0, -292, 72, 292, C["wood"], 4)
        for y in (-232, -168, -104, -40):
            s.rect(6, y, 60, 8, C["wood_dark"], 2)
        colors = [C["red"], C["navy"], C["amber"], C["green"], C["teal"], C["lilac_dark"]]
        for shelf, y in enumerate((-232, -104, -40)):
            for i in range(4):
                color = colors[(shelf * 2 + i) % len(colors)]
                s.rect(9 + i * 14, y - 40, 11, 40, color, 2)
        s.rect(8, -200, 56, 30, C["yellow"], 4)      # a board game box
    if not straight:
        wobble(s, 80, 20)


draws_states(R + "bookcase", 100, 300, _bookcase)

@draws(R + "leaflet", 60, 44)
def leaflet(s):
    s.poly([(6, 8), (30, 4), (54, 8), (54, 40), (30, 36), (6, 40)], C["white"])
    s.line([(30, 4), (30, 36)], stroke=INK, width=2)
    s.circle(18, 22, 7, C["blue"], stroke=None)
    s.rect(36, 14, 14, 4, C["blue"], 1, stroke=None)
    s.rect(36, 22, 12, 4, C["grey"], 1, stroke=None)


@draws(R + "plant", 60, 70)
def plant(s):
    for angle in (-50, -20, 10, 40):
        rad = math.radians(angle - 90)
        s.ellipse(30 + math.cos(rad) * 14, 30 + math.sin(rad) * 14, 8, 16, C["green"])
    s.poly([(14, 40), (46, 40), (42, 68), (18, 68)], C["orange"])


def _remote(s, working):
    s.rect(4, 6, 52, 18, C["hair"], 6)
    for x in (16, 26, 36):
        s.circle(x, 15, 3, C["grey"], stroke=None)
    s.circle(48, 15, 3, C["red"] if working else C["grey_dark"], stroke=None)
    if working:
        sparkles(s, [(56, 6)], C["red"], 4)


draws_states(R + "remote", 60, 28, _remote)

def _radiator(s, warm):
    floor_shadow(s, 40, 96, 76, 6)
    for i in range(5):
        x = 6 + i * 14
        top = C["red"] if warm else C["sky_light"]
        s.rect(x, 10, 12, 82, C["red"], 5)
        s.rect(x + 2, 12, 8, 34, top, 3, stroke=None)
    s.rect(2, 84, 76, 8, C["metal_dark"], 2)
    s.circle(72, 16, 4, C["metal"])
    if warm:
        for x in (18, 40, 62):
            s.path(f"M {x} 6 q -5 -6 0 -12", None, stroke=C["red"], width=2)


draws_states(R + "radiator", 80, 100, _radiator)

@draws(R + "photo", 90, 110)
def photo(s):
    s.rect(3, 3, 84, 104, C["wood_dark"], 3)
    s.rect(12, 12, 66, 86, C["cream"], 2)
    s.rect(20, 72, 50, 18, C["metal"], 2)            # the lathe
    s.circle(30, 44, 9, C["skin"])                   # grandma
    s.path("M 22 40 Q 30 28 38 40", C["white"], width=2)
    s.rect(22, 54, 16, 20, C["blue"], 4)


def _tv(s, on):
    s.rect(4, 4, 182, 104, C["hair"], 8)
    s.rect(14, 12, 162, 88, C["navy"] if on else "#151a22", 4)
    if on:
        s.circle(70, 52, 18, C["yellow"], stroke=None)
        cloud(s, 112, 64, 0.8)
    s.rect(80, 106, 30, 10, C["hair"], 2)


draws_states(R + "tv", 190, 120, _tv)

@draws(R + "tvStand", 210, 90)
def tv_stand(s):
    floor_shadow(s, 105, 86, 200, 8)
    s.rect(4, 4, 202, 74, C["wood_dark"], 6)
    panel(s, 14, 16, 86, 52, C["wood"], 4)
    panel(s, 110, 16, 86, 52, C["wood"], 4)
    wood_grain(s, 14, 16, 86, 52, C["wood"], 2)
    s.rect(12, 78, 12, 10, INK, 1)
    s.rect(186, 78, 12, 10, INK, 1)


def _speaker(s, playing):
    floor_shadow(s, 25, 106, 46, 6)
    s.rect(4, 4, 42, 100, C["hair"], 6)
    s.circle(25, 30, 12, C["grey_dark"])
    s.circle(25, 72, 16, C["grey_dark"])
    s.circle(25, 72, 6, C["metal"])
    if playing:
        for x, y in ((40, -2), (8, 6)):
            s.circle(x, y + 10, 4, C["teal"], stroke=None)
            s.line([(x + 4, y + 10), (x + 4, y - 4)], stroke=C["teal"], width=2)
    else:
        s.path("M 46 96 Q 54 80 48 66", None, stroke=C["red"], width=3)
        sparkles(s, [(46, 64)], C["amber"], 4)


draws_states(R + "speaker", 50, 110, _speaker)

def _key_cupboard(s, firm):
    s.rect(6, 8, 78, 104, C["wood"], 6)
    s.rect(2, 4, 86, 12, C["wood_dark"], 4)
    if firm:
        s.rect(12, 20, 66, 84, shade(C["wood_dark"], 0.6), 3)
        for i, color in enumerate([C["yellow"], C["metal"], C["red"]]):
            s.line([(24 + i * 20, 30), (24 + i * 20, 44)], stroke=INK, width=2)
            s.circle(24 + i * 20, 50, 6, color, width=2)
        s.poly([(78, 20), (92 - 4, 26), (88, 98), (78, 104)], C["wood_light"])
    else:
        panel(s, 12, 20, 66, 84, C["wood_light"], 4)
        with s.group(62, 62, rotate=55):
            s.rect(-3, -2, 6, 20, C["yellow"], 2)
        wobble(s, 70, 84)


draws_states(R + "cupboardHandle", 90, 120, _key_cupboard)

def _bike(s, taut):
    floor_shadow(s, 95, 104, 180, 8)
    for cx in (40, 150):
        s.circle(cx, 72, 30, None, stroke=INK, width=6)
        s.circle(cx, 72, 4, C["metal_dark"], stroke=None)
    frame = [(40, 72), (84, 72), (124, 34), (68, 34), (84, 72)]
    s.line(frame, stroke=C["red"], width=7)
    s.line([(124, 34), (150, 72)], stroke=C["red"], width=7)
    s.line([(68, 34), (62, 20)], stroke=INK, width=4)
    s.rect(50, 14, 26, 8, INK, 3)
    s.line([(124, 34), (120, 12), (134, 10)], stroke=INK, width=4)
    s.circle(84, 72, 9, C["metal"])
    if taut:
        s.line([(84, 63), (40, 68)], stroke=C["metal_dark"], width=3)
        s.line([(84, 81), (40, 76)], stroke=C["metal_dark"], width=3)
    else:
        s.line([(84, 63), (40, 68)], stroke=C["metal_dark"], width=3)
        s.path("M 84 81 Q 60 104 40 76", None, stroke=C["metal_dark"], width=3)


draws_states(R + "bike", 190, 110, _bike)
