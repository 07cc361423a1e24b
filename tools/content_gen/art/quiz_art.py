"""The quiz questions as pictures: the question on top, a drawing on the left, the answers A to D on
the right. Every drawing fits a 600 x 480 box whose top left corner is (x, y)."""

import math

from art import registry
from art.kit import arrow, arrow_arc, gear, shade
from font import wrap
from lang import spoken
from quiz import LETTERS, SPECS, picture_name
from svg import C, INK

QUESTION_SIZE = 30
ANSWER_SIZE = 28


def embed(s, path, x, y, scale=1.0):
    picture = registry.draw(path)
    with s.group(x, y, scale):
        s.items.extend(picture.items)


def letter(s, x, y, which, color=C["blue"], size=26):
    s.circle(x, y, size * 0.8, C["white"], stroke=color, width=4)
    s.text(which, x, y - size * 0.42, size * 0.85, color, "middle")


# ---- Drawings

def gears_row(s, x, y, count, first_clockwise):
    radius = 74
    for i in range(count):
        cx, cy = x + 120 + i * 146, y + 250 + (20 if i % 2 else -20)
        gear(s, cx, cy, radius, 12, [C["amber"], C["teal"], C["rose"]][i % 3])
        s.text(LETTERS[i], cx, cy + 100, 34, INK, "middle")
    arrow_arc(s, x + 120, y + 230, 96, first_clockwise, C["red"], span=(150, 290))


def gears3(s, x, y):
    gears_row(s, x, y, 3, True)


def gears2(s, x, y):
    gears_row(s, x + 70, y, 2, False)


def gears_sizes(s, x, y):
    gear(s, x + 170, y + 250, 60, 10, C["teal"])
    gear(s, x + 350, y + 250, 120, 20, C["amber"])
    s.text("10", x + 170, y + 150, 30, INK, "middle")
    s.text("20", x + 350, y + 100, 30, INK, "middle")


def lever(s, x, y):
    s.poly([(x + 200, y + 330), (x + 240, y + 400), (x + 160, y + 400)], C["grey"])
    s.line([(x + 20, y + 350), (x + 580, y + 290)], stroke=INK, width=16)
    s.line([(x + 20, y + 350), (x + 580, y + 290)], stroke=C["wood"], width=10)
    s.ellipse(x + 70, y + 300, 60, 44, C["grey_dark"])
    for i, px in enumerate((260, 360, 460, 560)):
        py = y + 350 - (px - 20) * 60 / 560
        s.circle(x + px, py - 4, 9, C["red"], stroke=None)
        s.text(LETTERS[i], x + px, py - 70, 30, INK, "middle")
    s.line([(x, y + 402), (x + 600, y + 402)], stroke=INK, width=4)


ROPE = C["wood_dark"]


def _rope(s, *points):
    s.line(points, stroke=ROPE, width=5)


def _sheave(s, cx, cy, r):
    s.circle(cx, cy, r, C["metal"])
    s.circle(cx, cy, 4, INK, stroke=None)


def _pull(s, x, y, down=True):
    """The pulled end: a hand on the rope and the way it pulls."""
    s.circle(x, y, 11, C["skin"])
    tip = y + 58 if down else y - 58
    arrow(s, x + 22, y + (6 if down else -6), x + 22, tip, C["red"], 5, 12)


def _load(s, cx, top):
    s.line([(cx, top - 14), (cx, top)], stroke=INK, width=3)
    s.rect(cx - 30, top, 60, 48, C["grey_dark"], 4)


def _block(s, x0, x1, y):
    """The bar that carries hanging pulleys (or hangs them from the beam)."""
    s.rect(x0 - 6, y - 4, x1 - x0 + 12, 8, C["metal_dark"], 3, width=2)


def _pulley_setup(s, cx, top, kind):
    """A setup under its beam at `top`: "direct" (pulled straight up), or 1, 2 or 4 ropes holding up
    the load. Every rope runs over a pulley to the hand, or is tied to the beam."""
    r, fixed_y, moving_y = 15, top + 40, top + 200
    if kind == "direct":
        _rope(s, (cx, top + 110), (cx, top + 236))
        _load(s, cx, top + 250)
        _pull(s, cx, top + 100, down=False)
        return
    s.line([(cx - 66, top), (cx + 66, top)], stroke=INK, width=6)
    if kind == 1:
        s.line([(cx, top), (cx, fixed_y)], stroke=INK, width=3)
        _sheave(s, cx, fixed_y, r)
        _rope(s, (cx - r, fixed_y), (cx - r, top + 236))
        _rope(s, (cx + r, fixed_y), (cx + r, top + 200))
        _load(s, cx - r, top + 250)
        _pull(s, cx + r, top + 212)
        return
    # Pulleys that move with the load, each hung from a bar: the rope starts tied to the beam and
    # leaves the last fixed pulley for the hand.
    pairs = kind // 2
    start = cx - 4 * r * pairs / 2 + r
    moving = [start + 4 * r * i for i in range(pairs)]
    fixed = [x + 2 * r for x in moving]
    s.line([(moving[0] - r, top), (moving[0] - r, top + 6)], stroke=INK, width=3)
    _rope(s, (moving[0] - r, top + 6), (moving[0] - r, moving_y))
    for m, f in zip(moving, fixed):
        s.line([(f, top), (f, fixed_y)], stroke=INK, width=3)
        _rope(s, (m + r, moving_y), (f - r, fixed_y))
        _sheave(s, f, fixed_y, r)
        _sheave(s, m, moving_y, r)
        s.path(f"M {m - r} {moving_y} A {r} {r} 0 0 0 {m + r} {moving_y}", None, stroke=ROPE, width=5)
        s.path(f"M {f - r} {fixed_y} A {r} {r} 0 0 1 {f + r} {fixed_y}", None, stroke=ROPE, width=5)
    for m, f in zip(moving[1:], fixed):
        _rope(s, (f + r, fixed_y), (m - r, moving_y))
    _block(s, moving[0], moving[-1], moving_y + r + 6)
    for m in moving:
        s.line([(m, moving_y), (m, moving_y + r + 6)], stroke=INK, width=3)
    _load(s, (moving[0] + moving[-1]) / 2, moving_y + r + 24)
    end = fixed[-1] + r
    _rope(s, (end, fixed_y), (end, top + 240))
    _pull(s, end, top + 252)


def pulleys(s, x, y):
    for i, kind in enumerate((1, 2, 4, "direct")):
        cx = x + 80 + i * 145
        _pulley_setup(s, cx, y + 60, kind)
        s.text(LETTERS[i], cx, y + 410, 30, INK, "middle")


def pulley_direction(s, x, y):
    s.line([(x + 180, y + 60), (x + 420, y + 60)], stroke=INK, width=8)
    s.circle(x + 300, y + 120, 50, C["metal"])
    s.line([(x + 250, y + 120), (x + 250, y + 360)], stroke=C["wood_dark"], width=6)
    s.line([(x + 350, y + 120), (x + 350, y + 300)], stroke=C["wood_dark"], width=6)
    s.rect(x + 210, y + 360, 80, 70, C["grey_dark"], 6)
    s.circle(x + 350, y + 310, 14, C["skin"])
    arrow(s, x + 420, y + 260, x + 420, y + 400, C["red"], 7)


def toaster(s, x, y):
    s.rect(x + 120, y + 160, 260, 180, C["metal"], 40)
    for px in (180, 270):
        s.rect(x + px, y + 150, 60, 24, C["hair"], 6)
    s.rect(x + 380, y + 220, 30, 14, C["red"], 3)
    s.path(f"M {x + 250} {y + 340} Q {x + 300} {y + 440} {x + 460} {y + 420}", None, stroke=INK, width=6)
    s.rect(x + 460, y + 400, 70, 46, C["white"], 8)
    s.rect(x + 528, y + 410, 30, 8, C["metal"], 2)
    s.rect(x + 528, y + 428, 30, 8, C["metal"], 2)


def bolt(s, x, y):
    cx, cy = x + 300, y + 240
    points = [(cx + math.cos(math.radians(60 * i)) * 110, cy + math.sin(math.radians(60 * i)) * 110)
              for i in range(6)]
    s.poly(points, C["metal"], width=5)
    s.circle(cx, cy, 56, shade(C["metal"], 0.85), width=4)
    arrow_arc(s, cx, cy, 170, True, C["grey_dark"], 6)
    arrow_arc(s, cx, cy, 200, False, C["teal"], 6)


def _circuit(s, cx, cy, which, kind):
    w, h = 200, 150
    left, top = cx - w / 2, cy - h / 2
    gap = kind == "gap"
    s.line([(left + 40, top), (left, top), (left, top + h), (left + w, top + h), (left + w, top)], stroke=INK, width=5)
    if gap:
        s.line([(left + w, top), (left + 150, top)], stroke=INK, width=5)
    else:
        s.line([(left + w, top), (left + 120, top)], stroke=INK, width=5)
    if kind == "switch":
        s.line([(left + 40, top), (left + 80, top - 30)], stroke=INK, width=5)
        s.line([(left + 80, top), (left + 120, top)], stroke=INK, width=5)
    else:
        s.line([(left + 40, top), (left + 120, top)], stroke=INK, width=5)
    if kind == "battery":
        s.line([(left - 14, top + h / 2 - 14), (left + 14, top + h / 2 - 14)], stroke=INK, width=5)
    else:
        s.rect(left - 16, top + 40, 32, 70, C["amber"], 4)
        s.rect(left - 8, top + 34, 16, 8, C["metal"], 2)
    # Every bulb is drawn the same: which one lights is the question.
    s.circle(left + w, top + h / 2, 24, C["light"])
    s.text(which, cx, cy - 30, 30, C["blue"], "middle")


def circuits(s, x, y):
    for i, kind in enumerate(("switch", "gap", "closed", "battery")):
        _circuit(s, x + 160 + (i % 2) * 290, y + 130 + (i // 2) * 230, LETTERS[i], kind)


def series(s, x, y):
    left, top, w, h = x + 80, y + 120, 440, 260
    s.line([(left, top), (left + w, top), (left + w, top + h), (left, top + h), (left, top)], stroke=INK, width=5)
    s.rect(left - 18, top + 90, 36, 80, C["amber"], 4)
    for i, (cx, broken) in enumerate(((left + 150, True), (left + 300, False))):
        s.circle(cx, top, 28, C["light"])
        if broken:
            s.line([(cx - 14, top - 14), (cx + 14, top + 14)], stroke=C["red"], width=5)
        s.text(LETTERS[i], cx, top - 90, 32, INK, "middle")


def centimetre_rule(s, left, top, width, height, millimetres, step, margin):
    """A yellow rule marked in millimetres and numbered in centimetres; where each mark lies."""
    s.rect(left, top, width, height, C["yellow"], 4)
    for mm in range(0, millimetres + 1):
        px = left + margin + mm * step
        tall = height * 0.44 if mm % 10 == 0 else height * 0.28 if mm % 5 == 0 else height * 0.15
        s.line([(px, top), (px, top + tall)], stroke=INK, width=2)
        if mm % 10 == 0:
            s.text(str(mm // 10), px, top + height * 0.56, 22, INK, "middle")
    return lambda mm: left + margin + mm * step


def ruler(s, x, y):
    top = y + 260
    mark = centimetre_rule(s, x + 40, top, 520, 80, 50, 9.6, 20)
    start, end = mark(0), mark(45)
    # A bolt's length runs from under its head to the tip: the head sits past the 4.5 cm mark.
    s.rect(start, top - 90, end - start, 50, C["metal"], 2)
    s.rect(end, top - 110, 40, 90, C["metal_dark"], 4)
    for px in range(int(start + 10), int(end - 10), 18):
        s.line([(px, top - 90), (px + 8, top - 40)], stroke=shade(C["metal"], 0.7), width=3)


def tanks(s, x, y):
    for tx in (x + 90, x + 370):
        s.rect(tx, y + 120, 140, 280, C["white"], 4)
    s.rect(x + 230, y + 370, 140, 24, C["metal"], 2)
    s.rect(x + 94, y + 200, 132, 196, C["sky"], 0, stroke=None)
    arrow(s, x + 160, y + 40, x + 160, y + 110, C["blue"], 7)
    s.text("?", x + 440, y + 240, 60, C["grey"], "middle", 8)


def tool_cards(s, x, y, tools):
    """Four tools on cards lettered A to D."""
    for i, tool in enumerate(tools):
        cx, cy = x + 40 + (i % 2) * 290, y + 60 + (i // 2) * 220
        s.rect(cx, cy, 250, 190, C["white"], 14)
        embed(s, "Tools/" + tool, cx + 25, cy + 40, 1.3)
        s.text(LETTERS[i], cx + 24, cy + 14, 26, C["blue"])


def tools_level(s, x, y):
    tool_cards(s, x, y, ("tape", "hexkey", "clamp", "level"))


def belt(s, x, y):
    small, big = (x + 150, y + 260, 50), (x + 420, y + 260, 130)
    s.line([(small[0], small[1] - small[2]), (big[0], big[1] - big[2])], stroke=INK, width=6)
    s.line([(small[0], small[1] + small[2]), (big[0], big[1] + big[2])], stroke=INK, width=6)
    for cx, cy, r in (small, big):
        s.circle(cx, cy, r, C["metal"], width=5)
        s.circle(cx, cy, 10, INK, stroke=None)
    arrow_arc(s, small[0], small[1], 72, True, C["red"], span=(150, 290))


def ramps(s, x, y):
    for i, (run, rise) in enumerate(((100, 200), (200, 200), (300, 200), (480, 200))):
        base = y + 110 + i * 100
        s.poly([(x + 40, base + 80), (x + 40 + run, base + 80), (x + 40 + run, base + 80 - rise * 0.35)],
               C["wood_light"], width=3)
        s.rect(x + 40 + run - 30, base + 80 - rise * 0.35 - 30, 30, 30, C["amber"], 3)
        s.text(LETTERS[i], x + 580, base + 40, 26, C["blue"], "middle")


def wheelbarrow(s, x, y):
    s.circle(x + 120, y + 330, 56, None, stroke=INK, width=12)
    s.poly([(x + 140, y + 190), (x + 430, y + 190), (x + 390, y + 290), (x + 170, y + 290)], C["green"])
    s.line([(x + 120, y + 330), (x + 170, y + 290)], stroke=INK, width=8)
    s.line([(x + 400, y + 260), (x + 560, y + 310)], stroke=INK, width=10)
    s.line([(x + 380, y + 290), (x + 400, y + 400)], stroke=INK, width=8)
    s.rect(x + 200, y + 140, 80, 60, C["grey_dark"], 6)


def ppe(s, x, y):
    items = [("muffs", C["red"]), ("gloves", C["amber"]), ("glasses", C["sky"]), ("boots", C["wood_dark"])]
    for i, (kind, color) in enumerate(items):
        cx, cy = x + 160 + (i % 2) * 290, y + 140 + (i // 2) * 220
        s.rect(cx - 125, cy - 95, 250, 190, C["white"], 14)
        s.text(LETTERS[i], cx - 100, cy - 80, 26, C["blue"])
        if kind == "muffs":
            s.path(f"M {cx - 50} {cy} Q {cx} {cy - 90} {cx + 50} {cy}", None, stroke=INK, width=10)
            for dx in (-50, 50):
                s.ellipse(cx + dx, cy + 10, 24, 34, color)
        elif kind == "gloves":
            for dx in (-40, 40):
                s.rect(cx + dx - 26, cy - 40, 52, 80, color, 20)
        elif kind == "glasses":
            for dx in (-45, 45):
                s.ellipse(cx + dx, cy, 40, 28, color)
            s.line([(cx - 5, cy), (cx + 5, cy)], stroke=INK, width=6)
        else:
            for dx in (-45, 35):
                s.path(f"M {cx + dx} {cy - 50} L {cx + dx + 30} {cy - 50} L {cx + dx + 30} {cy + 20} "
                       f"L {cx + dx + 60} {cy + 30} L {cx + dx + 60} {cy + 50} L {cx + dx} {cy + 50} Z", color)


def drivers(s, x, y):
    tool_cards(s, x, y, ("flathead", "phillips", "hexkey", "knife"))
    s.circle(x + 560, y + 30, 26, C["metal"], width=4)      # the screw head in question
    s.line([(x + 542, y + 30), (x + 578, y + 30)], stroke=INK, width=6)
    s.line([(x + 560, y + 12), (x + 560, y + 48)], stroke=INK, width=6)


def jar(s, x, y):
    s.rect(x + 200, y + 170, 200, 240, C["sky_light"], 30)
    s.rect(x + 190, y + 120, 220, 60, C["metal"], 8)
    for px in range(x + 205, x + 405, 20):
        s.line([(px, y + 124), (px, y + 176)], stroke=shade(C["metal"], 0.7), width=3)
    s.text("?", x + 300, y + 250, 70, C["grey"], "middle", 8)


def shoes(s, x, y):
    s.rect(x + 20, y + 360, 560, 80, C["white"], 6)
    kinds = [(120, 60), (90, 44), (60, 30), (26, 14)]
    for i, (width, heel) in enumerate(kinds):
        cx = x + 90 + i * 140
        s.path(f"M {cx - width / 2} {y + 360} L {cx - width / 2} {y + 300} Q {cx} {y + 260} {cx + width / 2} {y + 300} "
               f"L {cx + width / 2} {y + 360} Z", [C["red"], C["teal"], C["amber"], C["lilac_dark"]][i])
        s.rect(cx - heel / 2, y + 360, heel, 12, INK, 2)
        s.text(LETTERS[i], cx, y + 200, 30, INK, "middle")


def gauge(s, x, y):
    cx, cy, r = x + 300, y + 270, 180
    s.circle(cx, cy, r, C["white"], width=6)
    for value in range(0, 61, 10):
        angle = math.radians(210 - value * 4)
        inner, outer = r - 36, r - 10
        s.line([(cx + math.cos(angle) * inner, cy - math.sin(angle) * inner),
                (cx + math.cos(angle) * outer, cy - math.sin(angle) * outer)], stroke=INK, width=5)
        s.text(str(value), cx + math.cos(angle) * (r - 70), cy - math.sin(angle) * (r - 70) - 12, 24, INK,
               "middle")
    needle = math.radians(210 - 40 * 4)
    s.line([(cx, cy), (cx + math.cos(needle) * (r - 40), cy - math.sin(needle) * (r - 40))], stroke=C["red"], width=8)
    s.circle(cx, cy, 14, INK, stroke=None)


def balance(s, x, y):
    s.poly([(x + 300, y + 300), (x + 340, y + 380), (x + 260, y + 380)], C["grey"])
    s.line([(x + 20, y + 300), (x + 580, y + 300)], stroke=INK, width=14)
    s.line([(x + 20, y + 300), (x + 580, y + 300)], stroke=C["wood"], width=8)
    s.line([(x + 160, y + 300), (x + 160, y + 340)], stroke=INK, width=4)
    s.rect(x + 120, y + 340, 80, 60, C["grey_dark"], 6)
    s.text("4 KG", x + 160, y + 410, 22, INK, "middle")
    for i, px in enumerate((340, 400, 460, 580)):
        s.circle(x + px - 4, y + 300, 8, C["red"], stroke=None)
        s.text(LETTERS[i], x + px - 4, y + 240, 28, INK, "middle")
    s.text("2 KG", x + 520, y + 140, 24, C["blue"], "middle")
    s.rect(x + 490, y + 170, 60, 44, C["teal"], 6)


def spring(s, x, y):
    for i, (kg, turns) in enumerate(((1, 10), (3, 16))):
        cx = x + 170 + i * 260
        s.line([(cx - 60, y + 60), (cx + 60, y + 60)], stroke=INK, width=8)
        length = 140 if kg == 1 else 280
        points = [(cx + (20 if j % 2 else -20), y + 60 + length * j / turns) for j in range(turns + 1)]
        points[0], points[-1] = (cx, y + 60), (cx, y + 60 + length)
        s.line(points, stroke=C["metal_dark"], width=5)
        s.rect(cx - 36, y + 60 + length, 72, 56, C["grey_dark"], 6)
        s.text(f"{kg} KG", cx, y + 80 + length, 22, C["white"], "middle")
    s.text("2 CM", x + 250, y + 120, 24, C["blue"], "middle")
    s.text("?", x + 520, y + 200, 60, C["grey"], "middle", 8)


def fire(s, x, y):
    s.rect(x + 200, y + 200, 200, 200, C["white"], 12)
    for dx in (-40, 40):
        s.rect(x + 300 + dx - 8, y + 270, 16, 40, INK, 4)
    s.path(f"M {x + 240} {y + 220} Q {x + 250} {y + 100} {x + 300} {y + 60} Q {x + 320} {y + 140} "
           f"{x + 360} {y + 120} Q {x + 380} {y + 180} {x + 360} {y + 220} Z", C["orange"])
    s.path(f"M {x + 270} {y + 220} Q {x + 285} {y + 160} {x + 305} {y + 130} Q {x + 320} {y + 180} "
           f"{x + 335} {y + 220} Z", C["yellow"])


def millimetres(s, x, y):
    top = y + 240
    mark = centimetre_rule(s, x + 40, top, 520, 90, 40, 11.5, 30)
    s.line([(mark(0), top - 40), (mark(30), top - 40)], stroke=C["red"], width=6)
    s.text("3 CM", mark(15), top - 100, 30, C["red"], "middle")


DIAGRAMS = {
    "gears3": gears3, "lever": lever, "pulleys": pulleys, "toaster": toaster, "bolt": bolt,
    "circuits": circuits, "ruler": ruler, "tanks": tanks, "toolsLevel": tools_level, "belt": belt,
    "gears2": gears2, "gearsSizes": gears_sizes, "ramps": ramps, "wheelbarrow": wheelbarrow, "ppe": ppe,
    "drivers": drivers, "series": series, "jar": jar, "shoes": shoes, "gauge": gauge,
    "pulleyDirection": pulley_direction, "balance": balance, "spring": spring, "fire": fire,
    "millimetres": millimetres,
}


# ---- The question page

def question_page(s, question, number, story):
    accent = C["blue"] if story else C["teal_dark"]
    # Rounded like its frame, so no square corner shows outside it.
    s.rect(6, 6, 1268, 708, C["paper"], 24, stroke=None)
    s.rect(6, 6, 1268, 708, None, 24, stroke=accent, width=10)
    s.rect(6, 6, 1268, 164, shade(accent, 1.75), 24, stroke=None)
    lines = wrap(spoken(question.text), QUESTION_SIZE, 1180)
    assert len(lines) <= 3, question.text
    top = 36 + (3 - len(lines)) * 22
    for i, line in enumerate(lines):
        s.text(line, 50, top + i * 44, QUESTION_SIZE, INK)
    s.rect(30, 180, 640, 510, C["white"], 16, stroke=shade(accent, 1.4), width=4)
    DIAGRAMS[question.diagram](s, 50, 195)
    for i, answer in enumerate(question.answers):
        top = 200 + i * 124
        letter(s, 730, top + 34, LETTERS[i], accent, 34)
        answer_lines = wrap(spoken(answer), ANSWER_SIZE, 480)
        assert len(answer_lines) <= 2, answer
        offset = 20 if len(answer_lines) == 1 else 0
        for j, line in enumerate(answer_lines):
            s.text(line, 780, top + offset + j * 42, ANSWER_SIZE, INK)


for _spec in SPECS:
    for _number, _question in enumerate(_spec.questions):
        registry.draws(picture_name(_spec, _number), 1280, 720)(
            lambda s, q=_question, n=_number, story=_spec.story: question_page(s, q, n, story))
