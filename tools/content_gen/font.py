"""The game's own stroke lettering for words inside pictures: capitals (with the Spanish accents,
diaeresis and tilde), digits and a little punctuation, Spanish opening marks too, on a 4 x 6 grid (y down, 0 at the cap line, 6 on the baseline), drawn as round-capped
polylines. A stroke of one point is a dot."""

O_RING = [(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]
P_BOWL = [(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.3), (3, 3.3), (0, 3.3)]

# glyph: (advance width, strokes)
GLYPHS = {
    "A": (4, [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]]),
    "B": (4, [[(0, 6), (0, 0), (2.8, 0), (3.6, 0.7), (3.6, 2.2), (2.8, 3), (0, 3)],
              [(2.8, 3), (3.9, 3.8), (3.9, 5.2), (3.1, 6), (0, 6)]]),
    "C": (4, [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]]),
    "D": (4, [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]]),
    "E": (3.6, [[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (2.8, 3)]]),
    "F": (3.6, [[(3.6, 0), (0, 0), (0, 6)], [(0, 3), (2.8, 3)]]),
    "G": (4, [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.5), (2.3, 3.5)]]),
    "H": (4, [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]]),
    "I": (2, [[(0, 0), (2, 0)], [(1, 0), (1, 6)], [(0, 6), (2, 6)]]),
    "J": (3.6, [[(3.6, 0), (3.6, 5), (2.6, 6), (1, 6), (0, 5)]]),
    "K": (4, [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.4, 2.4), (4, 6)]]),
    "L": (3.6, [[(0, 0), (0, 6), (3.6, 6)]]),
    "M": (4.6, [[(0, 6), (0, 0), (2.3, 3.6), (4.6, 0), (4.6, 6)]]),
    "N": (4, [[(0, 6), (0, 0), (4, 6), (4, 0)]]),
    "O": (4, [O_RING]),
    "P": (4, [P_BOWL]),
    "Q": (4, [O_RING, [(2.5, 4.5), (4.2, 6.4)]]),
    "R": (4, [P_BOWL, [(2, 3.3), (4, 6)]]),
    "S": (4, [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]]),
    "T": (4, [[(0, 0), (4, 0)], [(2, 0), (2, 6)]]),
    "U": (4, [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]]),
    "V": (4, [[(0, 0), (2, 6), (4, 0)]]),
    "W": (4.8, [[(0, 0), (1.1, 6), (2.4, 2.4), (3.7, 6), (4.8, 0)]]),
    "X": (4, [[(0, 0), (4, 6)], [(4, 0), (0, 6)]]),
    "Y": (4, [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]]),
    "Z": (4, [[(0, 0), (4, 0), (0, 6), (4, 6)]]),
    "0": (4, [O_RING, [(3.4, 0.9), (0.6, 5.1)]]),
    "1": (3, [[(0.4, 1.2), (1.6, 0), (1.6, 6)], [(0.2, 6), (3, 6)]]),
    "2": (4, [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2.3), (0, 6), (4, 6)]]),
    "3": (4, [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1.5, 3)],
              [(3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]]),
    "4": (4, [[(3, 6), (3, 0), (0, 4), (4, 4)]]),
    "5": (4, [[(4, 0), (0, 0), (0, 2.7), (3, 2.7), (4, 3.7), (4, 5), (3, 6), (1, 6), (0, 5)]]),
    "6": (4, [[(3.8, 0.6), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.8), (3, 2.8),
               (1, 2.8), (0, 3.8)]]),
    "7": (4, [[(0, 0), (4, 0), (1.5, 6)]]),
    "8": (4, [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5),
               (1, 6), (3, 6), (4, 5), (4, 4), (3, 3)]]),
    "9": (4, [[(4, 2.2), (3, 3.2), (1, 3.2), (0, 2.2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 5), (3, 6),
               (1, 6), (0.2, 5.4)]]),
    ".": (1, [[(0.5, 6)]]),
    ",": (1, [[(0.8, 5.6), (0.3, 7)]]),
    "?": (4, [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.3), (2, 4.3)], [(2, 6)]]),
    "!": (1, [[(0.5, 0), (0.5, 4.3)], [(0.5, 6)]]),
    "'": (1, [[(0.5, 0), (0.5, 1.6)]]),
    '"': (1.8, [[(0.3, 0), (0.3, 1.6)], [(1.5, 0), (1.5, 1.6)]]),
    "-": (3, [[(0, 3), (3, 3)]]),
    "+": (3, [[(0, 3), (3, 3)], [(1.5, 1.5), (1.5, 4.5)]]),
    "=": (3, [[(0, 2.2), (3, 2.2)], [(0, 3.8), (3, 3.8)]]),
    ":": (1, [[(0.5, 2)], [(0.5, 6)]]),
    "/": (3, [[(0, 6), (3, 0)]]),
    "(": (1.8, [[(1.6, -0.4), (0.2, 1.6), (0.2, 4.4), (1.6, 6.4)]]),
    ")": (1.8, [[(0.2, -0.4), (1.6, 1.6), (1.6, 4.4), (0.2, 6.4)]]),
    "%": (4, [[(0, 6), (4, 0)], [(0.2, 0.3), (1.4, 0.3), (1.4, 1.7), (0.2, 1.7), (0.2, 0.3)],
              [(2.6, 4.3), (3.8, 4.3), (3.8, 5.7), (2.6, 5.7), (2.6, 4.3)]]),
    "#": (4, [[(1.3, 0), (0.7, 6)], [(3.3, 0), (2.7, 6)], [(0, 2), (4, 2)], [(0, 4), (4, 4)]]),
}


def _turned(char):
    """A mark upside down, as Spanish opens a question or an exclamation with."""
    advance, strokes = GLYPHS[char]
    return advance, [[(advance - x, 6 - y) for x, y in points] for points in strokes]


def _marked(base, mark):
    """A capital with a mark above its cap line, centred over it."""
    advance, strokes = GLYPHS[base]
    middle = advance / 2
    marks = {
        "acute": [[(middle - 0.6, -0.7), (middle + 0.8, -2.0)]],
        "diaeresis": [[(middle - 1.1, -1.3)], [(middle + 1.1, -1.3)]],
        "tilde": [[(middle - 1.6, -1.0), (middle - 0.7, -1.8), (middle + 0.7, -1.0), (middle + 1.6, -1.8)]],
    }
    return advance, strokes + marks[mark]


GLYPHS.update({
    "¿": _turned("?"),
    "¡": _turned("!"),
    "«": (3, [[(1.4, 1.6), (0, 3), (1.4, 4.4)], [(3, 1.6), (1.6, 3), (3, 4.4)]]),
    "»": (3, [[(0, 1.6), (1.4, 3), (0, 4.4)], [(1.6, 1.6), (3, 3), (1.6, 4.4)]]),
    **{accented: _marked(base, "acute") for accented, base in zip("ÁÉÍÓÚ", "AEIOU")},
    "Ü": _marked("U", "diaeresis"),
    "Ñ": _marked("N", "tilde"),
})
SPACE = 2.6
GAP = 1.5  # between letters, in grid units


def text_width(words, size):
    """Width in pixels of `words` with a cap height of `size`."""
    unit = size / 6
    total = 0
    for i, char in enumerate(words.upper()):
        total += SPACE if char == " " else GLYPHS[char][0]
        if i + 1 < len(words):
            total += GAP
    return total * unit


def size_to_fit(words, size, width):
    """`size`, or less where `words` would be wider than `width` pixels at it."""
    return min(size, size * width / max(1.0, text_width(words, size)))


def wrap(words, size, max_width):
    """Lines of `words` that each fit `max_width` pixels."""
    lines, current = [], ""
    for word in words.split():
        trial = f"{current} {word}" if current else word
        if current and text_width(trial, size) > max_width:
            lines.append(current)
            current = word
        else:
            current = trial
    if current:
        lines.append(current)
    return lines


def draw_text(svg, words, x, y, size, color, anchor="start", weight=None):
    """`words` with its cap line at y; anchor "start", "middle" or "end" at x."""
    unit = size / 6
    stroke = weight or max(2.0, size * 0.13)
    width = text_width(words, size)
    left = x - (width / 2 if anchor == "middle" else width if anchor == "end" else 0)
    pen = left
    for char in words.upper():
        if char == " ":
            pen += (SPACE + GAP) * unit
            continue
        advance, strokes = GLYPHS[char]
        for points in strokes:
            if len(points) == 1:
                px, py = points[0]
                svg.circle(pen + px * unit, y + py * unit, stroke * 0.62, color, stroke=None)
                continue
            svg.line([(pen + px * unit, y + py * unit) for px, py in points], stroke=color, width=stroke)
        pen += (advance + GAP) * unit
