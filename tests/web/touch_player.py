"""Plays content/walkthrough.json's steps in the page with real touches, as a player's finger would:
each tap lands at the centre of its object, once the page says the object would take it."""

import asyncio
import json
from dataclasses import dataclass
from pathlib import Path

from chromium import Page

READY_SECONDS = 20
SCENE_SECONDS = 30
# A text box opens a moment after the tap that asks for it.
TEXT_BOX_SECONDS = 1.5
MOST_ADVANCE_TAPS = 40


class Stuck(Exception):
    pass


@dataclass
class Target:
    """A tap target as the player met it, in CSS px."""

    path: str
    scene: str
    width: float
    height: float

    @property
    def short_side(self) -> float:
        return min(self.width, self.height)


def walkthrough(content: str) -> list[dict]:
    return json.loads((Path(content) / "walkthrough.json").read_text())["steps"]


def steps_between(steps: list[dict], first_tap: str, last_scene: str) -> list[dict]:
    """From the step that taps `first_tap` to the one that expects `last_scene`, both in."""
    start = next(i for i, step in enumerate(steps) if step.get("tap") == first_tap)
    end = next(i for i, step in enumerate(steps) if i > start and step.get("expectScene") == last_scene)
    return steps[start : end + 1]


class TouchPlayer:
    def __init__(self, page: Page):
        self.page = page
        self.targets: list[Target] = []
        self.taps = 0

    async def scene(self) -> str:
        return await self.page.evaluate("window.orrin ? orrin.scene() : ''")

    async def expect_scene(self, name: str, seconds: float = SCENE_SECONDS):
        await self.page.wait_for(f"window.orrin && orrin.scene() === {json.dumps(name)}", seconds, f"scene {name}")

    async def tap(self, path: str, settle: bool = True):
        """Once the page says `path` would take it; `settle`: and lets the page hear it."""
        quoted = json.dumps(path)
        if not await self.page.poll(f"orrin.ready({quoted}) === null", READY_SECONDS):
            raise Stuck(f"{path} in {await self.scene()}: {await self.page.evaluate(f'orrin.ready({quoted})')}")
        await self.touch(path, settle)

    async def touch(self, path: str, settle: bool = True):
        quoted = json.dumps(path)
        point = await self.page.evaluate(f"orrin.where({quoted})")
        box = await self.page.evaluate(f"orrin.rect({quoted})")
        if point is None:
            raise Stuck(f"{path}: ready but not on the page")
        if box:
            self.targets.append(Target(path, await self.scene(), box["w"], box["h"]))
        await self.page.tap(point["x"], point["y"])
        self.taps += 1
        if settle:
            await self.page.frames(2)

    async def advance(self):
        """Taps the text box until it closes, as the headless player does."""
        box = await self.page.poll("orrin.textBox()", TEXT_BOX_SECONDS)
        for _ in range(MOST_ADVANCE_TAPS):
            if box is None:
                return
            # Either the box takes the tap, or it has closed by itself.
            state = await self.page.poll(
                "(() => { const b = orrin.textBox(); return !b ? 'closed' : orrin.ready(b) === null ? b : ''; })()",
                READY_SECONDS,
            )
            if not state:
                raise Stuck(f"the text box {box} would not take a tap: {await self.page.evaluate(f'orrin.ready({json.dumps(box)})')}")
            if state == "closed":
                return
            await self.touch(state)
            box = await self.page.evaluate("orrin.textBox()")
        raise Stuck(f"the text box was still open after {MOST_ADVANCE_TAPS} taps")

    async def play(self, steps: list[dict]):
        for number, step in enumerate(steps):
            try:
                await self.step(step)
            except (Stuck, TimeoutError) as error:
                raise Stuck(f"step {number} {json.dumps(step)}: {error}") from error

    async def step(self, step: dict):
        if "tap" in step:
            await self.tap(step["tap"])
        elif step.get("advance"):
            await self.advance()
        elif "expectScene" in step:
            await self.expect_scene(step["expectScene"])
        elif "wait" in step:
            await asyncio.sleep(step["wait"])
        else:
            raise Stuck(f"a step touches cannot play: {json.dumps(step)}")
