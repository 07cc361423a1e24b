"""The sponsored pieces' own pictures: the main menu's tray (handle, arrow, tile frame), the
frame of the full-screen ad, and the default pictures every ad shows until the platform sends its
own (offline, or before the answer comes)."""

import math

from art.kit import gear, shade
from art.registry import draws
from svg import C, INK

TILE = (480, 160)
ZOOM = (800, 450)


@draws("Ads/tray_handle", 52, 104)
def tray_handle(s):
    """The tab the tile hangs from; its left side runs on under the tile's frame."""
    s.rect(-20, 6, 68, 96, shade(C["navy"], 0.7), 16, stroke=None)
    s.rect(-20, 3, 66, 94, C["teal"], 16, width=4)
    for y in (20, 80):
        s.line([(14, y), (30, y)], stroke=shade(C["teal"], 1.4), width=4)


@draws("Ads/tray_arrow", 28, 40)
def tray_arrow(s):
    """Points left, into the tray; mirrored it points out."""
    s.poly([(24, 4), (4, 20), (24, 36)], C["white"], width=3)


@draws("Ads/tile_frame", 288, 110)
def tile_frame(s):
    s.rect(3, 3, s.width - 6, s.height - 6, C["paper"], 16, width=4)


@draws("Ads/popup_frame", 840, 620)
def popup_frame(s):
    s.rect(10, 16, s.width - 12, s.height - 18, shade(C["navy"], 0.7), 26, stroke=None)
    s.rect(3, 3, s.width - 14, s.height - 14, C["paper"], 26, width=5)
    s.rect(22, 20, s.width - 50, 44, C["sky_light"], 12, stroke=None)


def _sign(s, w, h, color, words, size, badge):
    """A sponsor's board: coloured ground, a round emblem on the left, the words beside it."""
    s.rect(4, 4, w - 8, h - 8, color, 24, stroke=INK, width=6)
    r = h * 0.33
    s.circle(h * 0.5, h * 0.5, r, C["white"], width=5)
    badge(s, h * 0.5, h * 0.5, r)
    for i, line in enumerate(words):
        s.text(line, h * 0.95, h * 0.5 - (len(words) - 1) * size * 0.8 + i * size * 1.6 - size * 0.5, size,
               C["white"] if color != C["yellow"] else INK)


def _poster(s, w, h, color, words, size, badge):
    """The same board standing up: the emblem on top, the words centred below it."""
    s.rect(4, 4, w - 8, h - 8, color, 18, stroke=INK, width=6)
    r = h * 0.2
    s.circle(w / 2, h * 0.3, r, C["white"], width=5)
    badge(s, w / 2, h * 0.3, r)
    for i, line in enumerate(words):
        s.text(line, w / 2, h * 0.58 + i * size * 1.5, size, C["white"] if color != C["yellow"] else INK, "middle")


def _gear_badge(s, cx, cy, r):
    gear(s, cx, cy, r * 0.6, 8, C["yellow"])


def _wrench_badge(s, cx, cy, r):
    s.line([(cx - r * 0.5, cy + r * 0.5), (cx + r * 0.4, cy - r * 0.4)], stroke=C["metal_dark"], width=r * 0.28)
    s.circle(cx + r * 0.45, cy - r * 0.45, r * 0.26, C["metal"], width=3)


def _star_badge(s, cx, cy, r):
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        radius = r * (0.7 if i % 2 == 0 else 0.3)
        points.append((cx + radius * math.cos(angle), cy - radius * math.sin(angle)))
    s.poly(points, C["amber"], width=3)


# Every default picture: (path, size, drawer, ground, words, letter size, emblem).
DEFAULTS = [
    ("Ads/veltrane_tile", TILE, _sign, "blue", ["VELTRANE PREP", "LEARN A TRADE"], 22, _gear_badge),
    ("Ads/veltrane_zoom", ZOOM, _sign, "blue", ["VELTRANE PREP", "COURSES IN", "MANUFACTURING"], 34, _gear_badge),
    ("Ads/toolbox_tile", TILE, _sign, "teal", ["TOOLBOX LIBRARY", "BORROW A TOOL"], 22, _wrench_badge),
    ("Ads/toolbox_zoom", ZOOM, _sign, "teal", ["TOOLBOX LIBRARY", "BORROW THE TOOL", "FIX THE THING"], 34,
     _wrench_badge),
    ("Ads/fullscreen_default", ZOOM, _sign, "orange", ["MAKER FAIR", "THIS WEEKEND"], 40, _star_badge),
    ("Ads/poster_default", (300, 200), _poster, "yellow", ["JOB FAIR", "FRIDAY"], 22, _star_badge),
    ("Ads/poster_zoom", ZOOM, _sign, "yellow", ["CITY JOB FAIR", "MEET LOCAL", "EMPLOYERS"], 34, _star_badge),
]

for path, (width, height), drawer, ground, words, letters, emblem in DEFAULTS:
    draws(path, width, height)(
        lambda s, d=drawer, g=ground, w=words, n=letters, e=emblem: d(s, s.width, s.height, C[g], w, n, e))
