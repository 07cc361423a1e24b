"""Buttons, boxes, marks and icons of the game's screens."""

from art.kit import check_mark, cross_mark, shade
from art.registry import draws
from svg import C, INK

PAPER = C["paper"]


def _box(s, color, r=16, border=INK, width=4):
    s.rect(3, 3, s.width - 6, s.height - 6, color, r, stroke=border, width=width)


@draws("UI/button", 260, 64)
def button(s):
    s.rect(3, 8, s.width - 6, s.height - 10, shade(C["amber"], 0.8), 14, stroke=None)
    s.rect(3, 3, s.width - 6, s.height - 10, C["amber"], 14, width=4)
    s.rect(14, 9, s.width - 28, 8, shade(C["amber"], 1.35), 4, stroke=None)


@draws("UI/textbox", 1160, 170)
def textbox(s):
    _box(s, PAPER, 22)
    s.rect(14, 14, s.width - 28, s.height - 28, None, 14, stroke=C["cream"], width=3)


@draws("UI/panel", 500, 320)
def panel(s):
    _box(s, PAPER, 20)
    s.rect(3, 3, s.width - 6, 46, C["sky_light"], 20, stroke=None)
    s.rect(3, 30, s.width - 6, 20, C["sky_light"], 0, stroke=None)
    s.rect(3, 3, s.width - 6, s.height - 6, None, 20, width=4)


@draws("UI/popup", 540, 124)
def popup(s):
    _box(s, PAPER, 20, width=5)
    s.rect(16, 12, 40, 100, C["yellow"], 10)
    s.rect(s.width - 56, 12, 40, 100, C["yellow"], 10)


@draws("UI/hint", 330, 44)
def hint(s):
    s.poly([(20, 4), (34, -2 + 4), (30, 8)], C["yellow"], stroke=None)
    _box(s, C["yellow"], 14, width=3)


@draws("UI/card", 1140, 520)
def card(s):
    s.rect(10, 16, s.width - 12, s.height - 18, shade(C["navy"], 0.7), 26, stroke=None)
    s.rect(3, 3, s.width - 14, s.height - 14, PAPER, 26, width=5)
    s.rect(26, 24, s.width - 60, 44, C["sky_light"], 12, stroke=None)


@draws("UI/tool_card", 200, 160)
def tool_card(s):
    s.rect(7, 10, s.width - 9, s.height - 12, shade(C["teal"], 0.6), 16, stroke=None)
    s.rect(3, 3, s.width - 10, s.height - 10, C["white"], 16, width=4)
    s.rect(12, 110, s.width - 28, 36, C["light"], 8, stroke=None)


@draws("UI/more", 34, 26)
def more(s):
    s.poly([(4, 4), (30, 4), (17, 22)], C["teal"], width=3)


@draws("UI/done", 28, 28)
def done(s):
    s.rect(4, 4, 20, 20, C["teal"], 4, width=3)


@draws("UI/notify", 28, 28)
def notify(s):
    s.circle(14, 14, 11, C["red"], width=3)
    s.line([(14, 8), (14, 15)], stroke=C["white"], width=3)
    s.circle(14, 20, 1.8, C["white"], stroke=None)


@draws("UI/saving", 48, 48)
def saving(s):
    s.rect(6, 6, 36, 36, C["sky"], 4, stroke=C["white"], width=3)
    s.rect(14, 6, 20, 12, C["white"], 2, stroke=None)
    s.rect(12, 26, 24, 16, C["white"], 2, stroke=None)


@draws("UI/loading", 48, 48)
def loading(s):
    for i, color in enumerate([C["white"], C["sky"], C["teal"], C["amber"]]):
        x, y = [(14, 14), (34, 14), (34, 34), (14, 34)][i]
        s.circle(x, y, 7, color, stroke=None)


@draws("UI/answer", 170, 70)
def answer(s):
    s.rect(5, 8, s.width - 7, s.height - 10, shade(C["grey"], 0.6), 14, stroke=None)
    s.rect(3, 3, s.width - 8, s.height - 8, C["white"], 14, width=4)


@draws("UI/answer_selected", 170, 70)
def answer_selected(s):
    s.rect(3, 3, s.width - 8, s.height - 8, C["yellow"], 14, stroke=C["amber"], width=6)


@draws("UI/answer_correct", 182, 82)
def answer_correct(s):
    s.rect(4, 4, s.width - 8, s.height - 8, None, 18, stroke=C["green"], width=8)


@draws("UI/check", 40, 40)
def check(s):
    s.circle(20, 20, 17, C["green"], width=3)
    check_mark(s, 10, 10, 20, C["white"], width=4)


@draws("UI/cross", 40, 40)
def cross(s):
    s.circle(20, 20, 17, C["red"], width=3)
    cross_mark(s, 12, 12, 16, C["white"], width=4)


@draws("UI/row", 640, 56)
def row(s):
    s.rect(2, 2, s.width - 4, s.height - 4, C["light"], 10, stroke=shade(C["light"], 0.8), width=2)


@draws("UI/bar_bg", 520, 26)
def bar_bg(s):
    s.rect(2, 2, s.width - 4, s.height - 4, C["light"], 12, width=3)


@draws("UI/bar_fill", 520, 26)
def bar_fill(s):
    s.rect(2, 2, s.width - 4, s.height - 4, C["teal"], 12, width=3)
    s.rect(12, 6, s.width - 24, 5, shade(C["teal"], 1.4), 2, stroke=None)


@draws("UI/slider_handle", 32, 44)
def slider_handle(s):
    s.rect(3, 3, s.width - 6, s.height - 6, C["amber"], 9, width=4)
    for x in (12, 20):
        s.line([(x, 14), (x, 30)], stroke=shade(C["amber"], 0.6), width=2)


def _speaker(s):
    s.rect(2, 2, s.width - 4, s.height - 4, PAPER, 14, width=3)
    s.poly([(12, 22), (20, 22), (30, 13), (30, 43), (20, 34), (12, 34)], C["navy"], width=2)


@draws("UI/sound_on", 60, 56)
def sound_on(s):
    _speaker(s)
    s.path("M 36 20 Q 41 28 36 36", None, stroke=C["navy"], width=3)
    s.path("M 41 15 Q 49 28 41 41", None, stroke=C["navy"], width=3)


@draws("UI/sound_off", 60, 56)
def sound_off(s):
    _speaker(s)
    cross_mark(s, 36, 20, 14, C["red"], width=3)


def _star(s, cx, cy, r, fill):
    """A four-pointed sparkle."""
    t = r * 0.28
    s.poly([(cx, cy - r), (cx + t, cy - t), (cx + r, cy), (cx + t, cy + t), (cx, cy + r), (cx - t, cy + t),
            (cx - r, cy), (cx - t, cy - t)], fill, width=3)


@draws("UI/sparkle", 220, 220)
def sparkle(s):
    _star(s, 110, 110, 70, C["yellow"])
    _star(s, 40, 48, 26, C["cream"])
    _star(s, 180, 60, 20, C["yellow"])
    _star(s, 170, 176, 28, C["cream"])
    _star(s, 46, 172, 16, C["yellow"])
