"""The Quorbit overlay's pictures: the platform button, its form fields, the web page header's
icons, the badge pictures and the overlay's own small icons, in the game's flat style."""

import math

from art.kit import check_mark, cross_mark, shade
from art.registry import draws
from svg import C, INK


def _orbit(s, cx, cy, r, color, width=4):
    """The platform's mark: a planet with a tilted ring."""
    s.circle(cx, cy, r * 0.45, C["yellow"], width=3)
    points = []
    for i in range(33):
        angle = 2 * math.pi * i / 32
        x, y = math.cos(angle) * r, math.sin(angle) * r * 0.38
        tilt = math.radians(-24)
        points.append((cx + x * math.cos(tilt) - y * math.sin(tilt), cy + x * math.sin(tilt) + y * math.cos(tilt)))
    s.line(points, stroke=color, width=width)


@draws("Quorbit/button", 100, 100)
def platform_button(s):
    s.circle(50, 54, 44, shade(C["navy"], 0.7), stroke=None)
    s.circle(50, 49, 44, C["teal"], width=4)
    s.circle(50, 49, 36, None, stroke=shade(C["teal"], 1.35), width=3)


@draws("Quorbit/logo", 120, 80)
def logo(s):
    _orbit(s, 60, 40, 48, C["navy"])


@draws("Quorbit/field", 400, 56)
def field(s):
    s.rect(3, 3, s.width - 6, s.height - 6, C["white"], 12, width=3)
    s.rect(12, s.height - 14, s.width - 24, 3, C["light"], 1, stroke=None)


@draws("Quorbit/header", 1280, 64)
def header(s):
    s.rect(0, 0, s.width, s.height, C["navy"], 0, stroke=None)
    s.rect(0, s.height - 6, s.width, 6, shade(C["navy"], 0.7), 0, stroke=None)


@draws("Quorbit/close", 48, 48)
def close_icon(s):
    s.circle(24, 24, 20, C["paper"], width=3)
    cross_mark(s, 16, 16, 16, INK, 4)


@draws("Quorbit/browser", 48, 48)
def browser_icon(s):
    s.rect(6, 10, 36, 28, C["paper"], 6, width=3)
    s.rect(6, 10, 36, 8, C["sky"], 6, width=3)
    s.line([(20, 31), (32, 21)], stroke=INK, width=3)
    s.line([(25, 21), (32, 21), (32, 28)], stroke=INK, width=3)


@draws("Quorbit/badge_placeholder", 160, 160)
def badge_placeholder(s):
    s.circle(80, 84, 66, shade(C["grey"], 0.8), stroke=None)
    s.circle(80, 78, 66, C["light"], width=4)
    s.circle(80, 78, 52, None, stroke=C["grey"], width=3)
    _orbit(s, 80, 78, 40, C["grey_dark"])


@draws("Quorbit/bronze_badge", 160, 160)
def bronze_badge(s):
    s.poly([(52, 120), (40, 156), (60, 148), (70, 158), (80, 124)], C["red"])
    s.poly([(108, 120), (120, 156), (100, 148), (90, 158), (80, 124)], C["red"])
    s.circle(80, 82, 62, shade("#cd7f32", 0.7), stroke=None)
    s.circle(80, 76, 62, "#cd7f32", width=4)
    s.circle(80, 76, 48, None, stroke=shade("#cd7f32", 1.4), width=4)
    s.poly([(80, 46), (89, 66), (111, 68), (94, 82), (99, 104), (80, 92), (61, 104), (66, 82), (49, 68), (71, 66)],
           shade("#cd7f32", 1.5), width=3)


@draws("Quorbit/sent", 64, 64)
def sent_mark(s):
    s.circle(32, 32, 28, C["green_light"], width=3)
    check_mark(s, 18, 20, 28, INK, 5)


@draws("Quorbit/not_sent", 64, 64)
def not_sent_mark(s):
    s.circle(32, 32, 28, C["rose"], width=3)
    cross_mark(s, 21, 21, 22, INK, 5)


@draws("Quorbit/location", 64, 64)
def location_icon(s):
    s.path("M 32 58 C 20 42 14 34 14 24 A 18 18 0 0 1 50 24 C 50 34 44 42 32 58 Z", C["orange"])
    s.circle(32, 24, 7, C["paper"], width=3)


@draws("Quorbit/window", 560, 340)
def window(s):
    s.rect(9, 14, s.width - 12, s.height - 16, shade(C["navy"], 0.7), 24, stroke=None)
    s.rect(3, 3, s.width - 12, s.height - 12, C["paper"], 24, width=4)
    s.rect(3, 3, s.width - 12, 54, C["sky_light"], 24, stroke=None)
    s.rect(3, 36, s.width - 12, 22, C["sky_light"], 0, stroke=None)
    s.rect(3, 3, s.width - 12, s.height - 12, None, 24, width=4)


@draws("Quorbit/form", 540, 500)
def form(s):
    window(s)


@draws("Quorbit/banner", 560, 88)
def banner(s):
    s.rect(6, 10, s.width - 8, s.height - 12, shade(C["navy"], 0.7), 22, stroke=None)
    s.rect(3, 3, s.width - 10, s.height - 10, C["paper"], 22, width=4)
    s.rect(16, 14, 10, s.height - 34, C["teal"], 5, stroke=None)


@draws("Quorbit/initials", 84, 84)
def initials_disc(s):
    s.circle(42, 42, 38, C["navy"], width=3)
