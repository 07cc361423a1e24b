"""The game's texts in both languages. A table writes a player's text as L("English", "Spanish"):
an English string everywhere the generator uses it, with its Spanish beside it, so each text and
its translation stand in one place. The Spanish catalogue the game reads is everything so written.

The game keeps English as the source: scenes, quests and saves hold the English, and the engine
shows the Spanish of whatever reaches the screen while the game speaks Spanish. A text the engine
composes around numbers is written with "{}" for each number ("Score: {}/{}")."""

from contextlib import contextmanager

CATALOGUE = {}
# The language pictures are being drawn in: each picture is drawn in English, then in Spanish.
_DRAWING = ["en"]


class L(str):
    """An English text that carries its Spanish."""

    def __new__(cls, english, spanish):
        text = super().__new__(cls, english)
        text.es = spanish
        known = CATALOGUE.setdefault(english, spanish)
        if known != spanish:
            raise ValueError(f"two Spanish texts for {english!r}: {known!r} and {spanish!r}")
        return text


def spanish_catalogue():
    return {"texts": dict(sorted(CATALOGUE.items()))}


def translated(node):
    """Every label of a scene or template shows the game's language, except those marked to keep
    their text as it is set (the dialogue boxes, whose lines come already translated)."""
    if isinstance(node, dict):
        if node.get("type") == "Text" and isinstance(node.get("fields"), dict):
            node["fields"].setdefault("autoTranslate", True)
        for value in node.values():
            translated(value)
    elif isinstance(node, list):
        for value in node:
            translated(value)
    return node


def as_set(node):
    """A label that shows its text as the code sets it, already in the game's language."""
    for component in node["components"]:
        if component.get("type") == "Text":
            component["fields"]["autoTranslate"] = False
    return node


def spoken(text):
    """`text` in the language the pictures are being drawn in."""
    return getattr(text, "es", text) if _DRAWING[0] == "es" else text


@contextmanager
def drawing_in(language):
    _DRAWING[0] = language
    try:
        yield
    finally:
        _DRAWING[0] = "en"
