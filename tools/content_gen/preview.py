#!/usr/bin/env python3
"""Proof sheets for the artist: lays pictures out as one SVG, to look at without running the game.

    python3 tools/content_gen/preview.py sheet PREFIX OUT.svg   every picture whose path starts so
    python3 tools/content_gen/preview.py room NAME OUT.svg      a room's world pictures in place

A room is laid out from its generated scene file in content/ (run build.py first), the way the
game draws its world: by sorting order, then farther z first, sprites at their picture size."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no caches left in the source tree

import art.all  # noqa: E402,F401
from art import registry  # noqa: E402
from svg import Svg  # noqa: E402

CONTENT = os.path.join(HERE, "..", "..", "content")


def embed(sheet, path, x, y, scale=1.0, mirror=False, opacity=None):
    picture = registry.draw(path)
    dx = x + (picture.width * scale if mirror else 0)
    with sheet.group(dx, y, scale, mirror, opacity=opacity):
        sheet.items.extend(picture.items)


def sheet(prefix, out):
    paths = sorted(p for p in registry.DRAWERS if p.startswith(prefix))
    cell, columns = 320, 4
    page = Svg(cell * columns, cell * ((len(paths) + columns - 1) // columns))
    page.rect(0, 0, page.width, page.height, "#dddddd", stroke=None)
    for i, path in enumerate(paths):
        width, height = registry.size(path)
        scale = min((cell - 20) / width, (cell - 20) / height, 1.0 if width < cell else 10)
        x, y = (i % columns) * cell + 10, (i // columns) * cell + 10
        page.rect(x - 4, y - 4, cell - 12, cell - 12, "#f4f4f4", stroke=None)
        embed(page, path, x, y, scale)
    page.save(out)


def hidden_by_default(node, path, hidden):
    """The children a state changer shows only in a state other than "default"."""
    for component in node.get("components", []):
        if component["type"] == "ObjectStateChanger":
            states = component["fields"]["states"]
            shown = {entry["enabledObject"]["object"] for entry in states
                     if entry["state"] == "default" and entry["enabledObject"]}
            hidden.update(e["enabledObject"]["object"] for e in states
                          if e["enabledObject"] and e["enabledObject"]["object"] not in shown)
    for child in node.get("children", []):
        hidden_by_default(child, f"{path}/{child['name']}", hidden)


def world_pictures(node, origin, found, path="", hidden=frozenset()):
    path = f"{path}/{node['name']}" if path else node["name"]
    x, y, z = [a + b for a, b in zip(origin, node.get("position", [0, 0, 0]))]
    if node.get("active", True) is False or path in hidden or path == "Player/Left":
        return
    scale = node.get("scale", [1, 1, 1])
    for component in node.get("components", []):
        fields = component.get("fields", {})
        if component["type"] == "SpriteRenderer" and fields.get("sprite"):
            alpha = fields.get("color", [1, 1, 1, 1])[3]
            found.append((fields.get("sortingOrder", 0), -z, fields["sprite"][7:], x, y, scale, None, alpha))
        if component["type"] == "MeshRenderer":
            picture = fields["material"]["mainTexture"][7:]
            found.append((fields.get("sortingOrder", 0), -z, picture, x, y, scale, scale, 1))
    for child in node.get("children", []):
        world_pictures(child, (x, y, z), found, path, hidden)


def room(name, out):
    with open(os.path.join(CONTENT, "scenes", name + ".json"), encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    found, hidden = [], set()
    for root in scene["objects"]:
        hidden_by_default(root, root["name"], hidden)
    for root in scene["objects"]:
        world_pictures(root, (0, 0, 0), found, "", hidden)
    page = Svg(1280, 720)
    page.rect(0, 0, 1280, 720, "#000000", stroke=None)
    for _, _, path, x, y, scale, mesh, alpha in sorted(found, key=lambda item: (item[0], item[1])):
        width, height = registry.size(path)
        factor = abs(mesh[0]) / width if mesh else abs(scale[0]) / 100
        embed(page, path, x - width * factor / 2, 720 - y - height * factor / 2, factor, scale[0] < 0,
              alpha if alpha < 1 else None)
    page.save(out)


if __name__ == "__main__":
    {"sheet": sheet, "room": room}[sys.argv[1]](sys.argv[2], sys.argv[3])
