#!/usr/bin/env python3
"""Writes the whole authored game into content/ from the tables beside this file.

    python3 tools/content_gen/build.py [CONTENT_DIR]

Every file under the content folder is rewritten, except the folders named in KEPT; the game itself
never runs Python. Fails, naming the picture, when a scene, template or dialogue asks for a picture
that nothing draws."""

import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no caches left in the source tree

import art.all  # noqa: E402,F401  (registers every drawer)
from animations import animation_clips  # noqa: E402
from art import registry  # noqa: E402
from art.ad_art import sponsor_pictures  # noqa: E402
from assets import all_assets, dialogue_files  # noqa: E402
import engine_texts  # noqa: E402,F401  (the engine's own texts join the catalogue)
from lang import drawing_in, spanish_catalogue, translated  # noqa: E402
from menu import epilogue_scene, main_menu_scene  # noqa: E402
from menu_ads import placed as menu_with_ads  # noqa: E402
from overlay import quorbit_container, story_milestones  # noqa: E402
from overlay_texts import localization_file  # noqa: E402
from puzzle_template import puzzle_template  # noqa: E402
from puzzles import PUZZLES  # noqa: E402
from quiz import SPECS, quiz_template  # noqa: E402
from room_ads import placed as room_with_ads  # noqa: E402
from rooms import ROOMS, room_scene  # noqa: E402
from sound import chime_wav, click_wav, music_wav  # noqa: E402
from story import QUESTS  # noqa: E402
from walkthrough import walkthrough  # noqa: E402

SCENES = ["MainMenu", "Bedroom", "Kitchen", "LivingRoom", "Epilogue"]
SETTINGS = {
    "surveyAddress": "https://survey.orrin-apartment.example/form",
    "storeAddress": "https://store.orrin-apartment.example/veltrane-prep",
    "platform": {
        "rootUrl": "embedded",
        "apiKey": "Tm7kWq2ZpR4vNc9XbH3sLd8YfG6jKa1EoU5iMe0P",
        "geocodeAddress": "embedded/maps/api/geocode/json?latlng={lat},{long}&key={key}",
        "geocodeKey": "Gq4LoopbackGeocodeKey7vX2pN8rT4wY6zB1cD",
        "profileSite": "embedded",
        "gamesLink": "embedded/games",
    },
}
# Authored by hand beside the generated content: the reference platform server's seed and its
# badge pictures; its ad pictures are drawn here, like the game's own.
KEPT = ["platform"]
IMAGE_MARKERS = ("showImage|", "positionLeft|", "positionRight|")


def write_json(root, relative, document):
    path = os.path.join(root, relative + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def pictures_in(node, found):
    """Every "Images/..." resource path a scene or template names."""
    if isinstance(node, dict):
        for value in node.values():
            pictures_in(value, found)
    elif isinstance(node, list):
        for value in node:
            pictures_in(value, found)
    elif isinstance(node, str) and node.startswith("Images/"):
        found.add(node[len("Images/"):])


def image_spec(spec):
    for marker in IMAGE_MARKERS:
        spec = spec.replace(marker, "")
    return spec


def story_pictures():
    """The pictures the quests and dialogues show, and the player's looks."""
    found = set()
    for quest in QUESTS:
        for item in quest.items:
            for kind, data in item.actions:
                if kind == "showImage":
                    found.add(image_spec(data))
                if kind == "setObjectState" and data.startswith("player|"):
                    found.add("CharacterStates/" + data.split("|")[1])
        for lines in quest.dialogues.values():
            for line in lines:
                if "showImage|" in line:
                    found.add(image_spec(line))
                if "setCharState|" in line:
                    found.add("CharacterStates/" + line.replace("setCharState|", ""))
    return found


def write_pictures(root, wanted):
    missing = sorted(path for path in wanted if path not in registry.DRAWERS)
    if missing:
        sys.exit("No drawing for: " + ", ".join(missing))
    for path in sorted(wanted):
        english = registry.draw(path)
        english.save(os.path.join(root, "Images", path + ".svg"))
        # A picture with words has a Spanish drawing beside it, which the game shows in Spanish.
        with drawing_in("es"):
            spanish = registry.draw(path)
        if spanish.items != english.items:
            spanish.save(os.path.join(root, "Images", path + ".es.svg"))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    root = os.path.abspath(root)
    os.makedirs(root, exist_ok=True)
    for entry in os.listdir(root):
        if entry in KEPT:
            continue
        path = os.path.join(root, entry)
        shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)

    write_json(root, "build", {"scenes": SCENES})
    write_json(root, "settings", SETTINGS)
    # The story's labels follow the game's language; the sponsors' and the overlay's have their own.
    documents = {"scenes/MainMenu": menu_with_ads(translated(main_menu_scene())),
                 "scenes/Epilogue": translated(epilogue_scene())}
    for room in ROOMS:
        documents["scenes/" + room.name] = room_with_ads(room.name, translated(room_scene(room)))
    for puzzle in PUZZLES:
        documents["Prefabs/" + puzzle.template] = translated(
            puzzle_template(puzzle, registry.size("Puzzles/" + puzzle.object_id)))
    for spec in SPECS:
        documents["Prefabs/" + spec.template] = translated(quiz_template(spec))
    documents["Prefabs/QuorbitContainer"] = quorbit_container()
    documents["Prefabs/StoryMilestones"] = story_milestones()
    wanted = story_pictures()
    for relative, document in documents.items():
        write_json(root, relative, document)
        pictures_in(document, wanted)
    for relative, document in all_assets():
        write_json(root, "assets/" + relative, document)
    for name, document in dialogue_files():
        write_json(root, "Json/" + name, document)
    for name, document in animation_clips().items():
        write_json(root, "animations/" + name, document)
    write_pictures(root, wanted)
    for name, picture in sponsor_pictures():
        picture.save(os.path.join(root, "platform", "static", name + ".svg"))
    os.makedirs(os.path.join(root, "Sounds"))
    for name, sound in (("click", click_wav), ("music", music_wav), ("chime", chime_wav)):
        with open(os.path.join(root, "Sounds", name + ".wav"), "wb") as out:
            out.write(sound())
    write_json(root, "TarnLocalizationFile", localization_file())
    write_json(root, "walkthrough", walkthrough())
    write_json(root, "Texts/Spanish", spanish_catalogue())
    print(f"content: {len(documents)} scenes and templates, {len(wanted)} pictures in {root}")


if __name__ == "__main__":
    main()
