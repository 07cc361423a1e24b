"""The living room puzzles' close-ups: the part of each thing that is broken."""

from math import cos, radians, sin

from art.kit import arrow, arrow_arc, shade
from art.puzzle_art import arc_marks, closeup, fault, hexagon, nut, screw
from svg import C, INK

WALL = "#efe3d3"


@closeup("radiator", WALL)
def radiator(s):
    # The radiator's top corner: cold columns above the water line, a bubble of air at the bleed valve.
    for i in range(5):
        x = 40 + i * 56
        s.rect(x, 40, 46, 190, "#b4d7ea", 18)
        s.rect(x + 3, 120, 40, 106, C["red"], 14, stroke=None)
    s.line([(40, 120), (320, 120)], stroke=C["white"], width=3)
    s.rect(320, 52, 24, 20, C["metal_dark"], 3)                   # the bleed valve
    s.rect(342, 56, 10, 12, C["metal"], 2, width=2)
    for x, y, r in [(300, 66, 10), (282, 82, 6), (296, 96, 5)]:
        s.circle(x, y, r, C["white"], width=2)
    fault(s, 328, 66, 30)


@closeup("remote", WALL)
def remote(s):
    # The remote's battery bay opened: two cells, their springs crusted green and white.
    s.rect(40, 50, 300, 160, C["grey_dark"], 30)
    s.rect(70, 74, 240, 112, shade(C["grey_dark"], 0.6), 10)
    s.circle(326, 104, 7, C["red"], width=2)                      # the power and channel buttons
    s.circle(326, 130, 7, C["light"], width=2)
    s.circle(326, 156, 7, C["light"], width=2)
    for y in (88, 134):
        s.rect(110, y, 160, 38, C["amber"], 8)
        s.rect(270, y + 10, 10, 18, C["metal"], 2, width=2)
        s.line([(150, y + 19), (170, y + 19)], stroke=INK, width=3)
        s.line([(160, y + 9), (160, y + 29)], stroke=INK, width=3)
        s.path(f"M 84 {y + 4} l 12 6 l -12 6 l 12 6 l -12 6 l 12 6", None, stroke=C["metal"], width=4)
        for dx, dy, color in [(-2, 8, C["green_light"]), (8, 20, C["white"]), (0, 30, C["green_light"])]:
            s.circle(90 + dx, y + dy, 5, color, width=1.5)
    fault(s, 92, 132, 40)


@closeup("cupboardHandle", WALL)
def cupboard_handle(s):
    # The handle from the side: the six-sided socket of its grub screw, worked loose, the knob spinning.
    s.rect(20, 20, 110, 210, C["wood_light"], 4)
    s.rect(130, 105, 90, 40, C["metal"], 8)
    s.circle(240, 125, 58, C["metal"])
    s.circle(240, 125, 40, shade(C["metal"], 1.15), stroke=None)
    s.circle(176, 105, 12, C["metal_dark"])
    s.poly(hexagon(176, 105, 6), INK, stroke=None)
    arrow_arc(s, 240, 125, 80, True, C["red"], 4, span=(-60, 60))
    fault(s, 176, 105, 26)


@closeup("bookcase", WALL)
def bookcase(s):
    # Two panels that should meet at a corner, held by a cam lock gone slack: a gap opens between them.
    s.rect(40, 40, 150, 170, C["wood"], 4)
    s.rect(206, 30, 40, 200, C["wood_dark"], 4)
    s.line([(190, 128), (206, 128)], stroke=C["metal"], width=6)  # the dowel across the gap
    s.circle(140, 128, 26, C["metal"])
    screw(s, 140, 128, 14, "slot", C["metal"])
    for x, y in [(90, 70), (90, 190)]:
        s.circle(x, y, 8, shade(C["wood"], 0.7), width=2)
    arrow(s, 280, 128, 256, 128, INK, 3, 10)
    arrow(s, 198, 236, 198, 226, INK, 2, 6)
    fault(s, 140, 128, 40)


@closeup("speaker", WALL)
def speaker(s):
    # The speaker's back: the spring clip, and the cable's copper end frayed into loose strands.
    s.rect(30, 30, 170, 200, C["hair"], 12)
    s.rect(60, 90, 80, 70, C["grey_dark"], 6)
    s.rect(110, 108, 24, 14, C["red"], 3)
    s.rect(110, 132, 24, 14, C["white"], 3)
    s.path("M 360 160 Q 290 170 240 130 L 200 124", None, stroke=C["red"], width=10)
    s.line([(200, 124), (190, 122)], stroke=C["amber"], width=3)
    for end in [(170, 100), (166, 118), (168, 140), (176, 156)]:
        s.line([(196, 124), end], stroke=C["amber"], width=2.5)
    fault(s, 180, 126, 36)


@closeup("bike", WALL)
def bike(s):
    # The rear wheel at its axle: the nut holding it, the chain sagging below the sprocket.
    s.circle(200, 140, 100, None, stroke=INK, width=10)
    for angle in range(0, 360, 30):
        s.line([(200, 140), (200 + cos(radians(angle)) * 96, 140 + sin(radians(angle)) * 96)],
               stroke=C["metal"], width=2)
    s.circle(200, 140, 30, C["metal_dark"])
    s.line([(200, 140), (20, 110)], stroke=C["red"], width=12)      # the frame's stay
    nut(s, 200, 140, 14)
    s.path("M 200 110 L 30 118", None, stroke=INK, width=5)
    s.path("M 200 170 Q 110 226 30 168", None, stroke=INK, width=5)  # the slack run of chain
    arrow(s, 250, 220, 320, 220, C["red"], 4, 12)
    arc_marks(s, 110, 204, 2, C["red"])
    fault(s, 200, 140, 28)
