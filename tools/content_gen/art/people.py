"""Orrin in each of his looks (facing right; the left picture is the same, mirrored) and Sprocket
the cat (facing left, so that standing east of Orrin he looks at him, and mirrored west of him)."""

from art.kit import floor_shadow, shade
from art.registry import draws
from svg import C, INK

WIDTH, HEIGHT = 150, 300
PAJAMAS = {"shirt": C["sky"], "stripe": C["white"], "legs": C["sky"], "feet": C["skin"]}
DRESSED = {"shirt": C["teal"], "stripe": None, "legs": C["navy"], "feet": C["wood_dark"]}


def _limb(s, points, color, width=18):
    s.line(points, stroke=INK, width=width + 6)
    s.line(points, stroke=color, width=width)


def _arms(s, pose, sleeve):
    hand = C["skin"]
    left, right = (44, 112), (108, 112)
    poses = {
        "down": ([left, (36, 150), (40, 188)], [right, (116, 150), (112, 188)]),
        "yawn": ([left, (36, 150), (40, 188)], [right, (124, 96), (104, 78)]),
        "up": ([left, (24, 84), (30, 40)], [right, (128, 84), (122, 40)]),
        "hips": ([left, (20, 140), (44, 170)], [right, (132, 140), (108, 170)]),
        "chin": ([left, (36, 150), (40, 188)], [right, (120, 130), (100, 92)]),
        "fist": ([left, (36, 150), (40, 188)], [right, (130, 92), (126, 46)]),
    }
    for arm in poses[pose]:
        _limb(s, arm, sleeve)
        s.circle(arm[-1][0], arm[-1][1], 10, hand)


def _face(s, mood):
    cx, cy = 80, 58
    eye_y = cy - 2
    eyes = [(cx + 8, eye_y), (cx + 26, eye_y)]
    if mood == "sleepy":
        for x, y in eyes:
            s.line([(x - 5, y + 1), (x + 5, y + 1)], stroke=INK, width=3)
        s.ellipse(cx + 18, cy + 20, 7, 9, shade(C["red"], 0.7), width=2.5)
    elif mood == "shocked":
        for x, y in eyes:
            s.circle(x, y, 6, C["white"], width=2.5)
            s.circle(x + 1, y, 2.5, INK, stroke=None)
        s.ellipse(cx + 18, cy + 21, 6, 8, shade(C["red"], 0.6), width=2.5)
        s.line([(cx + 2, cy - 16), (cx + 12, cy - 20)], stroke=INK, width=3)
        s.line([(cx + 22, cy - 20), (cx + 32, cy - 16)], stroke=INK, width=3)
    else:
        for x, y in eyes:
            s.circle(x, y, 3.6, INK, stroke=None)
        if mood in ("smile", "grin"):
            if mood == "grin":
                s.path(f"M {cx + 6} {cy + 14} Q {cx + 18} {cy + 32} {cx + 30} {cy + 14} Z", C["white"], width=2.5)
            else:
                s.path(f"M {cx + 8} {cy + 16} Q {cx + 18} {cy + 26} {cx + 28} {cy + 16}", None, width=3)
        elif mood == "worried":
            s.path(f"M {cx + 8} {cy + 22} Q {cx + 18} {cy + 14} {cx + 28} {cy + 22}", None, width=3)
            s.line([(cx + 2, cy - 12), (cx + 12, cy - 16)], stroke=INK, width=3)
            s.line([(cx + 22, cy - 16), (cx + 32, cy - 12)], stroke=INK, width=3)
        elif mood == "thinking":
            s.line([(cx + 10, cy + 19), (cx + 26, cy + 16)], stroke=INK, width=3)
            s.line([(cx + 20, cy - 16), (cx + 32, cy - 19)], stroke=INK, width=3)
            for i, r in enumerate((4, 6, 8)):
                s.circle(cx + 46 + i * 9, cy - 30 - i * 12, r, C["white"], width=2.5)
        else:
            s.line([(cx + 10, cy + 18), (cx + 26, cy + 18)], stroke=INK, width=3)
    s.circle(cx + 38, cy + 8, 5, shade(C["skin"], 0.9), stroke=None)  # nose


def _hair(s, messy):
    points = [(44, 56), (42, 36), (54, 22), (72, 16), (94, 18), (110, 30), (114, 46), (100, 38), (84, 34),
              (66, 38), (56, 52)]
    if messy:
        points[2:2] = [(44, 22), (52, 26)]
        points[5:5] = [(80, 6), (86, 16)]
    s.poly(points, C["hair"])


def orrin(s, outfit, mood, pose):
    floor_shadow(s, 76, 290, 100, 14)
    # Legs and feet.
    for x in (50, 84):
        s.rect(x, 196, 26, 86, outfit["legs"], 6)
        s.ellipse(x + 16, 286, 18, 8, outfit["feet"])
    # Body.
    s.rect(40, 100, 74, 104, outfit["shirt"], 18)
    if outfit["stripe"]:
        for x in (56, 76, 96):
            s.line([(x, 106), (x, 198)], stroke=outfit["stripe"], width=5)
        for x in (50, 84):
            s.line([(x + 13, 204), (x + 13, 276)], stroke=outfit["stripe"], width=5)
    else:
        s.poly([(66, 100), (78, 118), (90, 100)], C["white"], width=2.5)
        s.rect(40, 192, 74, 12, shade(C["wood_dark"], 0.9), 4)
    _arms(s, pose, outfit["shirt"])
    # Head.
    s.rect(70, 88, 18, 16, C["skin"], 4)
    s.circle(80, 58, 36, C["skin"])
    s.ellipse(48, 62, 7, 10, C["skin"])
    _hair(s, outfit is PAJAMAS)
    _face(s, mood)


LOOKS = {
    "pajamas": (PAJAMAS, "neutral", "down"),
    "sleepy": (PAJAMAS, "sleepy", "yawn"),
    "shocked": (PAJAMAS, "shocked", "up"),
    "dressed": (DRESSED, "smile", "down"),
    "happy": (DRESSED, "grin", "fist"),
    "worried": (DRESSED, "worried", "chin"),
    "thinking": (DRESSED, "thinking", "chin"),
    "proud": (DRESSED, "grin", "hips"),
}

for _name, (_outfit, _mood, _pose) in LOOKS.items():
    draws(f"CharacterStates/{_name}", WIDTH, HEIGHT)(
        lambda s, o=_outfit, m=_mood, p=_pose: orrin(s, o, m, p))


@draws("Cat/sprocket", 120, 84)
def sprocket(s):
    fur, stripe = C["cat"], C["cat_dark"]
    floor_shadow(s, 60, 78, 92, 10)
    s.path("M 92 50 Q 118 40 110 14 Q 106 6 102 12 Q 108 36 88 42", fur, width=3)  # tail
    for x in (36, 50, 74, 86):
        s.rect(x, 52, 12, 24, fur, 5)
    s.ellipse(62, 48, 38, 20, fur)
    for x in (56, 68, 80):
        s.line([(x, 30), (x - 4, 42)], stroke=stripe, width=4)
    # Head, looking left.
    s.poly([(16, 20), (18, 2), (30, 14)], fur)
    s.poly([(34, 12), (44, 0), (46, 18)], fur)
    s.circle(30, 28, 19, fur)
    s.line([(26, 12), (28, 18)], stroke=stripe, width=3)
    s.line([(34, 11), (34, 18)], stroke=stripe, width=3)
    s.ellipse(22, 26, 3, 4.5, INK, stroke=None)
    s.ellipse(36, 26, 3, 4.5, INK, stroke=None)
    s.poly([(26, 33), (32, 33), (29, 37)], C["rose"], width=1.5)
    for dy in (-2, 3):
        s.line([(10, 35 + dy), (22, 36)], stroke=INK, width=1.5)
