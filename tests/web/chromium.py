"""Debian's chromium, headless, driven over its DevTools protocol."""

import asyncio
import base64
import json
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import websockets

START_SECONDS = 20
CALL_SECONDS = 30
FLAGS = [
    "--headless",
    "--disable-gpu",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--mute-audio",
    "--remote-debugging-port=0",
]


class ProtocolError(Exception):
    pass


@dataclass(frozen=True)
class Device:
    """What the page is shown on: its viewport in CSS px, pixel ratio and touch."""

    name: str
    width: int
    height: int
    ratio: float
    touch: bool

    def portrait(self) -> "Device":
        return Device(self.name + "-portrait", self.height, self.width, self.ratio, self.touch)


PHONE = Device("phone", 844, 390, 3, True)
TABLET = Device("tablet", 1180, 820, 2, True)
DESKTOP = Device("desktop", 1280, 720, 1, False)


def chromium_path() -> str:
    found = os.environ.get("ORRIN_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise RuntimeError("no chromium on PATH (tests/web/run installs Debian's)")
    return found


class Browser:
    """One chromium with a fresh profile; pages are its tabs."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="orrin-chromium-")
        self.process = None
        self.socket = None
        self.next_id = 0
        self.answers = {}
        self.listeners = {}
        self.reader = None

    async def start(self):
        flags = FLAGS + [f"--user-data-dir={self.profile}"]
        # Chromium's sandbox refuses to start as root; everyone else keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen(
            [chromium_path(), *flags, "about:blank"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        address = await self._devtools_address()
        self.socket = await websockets.connect(address, max_size=None, ping_interval=None)
        self.reader = asyncio.create_task(self._read())

    async def _devtools_address(self) -> str:
        port_file = Path(self.profile) / "DevToolsActivePort"
        for _ in range(START_SECONDS * 10):
            if self.process.poll() is not None:
                raise RuntimeError(f"chromium exited with {self.process.returncode}")
            lines = port_file.read_text().split() if port_file.exists() else []
            if len(lines) == 2:
                return f"ws://127.0.0.1:{lines[0]}{lines[1]}"
            await asyncio.sleep(0.1)
        raise RuntimeError("chromium did not open its DevTools port")

    async def _read(self):
        async for text in self.socket:
            message = json.loads(text)
            if "id" in message:
                answer = self.answers.pop(message["id"], None)
                if answer and not answer.done():
                    answer.set_result(message)
                continue
            for listener in self.listeners.get(message.get("sessionId"), []):
                listener(message["method"], message.get("params", {}))

    async def call(self, method: str, session: str | None = None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        answer = asyncio.get_running_loop().create_future()
        self.answers[self.next_id] = answer
        await self.socket.send(json.dumps(message))
        reply = await asyncio.wait_for(answer, CALL_SECONDS)
        if "error" in reply:
            raise ProtocolError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    async def new_page(self, device: Device) -> "Page":
        target = await self.call("Target.createTarget", url="about:blank")
        attached = await self.call("Target.attachToTarget", targetId=target["targetId"], flatten=True)
        page = Page(self, attached["sessionId"])
        self.listeners.setdefault(page.session, []).append(page.on_event)
        await page.enable()
        await page.emulate(device)
        return page

    async def close(self):
        if self.reader:
            self.reader.cancel()
        if self.socket:
            await self.socket.close()
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab: its console, its uncaught errors, scripts run in it and touches on it."""

    def __init__(self, browser: Browser, session: str):
        self.browser = browser
        self.session = session
        self.console = []
        self.errors = []
        self.waiters = []
        # Why the last poll() that failed did, for the message when waiting runs out.
        self.last_failure = ""

    async def call(self, method: str, **params):
        return await self.browser.call(method, self.session, **params)

    async def enable(self):
        for domain in ["Page", "Runtime"]:
            await self.call(f"{domain}.enable")

    async def emulate(self, device: Device):
        angle, kind = (90, "landscapePrimary") if device.width > device.height else (0, "portraitPrimary")
        await self.call(
            "Emulation.setDeviceMetricsOverride",
            width=device.width,
            height=device.height,
            deviceScaleFactor=device.ratio,
            mobile=device.touch,
            screenWidth=device.width,
            screenHeight=device.height,
            screenOrientation={"type": kind, "angle": angle},
        )
        await self.call("Emulation.setTouchEmulationEnabled", enabled=device.touch, maxTouchPoints=5)

    def on_event(self, method: str, params: dict):
        if method == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(arg.get("value", arg.get("description", ""))) for arg in params["args"]))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description") or details.get("text"))
        for waiter in list(self.waiters):
            waiter(method, params)

    async def event(self, wanted: str, seconds: float = CALL_SECONDS) -> dict:
        seen = asyncio.get_running_loop().create_future()

        def check(method, params):
            if method == wanted and not seen.done():
                seen.set_result(params)

        self.waiters.append(check)
        try:
            return await asyncio.wait_for(seen, seconds)
        finally:
            self.waiters.remove(check)

    async def goto(self, url: str):
        loaded = asyncio.create_task(self.event("Page.loadEventFired"))
        await self.call("Page.navigate", url=url)
        await loaded

    async def reload(self):
        loaded = asyncio.create_task(self.event("Page.loadEventFired"))
        await self.call("Page.reload", ignoreCache=False)
        await loaded

    async def evaluate(self, expression: str):
        result = await self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    async def poll(self, expression: str, seconds: float):
        """The first truthy value of `expression`, polled each 50 ms; None when time runs out."""
        loop = asyncio.get_running_loop()
        deadline = loop.time() + seconds
        while True:
            try:
                value = await self.evaluate(expression)
            except ProtocolError as error:
                # The page may be between two documents (a reload), or not yet have what is asked.
                self.last_failure = str(error)
                value = None
            if value or loop.time() > deadline:
                return value or None
            await asyncio.sleep(0.05)

    async def frames(self, count: int):
        """Waits for the page to draw `count` frames."""
        await self.evaluate(
            f"new Promise(done => {{ let n = {count}; const next = () => --n > 0 ? requestAnimationFrame(next) : done(); requestAnimationFrame(next); }})"
        )

    async def wait_for(self, expression: str, seconds: float, what: str = ""):
        """As poll(), but running out of time is an error."""
        self.last_failure = ""
        value = await self.poll(expression, seconds)
        if value is None:
            raise TimeoutError(f"{what or expression}: not within {seconds} s {self.last_failure}".rstrip())
        return value

    async def wait_console(self, test, seconds: float, what: str) -> str:
        """The first console line, seen so far or to come, for which `test` holds."""
        loop = asyncio.get_running_loop()
        deadline = loop.time() + seconds
        seen = 0
        while True:
            for line in self.console[seen:]:
                if test(line):
                    return line
            seen = len(self.console)
            if loop.time() > deadline:
                raise TimeoutError(f"no console line {what} within {seconds} s")
            await asyncio.sleep(0.1)

    async def touch(self, kind: str, points: list[tuple[float, float]]):
        touch_points = [{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1} for i, (x, y) in enumerate(points)]
        await self.call("Input.dispatchTouchEvent", type=kind, touchPoints=touch_points)

    async def tap(self, x: float, y: float):
        await self.touch("touchStart", [(x, y)])
        await self.touch("touchEnd", [])

    async def drag(self, paths: list[list[tuple[float, float]]]):
        """One finger per path, moving together from each path's first point to its last."""
        await self.touch("touchStart", [path[0] for path in paths])
        for step in range(1, len(paths[0])):
            await self.touch("touchMove", [path[step] for path in paths])
            await asyncio.sleep(0.016)
        await self.touch("touchEnd", [])

    async def screenshot(self, path: Path):
        shot = await self.call("Page.captureScreenshot", format="png")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(base64.b64decode(shot["data"]))
