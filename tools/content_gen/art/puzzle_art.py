"""What the puzzle close-ups share: one size, a framed backdrop, and the small parts that break.

A close-up is drawn for the puzzle card at the size the card shows it, with the outline weight of
the tool cards beside it, and shows the broken part the question is about, ringed in red."""

import math

from art.kit import shade
from art.registry import draws
from svg import C, INK

W, H = 380, 250


def closeup(object_id, wall="#dfe9ef"):
    """Registers `function(svg)` as the drawer of Images/Puzzles/<object_id>, over a framed backdrop."""
    def register(function):
        def draw(s):
            backdrop(s, wall)
            function(s)
            s.rect(1.5, 1.5, W - 3, H - 3, None, 14, width=3)
        draws(f"Puzzles/{object_id}", W, H)(draw)
        return function
    return register


def backdrop(s, wall="#dfe9ef"):
    s.rect(1.5, 1.5, W - 3, H - 3, wall, 14, stroke=None)
    s.rect(1.5, H * 0.72, W - 3, H * 0.28 - 1.5, shade(wall, 0.9), stroke=None)


def fault(s, cx, cy, r):
    """The red ring round what is broken."""
    s.circle(cx, cy, r, None, stroke=C["white"], width=8)
    s.circle(cx, cy, r, None, stroke=C["red"], width=4)


def screw(s, cx, cy, r, head="cross", color=None):
    s.circle(cx, cy, r, color or C["metal"])
    d = r * 0.55
    if head == "cross":
        s.line([(cx - d, cy), (cx + d, cy)], stroke=INK, width=2.5)
        s.line([(cx, cy - d), (cx, cy + d)], stroke=INK, width=2.5)
    elif head == "slot":
        s.line([(cx - d * 1.3, cy - d * 0.5), (cx + d * 1.3, cy + d * 0.5)], stroke=INK, width=3)
    elif head == "hex":
        s.poly(hexagon(cx, cy, d), INK, stroke=None)


def hexagon(cx, cy, r, turn=0):
    return [(cx + math.cos(math.radians(60 * i + turn)) * r, cy + math.sin(math.radians(60 * i + turn)) * r)
            for i in range(6)]


def nut(s, cx, cy, r, color=None):
    s.poly(hexagon(cx, cy, r, 30), color or C["metal"])
    s.circle(cx, cy, r * 0.45, shade(color or C["metal"], 0.8))


def drop(s, cx, cy, r=7, color=None):
    s.path(f"M {cx} {cy - r * 2} Q {cx + r} {cy - r * 0.4} {cx + r} {cy + r * 0.3} "
           f"A {r} {r} 0 0 1 {cx - r} {cy + r * 0.3} Q {cx - r} {cy - r * 0.4} {cx} {cy - r * 2} Z",
           color or C["sky"], width=2)


def arc_marks(s, x, y, count=3, color=INK, size=8):
    """Little arcs beside something that rattles, squeaks or turns loose."""
    for i in range(count):
        s.path(f"M {x + i * size} {y} q {size * 0.75} {size} 0 {size * 2}", None, stroke=color, width=3)
