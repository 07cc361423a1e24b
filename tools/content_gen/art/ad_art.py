"""The sponsored pieces' own pictures: the main menu's tray (handle, arrow, tile frame), the
frame of the full-screen ad, and the default pictures every ad shows until the platform sends its
own (offline, or before the answer comes)."""

import math

from art.kit import gear, shade
from art.registry import draws
from font import size_to_fit
from svg import C, INK, Svg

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


def _words(s, lines, x, top, sizes, width, color, anchor="start"):
    """Lines from `top` down; each line's size is fitted to `width`, so no word runs off."""
    y = top
    for line, size in zip(lines, sizes):
        size = size_to_fit(line, size, width)
        s.text(line, x, y, size, color, anchor, weight=max(2.5, size * (0.17 if y == top else 0.13)))
        y += size * 1.75


def _ground(s, w, h, color, r, band=False):
    """The sponsor's colour; a large ad sets its message on a darker band."""
    s.rect(4, 4, w - 8, h - 8, color, r, stroke=INK, width=6)
    if band:
        s.rect(14, h * 0.62, w - 28, h * 0.38 - 14, shade(color, 0.82), r * 0.7, stroke=None)


def _ink_on(color):
    return INK if color in (C["yellow"], C["amber"], C["sky"]) else C["white"]


def _block_height(sizes):
    return sum(size * 1.75 for size in sizes) - sizes[-1] * 0.75


def _tile(s, w, h, color, name, message, badge):
    """A main-menu tile: the emblem on the left, the sponsor's name and message beside it."""
    _ground(s, w, h, color, 24)
    r = h * 0.27
    cx = 22 + r
    s.circle(cx, h / 2, r, C["white"], width=5)
    badge(s, cx, h / 2, r)
    left = cx + r + 18
    sizes = [30] + [22] * len(message)
    _words(s, [name] + message, left, (h - _block_height(sizes)) / 2, sizes, w - left - 20, _ink_on(color))


def _zoom(s, w, h, color, name, message, badge):
    """A large ad: the emblem and name along the top, the message in big words below."""
    _ground(s, w, h, color, 28, band=True)
    r = h * 0.17
    cx, cy = 40 + r, 36 + r
    s.circle(cx, cy, r, C["white"], width=6)
    badge(s, cx, cy, r)
    left = cx + r + 28
    _words(s, [name], left, cy - 24, [48], w - left - 36, _ink_on(color))
    sizes = [36] * len(message)
    top = h * 0.62 + (h * 0.38 - 14 - _block_height(sizes)) / 2
    _words(s, message, w / 2, top, sizes, w - 80, _ink_on(color), "middle")


def _poster(s, w, h, color, name, message, badge):
    """A poster standing up: the emblem on top, the words centred below it."""
    _ground(s, w, h, color, 18)
    r = h * 0.16
    s.circle(w / 2, 16 + r, r, C["white"], width=5)
    badge(s, w / 2, 16 + r, r)
    sizes = [26] + [18] * len(message)
    top = 16 + 2 * r + (h - 16 - 2 * r - _block_height(sizes)) / 2
    _words(s, [name] + message, w / 2, top, sizes, w - 36, _ink_on(color), "middle")


def _gear_badge(s, cx, cy, r):
    gear(s, cx, cy, r * 0.62, 8, C["yellow"])


def _wrench_badge(s, cx, cy, r):
    s.line([(cx - r * 0.45, cy + r * 0.45), (cx + r * 0.3, cy - r * 0.3)], stroke=C["metal_dark"], width=r * 0.3)
    s.circle(cx + r * 0.38, cy - r * 0.38, r * 0.26, C["metal"], width=3)
    s.circle(cx + r * 0.38, cy - r * 0.38, r * 0.1, C["white"], stroke=None)


def _star_badge(s, cx, cy, r):
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        radius = r * (0.72 if i % 2 == 0 else 0.32)
        points.append((cx + radius * math.cos(angle), cy - radius * math.sin(angle)))
    s.poly(points, C["amber"], width=3)


def _case_badge(s, cx, cy, r):
    s.rect(cx - r * 0.22, cy - r * 0.5, r * 0.44, r * 0.3, C["white"], r * 0.08, width=3)
    s.rect(cx - r * 0.6, cy - r * 0.28, r * 1.2, r * 0.78, C["wood"], r * 0.12, width=3)
    s.line([(cx - r * 0.6, cy + r * 0.05), (cx + r * 0.6, cy + r * 0.05)], width=3)


SHAPES = {"tile": (TILE, _tile), "zoom": (ZOOM, _zoom), "poster": ((300, 200), _poster)}

# Every sponsor picture, by the server's file name: (shape, ground, emblem, then the sponsor's name
# and message lines in English and in Spanish). The Spanish one is the file name with "-es". The
# game's own defaults are the default region's English pictures (DEFAULTS below), so offline the
# menu looks as it does online.
SPONSOR_ART = {
    "ad-veltrane-tile": ("tile", "blue", _gear_badge, "VELTRANE PREP", ["HANDS-ON COURSES", "IN MANUFACTURING"],
                         "VELTRANE PREP", ["CURSOS PRÁCTICOS", "DE FABRICACIÓN"]),
    "ad-veltrane-east-tile": ("tile", "blue", _gear_badge, "VELTRANE PREP EAST", ["OPEN WORKSHOP DAYS",
                              "EVERY SATURDAY"], "VELTRANE PREP ESTE", ["TALLERES ABIERTOS", "TODOS LOS SÁBADOS"]),
    "ad-veltrane-west-tile": ("tile", "blue", _gear_badge, "VELTRANE PREP WEST", ["TRY A WELDING", "CLASS FOR FREE"],
                              "VELTRANE PREP OESTE", ["PRUEBA GRATIS UNA", "CLASE DE SOLDADURA"]),
    "ad-veltrane-zoom": ("zoom", "blue", _gear_badge, "VELTRANE PREP", ["HANDS-ON COURSES", "IN MANUFACTURING"],
                         "VELTRANE PREP", ["CURSOS PRÁCTICOS", "DE FABRICACIÓN"]),
    "ad-toolbox-tile": ("tile", "teal", _wrench_badge, "TOOLBOX LIBRARY", ["BORROW THE TOOL,", "FIX THE THING"],
                        "TOOLBOX LIBRARY", ["PIDE LA HERRAMIENTA,", "ARREGLA LA COSA"]),
    "ad-toolbox-zoom": ("zoom", "teal", _wrench_badge, "TOOLBOX LIBRARY", ["BORROW THE TOOL,", "FIX THE THING"],
                        "TOOLBOX LIBRARY", ["PIDE LA HERRAMIENTA,", "ARREGLA LA COSA"]),
    "ad-makerfair": ("zoom", "orange", _star_badge, "MAKER FAIR", ["BUILD, FIX AND TRY THINGS", "THIS WEEKEND"],
                     "FERIA MAKER", ["CONSTRUYE, REPARA Y PRUEBA", "ESTE FIN DE SEMANA"]),
    "ad-makerfair-east": ("zoom", "red", _star_badge, "MAKER FAIR EAST", ["PIER 12", "SATURDAY FROM TEN"],
                          "FERIA MAKER ESTE", ["MUELLE 12", "SÁBADO DESDE LAS DIEZ"]),
    "ad-makerfair-west": ("zoom", "red", _star_badge, "MAKER FAIR WEST", ["MISSION HALL", "SUNDAY FROM NOON"],
                          "FERIA MAKER OESTE", ["MISSION HALL", "DOMINGO DESDE EL MEDIODÍA"]),
    "ad-jobfair-poster": ("poster", "yellow", _case_badge, "CITY JOB FAIR", ["MEET EMPLOYERS", "FRIDAY"],
                          "FERIA DE EMPLEO", ["CONOCE EMPRESAS", "EL VIERNES"]),
    "ad-jobfair-zoom": ("zoom", "yellow", _case_badge, "CITY JOB FAIR", ["MEET THE EMPLOYERS", "NEAR YOU, FRIDAY"],
                        "FERIA DE EMPLEO", ["CONOCE A LAS EMPRESAS", "DE TU ZONA, EL VIERNES"]),
}
LANGUAGES = {"": 3, "-es": 5}  # file name ending: where its words stand in the table row

DEFAULTS = {
    "Ads/veltrane_tile": "ad-veltrane-tile",
    "Ads/veltrane_zoom": "ad-veltrane-zoom",
    "Ads/toolbox_tile": "ad-toolbox-tile",
    "Ads/toolbox_zoom": "ad-toolbox-zoom",
    "Ads/fullscreen_default": "ad-makerfair",
    "Ads/poster_default": "ad-jobfair-poster",
    "Ads/poster_zoom": "ad-jobfair-zoom",
}


def sponsor_pictures():
    """Every picture of the server, by file name (without ".svg"), in each language."""
    for name, row in SPONSOR_ART.items():
        for ending, at in LANGUAGES.items():
            yield name + ending, sponsor_picture(name, at)


def sponsor_picture(name, words_at=3):
    shape, ground, badge = SPONSOR_ART[name][:3]
    title, message = SPONSOR_ART[name][words_at:words_at + 2]
    (width, height), drawer = SHAPES[shape]
    picture = Svg(width, height)
    drawer(picture, width, height, C[ground], title, message, badge)
    return picture


for path, name in DEFAULTS.items():
    shape = SPONSOR_ART[name][0]
    draws(path, *SHAPES[shape][0])(lambda s, n=name: s.items.extend(sponsor_picture(n).items))
