"""The kitchen: the backdrop and everything in it, broken and fixed."""

from art.kit import floor_shadow, knob, panel, shade, sparkles
from art.registry import draws, draws_states
from art.room_kit import cloud, room_doors, wall_and_floor, window_frame, wobble
from svg import C, INK

R = "Kitchen/"


@draws(R + "background", 1280, 720)
def background(s):
    wall_and_floor(s, "#f3e1b6", "#e8d8c0", "tiles")
    s.rect(410, 300, 460, 112, C["white"], stroke=None)     # tiles behind the counter
    for x in range(410, 870, 38):
        s.line([(x, 300), (x, 412)], stroke=C["light"], width=2)
    for y in range(300, 412, 28):
        s.line([(410, y), (870, y)], stroke=C["light"], width=2)
    s.rect(960, 60, 170, 18, C["wood_dark"], 4)             # a shelf with jars
    for i, color in enumerate([C["red"], C["green"], C["amber"], C["teal"]]):
        s.rect(972 + i * 40, 26, 28, 34, color, 6)


room_doors("Kitchen", {"door_bedroom": ("right", "BEDROOM"), "door_living": ("left", "LIVING ROOM")})


@draws(R + "window", 230, 200)
def window(s):
    def view(s):
        cloud(s, 80, 60)
        s.rect(29, 130, 172, 36, C["green_light"], stroke=None)
    window_frame(s, 15, 10, 200, 170, view=view)
    s.rect(40, 168, 40, 20, C["orange"], 4)                # a pot of herbs
    s.ellipse(60, 160, 20, 12, C["green"])


def _fridge(s, sealed):
    w, h = s.width, s.height
    floor_shadow(s, w / 2, h - 4, w - 10, 8)
    s.rect(6, 4, w - 12, h - 12, C["white"], 14)
    s.line([(8, 96), (w - 8, 96)], stroke=INK, width=3)
    s.rect(w - 26, 30, 8, 50, C["metal"], 4)
    s.rect(w - 26, 120, 8, 70, C["metal"], 4)
    for x, y, color in [(30, 30, C["red"]), (52, 44, C["yellow"]), (38, 140, C["teal"])]:
        s.rect(x, y, 16, 16, color, 4)
    if not sealed:
        s.poly([(w - 8, 100), (w + 2 - 2, 104), (w - 2, h - 14), (w - 8, h - 10)], C["yellow"], stroke=None)
        for x, y in [(20, 100), (40, 102), (70, 99), (100, 101)]:
            s.circle(x, y, 3, C["wood"], stroke=None)
        wobble(s, 14, 220, C["sky"])
    else:
        sparkles(s, [(30, 110)], C["sky"], 6)


draws_states(R + "fridge", 150, 290, _fridge)

@draws(R + "calendar", 100, 130)
def calendar(s):
    s.circle(50, 6, 4, INK, stroke=None)
    s.rect(6, 10, 88, 116, C["white"], 4)
    s.rect(6, 10, 88, 24, C["red"], 4)
    for row in range(4):
        for column in range(5):
            s.rect(14 + column * 16, 42 + row * 20, 12, 14, C["light"], 2, stroke=None)
    s.circle(52, 69, 11, None, stroke=C["red"], width=3)
    s.circle(52, 69, 14, None, stroke=C["red"], width=2)


def _bowl(s, full):
    floor_shadow(s, 40, 36, 70, 6)
    if full:
        for x, y in [(22, 12), (32, 8), (44, 10), (56, 12), (28, 16), (50, 16), (38, 14)]:
            s.circle(x, y, 5, C["wood_dark"], width=2)
    s.path("M 6 14 L 74 14 Q 70 36 40 36 Q 10 36 6 14 Z", C["red"])
    s.line([(24, 26), (56, 26)], stroke=shade(C["red"], 1.4), width=3)


draws_states(R + "catBowl", 80, 40, _bowl, "full")

@draws(R + "counter", 440, 160)
def counter(s):
    floor_shadow(s, 220, 156, 430, 8)
    s.rect(6, 16, 428, 140, C["teal"], 4)
    s.rect(0, 0, 440, 22, C["wood_light"], 4)
    for x, w in [(14, 104), (126, 110), (364, 66)]:
        panel(s, x, 40, w, 106, shade(C["teal"], 1.15), 6)
        knob(s, x + w - 14, 60, 5, C["yellow"])
    s.rect(242, 40, 116, 108, shade(C["teal"], 0.6), 4)     # behind the cabinet door


def _sink(s, clean):
    s.rect(4, 4, 142, 30, C["metal"], 10)
    s.rect(16, 10, 118, 20, C["light"] if clean else "#8a9290", 8)
    if not clean:
        for x in (40, 78, 104):
            s.circle(x, 18, 4, "#a8b0ae", stroke=None)
    else:
        sparkles(s, [(120, 14)], C["white"], 6)
    s.circle(75, 22, 4, C["metal_dark"], width=2)


draws_states(R + "sink", 150, 40, _sink)

def _tap(s, dry):
    s.rect(24, 30, 12, 26, C["metal"], 3)
    s.path("M 24 34 L 24 14 Q 24 4 36 4 L 50 4 L 50 14 L 36 14 L 36 34 Z", C["metal"])
    s.rect(14, 22, 32, 8, C["red"], 3)
    if not dry:  # the seep runs down from under the handle; the spout stays dry
        s.path("M 20 31 Q 15 39 20 43 Q 25 39 20 31 Z", C["sky"], width=2)
        s.path("M 40 38 Q 36 45 40 49 Q 44 45 40 38 Z", C["sky"], width=2)


draws_states(R + "tap", 60, 56, _tap)

def _cabinet(s, square):
    s.rect(0, 0, s.width, s.height, shade(C["teal"], 0.6), stroke=None)
    with s.group(8, 4, rotate=0 if square else 8):
        panel(s, 0, 0, 96, 92, shade(C["teal"], 1.15), 6)
        knob(s, 82, 20, 5, C["yellow"])
    s.rect(2, 8, 8, 14, C["metal_dark"], 2)
    s.rect(2, 74, 8, 14, C["metal_dark"], 2)


draws_states(R + "cabinetDoor", 110, 100, _cabinet)

@draws(R + "kettle", 70, 70)
def kettle(s):
    s.path("M 14 24 Q 14 12 35 12 Q 56 12 56 24 L 60 62 L 10 62 Z", C["orange"])
    s.path("M 56 30 Q 68 30 66 46", None, width=4)
    s.rect(26, 4, 18, 10, C["navy"], 4)
    s.line([(10, 30), (2, 22)], stroke=INK, width=6)
    s.rect(8, 60, 54, 8, C["navy"], 3)


def _stool(s, clamped):
    floor_shadow(s, 40, 146, 76, 8)
    s.rect(6, 4, 68, 16, C["wood"], 6)
    s.rect(12, 20, 10, 124, C["wood_dark"], 3)
    s.rect(58, 20, 10, 124, C["wood_dark"], 3)
    s.line([(18, 90), (62, 90)], stroke=INK, width=8)
    s.line([(18, 90), (62, 90)], stroke=C["wood_dark"], width=4)
    if clamped:
        s.path("M 50 24 L 76 24 L 76 32 L 58 32 L 58 56 L 50 56 Z", C["blue"])
        s.rect(70, 30, 5, 22, C["metal"], 1)
    else:
        with s.group(63, 22, rotate=10):
            s.rect(-5, 0, 10, 122, C["wood_dark"], 3)
        wobble(s, 68, 100, C["red"])


draws_states(R + "stool", 80, 150, _stool)

@draws(R + "table", 200, 130)
def table(s):
    floor_shadow(s, 100, 126, 190, 8)
    s.rect(2, 2, 196, 18, C["wood"], 4)
    s.rect(10, 20, 180, 10, C["wood_dark"], 2)
    for x in (14, 170):
        s.rect(x, 28, 16, 98, C["wood_dark"], 3)


def _jar(s, opened):
    s.rect(12, 24, 36, 42, C["red"], 8)
    s.rect(16, 36, 28, 16, C["white"], 3)
    s.circle(30, 44, 4, C["red"], stroke=None)
    if opened:
        s.ellipse(30, 24, 16, 5, shade(C["red"], 0.6))
        s.rect(40, 54, 18, 12, C["yellow"], 2)       # the lid, set down
        s.rect(2, 56, 22, 10, C["wood_light"], 3)    # a crust of toast
    else:
        s.rect(10, 14, 40, 12, C["yellow"], 3)
        for x in (16, 24, 32, 40):
            s.line([(x, 16), (x, 24)], stroke=shade(C["yellow"], 0.7), width=2)


draws_states(R + "jarLid", 60, 70, _jar)
