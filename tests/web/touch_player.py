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
# The platform's overlay, over every scene: a badge popup waits for its button; the sign-in prompt
# and the locked-game warning go with a tap on the darkened screen around them.
BADGE_CONTINUE = "QuorbitOverlay/BadgePopup/ContinueButton"
DARKENER = "QuorbitOverlay/OverlayFade"
# Into the darkened screen from its bottom left corner, clear of the popups.
CORNER_INSET = 12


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
    """`stuck_shot`: where a screenshot of the page goes when a step gets stuck; `watched`: tap
    targets measured after each step while they would take a tap, tapped or not."""

    def __init__(self, page: Page, stuck_shot: Path | None = None, watched: tuple[str, ...] = ()):
        self.page = page
        self.stuck_shot = stuck_shot
        self.watched = watched
        self.targets: list[Target] = []
        self.last_seen: dict[str, tuple[float, float]] = {}
        self.taps = 0

    async def scene(self) -> str:
        return await self.page.evaluate("window.orrin ? orrin.scene() : ''")

    async def expect_scene(self, name: str, seconds: float = SCENE_SECONDS):
        await self.page.wait_for(f"window.orrin && orrin.scene() === {json.dumps(name)}", seconds, f"scene {name}")

    async def tap(self, path: str, settle: bool = True, still_wanted: str = "true", within: float | None = None):
        """Once the page says `path` would take it (the overlay's popups cleared first), unless
        `still_wanted` turns false first; `settle`: and lets the page hear it. `within`: seconds to
        wait for what may not come up, which is then left untapped."""
        quoted = json.dumps(path)
        loop = asyncio.get_running_loop()
        deadline = loop.time() + (READY_SECONDS if within is None else within)
        while True:
            why = await self.page.evaluate(f"orrin.ready({quoted})")
            if why is None:
                return await self.touch(path, settle)
            if not await self.page.evaluate(still_wanted):
                return
            if loop.time() > deadline:
                if within is not None:
                    return
                raise Stuck(f"{path} in {await self.scene()}: {why}")
            if not await self.clear_overlay(why):
                await asyncio.sleep(0.05)

    async def clear_overlay(self, why: str) -> bool:
        """Closes what the overlay shows over the game, as a player would; whether it did."""
        if await self.page.evaluate(f"orrin.ready({json.dumps(BADGE_CONTINUE)}) === null"):
            await self.touch(BADGE_CONTINUE)
            return True
        if DARKENER not in why:
            return False
        shade = await self.page.evaluate(f"orrin.rect({json.dumps(DARKENER)})")
        if not shade:
            return False
        await self.page.tap(shade["x"] + CORNER_INSET, shade["y"] + shade["h"] - CORNER_INSET)
        await self.page.frames(2)
        return True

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
            await self.tap(box, still_wanted=f"orrin.textBox() === {json.dumps(box)}")
            box = await self.page.evaluate("orrin.textBox()")
        raise Stuck(f"the text box was still open after {MOST_ADVANCE_TAPS} taps")

    async def play(self, steps: list[dict]):
        for number, step in enumerate(steps):
            try:
                await self.step(step)
                await self.measure_watched()
            except (Stuck, TimeoutError) as error:
                if self.stuck_shot:
                    await self.page.screenshot(self.stuck_shot)
                raise Stuck(f"step {number} {json.dumps(step)}: {error}") from error

    async def measure(self, paths) -> list[Target]:
        """Those of `paths` that would take a tap now, as they are on the page."""
        found = await self.page.evaluate(
            f"{json.dumps(list(paths))}.filter(p => orrin.ready(p) === null).map(p => [p, orrin.rect(p)]).filter(e => e[1])"
        )
        scene = await self.scene()
        return [Target(path, scene, box["w"], box["h"]) for path, box in found]

    async def measure_watched(self):
        if not self.watched:
            return
        found = await self.measure(self.watched)
        # A target is measured at rest: one still growing in (the platform button's clip scales it
        # from 0.6) counts once two steps in a row see it the same size.
        seen, self.last_seen = self.last_seen, {t.path: (t.width, t.height) for t in found}
        self.targets += [t for t in found if seen.get(t.path) == (t.width, t.height)]

    async def step(self, step: dict):
        if "tap" in step:
            await self.tap(step["tap"], within=step.get("ifShownWithin"))
        elif step.get("advance"):
            await self.advance()
        elif "expectScene" in step:
            await self.expect_scene(step["expectScene"])
        elif "wait" in step:
            await asyncio.sleep(step["wait"])
        else:
            raise Stuck(f"a step touches cannot play: {json.dumps(step)}")
