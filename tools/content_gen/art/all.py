"""Every drawer module, imported for its registrations (the close-ups after the rooms they enlarge)."""

from art import bedroom_art, kitchen_art, living_art, people, quiz_art, story_art, tools_art, ui_art  # noqa: F401
from art import puzzle_art  # noqa: F401,E402
from art import overlay_art  # noqa: F401,E402
from art import ad_art  # noqa: F401,E402
