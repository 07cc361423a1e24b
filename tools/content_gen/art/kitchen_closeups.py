"""The kitchen puzzles' close-ups: the part of each thing that is broken."""

from art.kit import arrow, arrow_arc, cross_mark, knob, panel, shade
from art.puzzle_art import arc_marks, closeup, drop, fault, nut, screw
from svg import C, INK

TILES = "#e4eef0"


@closeup("tap", TILES)
def tap(s):
    # The tap's body: water seeps out at the packing nut under the handle; the spout stays dry.
    s.rect(150, 96, 50, 134, C["metal"], 6)
    s.path("M 196 150 L 320 150 Q 340 150 340 172 L 340 184 L 316 184 L 316 176 L 196 176 Z", C["metal"])
    s.rect(316, 180, 24, 10, C["metal_dark"], 3)                 # the spout's end, dry
    s.rect(144, 78, 62, 22, C["metal_dark"], 6)                   # the handle's cap
    s.rect(60, 56, 150, 24, C["red"], 12)                         # the handle
    nut(s, 175, 118, 24)
    s.rect(40, 226, 300, 12, C["white"], 3)
    for x, y in [(146, 140), (206, 146), (144, 186), (204, 206)]:
        drop(s, x, y, 6)
    s.ellipse(175, 228, 60, 6, C["sky"], width=2, opacity=0.8)
    fault(s, 175, 118, 40)


@closeup("sink", TILES)
def sink(s):
    # The basin cut open: grey water standing over a clogged U-bend.
    s.rect(30, 20, 320, 24, C["metal"], 8)
    s.path("M 60 44 L 320 44 L 300 120 Q 290 132 270 132 L 110 132 Q 90 132 80 120 Z", C["metal"])
    s.path("M 72 60 L 308 60 L 296 112 Q 288 122 270 122 L 110 122 Q 92 122 84 112 Z", "#8a9290", width=2)
    for x, y in [(130, 80), (190, 96), (250, 76)]:
        s.circle(x, y, 5, "#a8b0ae", stroke=None)
    s.rect(176, 132, 28, 40, C["metal_dark"], 2)
    s.path("M 176 170 L 176 200 Q 176 236 214 236 Q 252 236 252 200 L 252 180 L 330 180 L 330 206 L 280 206 "
           "Q 280 240 214 244 Q 150 240 150 200 L 150 170 Z", C["metal_dark"])
    s.ellipse(214, 226, 22, 10, C["wood_dark"], width=2)          # the clog
    s.circle(200, 220, 5, C["amber"], width=2)
    fault(s, 214, 222, 36)


@closeup("cabinetDoor", TILES)
def cabinet_door(s):
    # The hinge side of the door: its two cross-head screws backed half out, the door sagging.
    s.rect(20, 20, 180, 210, shade(C["teal"], 0.6), 4)
    with s.group(100, 36, rotate=7):
        panel(s, 0, 0, 200, 190, shade(C["teal"], 1.15), 6)
        knob(s, 176, 30, 7, C["yellow"])
    s.rect(84, 44, 24, 50, C["metal_dark"], 3)
    for cy in (56, 80):
        s.rect(96, cy - 5, 20, 10, C["metal"], 2, width=2)
        screw(s, 120, cy, 9)
    s.rect(84, 170, 24, 44, C["metal_dark"], 3)
    screw(s, 96, 192, 8)
    fault(s, 108, 68, 34)
    arrow(s, 330, 120, 330, 190, C["red"], 4, 12)


@closeup("jarLid", TILES)
def jar_lid(s):
    # The lid stuck fast: a hand's twist slips on its smooth rim.
    s.rect(110, 100, 160, 140, C["red"], 30)
    s.rect(136, 140, 108, 60, C["white"], 10)
    s.circle(190, 170, 16, C["red"], stroke=None)
    s.rect(124, 84, 132, 20, shade(C["red"], 0.8), 6)
    s.rect(100, 30, 180, 60, C["yellow"], 12)
    for x in range(120, 270, 20):
        s.line([(x, 38), (x, 82)], stroke=shade(C["yellow"], 0.7), width=3)
    arrow_arc(s, 190, 110, 100, True, C["red"], 4, span=(-160, -110))
    cross_mark(s, 300, 24, 22, C["red"], 5)
    fault(s, 190, 88, 18)


@closeup("fridge", TILES)
def fridge(s):
    # The door's edge held ajar: crumbs packed in the rubber seal, cold air leaking out.
    s.rect(20, 20, 150, 220, C["white"], 10)
    s.rect(150, 30, 22, 200, C["grey"], 8)                        # the seal
    for x, y in [(158, 60), (164, 90), (156, 118), (162, 150), (158, 184), (165, 206)]:
        s.circle(x, y, 4, C["wood_light"], width=1.5)
    s.poly([(186, 20), (260, 36), (260, 224), (186, 240)], C["white"])
    s.rect(232, 90, 12, 80, C["metal"], 5)
    for y in (70, 120, 170):
        s.path(f"M 280 {y} q 20 -10 40 0 q 20 10 40 0", None, stroke=C["sky"], width=4)
    fault(s, 160, 134, 46)


@closeup("stool", TILES)
def stool(s):
    # A leg pulled loose from its socket in the seat, fresh glue on its end.
    s.rect(40, 30, 300, 44, C["wood"], 12)
    s.rect(60, 74, 260, 20, C["wood_dark"], 4)
    s.rect(90, 94, 36, 140, C["wood_dark"], 4)
    s.rect(254, 94, 36, 140, C["wood_dark"], 4)
    s.rect(168, 94, 46, 10, shade(C["wood_dark"], 0.6), 2)       # the empty socket
    with s.group(192, 130, rotate=10):
        s.rect(-18, 0, 36, 110, C["wood_dark"], 4)
        s.rect(-18, -8, 36, 14, C["paper"], 4, width=2)          # the glue
    arc_marks(s, 226, 140, 3, C["red"])
    arrow(s, 192, 230, 192, 180, INK, 3, 10)
    fault(s, 192, 110, 30)
