"""The reference platform server on its own, serving the web bundle under /play/, with faults on
demand; its data folder (outbox, log) is there for the test to read until it stops."""

import re
from pathlib import Path

from game_server import GameServer


class PlatformServer(GameServer):
    DATA_OPTION = "--data"
    ANNOUNCEMENT = re.compile(r"^platform server: listening on (http://127\.0\.0\.1:\d+)$")

    def __init__(self, program: str, content: str, bundle: str, faults: list[str] = ()):
        super().__init__(program, content, bundle)
        self.command = [program, "--content", content, "--web-bundle", bundle, "--port", "0"]
        for fault in faults:
            self.command += ["--fault", fault]

    def start(self) -> str:
        """The page's address."""
        self.url = super().start() + "/play/"
        return self.url

    def mails(self) -> list[str]:
        return [mail.read_text(errors="replace") for mail in sorted(Path(self.data, "outbox").glob("*.eml"))]

    def log_text(self) -> str:
        return "\n".join(path.read_text(errors="replace") for path in Path(self.data).rglob("*.log"))
