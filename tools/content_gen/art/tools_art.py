"""The tools of the puzzles, each lying across a 150 x 90 card."""

from art.kit import shade
from art.registry import draws
from svg import C, INK

W, H = 150, 90


def tool(name):
    return draws(f"Tools/{name}", W, H)


def _handle(s, x, y, w, h, color):
    s.rect(x, y, w, h, color, h / 2)
    for i in range(1, 4):
        s.line([(x + w * i / 4, y + 4), (x + w * i / 4, y + h - 4)], stroke=shade(color, 0.75), width=2)


def _driver(s, tip, shaft_color=C["metal"], handle=C["red"]):
    _handle(s, 8, 32, 56, 26, handle)
    s.rect(62, 40, 58, 10, shaft_color, 2)
    tip(s)


@tool("phillips")
def phillips(s):
    def tip(s):
        s.poly([(118, 38), (136, 45), (118, 52)], C["metal"])
        s.line([(122, 45), (134, 45)], stroke=INK, width=2)
    _driver(s, tip, handle=C["amber"])


@tool("flathead")
def flathead(s):
    def tip(s):
        s.rect(118, 38, 20, 14, C["metal"], 1)
        s.line([(138, 38), (138, 52)], stroke=INK, width=4)
    _driver(s, tip, handle=C["red"])


@tool("precision")
def precision(s):
    s.rect(20, 36, 50, 18, C["teal"], 6)
    s.circle(22, 45, 7, C["metal"])
    s.rect(68, 42, 56, 6, C["metal"], 2)
    s.poly([(122, 40), (134, 45), (122, 50)], C["metal"], width=2)


@tool("hexkey")
def hexkey(s):
    s.line([(30, 24), (30, 66), (122, 66)], stroke=INK, width=16)
    s.line([(30, 24), (30, 66), (122, 66)], stroke=C["grey_dark"], width=10)
    s.poly([(24, 18), (36, 18), (36, 24), (24, 24)], C["grey_dark"], width=2)


@tool("wrench")
def wrench(s):
    s.rect(20, 38, 92, 16, C["metal"], 8)
    s.path("M 108 30 L 138 30 L 138 40 L 124 40 L 124 52 L 138 52 L 138 62 L 108 62 Z", C["metal"])
    s.rect(84, 40, 16, 12, C["metal_dark"], 3)
    s.circle(30, 46, 4, C["white"], width=2)


@tool("spanner")
def spanner(s):
    s.rect(36, 39, 78, 14, C["metal"], 7)
    s.poly([(44, 34), (30, 24), (14, 28), (6, 40), (20, 40), (20, 52), (6, 52), (14, 64), (30, 68), (44, 58)],
           C["metal"])
    s.poly([(106, 34), (120, 24), (136, 28), (144, 40), (130, 40), (130, 52), (144, 52), (136, 64), (120, 68),
            (106, 58)], C["metal"])


@tool("hammer")
def hammer(s):
    s.rect(20, 40, 100, 14, C["wood"], 6)
    s.path("M 104 20 L 132 20 L 140 30 L 132 40 L 132 66 L 112 66 L 112 40 L 96 34 Z", C["metal_dark"])


def _jaws_tool(s, grip, jaws):
    """Two handles crossing at a pivot, with the tool's own jaws."""
    s.path("M 70 42 L 14 28 L 12 38 L 64 50 Z", grip)
    s.path("M 70 48 L 14 62 L 12 52 L 64 40 Z", grip)
    jaws(s)
    s.circle(70, 45, 7, C["metal_dark"])


@tool("pliers")
def pliers(s):
    _jaws_tool(s, C["red"], lambda s: s.path("M 68 40 L 136 40 L 136 48 L 68 50 Z", C["metal"]))


@tool("oilcan")
def oilcan(s):
    s.line([(86, 40), (136, 18)], stroke=INK, width=8)
    s.line([(86, 40), (136, 18)], stroke=C["metal"], width=4)
    s.ellipse(58, 56, 40, 24, C["green"])
    s.rect(48, 24, 20, 12, C["green"], 3)
    s.path("M 20 48 Q 4 56 20 68", None, width=5)
    s.circle(139, 16, 3, C["yellow"], stroke=None)


@tool("tape")
def tape(s):
    s.rect(24, 18, 62, 58, C["yellow"], 16)
    s.circle(55, 47, 12, shade(C["yellow"], 0.8))
    s.rect(86, 60, 50, 12, C["cream"], 1)
    for x in range(92, 136, 8):
        s.line([(x, 60), (x, 65)], stroke=INK, width=2)
    s.rect(132, 56, 6, 20, C["metal_dark"], 1)


@tool("level")
def level(s):
    s.rect(10, 32, 130, 26, C["yellow"], 4)
    s.rect(56, 37, 38, 16, C["green_light"], 7)
    s.ellipse(75, 45, 6, 4, C["white"], width=1.5)
    s.line([(66, 37), (66, 53)], stroke=INK, width=2)
    s.line([(84, 37), (84, 53)], stroke=INK, width=2)


@tool("ducttape")
def ducttape(s):
    s.circle(62, 46, 32, C["metal"])
    s.circle(62, 46, 15, C["light"])
    s.poly([(86, 66), (138, 58), (140, 72), (84, 78)], C["metal"])


@tool("glue")
def glue(s):
    s.rect(26, 30, 80, 32, C["white"], 8)
    s.rect(40, 38, 40, 16, C["orange"], 3, stroke=None)
    s.poly([(106, 38), (132, 44), (132, 48), (106, 54)], C["amber"])
    s.circle(140, 46, 4, C["white"], width=2)


@tool("plunger")
def plunger(s):
    s.rect(20, 40, 80, 12, C["wood"], 5)
    s.path("M 96 20 Q 142 20 142 46 Q 142 72 96 72 Z", C["red"])


@tool("sandpaper")
def sandpaper(s):
    s.poly([(22, 24), (122, 16), (130, 66), (30, 74)], C["amber"])
    for x, y in [(44, 34), (60, 52), (78, 30), (96, 48), (110, 30), (50, 60), (88, 62)]:
        s.circle(x, y, 2, shade(C["amber"], 0.6), stroke=None)


@tool("clamp")
def clamp(s):
    s.path("M 30 16 L 110 16 L 110 30 L 44 30 L 44 60 L 30 60 Z", C["blue"])
    s.rect(94, 28, 10, 40, C["metal"], 2)
    s.rect(84, 64, 30, 10, C["metal_dark"], 3)
    s.rect(24, 58, 26, 10, C["metal_dark"], 3)
    s.rect(96, 74, 6, 10, C["red"], 2)


@tool("knife")
def knife(s):
    _handle(s, 12, 38, 52, 18, C["navy"])
    s.path("M 62 38 L 126 38 Q 140 40 138 50 L 62 56 Z", C["metal"])


@tool("puttyknife")
def puttyknife(s):
    _handle(s, 10, 36, 56, 20, C["teal"])
    s.rect(64, 42, 14, 8, C["metal_dark"], 1)
    s.path("M 78 30 L 134 22 L 134 70 L 78 62 Z", C["metal"])


@tool("brush")
def brush(s):
    _handle(s, 12, 38, 66, 16, C["wood"])
    s.rect(76, 32, 18, 28, C["metal"], 2)
    s.path("M 94 30 L 138 24 L 138 68 L 94 62 Z", C["cream"])
    for y in (36, 46, 56):
        s.line([(100, y), (134, y - 2)], stroke=shade(C["cream"], 0.7), width=2)


@tool("strapwrench")
def strapwrench(s):
    s.rect(14, 40, 74, 16, C["navy"], 8)
    s.circle(106, 46, 24, None, stroke=INK, width=14)
    s.circle(106, 46, 24, None, stroke=C["red"], width=8)
    s.rect(84, 38, 14, 18, C["metal_dark"], 3)


@tool("radiatorkey")
def radiatorkey(s):
    s.path("M 30 24 A 22 22 0 1 1 30 68 A 22 22 0 1 1 30 24 Z", C["metal"])
    s.circle(30, 46, 9, C["light"])
    s.rect(50, 40, 70, 12, C["metal"], 2)
    s.rect(116, 36, 18, 20, C["metal_dark"], 2)


@tool("stripper")
def stripper(s):
    def jaws(s):
        s.path("M 68 40 L 132 36 L 136 46 L 132 54 L 68 50 Z", C["metal"])
        for x in (96, 108, 120):
            s.circle(x, 45, 2.5, INK, stroke=None)
    _jaws_tool(s, C["yellow"], jaws)


@tool("multimeter")
def multimeter(s):
    s.rect(40, 8, 62, 76, C["amber"], 10)
    s.rect(48, 16, 46, 22, C["sky_light"], 3)
    s.circle(71, 58, 12, C["grey_dark"])
    s.line([(71, 58), (78, 50)], stroke=C["white"], width=3)
    s.path("M 52 80 Q 30 88 16 70", None, stroke=C["red"], width=4)
    s.path("M 90 80 Q 116 88 134 70", None, stroke=INK, width=4)
