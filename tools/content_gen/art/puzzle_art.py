"""The close-up of each puzzle's broken thing: its room picture, drawn again larger so the puzzle
card shows it sharp."""

from art import registry
from puzzles import PUZZLES

BOX = (380, 250)


def closeup(path):
    width, height = registry.size(path)
    scale = min(BOX[0] / width, BOX[1] / height)

    def draw(s):
        with s.group(0, 0, scale):
            s.items.extend(registry.draw(path).items)
    return round(width * scale), round(height * scale), draw


for _puzzle in PUZZLES:
    _width, _height, _draw = closeup(f"{_puzzle.room}/{_puzzle.object_id}_default")
    registry.draws(f"Puzzles/{_puzzle.object_id}", _width, _height)(_draw)
