"""Which function draws which picture, and at what size."""

from svg import Svg

DRAWERS = {}


def draws(path, width, height):
    """Registers `function(svg)` as the drawer of Images/<path>, a width x height picture."""
    def register(function):
        DRAWERS[path] = (width, height, function)
        return function
    return register


def draw(path):
    """The picture at Images/<path>, or None when nothing draws it."""
    if path not in DRAWERS:
        return None
    width, height, function = DRAWERS[path]
    picture = Svg(width, height)
    function(picture)
    return picture


def size(path, fallback=(100, 100)):
    if path not in DRAWERS:
        return fallback
    width, height, _ = DRAWERS[path]
    return width, height


def draws_states(path, width, height, function, second="fixed"):
    """Registers Images/<path>_default and Images/<path>_<second>: `function(svg, in_second)`."""
    draws(f"{path}_default", width, height)(lambda s: function(s, False))
    draws(f"{path}_{second}", width, height)(lambda s: function(s, True))
