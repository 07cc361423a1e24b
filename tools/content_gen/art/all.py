"""Every drawer module, imported for its registrations."""

from art import bedroom_art, kitchen_art, living_art, people, quiz_art, story_art, tools_art, ui_art  # noqa: F401
from art import bedroom_closeups, kitchen_closeups, living_closeups  # noqa: F401
from art import overlay_art  # noqa: F401
from art import ad_art  # noqa: F401
from art.registry import DRAWERS
from puzzles import PUZZLES

assert all(f"Puzzles/{p.object_id}" in DRAWERS for p in PUZZLES), "a puzzle has no close-up"
