"""What the rooms share: walls, floors, doors, windows. The floor meets the wall 490 pixels down a
1280 x 720 backdrop (230 up from the bottom of the screen, where the world puts it)."""

from art.kit import floor_shadow, knob, panel, shade
from art.registry import draws
from font import size_to_fit
from lang import L, spoken
from svg import C, INK

FLOOR = 490


def wall_and_floor(s, wall, floor, pattern="planks"):
    s.rect(0, 0, 1280, FLOOR, wall, stroke=None)
    for x in range(0, 1280, 64):
        s.rect(x, 0, 32, FLOOR, shade(wall, 1.06), stroke=None)
    s.rect(0, FLOOR, 1280, 720 - FLOOR, floor, stroke=None)
    if pattern == "planks":
        for y in range(FLOOR + 34, 720, 46):
            s.line([(0, y), (1280, y)], stroke=shade(floor, 0.86), width=3)
        for row, y in enumerate(range(FLOOR, 720, 46)):
            for x in range(60 + 110 * (row % 2), 1280, 220):
                s.line([(x, y + 4), (x, y + 34)], stroke=shade(floor, 0.86), width=3)
    elif pattern == "tiles":
        size = 58
        for row, y in enumerate(range(FLOOR, 720, size)):
            for column, x in enumerate(range(0, 1280, size)):
                if (row + column) % 2:
                    s.rect(x, y, size, size, shade(floor, 0.88), stroke=None)
    s.rect(0, FLOOR - 12, 1280, 16, C["white"], stroke=INK, width=3)
    s.line([(0, 2), (1280, 2)], stroke=INK, width=4)


def rug(s, cx, cy, rx, ry, color):
    s.ellipse(cx, cy, rx, ry, color)
    s.ellipse(cx, cy, rx - 18, ry - 10, None, stroke=shade(color, 1.3), width=4)


def door(s, color, handle="left", open_view=None, sign=None):
    """A door in its frame filling a 130 x 300 picture; `open_view` draws what shows through, and
    `sign` names the room it leads to."""
    s.rect(3, 3, 124, 294, C["white"], 4)
    if open_view:
        s.rect(14, 14, 102, 283, C["sky_light"], 2)
        open_view(s)
        s.poly([(14, 14), (40, 26), (40, 288), (14, 297)], color)
        return
    panel(s, 14, 14, 102, 283, color, 3)
    for y in (36, 160):
        s.rect(30, y, 70, 100, shade(color, 1.1), 6, stroke=shade(color, 0.7), width=3)
    hx = 28 if handle == "left" else 102
    knob(s, hx, 160, 7, C["yellow"])
    if sign:
        door_sign(s, sign)
    floor_shadow(s, 65, 297, 120, 6)


# Each room's sign colour, so that two doors side by side read apart at a glance.
SIGNS = {"KITCHEN": C["teal"], "BEDROOM": C["lilac_dark"], "LIVING ROOM": C["amber"]}
SIGN_WORDS = {"KITCHEN": L("KITCHEN", "COCINA"), "BEDROOM": L("BEDROOM", "DORMITORIO"),
              "LIVING ROOM": L("LIVING ROOM", "SALA")}
SIGN_LETTERS, SIGN_ROOM = 12, 82  # cap height, and the width the words may take on the plate


def door_sign(s, room):
    words = spoken(SIGN_WORDS[room]).split()
    top = 66 - 9 * (len(words) - 1)
    s.rect(18, top, 94, 30 + 18 * (len(words) - 1), shade(SIGNS[room], 1.7), 5, stroke=SIGNS[room], width=3)
    for i, word in enumerate(words):
        # A long word is set smaller, on its line's middle.
        size = size_to_fit(word, SIGN_LETTERS, SIGN_ROOM)
        s.text(word, 65, top + 9 + 18 * i + (SIGN_LETTERS - size) / 2, size, INK, "middle")


def window_frame(s, x, y, w, h, sky=None, view=None):
    """A four-paned window; `view` draws what shows through it."""
    s.rect(x, y, w, h, C["white"], 6, width=4)
    s.rect(x + 12, y + 12, w - 24, h - 24, sky or C["sky"], 2)
    if view:
        view(s)
    s.line([(x + w / 2, y + 12), (x + w / 2, y + h - 12)], stroke=C["white"], width=8)
    s.line([(x + w / 2, y + 12), (x + w / 2, y + h - 12)], stroke=INK, width=2)
    s.line([(x + 12, y + h / 2), (x + w - 12, y + h / 2)], stroke=C["white"], width=8)
    s.line([(x + 12, y + h / 2), (x + w - 12, y + h / 2)], stroke=INK, width=2)
    s.rect(x - 8, y + h - 6, w + 16, 14, C["white"], 3)


def cloud(s, x, y, scale=1.0):
    s.ellipse(x, y, 26 * scale, 14 * scale, C["white"], stroke=None)
    s.ellipse(x + 22 * scale, y - 6 * scale, 20 * scale, 14 * scale, C["white"], stroke=None)
    s.ellipse(x - 20 * scale, y + 2 * scale, 16 * scale, 10 * scale, C["white"], stroke=None)


def wobble(s, x, y, color=INK):
    """Little curved marks beside something that shakes or squeaks."""
    for i in range(3):
        s.path(f"M {x + i * 8} {y} q 6 8 0 16", None, stroke=color, width=3)


def room_doors(room, doors):
    """Registers each door of a room, Images/<room>/<name>: (handle side, the room it leads to)."""
    for name, (handle, to) in doors.items():
        draws(f"{room}/{name}", 130, 300)(lambda s, side=handle, sign=to: door(s, C["wood_light"], side, sign=sign))
