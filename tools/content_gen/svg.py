"""A tiny SVG writer for the game's flat pictures: shapes only, one palette, one outline."""

import os

# The palette every picture draws from, so the whole game reads as one style.
INK = "#2f3542"
OUTLINE = 3
C = {
    "ink": INK,
    "white": "#ffffff",
    "paper": "#fbf7ef",
    "light": "#edf2f4",
    "grey": "#8d99ae",
    "grey_dark": "#5c677d",
    "metal": "#b9c2cc",
    "metal_dark": "#77828f",
    "wood": "#c58f5e",
    "wood_dark": "#8f5f3a",
    "wood_light": "#e0b684",
    "teal": "#2a9d8f",
    "teal_dark": "#1f7368",
    "navy": "#264653",
    "blue": "#1d6fa3",
    "sky": "#8ecae6",
    "sky_light": "#cfe8f3",
    "orange": "#e76f51",
    "amber": "#f4a261",
    "yellow": "#f4d35e",
    "cream": "#f6e7c1",
    "red": "#d64545",
    "green": "#6a994e",
    "green_light": "#a7c957",
    "rose": "#e5989b",
    "lilac": "#cdb4db",
    "lilac_dark": "#9d81b5",
    "skin": "#b57a4a",
    "skin_dark": "#93603a",
    "hair": "#2b2118",
    "cat": "#e9964a",
    "cat_dark": "#c0702c",
    "shadow": "#000000",
}


def _fmt(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


def _attrs(attributes):
    parts = []
    for key, value in attributes.items():
        if value is None:
            continue
        parts.append(f'{key.replace("_", "-")}="{_fmt(value)}"')
    return " ".join(parts)


class Svg:
    """One picture: width x height pixels, drawn in painter's order."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.items = []
        self._groups = 0

    # ---- Shapes. Every shape takes a fill and, by default, the common outline.

    def _shape(self, tag, fill, stroke, width, extra):
        style = {"fill": fill or "none"}
        if stroke:
            style.update({"stroke": stroke, "stroke_width": width, "stroke_linejoin": "round",
                          "stroke_linecap": "round"})
        style.update(extra)
        self.items.append(f"<{tag} {_attrs(style)}/>")

    def rect(self, x, y, w, h, fill, r=0, stroke=INK, width=OUTLINE, opacity=None):
        self._shape("rect", fill, stroke, width,
                    {"x": x, "y": y, "width": w, "height": h, "rx": r or None, "fill_opacity": opacity})

    def circle(self, cx, cy, r, fill, stroke=INK, width=OUTLINE, opacity=None):
        self._shape("circle", fill, stroke, width, {"cx": cx, "cy": cy, "r": r, "fill_opacity": opacity})

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, width=OUTLINE, opacity=None):
        self._shape("ellipse", fill, stroke, width,
                    {"cx": cx, "cy": cy, "rx": rx, "ry": ry, "fill_opacity": opacity})

    def poly(self, points, fill, stroke=INK, width=OUTLINE, opacity=None):
        text = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
        self._shape("polygon", fill, stroke, width, {"points": text, "fill_opacity": opacity})

    def line(self, points, stroke=INK, width=OUTLINE):
        text = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
        self._shape("polyline", None, stroke, width, {"points": text})

    def path(self, d, fill, stroke=INK, width=OUTLINE, opacity=None):
        self._shape("path", fill, stroke, width, {"d": d, "fill_opacity": opacity})

    # ---- Groups: a translated, scaled or mirrored block of shapes.

    def group(self, dx=0, dy=0, scale=1, mirror=False, rotate=0, opacity=None):
        transform = f"translate({_fmt(float(dx))} {_fmt(float(dy))})"
        if rotate:
            transform += f" rotate({_fmt(float(rotate))})"
        if scale != 1 or mirror:
            transform += f" scale({_fmt(float(-scale if mirror else scale))} {_fmt(float(scale))})"
        fade = f' opacity="{_fmt(float(opacity))}"' if opacity is not None else ""
        self.items.append(f'<g transform="{transform}"{fade}>')
        return _Group(self)

    def text(self, words, x, y, size, color=INK, anchor="start", weight=None):
        """Words drawn as strokes (the engine's SVG reader draws no <text>)."""
        from font import draw_text
        from lang import spoken
        draw_text(self, spoken(words), x, y, size, color, anchor, weight)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        body = "\n".join(self.items)
        with open(path, "w", encoding="utf-8") as out:
            out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                      f'viewBox="0 0 {self.width} {self.height}">\n{body}\n</svg>\n')


class _Group:
    def __init__(self, svg):
        self.svg = svg

    def __enter__(self):
        return self.svg

    def __exit__(self, *exc):
        self.svg.items.append("</g>")
        return False
