"""Drawing habits every picture shares: flat fills, one ink outline, a lighter band on top of a
surface and a darker one underneath, soft floor shadows."""

import math

from svg import C, INK


def shade(hex_color, factor):
    """The colour made darker (factor < 1) or lighter (factor > 1)."""
    hex_color = hex_color.lstrip("#")
    rgb = [int(hex_color[i:i + 2], 16) for i in (0, 2, 4)]
    if factor < 1:
        rgb = [round(channel * factor) for channel in rgb]
    else:
        rgb = [round(channel + (255 - channel) * (factor - 1)) for channel in rgb]
    return "#" + "".join(f"{min(255, max(0, channel)):02x}" for channel in rgb)


def panel(s, x, y, w, h, color, r=8):
    """A flat box with a light top band and a dark bottom band."""
    s.rect(x, y, w, h, color, r)
    band = max(4, h * 0.12)
    s.rect(x + 4, y + 4, w - 8, band, shade(color, 1.25), max(0, r - 4), stroke=None)
    s.rect(x + 4, y + h - band - 2, w - 8, band - 2, shade(color, 0.85), max(0, r - 4), stroke=None)


def floor_shadow(s, cx, y, w, h=None):
    s.ellipse(cx, y, w / 2, (h or w * 0.12) / 2, C["shadow"], stroke=None, opacity=0.18)


def wood_grain(s, x, y, w, h, color, lines=3):
    dark = shade(color, 0.82)
    for i in range(lines):
        yy = y + h * (i + 1) / (lines + 1)
        s.line([(x + w * 0.1, yy), (x + w * 0.55, yy + 2), (x + w * 0.9, yy)], stroke=dark, width=2)


def knob(s, cx, cy, r=6, color=None):
    s.circle(cx, cy, r, color or C["metal"])


def gear_path(cx, cy, r, teeth, depth=None):
    """A gear outline as a path."""
    depth = depth or r * 0.18
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        radius = r if (i % 4) in (1, 2) else r - depth
        points.append((cx + math.cos(angle) * radius, cy + math.sin(angle) * radius))
    return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def gear(s, cx, cy, r, teeth, color):
    s.path(gear_path(cx, cy, r, teeth), color)
    s.circle(cx, cy, r * 0.28, shade(color, 0.8))
    s.circle(cx, cy, r * 0.1, INK, stroke=None)


def arrow_arc(s, cx, cy, r, clockwise, color, width=5, span=(-150, 60)):
    """An arc arrow over `span` degrees (screen y down, so growing angles turn clockwise), pointing
    the turning direction."""
    start, end = span if clockwise else (span[1], span[0])
    steps = 16
    points = []
    for i in range(steps + 1):
        angle = math.radians(start + (end - start) * i / steps)
        points.append((cx + math.cos(angle) * r, cy + math.sin(angle) * r))
    s.line(points, stroke=color, width=width)
    (x1, y1), (x0, y0) = points[-1], points[-2]
    angle = math.atan2(y1 - y0, x1 - x0)
    head = [(x1 + math.cos(angle) * 12, y1 + math.sin(angle) * 12),
            (x1 + math.cos(angle + 2.2) * 12, y1 + math.sin(angle + 2.2) * 12),
            (x1 + math.cos(angle - 2.2) * 12, y1 + math.sin(angle - 2.2) * 12)]
    s.poly(head, color, stroke=color, width=2)


def arrow(s, x0, y0, x1, y1, color, width=5, head=14):
    s.line([(x0, y0), (x1, y1)], stroke=color, width=width)
    angle = math.atan2(y1 - y0, x1 - x0)
    tip = [(x1 + math.cos(angle) * head * 0.6, y1 + math.sin(angle) * head * 0.6),
           (x1 + math.cos(angle + 2.4) * head, y1 + math.sin(angle + 2.4) * head),
           (x1 + math.cos(angle - 2.4) * head, y1 + math.sin(angle - 2.4) * head)]
    s.poly(tip, color, stroke=color, width=2)


def check_mark(s, x, y, size, color, width=None):
    s.line([(x, y + size * 0.55), (x + size * 0.38, y + size * 0.9), (x + size, y + size * 0.1)],
           stroke=color, width=width or size * 0.16)


def cross_mark(s, x, y, size, color, width=None):
    width = width or size * 0.16
    s.line([(x, y), (x + size, y + size)], stroke=color, width=width)
    s.line([(x + size, y), (x, y + size)], stroke=color, width=width)


def sparkles(s, spots, color=None, r=9):
    for x, y in spots:
        s.line([(x - r, y), (x + r, y)], stroke=color or C["yellow"], width=3)
        s.line([(x, y - r), (x, y + r)], stroke=color or C["yellow"], width=3)


def motion_lines(s, x, y, length=18, count=3, gap=9, color=INK):
    for i in range(count):
        s.line([(x, y + i * gap), (x + length, y + i * gap)], stroke=color, width=3)
