"""Orrin's bedroom: the backdrop and everything in it, broken and fixed."""

from art.kit import floor_shadow, knob, motion_lines, panel, shade, sparkles, wood_grain
from art.registry import draws, draws_states
from art.room_kit import room_doors, rug, wall_and_floor, window_frame, wobble
from svg import C, INK

R = "Bedroom/"


@draws(R + "background", 1280, 720)
def background(s):
    wall_and_floor(s, "#b8d4e3", C["wood"])
    rug(s, 560, 600, 260, 58, C["rose"])
    s.rect(1165, 330, 22, 34, C["white"], 4)  # light switch
    s.rect(1172, 338, 8, 12, C["light"], 2)


room_doors("Bedroom", {"door_hall": ("right", "LIVING ROOM"), "door_kitchen": ("left", "KITCHEN")})


@draws(R + "shade", 1280, 720)
def morning_shade(s):
    s.rect(0, 0, 1280, 720, "#1b2440", stroke=None)


def _wardrobe_body(s):
    floor_shadow(s, 95, 326, 180, 10)
    s.rect(6, 4, 178, 318, C["wood"], 8)
    s.rect(2, 2, 186, 18, C["wood_dark"], 4)
    s.rect(14, 300, 20, 24, C["wood_dark"], 2)
    s.rect(156, 300, 20, 24, C["wood_dark"], 2)


@draws(R + "wardrobe_default", 190, 330)
def wardrobe_closed(s):
    _wardrobe_body(s)
    for x in (14, 97):
        panel(s, x, 26, 79, 270, C["wood_light"], 4)
        wood_grain(s, x, 40, 79, 240, C["wood_light"], 4)
    knob(s, 86, 160, 6, C["yellow"])
    knob(s, 104, 160, 6, C["yellow"])


@draws(R + "wardrobe_open", 190, 330)
def wardrobe_open(s):
    _wardrobe_body(s)
    s.rect(14, 26, 162, 270, shade(C["wood_dark"], 0.7), 4)
    s.line([(20, 46), (170, 46)], stroke=C["metal"], width=5)
    for x, color in [(40, C["sky"]), (70, C["amber"]), (118, C["green"]), (148, C["rose"])]:
        s.line([(x, 46), (x, 56)], stroke=C["metal"], width=3)
        s.poly([(x - 20, 62), (x + 20, 62), (x + 16, 170), (x - 16, 170)], color)
    s.rect(24, 240, 60, 40, C["navy"], 6)
    s.rect(100, 250, 64, 30, C["red"], 6)
    s.poly([(14, 26), (-2 + 6, 34), (6, 288), (14, 296)], C["wood_light"])
    s.poly([(176, 26), (184, 34), (184, 288), (176, 296)], C["wood_light"])


@draws(R + "laundry", 100, 60)
def laundry(s):
    floor_shadow(s, 50, 56, 90, 8)
    s.ellipse(30, 16, 22, 12, C["sky"])
    s.ellipse(62, 14, 24, 12, C["amber"])
    s.poly([(8, 18), (92, 18), (84, 56), (16, 56)], C["wood_light"])
    for x in (28, 50, 72):
        s.line([(x, 22), (x - 2, 52)], stroke=C["wood_dark"], width=2)


def _bed(s, quiet):
    w = s.width
    floor_shadow(s, w / 2, 166, w - 10, 10)
    s.rect(4, 10, 30, 154, C["wood_dark"], 6)           # headboard
    s.rect(w - 26, 70, 22, 94, C["wood_dark"], 6)       # footboard
    s.rect(20, 86, w - 40, 52, C["wood"], 6)            # frame
    s.rect(26, 60, w - 50, 34, C["white"], 12)          # mattress
    s.rect(34, 40, 74, 30, C["white"], 14)              # pillow
    s.path(f"M 110 56 Q 200 44 {w - 30} 58 L {w - 30} 104 L 110 104 Z", C["teal"])  # blanket
    s.line([(130, 70), (w - 40, 74)], stroke=shade(C["teal"], 1.3), width=4)
    s.rect(24, 138, 14, 26, C["wood_dark"], 2)
    s.rect(w - 40, 138, 14, 26, C["wood_dark"], 2)
    s.circle(w - 36, 112, 7, C["metal"])                # the joint
    if not quiet:
        wobble(s, w - 24, 120, C["red"])


draws_states(R + "bedFrame", 360, 170, _bed)

@draws(R + "poster", 110, 150)
def poster(s):
    s.rect(3, 3, 104, 144, C["white"], 3)
    s.rect(12, 12, 86, 126, C["navy"], 2)
    s.rect(28, 26, 54, 20, C["metal"], 2)              # a stamping press
    s.rect(46, 46, 18, 36, C["metal_dark"], 1)
    s.rect(24, 88, 62, 14, C["amber"], 2)
    s.rect(20, 102, 70, 22, C["metal"], 2)
    s.line([(30, 66), (36, 76)], stroke=C["yellow"], width=3)
    s.line([(80, 66), (74, 76)], stroke=C["yellow"], width=3)


@draws(R + "nightstand", 100, 130)
def nightstand(s):
    floor_shadow(s, 50, 126, 90, 8)
    s.rect(6, 8, 88, 114, C["wood"], 6)
    s.rect(2, 4, 96, 12, C["wood_dark"], 4)
    panel(s, 14, 26, 72, 36, C["wood_light"], 4)
    panel(s, 14, 70, 72, 40, C["wood_light"], 4)
    knob(s, 50, 44, 5, C["yellow"])
    knob(s, 50, 90, 5, C["yellow"])


@draws(R + "phone", 56, 30)
def phone(s):
    s.poly([(6, 20), (44, 6), (52, 14), (14, 28)], C["hair"])
    s.poly([(12, 19), (42, 9), (46, 13), (16, 24)], "#111111", stroke=None)


def _clock(s, showing):
    s.rect(4, 8, 40, 34, C["red"], 8)
    s.rect(10, 14, 28, 18, "#111111" if not showing else C["navy"], 3)
    s.rect(10, 38, 6, 6, C["wood_dark"], 1)
    s.rect(32, 38, 6, 6, C["wood_dark"], 1)
    s.circle(14, 6, 4, C["yellow"])
    s.circle(34, 6, 4, C["yellow"])
    if showing:
        s.text("9:12", 24, 18, 9, C["green_light"], "middle", 1.6)


draws_states(R + "alarmClock", 48, 46, _clock)

def _chair(s, upright):
    floor_shadow(s, 60, 194, 100, 10)
    with s.group(60, 100, rotate=0 if upright else -9):
        s.rect(-38, -94, 76, 90, C["red"], 14)        # back
        s.rect(-6, -8, 12, 20, C["metal_dark"], 2)
        s.rect(-46, 8, 92, 24, C["red"], 10)          # seat
        s.rect(-5, 30, 10, 44, C["metal_dark"], 2)
        s.line([(-40, 86), (40, 86)], stroke=INK, width=8)
        s.line([(-40, 86), (40, 86)], stroke=C["metal_dark"], width=4)
        for x in (-40, 0, 40):
            s.circle(x, 90, 6, INK, stroke=None)
    if not upright:
        wobble(s, 98, 60)


draws_states(R + "deskChair", 120, 200, _chair)

@draws(R + "desk", 230, 160)
def desk(s):
    floor_shadow(s, 115, 156, 220, 8)
    s.rect(2, 2, 226, 18, C["wood_dark"], 4)           # top
    s.rect(8, 20, 20, 136, C["wood"], 3)               # left leg
    s.rect(88, 20, 136, 136, C["wood"], 4)             # drawer block
    s.rect(92, 28, 106, 50, shade(C["wood_dark"], 0.6), 2)  # where the drawer sits
    panel(s, 98, 86, 118, 60, C["wood_light"], 4)
    knob(s, 157, 116, 5, C["yellow"])


def _drawer(s, fixed):
    if fixed:
        panel(s, 3, 4, 94, 32, C["wood_light"], 4)
        knob(s, 50, 20, 5, C["yellow"])
        return
    with s.group(50, 20, rotate=-5):
        s.rect(-46, -18, 96, 34, C["wood_light"], 4)
        s.rect(-42, -14, 88, 8, shade(C["wood_light"], 1.2), 2, stroke=None)
        knob(s, 4, 0, 5, C["yellow"])
    s.circle(88, 30, 4, C["metal"], width=2)
    sparkles(s, [(90, 8)], C["red"], 5)


draws_states(R + "deskDrawer", 100, 40, _drawer)

def _lamp(s, on):
    if on:
        s.poly([(8, 58), (52, 58), (60, 126), (0, 126)], C["yellow"], stroke=None, opacity=0.35)
    s.ellipse(30, 124, 24, 5, C["navy"])
    s.line([(30, 122), (20, 70), (34, 34)], stroke=INK, width=8)
    s.line([(30, 122), (20, 70), (34, 34)], stroke=C["navy"], width=4)
    s.circle(20, 70, 5, C["metal"])
    s.circle(34, 46, 9, C["yellow"] if on else C["light"], width=2)
    s.poly([(14, 14), (50, 26), (46, 46), (10, 32)], C["teal"])
    if on:
        sparkles(s, [(52, 54), (10, 52)], C["yellow"], 6)


draws_states(R + "deskLamp", 60, 130, _lamp)

def _shelf(s, level):
    angle = 0 if level else 5
    with s.group(120, 50, rotate=angle):
        colors = [C["red"], C["teal"], C["amber"], C["navy"], C["green"], C["lilac_dark"], C["yellow"]]
        for i, color in enumerate(colors):
            height = 34 + (i * 7) % 12
            x = -96 + i * 22 + (0 if level else i * 2)
            if not level and i == len(colors) - 1:
                s.poly([(x + 20, -6), (x + 4, -40), (x + 22, -44), (x + 38, -8)], color)
                continue
            s.rect(x, -6 - height, 18, height, color, 2)
        s.rect(-112, -6, 224, 14, C["wood"], 3)
    for x in (40, 200):
        s.poly([(x, 58), (x + 12, 58), (x + 12, 70), (x, 62)], C["metal_dark"], width=2)


draws_states(R + "shelf", 240, 70, _shelf)

def _curtain(s, x, w, tied):
    color = C["lilac_dark"]
    if tied:
        s.path(f"M {x} 6 L {x + w} 6 Q {x + w * 0.4} 110 {x + w * 0.8} 214 L {x} 214 Z", color)
        s.rect(x + 2, 110, w * 0.5, 10, C["yellow"], 4)
    else:
        s.rect(x, 6, w, 208, color, 4)
        for i in range(1, 4):
            s.line([(x + w * i / 4, 16), (x + w * i / 4, 206)], stroke=shade(color, 0.8), width=3)


@draws(R + "curtains_closed", 240, 220)
def curtains_closed(s):
    window_frame(s, 20, 10, 200, 190)
    s.rect(4, 2, 232, 10, C["wood_dark"], 4)
    _curtain(s, 8, 112, False)
    _curtain(s, 120, 112, False)


def _open_window(s, opened):
    window_frame(s, 20, 10, 200, 190, view=lambda s: s.circle(168, 58, 18, C["yellow"], stroke=None))
    if opened:
        s.rect(32, 22, 176, 80, C["sky_light"], 2, opacity=0.9)
        motion_lines(s, 70, 130, 40, 3, 14, C["white"])
    else:
        s.line([(120, 22), (120, 188)], stroke=C["white"], width=8)
        s.rect(108, 96, 24, 16, C["metal"], 3)
        s.ellipse(120, 104, 16, 10, C["white"], opacity=0.9)   # the paint over the latch
    s.rect(4, 2, 232, 10, C["wood_dark"], 4)
    _curtain(s, 8, 50, True)
    with s.group(240, 0, mirror=True):
        _curtain(s, 8, 50, True)


draws_states(R + "windowLatch", 240, 220, _open_window)
