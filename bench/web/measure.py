"""Measures the web game in Debian's chromium, headless, on loopback: the bundle's size (gzip), page
load to the menu's first frame, frame CPU and memory.

usage: bench/web/run ORRIN_PROGRAM BUNDLE_DIR
"""

import asyncio
import gzip
import os
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "web"))

from chromium import PHONE, Browser  # noqa: E402
from game_server import GameServer  # noqa: E402

LOADS = 5
FRAME_SECONDS = 5
MENU = "MainMenu"
NEW_GAME = "MenuUI/NewGame"
MODULE_FILES = ["orrin.wasm", "orrin.js", "orrin.data"]

# Time spent in each animation-frame callback: the game's frame is one.
FRAME_TIMER = """
(() => {
  const raf = window.requestAnimationFrame.bind(window);
  window.orrinFrameTimes = [];
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    try { callback(time); } finally { window.orrinFrameTimes.push(performance.now() - start); }
  });
})();
"""


def bundle_sizes(bundle: Path) -> list[tuple[str, int, int]]:
    rows = []
    for path in sorted(p for p in bundle.rglob("*") if p.is_file()):
        data = path.read_bytes()
        rows.append((path.relative_to(bundle).as_posix(), len(data), len(gzip.compress(data, 9))))
    return rows


async def first_frame_ms(url: str, visits: int) -> list[float]:
    """Navigation start to the module's first frame, the last of `visits` in one fresh browser."""
    browser = Browser()
    await browser.start()
    try:
        page = await browser.new_page(PHONE)
        for _ in range(visits):
            await page.goto(url)
            mark = "performance.getEntriesByName('orrin-first-frame')[0]"
            await page.wait_for(f"{mark} && orrin.scene() === '{MENU}'", 60, "the menu's first frame")
        return await page.evaluate(f"{mark}.startTime")
    finally:
        await browser.close()


def process_memory_mb(pid: int) -> float:
    """The renderer's proportional set size: its share of what it keeps in memory."""
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        if line.startswith("Pss:"):
            return int(line.split()[1]) / 1024
    return float("nan")


async def frame_cpu(page) -> dict:
    """Over FRAME_SECONDS of play as it stands: the time in each animation-frame callback (the
    game's frame is one) and the main thread's busy time, both a frame."""
    before = await metrics(page)
    await page.evaluate("orrinFrameTimes.length = 0")
    await asyncio.sleep(FRAME_SECONDS)
    after = await metrics(page)
    times = await page.evaluate("orrinFrameTimes")
    frames = max(1, len(times))
    return {
        "frames": len(times),
        "mean": statistics.fmean(times) if times else float("nan"),
        "p95": statistics.quantiles(times, n=20)[18] if len(times) > 20 else float("nan"),
        "tasks": (after["TaskDuration"] - before["TaskDuration"]) * 1000 / frames,
    }


async def renderer_memory_mb(browser) -> float:
    processes = await browser.call("SystemInfo.getProcessInfo")
    return sum(process_memory_mb(p["id"]) for p in processes["processInfo"] if p["type"] == "renderer")


async def frames_and_memory(url: str) -> dict:
    browser = Browser()
    await browser.start()
    try:
        page = await browser.new_page(PHONE)
        await page.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_TIMER)
        await page.call("Performance.enable")
        # A page of the same site first, so the same renderer process is measured with and without the game.
        await page.goto(url.split("/play/")[0] + "/health")
        empty = await renderer_memory_mb(browser)
        await page.goto(url)
        await page.wait_for(f"window.orrin && orrin.ready('{NEW_GAME}') === null", 60, "the menu")
        menu = await frame_cpu(page)
        point = await page.evaluate(f"orrin.where('{NEW_GAME}')")
        await page.tap(point["x"], point["y"])
        await page.wait_for("orrin.scene() === 'Bedroom'", 60, "the bedroom")
        # Past the fade in, with the room's first words on screen.
        await asyncio.sleep(2)
        room = await frame_cpu(page)
        heap = (await metrics(page))["JSHeapUsedSize"]
        wasm = await page.evaluate("window.Module && Module.HEAP8 ? Module.HEAP8.length : 0")
        return {
            "menu": menu,
            "room": room,
            "js_heap_mb": heap / 2**20,
            "wasm_mb": wasm / 2**20,
            "renderer_pss_mb": await renderer_memory_mb(browser),
            "empty_pss_mb": empty,
        }
    finally:
        await browser.close()


async def metrics(page) -> dict:
    result = await page.call("Performance.getMetrics")
    return {m["name"]: m["value"] for m in result["metrics"]}


async def measure(url: str):
    cold = [await first_frame_ms(url, 1) for _ in range(LOADS)]
    warm = [await first_frame_ms(url, 2) for _ in range(LOADS)]
    print(f"page load to the menu's first frame, first visit: median {statistics.median(cold):.0f} ms,"
          f" max {max(cold):.0f} ms ({LOADS} fresh browsers)")
    print(f"page load to the menu's first frame, from the offline cache: median {statistics.median(warm):.0f} ms,"
          f" max {max(warm):.0f} ms")
    f = await frames_and_memory(url)
    for where in ["menu", "room"]:
        c = f[where]
        print(f"frame CPU on the phone, {'the menu' if where == 'menu' else 'the bedroom'} ({c['frames']} frames in"
              f" {FRAME_SECONDS} s): animation-frame callback mean {c['mean']:.2f} ms, p95 {c['p95']:.2f} ms;"
              f" main-thread tasks {c['tasks']:.2f} ms a frame")
    print(f"memory in the bedroom: JS heap {f['js_heap_mb']:.1f} MB, wasm memory {f['wasm_mb']:.1f} MB;"
          f" renderer process PSS {f['renderer_pss_mb']:.1f} MB, {f['renderer_pss_mb'] - f['empty_pss_mb']:.1f} MB"
          f" over the same site's renderer on a text page ({f['empty_pss_mb']:.1f} MB)")


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    orrin, bundle = sys.argv[1], Path(sys.argv[2])
    rows = bundle_sizes(bundle)
    module = [r for r in rows if r[0] in MODULE_FILES]
    for name, raw, packed in rows:
        print(f"{name:28} {raw / 1024:10.1f} KiB  gzip {packed / 1024:10.1f} KiB")
    print(f"module (wasm, js, data): {sum(r[1] for r in module) / 2**20:.2f} MiB,"
          f" gzip {sum(r[2] for r in module) / 2**20:.2f} MiB;"
          f" whole bundle gzip {sum(r[2] for r in rows) / 2**20:.2f} MiB")
    server = GameServer(orrin, os.environ.get("ORRIN_CONTENT", "content"), str(bundle))
    url = server.start() + "?offline=1"
    try:
        asyncio.run(measure(url))
    finally:
        server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
