"""The bedroom puzzles' close-ups: the part of each thing that is broken."""

from art.kit import panel, shade, wood_grain
from art.puzzle_art import arc_marks, closeup, fault, hexagon, screw
from svg import C, INK


@closeup("deskDrawer")
def desk_drawer(s):
    # The desk cut open at the side: the drawer half out on its runner, stopped by a raised screw.
    s.rect(20, 40, 150, 170, C["wood"], 6)
    s.rect(34, 60, 136, 110, shade(C["wood_dark"], 0.7), 2)
    s.rect(20, 176, 340, 12, C["metal"], 3)                      # the runner
    s.rect(96, 78, 200, 92, C["wood_light"], 4)                  # the drawer
    wood_grain(s, 96, 86, 200, 70, C["wood_light"], 3)
    s.rect(290, 96, 24, 40, C["wood"], 4)                        # its front
    s.rect(316, 108, 10, 18, C["yellow"], 3)
    s.rect(150, 170, 14, 10, C["wood_dark"], 2)                  # the drawer's wheel
    s.path("M 206 176 L 206 164 Q 214 154 222 164 L 222 176 Z", C["metal_dark"])  # the raised screw head
    s.line([(210, 164), (218, 164)], stroke=INK, width=2)
    s.line([(168, 170), (200, 166)], stroke=C["red"], width=3)
    fault(s, 214, 166, 24)


@closeup("deskChair")
def desk_chair(s):
    # Under the seat: the plate with its four bolts, one backed out.
    s.rect(30, 30, 320, 70, C["red"], 20)
    s.rect(40, 90, 300, 18, shade(C["red"], 0.75), 6)
    s.rect(90, 108, 200, 64, C["metal"], 6)
    s.rect(176, 172, 28, 70, C["grey_dark"], 4)
    for cx in (112, 268):
        s.circle(cx, 140, 14, C["metal_dark"])
        s.poly(hexagon(cx, 140, 7), INK, stroke=None)
    s.rect(136, 140, 36, 26, C["metal_dark"], 3)                  # the loose bolt, sticking out
    s.circle(154, 176, 15, C["metal"])
    s.poly(hexagon(154, 176, 7.5), INK, stroke=None)
    arc_marks(s, 300, 120)
    fault(s, 154, 170, 30)


@closeup("deskLamp")
def desk_lamp(s):
    # The bulb out of its shade: the thin filament inside is broken in two.
    s.path("M 70 16 L 190 16 L 222 76 L 38 76 Z", C["teal"])
    s.rect(108, 76, 44, 34, C["metal"], 4)
    for y in (84, 93, 102):
        s.line([(110, y), (150, y)], stroke=C["metal_dark"], width=2)
    s.circle(130, 162, 56, C["cream"], opacity=0.9)
    s.line([(116, 110), (112, 168)], stroke=C["grey_dark"], width=2.5)
    s.line([(144, 110), (148, 168)], stroke=C["grey_dark"], width=2.5)
    s.line([(112, 168), (118, 160), (124, 170)], stroke=C["grey_dark"], width=2.5)
    s.line([(136, 170), (142, 160), (148, 168)], stroke=C["grey_dark"], width=2.5)
    fault(s, 130, 166, 18)
    # Still plugged in at the wall: unplugging it comes with the answer.
    s.path("M 152 100 Q 250 110 320 150", None, stroke=INK, width=4)
    s.rect(310, 90, 44, 60, C["white"], 8)
    s.rect(316, 104, 32, 36, C["grey"], 6)


@closeup("bedFrame")
def bed_frame(s):
    # The foot of the bed: where the frame meets the post, a metal bracket rubs on its metal bolt.
    s.rect(20, 40, 250, 44, C["white"], 14)                      # the mattress
    s.path("M 20 62 Q 140 50 270 62 L 270 84 L 20 84 Z", C["teal"])
    s.rect(20, 84, 270, 70, C["wood"], 6)                        # the frame's rail
    s.rect(270, 30, 70, 200, C["wood_dark"], 8)                  # the foot post
    s.path("M 228 96 L 300 96 L 300 146 L 270 146 L 270 126 L 228 126 Z", C["metal"])  # the bracket
    for cx, cy in [(244, 111), (285, 131)]:
        s.circle(cx, cy, 8, C["metal_dark"])
        s.circle(cx, cy, 3, INK, stroke=None)
    arc_marks(s, 196, 104, 3, C["red"])
    fault(s, 285, 128, 30)


@closeup("shelf")
def shelf(s):
    # The shelf hangs off one sagging bracket: the books have slid down to the low end.
    s.line([(30, 120), (350, 120)], stroke=C["grey"], width=2)   # level would be here
    s.poly([(30, 114), (350, 150), (350, 164), (30, 128)], C["wood"])
    s.poly([(60, 128), (60, 190), (100, 134)], C["grey"])
    s.poly([(300, 158), (300, 226), (336, 166)], C["grey"])
    screw(s, 66, 140, 5)
    screw(s, 306, 208, 5)
    s.rect(304, 178, 4, 16, C["wood_dark"], 1, stroke=None)       # the bracket's old place, higher
    top = lambda x: 114 + (x - 30) * 36 / 320  # noqa: E731
    for i, color in enumerate([C["red"], C["teal"], C["amber"], C["navy"], C["green"]]):
        x = 318 - i * 22
        s.poly([(x, top(x) - 70), (x + 20, top(x + 20) - 70), (x + 20, top(x + 20)), (x, top(x))], color)
    s.poly([(140, 112), (222, 121), (222, 135), (140, 126)], C["lilac"])  # one book fallen flat
    fault(s, 318, 190, 36)


@closeup("alarmClock")
def alarm_clock(s):
    # The clock from the back: the battery cover and its one tiny cross-head screw.
    s.circle(110, 40, 22, C["yellow"])
    s.circle(270, 40, 22, C["yellow"])
    s.rect(60, 40, 260, 180, C["red"], 40)
    panel(s, 110, 80, 160, 110, shade(C["red"], 0.82), 10)
    s.line([(130, 135), (250, 135)], stroke=shade(C["red"], 0.6), width=3)
    for x in (150, 230):
        s.rect(x - 24, 110, 48, 14, shade(C["red"], 0.6), 4, stroke=None)
    screw(s, 190, 172, 8)
    fault(s, 190, 172, 22)
    s.rect(80, 212, 34, 24, C["wood_dark"], 6)
    s.rect(266, 212, 34, 24, C["wood_dark"], 6)


@closeup("windowLatch")
def window_latch(s):
    # The latch on the sash, its gap filled with drips of old paint.
    s.rect(20, 20, 340, 110, C["sky"], 4)
    s.rect(20, 120, 340, 40, C["white"], 4, width=4)            # where the sash meets the frame
    s.rect(20, 160, 340, 70, C["white"], 4, width=4)
    s.rect(160, 150, 70, 40, C["metal"], 6)                      # the latch
    s.rect(196, 138, 70, 16, C["metal_dark"], 8)
    s.circle(196, 170, 7, C["metal_dark"])
    for x, y, rx, ry in [(150, 158, 16, 8), (240, 160, 18, 9), (206, 194, 22, 10), (118, 162, 10, 6),
                         (286, 150, 14, 7)]:
        s.ellipse(x, y, rx, ry, C["paper"], width=2)
    s.path("M 206 194 q -4 20 4 26 q 8 -6 2 -26 Z", C["paper"], width=2)
    fault(s, 200, 166, 58)
