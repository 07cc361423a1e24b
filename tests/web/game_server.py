"""The game's own `orrin --web`: the platform server with the web bundle under /play/."""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile

START_SECONDS = 30
ANNOUNCEMENT = re.compile(r"^web: the game at (http://127\.0\.0\.1:\d+/play/)$")


class GameServer:
    # What the program takes for its data folder, and the line it says it answers with.
    DATA_OPTION = "--data-dir"
    ANNOUNCEMENT = ANNOUNCEMENT

    def __init__(self, orrin: str, content: str, bundle: str):
        self.command = [orrin, "--content", content, "--web", "--web-bundle", bundle, "--port", "0"]
        self.data = None
        self.process = None
        self.url = None

    def start(self) -> str:
        self.data = tempfile.mkdtemp(prefix="orrin-web-data-")
        self.process = subprocess.Popen(
            [*self.command, self.DATA_OPTION, self.data],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        ready, _, _ = select.select([self.process.stdout], [], [], START_SECONDS)
        line = self.process.stdout.readline().strip() if ready else ""
        match = self.ANNOUNCEMENT.match(line)
        if not match:
            self.stop()
            raise RuntimeError(f"{self.command[0]} did not announce itself within {START_SECONDS} s: {line!r}")
        self.url = match.group(1)
        return self.url

    def stop(self) -> int | None:
        """Stops the server as a player would (SIGTERM); its exit code."""
        code = None
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                code = self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process:
            self.process.stdout.close()
        self.process = None
        if self.data:
            shutil.rmtree(self.data, ignore_errors=True)
        return code


def from_environment() -> GameServer:
    return GameServer(os.environ["ORRIN_BINARY"], os.environ["ORRIN_CONTENT"], os.environ["ORRIN_WEB_BUNDLE"])
