#!/usr/bin/env python3
"""Puts the page shell into a built web bundle and writes its service worker.

usage: stage.py BUNDLE_DIR

The bundle's module (orrin.js and what it loads) is already in BUNDLE_DIR. The worker's cache name
comes from a hash of every file the bundle serves, so a new bundle replaces the old one offline.
"""

import hashlib
import json
import shutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SHELL_FILES = ["index.html", "shell.css", "shell.js", "manifest.webmanifest"]
ICONS = ["icon.svg", "icon-180.png", "icon-192.png", "icon-512.png", "maskable-512.png"]
WORKER = "sw.js"


def copy_shell(bundle: Path) -> None:
    for name in SHELL_FILES:
        shutil.copyfile(HERE / name, bundle / name)
    (bundle / "icons").mkdir(exist_ok=True)
    for name in ICONS:
        shutil.copyfile(HERE / "icons" / name, bundle / "icons" / name)


def served_files(bundle: Path) -> list[str]:
    files = (p for p in bundle.rglob("*") if p.is_file())
    return sorted(p.relative_to(bundle).as_posix() for p in files if p.name != WORKER)


def version(bundle: Path, files: list[str]) -> str:
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        digest.update(hashlib.sha256((bundle / name).read_bytes()).digest())
    return digest.hexdigest()[:16]


def write_worker(bundle: Path) -> str:
    files = served_files(bundle)
    stamp = version(bundle, files)
    # The page is kept under the folder's own address, which is what a visit asks for.
    cached = ["./"] + ["./" + name for name in files if name != "index.html"]
    text = (HERE / WORKER).read_text()
    text = text.replace("@BUNDLE_VERSION@", stamp).replace("@BUNDLE_FILES@", json.dumps(cached, indent=2))
    (bundle / WORKER).write_text(text)
    return stamp


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    bundle = Path(sys.argv[1])
    if not (bundle / "orrin.js").is_file():
        print(f"stage.py: no orrin.js in {bundle}: build the module first", file=sys.stderr)
        return 1
    copy_shell(bundle)
    print(f"web shell: {bundle} as bundle {write_worker(bundle)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
