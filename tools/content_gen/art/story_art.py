"""The pictures the story shows in its image window (640 x 360), and the backdrops of the menu, the
quiz covers and the epilogue."""

from art.kit import check_mark, cross_mark, gear, shade, sparkles
from art.people import orrin, DRESSED
from art import registry
from art.registry import draws
from art.room_kit import cloud
from font import size_to_fit
from lang import L, spoken
from svg import C, INK

PANEL = (640, 360)


def _frame(s, color):
    s.rect(4, 4, 632, 352, color, 26, width=6)


def _phone(s, x, y, screen):
    s.rect(x, y, 170, 300, C["hair"], 26)
    s.rect(x + 12, y + 30, 146, 236, screen, 8, stroke=None)
    s.rect(x + 60, y + 12, 50, 8, C["grey_dark"], 4, stroke=None)
    s.circle(x + 85, y + 282, 8, C["grey_dark"], stroke=None)


def _battery(s, x, y, fill, color):
    s.rect(x, y, 80, 40, None, 6, stroke=C["white"], width=5)
    s.rect(x + 80, y + 12, 8, 16, C["white"], 2, stroke=None)
    if fill:
        s.rect(x + 7, y + 7, 66 * fill, 26, color, 3, stroke=None)


@draws("phone_dead", *PANEL)
def phone_dead(s):
    _frame(s, C["sky_light"])
    _phone(s, 235, 30, "#111111")
    _battery(s, 276, 150, 0.08, C["red"])
    cross_mark(s, 300, 220, 30, C["red"], 6)


@draws("phone_charging", *PANEL)
def phone_charging(s):
    _frame(s, C["cream"])
    s.path("M 320 330 Q 322 346 420 340 Q 540 334 620 342", None, stroke=INK, width=14)
    s.path("M 320 330 Q 322 346 420 340 Q 540 334 620 342", None, stroke=C["white"], width=8)
    _phone(s, 235, 30, C["navy"])
    _battery(s, 276, 130, 0.35, C["green_light"])
    s.poly([(324, 190), (300, 236), (318, 236), (308, 270), (338, 218), (320, 218), (332, 190)], C["yellow"], width=2)
    s.text("10%", 320, 100, 22, C["white"], "middle")


@draws("charger", *PANEL)
def charger(s):
    _frame(s, C["lilac"])
    s.path("M 200 210 Q 120 120 220 90 Q 330 60 360 150 Q 390 250 480 200 Q 540 170 520 120", None,
           stroke=C["white"], width=14)
    s.path("M 200 210 Q 120 120 220 90 Q 330 60 360 150 Q 390 250 480 200 Q 540 170 520 120", None,
           stroke=INK, width=3)
    s.rect(140, 200, 110, 90, C["white"], 16)       # the plug
    s.rect(165, 290, 14, 30, C["metal"], 2)
    s.rect(211, 290, 14, 30, C["metal"], 2)
    s.circle(195, 230, 8, C["green"], stroke=None)  # its little light
    s.rect(500, 96, 40, 26, C["white"], 6)
    s.path("M 330 320 Q 420 250 500 300 Q 530 322 498 334", None, stroke=INK, width=30)   # Sprocket's tail
    s.path("M 330 320 Q 420 250 500 300 Q 530 322 498 334", None, stroke=C["cat"], width=24)
    for x, y in ((380, 290), (430, 276), (476, 286)):
        s.line([(x, y - 10), (x + 4, y + 10)], stroke=C["cat_dark"], width=5)
    sparkles(s, [(110, 80), (560, 250), (300, 300)], C["yellow"], 10)


def _screen_word(s, word, color, size=22, width=116):
    """The result under the mark, within the phone's screen."""
    fitted = size_to_fit(spoken(word), size, width)
    s.text(word, 320, 236 + (size - fitted) / 2, fitted, color, "middle")


def _result_phone(s, passed):
    _frame(s, C["green_light"] if passed else C["rose"])
    _phone(s, 235, 30, C["white"])
    s.rect(247, 60, 146, 40, C["blue"], 6, stroke=None)
    gear(s, 270, 80, 14, 8, C["white"])
    if passed:
        s.circle(320, 170, 46, C["green"], width=4)
        check_mark(s, 296, 148, 48, C["white"], 9)
        _screen_word(s, L("PASSED", "APROBADO"), C["green"])
    else:
        s.circle(320, 170, 46, C["amber"], width=4)
        s.text("?", 320, 144, 48, C["white"], "middle", 8)
        _screen_word(s, L("RETRY", "REPETIR"), C["orange"])


@draws("result_pass", *PANEL)
def result_pass(s):
    _result_phone(s, True)
    sparkles(s, [(120, 90), (520, 80), (540, 260), (100, 270)], C["yellow"], 14)


@draws("result_fail", *PANEL)
def result_fail(s):
    _result_phone(s, False)


def veltrane_logo(s, x, y, size, color=C["blue"]):
    gear(s, x, y, size, 10, color)
    s.text("VELTRANE", x + size * 1.4, y - size * 0.45, size * 0.9, color)


def robot_arm(s, x, y, scale=1.0, color=C["amber"]):
    with s.group(x, y, scale):
        s.rect(-40, -16, 80, 20, C["grey_dark"], 4)
        s.line([(0, -16), (-20, -90), (50, -140)], stroke=INK, width=26)
        s.line([(0, -16), (-20, -90), (50, -140)], stroke=color, width=20)
        s.circle(-20, -90, 12, C["metal"])
        s.circle(0, -16, 12, C["metal"])
        s.poly([(50, -150), (74, -160), (78, -130), (54, -128)], C["metal_dark"])


@draws("veltrane_leaflet", *PANEL)
def leaflet(s):
    s.rect(4, 4, 632, 352, C["white"], 10, width=6)
    s.line([(320, 8), (320, 352)], stroke=C["light"], width=6)
    veltrane_logo(s, 60, 60, 26)
    s.text(L("WE TRAIN", "FORMAMOS"), 40, 120, 26, C["navy"])
    s.text(L("TECHNICIANS", "TÉCNICOS"), 40, 162, 26, C["navy"])
    s.text(L("MAINTENANCE", "MANTENIMIENTO"), 40, 230, 18, C["teal"])
    s.text(L("ROBOTICS", "ROBÓTICA"), 40, 262, 18, C["teal"])
    s.text(L("QUALITY", "CALIDAD"), 40, 294, 18, C["teal"])
    s.rect(340, 30, 270, 300, C["sky_light"], 10, stroke=None)
    s.rect(340, 250, 270, 80, C["metal"], 0, stroke=None)
    robot_arm(s, 440, 250, 1.1)
    for x in (520, 570):
        s.rect(x, 220, 34, 30, C["teal"], 4)


def _sky(s, top=C["sky"]):
    s.rect(0, 0, 1280, 720, top, stroke=None)
    for x, y, scale in [(180, 90, 1.6), (640, 60, 1.2), (1040, 110, 1.8)]:
        cloud(s, x, y, scale)


def factory(s, x, y):
    s.rect(x, y + 60, 560, 260, C["metal"], 4)
    for i in range(5):
        s.poly([(x + i * 112, y + 60), (x + i * 112 + 56, y), (x + i * 112 + 112, y + 60)], C["metal_dark"])
        s.poly([(x + i * 112 + 56, y + 4), (x + i * 112 + 100, y + 50), (x + i * 112 + 56, y + 50)],
               C["sky_light"], stroke=None)
    s.rect(x + 470, y - 110, 40, 170, C["red"], 2)
    for i in range(4):
        s.rect(x + 30 + i * 90, y + 110, 60, 60, C["sky_light"], 4)
    s.rect(x + 380, y + 180, 140, 140, C["navy"], 2)            # the loading door
    for yy in range(y + 190, y + 320, 18):
        s.line([(x + 384, yy), (x + 516, yy)], stroke=shade(C["navy"], 1.3), width=2)
    veltrane_logo(s, x + 60, y + 220, 30)


@draws("Epilogue/background", 1280, 720)
def epilogue(s):
    _sky(s)
    s.rect(0, 470, 1280, 250, C["green_light"], stroke=None)
    s.rect(0, 500, 1280, 60, C["grey"], stroke=None)             # the road
    for x in range(20, 1280, 120):
        s.rect(x, 526, 60, 8, C["white"], 2, stroke=None)
    factory(s, 40, 160)
    s.rect(640, 380, 18, 120, C["metal_dark"], 2)                  # the gate
    s.rect(640, 380, 240, 14, C["yellow"], 2)
    for x in range(660, 880, 24):
        s.line([(x, 394), (x, 500)], stroke=C["metal_dark"], width=4)
    # Home, further down the road: the window where Sprocket watches.
    s.rect(920, 120, 260, 360, C["wood_light"], 4)
    for row in range(2):
        for column in range(2):
            s.rect(950 + column * 110, 150 + row * 90, 90, 70, C["sky_light"], 4)
    s.rect(950, 330, 120, 96, C["sky"], 6)
    s.rect(944, 422, 132, 12, C["white"], 3)


@draws("Menu/background", 1280, 720)
def menu_background(s):
    from art.people import sprocket
    from art.room_kit import rug, wall_and_floor
    wall_and_floor(s, "#d8c8e8", C["wood_light"])
    s.rect(60, 90, 560, 300, C["wood_light"], 10)                # a pegboard of tools
    for x in range(84, 610, 28):
        for y in range(112, 380, 28):
            s.circle(x, y, 2.5, shade(C["wood_light"], 0.7), stroke=None)
    for i, tool in enumerate(("hammer", "wrench", "pliers", "level", "phillips", "tape")):
        with s.group(90 + (i % 3) * 170, 120 + (i // 3) * 120):
            s.items.extend(registry.draw("Tools/" + tool).items)
    s.rect(40, 400, 600, 26, C["wood_dark"], 4)                  # the workbench
    for x in (60, 590):
        s.rect(x, 426, 30, 110, C["wood_dark"], 3)
    rug(s, 340, 620, 300, 54, C["teal"])
    with s.group(180, 250, 1.25):
        orrin(s, DRESSED, "grin", "hips")
    with s.group(400, 520, 1.3):
        sprocket(s)


@draws("Menu/gears", 90, 184)
def menu_gears(s):
    """Two gears in the menu's lower right corner, beside the column of buttons, the larger one cut
    by the screen's edges."""
    for x, y, r, teeth, color in [(62, 164, 48, 11, C["amber"]), (30, 100, 28, 8, C["teal"])]:
        gear(s, x, y, r, teeth, color)


@draws("Menu/careers", 620, 180)
def careers(s):
    s.rect(2, 2, 616, 176, C["sky_light"], 14, width=4)
    s.rect(2, 130, 616, 48, C["metal"], 0, stroke=None)
    s.rect(30, 118, 560, 16, C["grey_dark"], 4)                 # a conveyor
    for x in range(40, 590, 40):
        s.circle(x, 126, 5, C["metal"], stroke=None)
    for x, color in [(90, C["teal"]), (250, C["amber"]), (410, C["red"])]:
        s.rect(x, 86, 44, 32, color, 6)
    robot_arm(s, 500, 118, 0.7)
    s.rect(150, 30, 26, 56, C["navy"], 6)                        # a technician
    s.circle(163, 20, 12, C["skin"])
    s.rect(150, 8, 26, 8, C["yellow"], 3)


def quiz_cover(s, color):
    s.rect(0, 0, 1280, 720, color, stroke=None)
    for x in range(0, 1280, 40):
        s.line([(x, 0), (x, 720)], stroke=shade(color, 1.15), width=1)
    for y in range(0, 720, 40):
        s.line([(0, y), (1280, y)], stroke=shade(color, 1.15), width=1)
    gear(s, 160, 560, 110, 14, shade(color, 1.4))
    gear(s, 330, 640, 70, 10, shade(color, 1.3))
    gear(s, 1120, 160, 90, 12, shade(color, 1.3))


@draws("Quiz/cover_story", 1280, 720)
def cover_story(s):
    quiz_cover(s, C["navy"])
    veltrane_logo(s, 470, 120, 34, C["white"])


@draws("Quiz/cover_practice", 1280, 720)
def cover_practice(s):
    quiz_cover(s, C["teal_dark"])
