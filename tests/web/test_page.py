"""The web game in Debian's chromium, headless: served by `orrin --web`, driven over DevTools with
phone and tablet emulation and real touch events."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from chromium import DESKTOP, PHONE, TABLET, Browser, Device
from game_server import GameServer, from_environment
from touch_player import TouchPlayer, steps_between, walkthrough

CONTENT = os.environ.get("ORRIN_CONTENT", "")
SHOTS = Path(os.environ.get("ORRIN_WEB_SHOTS") or tempfile.mkdtemp(prefix="orrin-web-shots-"))
AUTOPLAY_SECONDS = 300
LOAD_SECONDS = 30
AUTOPLAY_END = re.compile(r"^autoplay: reached Epilogue after (\d+) taps; achievements (\d+)/7$")
# The first scene, and what a player taps there first.
MENU = "MainMenu"
NEW_GAME = "MenuUI/NewGame"
# In every room; what stands in its way while the room is still coming in.
GOALS = "RoomUI/GoalsButton"
ARRIVING = ["not shown", "the next scene is loading", "the screen is fading"]
SHORTEST_SIDE = 40
# Tap targets a player needs that the walkthrough does not tap.
ALSO_MEASURED = (
    "MenuUI/Continue",
    "RoomUI/MenuButton",
    "AudioManager/MuteButton",
    "QuorbitOverlay/QuorbitButtonSlot/QuorbitButton",
)
MUSIC_SLIDER = "MenuUI/SettingsPanel/MusicSlider"
STAGE = Path(__file__).resolve().parents[2] / "app" / "web" / "shell" / "stage.py"

server: GameServer | None = None


def setUpModule():
    global server
    server = from_environment()
    server.start()


def tearDownModule():
    if server:
        server.stop()


class PageTest(unittest.IsolatedAsyncioTestCase):
    """A fresh browser each case: nothing stored, no service worker."""

    async def asyncSetUp(self):
        self.browser = Browser()
        await self.browser.start()

    async def asyncTearDown(self):
        await self.browser.close()

    async def fresh_browser(self):
        """Another browser, with nothing stored, in place of this one."""
        await self.browser.close()
        self.browser = Browser()
        await self.browser.start()

    async def open(self, device: Device, query: str = "?offline=1", url: str | None = None, before: str = ""):
        """`before`: a script run in the page ahead of its own."""
        page = await self.browser.new_page(device)
        if before:
            await page.call("Page.addScriptToEvaluateOnNewDocument", source=before)
        await page.goto((url or server.url) + query)
        await self.wait_for_menu(page)
        return page

    async def wait_for_menu(self, page):
        """Until the menu takes a tap on NEW GAME."""
        await page.wait_for(f"window.orrin && orrin.ready({json.dumps(NEW_GAME)}) === null", LOAD_SECONDS, "the menu")

    async def shot(self, page, name: str):
        await page.screenshot(SHOTS / f"{name}.png")

    async def shot_in_room(self, page, name: str):
        """A screenshot once the room has faded in."""
        await page.wait_for(f"!{json.dumps(ARRIVING)}.includes(orrin.ready({json.dumps(GOALS)}))", LOAD_SECONDS, "the room")
        await self.shot(page, name)

    def assertNoUncaughtError(self, page):
        self.assertEqual(page.errors, [], "uncaught errors in the page")


class Autoplay(PageTest):
    async def test_the_walkthrough_in_the_page_reaches_the_epilogue_with_every_achievement(self):
        page = await self.open(DESKTOP, "?autoplay=1")
        # Its closing line, reached or stuck, is the only one so started.
        line = await page.wait_console(lambda text: text.startswith("autoplay: "), AUTOPLAY_SECONDS, "autoplay: ...")
        await self.shot(page, "autoplay-epilogue")
        ending = AUTOPLAY_END.match(line)
        self.assertTrue(ending and ending.group(2) == "7", "\n".join(page.console[-20:]))
        self.assertNoUncaughtError(page)


class Touch(PageTest):
    async def test_a_new_game_by_touch_plays_into_the_kitchen_on_a_phone_and_a_tablet(self):
        steps = steps_between(walkthrough(CONTENT), NEW_GAME, "Kitchen")
        for device in [PHONE, TABLET]:
            with self.subTest(device.name):
                await self.fresh_browser()
                page = await self.open(device)
                await self.shot(page, f"{device.name}-menu")
                player = TouchPlayer(page, SHOTS / f"{device.name}-stuck.png")
                await player.play(steps[:2])
                await self.shot_in_room(page, f"{device.name}-bedroom")
                await player.play(steps[2:])
                await self.shot_in_room(page, f"{device.name}-kitchen")
                self.assertEqual(await player.scene(), "Kitchen")
                self.assertNoUncaughtError(page)

    async def test_a_finger_dragged_along_a_volume_slider_carries_its_handle(self):
        page = await self.open(PHONE)
        player = TouchPlayer(page, SHOTS / "slider-stuck.png")
        await player.tap("MenuUI/Settings")
        slider = json.dumps(MUSIC_SLIDER)
        await page.wait_for(f"orrin.ready({slider}) === null", LOAD_SECONDS, "the settings window")
        track = await page.evaluate(f"orrin.rect({slider})")
        y = track["y"] + track["h"] / 2
        # From the middle to nine tenths of the way, each move past a tap's slop.
        await page.drag([[(track["x"] + track["w"] * (0.5 + 0.05 * i), y) for i in range(9)]])
        handle = f"orrin.where({json.dumps(MUSIC_SLIDER + '/Handle')})"
        there = track["x"] + track["w"] * 0.9
        moved = await page.poll(f"{handle} && Math.abs({handle}.x - {there}) < 1.5", 5)
        await self.shot(page, "phone-settings-slider")
        self.assertTrue(moved, f"the handle is at {await page.evaluate(handle)}, not at x {there}")
        self.assertNoUncaughtError(page)

    async def test_touch_drags_and_pinches_move_nothing_of_the_page(self):
        page = await self.open(PHONE)
        w, h = PHONE.width, PHONE.height
        gestures = {
            "swipe up": [[(w / 2, h * 0.8 - i * 25) for i in range(12)]],
            "swipe down": [[(w / 2, h * 0.2 + i * 25) for i in range(12)]],
            "swipe left": [[(w * 0.8 - i * 40, h / 2) for i in range(12)]],
            "pinch out": [
                [(w / 2 - 10 - i * 20, h / 2) for i in range(10)],
                [(w / 2 + 10 + i * 20, h / 2) for i in range(10)],
            ],
        }
        for name, paths in gestures.items():
            await page.drag(paths)
            state = await page.evaluate(
                "({x: scrollX, y: scrollY, scale: visualViewport.scale, top: document.scrollingElement.scrollTop,"
                " selected: getSelection().toString()})"
            )
            self.assertEqual(state, {"x": 0, "y": 0, "scale": 1, "top": 0, "selected": ""}, name)
        # A long press's menu is the page's to refuse.
        shown = await page.evaluate(
            "document.getElementById('canvas').dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true}))"
        )
        self.assertFalse(shown, "the context menu was not refused")
        self.assertEqual(await page.evaluate("orrin.scene()"), MENU)


# Reloads the page as soon as it has asked IndexedDB for as many more writes as sessionStorage's
# RELOAD_KEY says, so the reload lands while a save is being stored; RELOAD_KEY-done says it did.
RELOAD_KEY = "orrin-test-reload-after-writes"
RELOAD_MID_SAVE = """
(() => {
  const key = "@RELOAD_KEY@";
  for (const name of ["put", "delete"]) {
    const original = IDBObjectStore.prototype[name];
    IDBObjectStore.prototype[name] = function (...args) {
      const result = original.apply(this, args);
      const left = Number(sessionStorage.getItem(key) || 0);
      if (left === 1) {
        sessionStorage.removeItem(key);
        sessionStorage.setItem(key + "-done", "yes");
        location.reload();
      } else if (left > 1) {
        sessionStorage.setItem(key, String(left - 1));
      }
      return result;
    };
  }
})();
""".replace("@RELOAD_KEY@", RELOAD_KEY)
STORED_FILES = """
new Promise((resolve, reject) => {
  const open = indexedDB.open("orrin");
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const files = {};
    const cursor = open.result.transaction("files").objectStore("files").openCursor();
    cursor.onerror = () => reject(cursor.error);
    cursor.onsuccess = () => {
      const entry = cursor.result;
      if (!entry) return open.result.close(), resolve(files);
      if (entry.value.contents) files[entry.key] = new TextDecoder().decode(entry.value.contents);
      entry.continue();
    };
  };
})
"""
# The save set's files, by their names in the data folder; not its temporaries (".genN").
SAVE_FILE = re.compile(r"^orrin_[A-Za-z0-9]+$")
# A room is saved as it is left: the game continues in the room whose door was taken.
SAVED_ROOM, DOOR, NEXT_ROOM = "Bedroom", "KitchenDoor", "Kitchen"
# After the first write of a save, midway, and after its last.
WRITES_BEFORE_RELOAD = [1, 3, 6, 40]


class Saves(PageTest):
    async def test_a_reload_after_a_door_continues_in_the_saved_room_and_one_mid_save_keeps_a_whole_save(self):
        page = await self.open(PHONE)
        await page.call("Page.addScriptToEvaluateOnNewDocument", source=RELOAD_MID_SAVE)
        player = TouchPlayer(page, SHOTS / "saves-stuck.png")
        await player.play(steps_between(walkthrough(CONTENT), NEW_GAME, NEXT_ROOM))
        await self.continue_after_reload(page, player)
        await self.shot_in_room(page, "phone-bedroom-continued")
        reloaded_mid_save = 0
        for writes in WRITES_BEFORE_RELOAD:
            with self.subTest(writes=writes):
                await page.evaluate(f"sessionStorage.setItem('{RELOAD_KEY}', '{writes}')")
                await player.tap(DOOR, settle=False)
                # The page reloads in the middle of the save, or the save had fewer writes and the
                # game went on into the next room.
                outcome = await page.wait_for(
                    f"sessionStorage.getItem('{RELOAD_KEY}-done') || (window.orrin && orrin.scene() === '{NEXT_ROOM}' && 'moved')",
                    LOAD_SECONDS,
                    "a reload or the next room",
                )
                reloaded_mid_save += outcome != "moved"
                await self.continue_after_reload(page, player)
        print(f"\nreloads in the middle of a save: {reloaded_mid_save} of {len(WRITES_BEFORE_RELOAD)}", file=sys.stderr)
        self.assertGreater(reloaded_mid_save, 0, "no reload landed in the middle of a save")
        # The bedroom's fixes were kept: its door to the kitchen opens.
        await player.tap(DOOR)
        await player.expect_scene(NEXT_ROOM)
        self.assertNoUncaughtError(page)

    async def continue_after_reload(self, page, player):
        """Reloads unless the page just did, checks what is stored, and continues in the saved room."""
        if await page.poll(f"orrin.scene() !== '{MENU}'", 0):
            await page.reload()
        await self.wait_for_menu(page)
        await page.evaluate("sessionStorage.clear()")
        await self.assertWholeSave(page)
        await player.tap("MenuUI/Continue")
        await player.expect_scene(SAVED_ROOM)
        # Whatever the room says on entering is read first.
        await player.advance()

    async def assertWholeSave(self, page):
        files = await page.evaluate(STORED_FILES)
        saved = {name: text for name, text in files.items() if SAVE_FILE.match(name)}
        self.assertIn("orrin_gameData", saved, sorted(files))
        for name, text in saved.items():
            try:
                json.loads(text)
            except ValueError:
                self.fail(f"{name} is not whole: {text[:200]!r}")


class Portrait(PageTest):
    async def test_portrait_shows_the_turn_screen_and_landscape_the_game(self):
        for device in [PHONE, TABLET]:
            with self.subTest(device.name):
                page = await self.browser.new_page(device.portrait())
                await page.goto(server.url + "?offline=1")
                await page.wait_for("window.orrin && orrin.scene()", LOAD_SECONDS, "the first scene")
                await self.shot(page, f"{device.name}-portrait")
                self.assertEqual(await self.on_top(page), "turn")
                await page.emulate(device)
                await self.wait_for_menu(page)
                await page.frames(2)
                await self.shot(page, f"{device.name}-landscape")
                self.assertEqual(await self.on_top(page), "canvas")
                await page.call("Page.close")

    async def on_top(self, page) -> str:
        """The id of what a finger in the middle of the screen would touch (or of what holds it)."""
        return await page.evaluate(
            "document.elementFromPoint(innerWidth / 2, innerHeight / 2).closest('[id]').id"
        )


class SafeArea(PageTest):
    async def test_the_notch_and_rounded_corners_are_offered_to_the_module_and_follow_a_turn(self):
        page = await self.browser.new_page(PHONE)
        cases = [
            {"top": 0, "right": 47, "bottom": 21, "left": 47},
            # Turned the other way: the notch on the right only.
            {"top": 0, "right": 47, "bottom": 21, "left": 0},
        ]
        await page.call("Emulation.setSafeAreaInsetsOverride", insets=cases[0])
        await page.goto(server.url + "?offline=1")
        await self.wait_for_menu(page)
        for insets in cases:
            with self.subTest(insets=insets):
                await page.call("Emulation.setSafeAreaInsetsOverride", insets=insets)
                await page.frames(2)
                self.assertEqual(await page.evaluate("orrinShell.safeArea()"), insets)


class Offline(PageTest):
    async def test_after_a_first_visit_the_game_starts_with_no_network_and_a_new_bundle_replaces_the_old(self):
        bundle = Path(tempfile.mkdtemp(prefix="orrin-web-bundle-"))
        own = GameServer(server.command[0], CONTENT, str(bundle))
        try:
            shutil.copytree(os.environ["ORRIN_WEB_BUNDLE"], bundle, dirs_exist_ok=True)
            url = own.start()
            page = await self.open(PHONE, url=url)
            await self.assertInstallable(page)
            first = await self.cache_names(page)
            self.assertEqual(len(first), 1, first)
            # A new build of the bundle: the page takes it on its next visit and drops the old one.
            with open(bundle / "orrin.js", "a") as module:
                module.write("// the next build\n")
            subprocess.run([sys.executable, str(STAGE), str(bundle)], check=True, stdout=subprocess.DEVNULL)
            await page.reload()
            await page.wait_for(f"caches.keys().then(k => k.length === 1 && k[0] !== {json.dumps(first[0])})", 30, "the new bundle's cache alone")
            self.assertEqual(own.stop(), 0)
            await page.reload()
            await self.wait_for_menu(page)
            await self.shot(page, "phone-offline-menu")
            self.assertIn("the next build", await page.evaluate("fetch('orrin.js').then(r => r.text())"))
            self.assertNoUncaughtError(page)
        finally:
            own.stop()
            shutil.rmtree(bundle, ignore_errors=True)

    async def cache_names(self, page) -> list[str]:
        await page.wait_for("navigator.serviceWorker.ready.then(r => r.active && r.active.state === 'activated')", 30, "the service worker")
        return await page.evaluate("caches.keys()")

    async def assertInstallable(self, page):
        manifest = await page.call("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [], manifest)
        parsed = json.loads(manifest["data"])
        self.assertEqual((parsed["orientation"], parsed["display"]), ("landscape", "standalone"))
        self.assertEqual(await page.evaluate(f"new URL({json.dumps(parsed['start_url'])}, location).pathname"), "/play/")
        errors = await page.call("Page.getInstallabilityErrors")
        self.assertEqual(errors.get("installabilityErrors"), [], errors)


# Each utterance handed to the browser's speech synthesis and each cancel, in order, in
# `orrinSpeech`; the browser still gets them.
SPEECH_LOG = """
(() => {
  const log = window.orrinSpeech = [];
  const synthesis = window.speechSynthesis;
  const speak = synthesis.speak.bind(synthesis), cancel = synthesis.cancel.bind(synthesis);
  synthesis.speak = u => { log.push({said: u.text, lang: u.lang, voice: u.voice && u.voice.name}); speak(u); };
  synthesis.cancel = () => { log.push({cancelled: true}); cancel(); };
})();
"""
# The voices a browser might list (headless chromium lists none): the utterance keeps whichever it
# is given, which the browser itself, not knowing them, leaves aside.
VOICES = """
(() => {
  const voices = [
    {name: "English (GB)", lang: "en_GB", default: false},
    {name: "English (US)", lang: "en-US", default: false},
    {name: "Spanish (Spain)", lang: "es-ES", default: false},
    {name: "Spanish (Mexico)", lang: "es-MX", default: true},
  ];
  speechSynthesis.getVoices = () => voices;
  Object.defineProperty(SpeechSynthesisUtterance.prototype, "voice", {
    get() { return this.chosenVoice || null; },
    set(voice) { this.chosenVoice = voice; },
  });
})();
"""
# The first voice of the language, unless another of it is the browser's default.
VOICE_OF = {"en": "English (GB)", "es": "Spanish (Mexico)"}
NO_SPEECH = "Object.defineProperty(window, 'speechSynthesis', {value: undefined});"
NO_SPEECH_WARNING = "Read aloud is not available: the browser has no speech synthesis"
MENU_SETTINGS, MENU_PANEL = "MenuUI/Settings", "MenuUI/SettingsPanel/"
ROOM_SETTINGS = ["RoomUI/MenuButton", "Settings/RoomMenu/Box/Settings"]
ROOM_PANEL = "Settings/SettingsPanel/"
SPEECH_SECONDS = 5


class ReadAloud(PageTest):
    async def test_each_line_is_spoken_in_the_games_language_and_switching_off_cancels(self):
        page = await self.open(PHONE, before=VOICES + SPEECH_LOG)
        player = TouchPlayer(page, SHOTS / "read-aloud-stuck.png")
        steps = walkthrough(CONTENT)
        await self.settings(player, [MENU_SETTINGS], MENU_PANEL, ["ReadAloud", "Language"])
        await player.play(steps_between(steps, NEW_GAME, "Bedroom"))
        await self.assertSpoken(page, "es")
        await self.shot_in_room(page, "phone-read-aloud-spanish")
        await player.advance()

        await self.settings(player, ROOM_SETTINGS, ROOM_PANEL, ["Language"])
        await player.tap("Window/Curtains")
        await self.assertSpoken(page, "en")
        await player.advance()

        await self.settings(player, ROOM_SETTINGS, ROOM_PANEL, ["ReadAloud"])
        self.assertEqual((await self.spoken(page))[-1], {"cancelled": True}, "switching off did not cancel")
        heard = len(await self.spoken(page))
        await player.tap("Nightstand/Phone")
        await page.wait_for("orrin.textBox()", SPEECH_SECONDS, "the phone's line")
        self.assertEqual(len(await self.spoken(page)), heard, "a line was spoken with read aloud off")
        self.assertNotIn(NO_SPEECH_WARNING, page.console)
        self.assertNoUncaughtError(page)

    async def test_without_speech_synthesis_the_game_says_so_and_plays_on(self):
        page = await self.open(PHONE, before=NO_SPEECH)
        player = TouchPlayer(page, SHOTS / "no-speech-stuck.png")
        await self.settings(player, [MENU_SETTINGS], MENU_PANEL, ["ReadAloud"])
        await player.play(steps_between(walkthrough(CONTENT), NEW_GAME, "Bedroom"))
        await page.wait_for("orrin.textBox()", SPEECH_SECONDS, "the first line")
        self.assertTrue(any(NO_SPEECH_WARNING in line for line in page.console), page.console[-10:])
        self.assertNoUncaughtError(page)

    async def settings(self, player, opening: list[str], panel: str, switches: list[str]):
        """Opens the settings window by `opening`, taps each of `switches` in it and closes it."""
        for path in opening + [panel + name for name in switches] + [panel + "Close"]:
            await player.tap(path)

    async def spoken(self, page) -> list[dict]:
        return await page.evaluate("orrinSpeech")

    async def assertSpoken(self, page, lang: str):
        """The line in the text box, in `lang`, is the last one spoken, in `lang`, cutting short the one before."""
        box = await page.wait_for("orrin.textBox()", SPEECH_SECONDS, "a line")
        line = await page.evaluate(f"orrin.text({json.dumps(box + '/Label')})")
        spanish = json.loads((Path(CONTENT) / "Texts" / "Spanish.json").read_text())["texts"]
        texts = spanish.values() if lang == "es" else spanish.keys()
        self.assertTrue(any(line in text for text in texts), f"{line!r} is not a text in {lang}")
        said = await page.poll(f"(orrinSpeech.filter(e => 'said' in e).pop() || {{}}).said === {json.dumps(line)}", SPEECH_SECONDS)
        spoken = await self.spoken(page)
        self.assertTrue(said, f"{line!r} not spoken: {spoken[-4:]}")
        last = [entry for entry in spoken if "said" in entry][-1]
        self.assertEqual((last["lang"], last["voice"]), (lang, VOICE_OF[lang]))
        self.assertEqual(spoken[-2:], [{"cancelled": True}, last], "the line before was not cut short")


SETTINGS_CONTROLS = ("MusicSlider", "EffectsSlider", "TextSpeed", "TextSize", "Motion", "Language", "ReadAloud", "Close")
ROOM_MENU = "Settings/RoomMenu/Box/"
ROOM_MENU_BUTTONS = ("Settings", "MainMenu", "Back")
WINDOW_SECONDS = 5


class TapTargets(PageTest):
    async def test_every_tap_target_on_a_phone_is_at_least_40_css_px_on_its_short_side(self):
        page = await self.open(PHONE)
        player = TouchPlayer(page, SHOTS / "tap-targets-stuck.png", ALSO_MEASURED)
        await player.play(walkthrough(CONTENT))
        smallest = {}
        for target in player.targets:
            if target.path not in smallest or target.short_side < smallest[target.path].short_side:
                smallest[target.path] = target
        lines = [f"{t.short_side:6.1f}  {t.width:6.1f} x {t.height:6.1f}  {t.scene:10}  {t.path}" for t in sorted(smallest.values(), key=lambda t: t.short_side)]
        SHOTS.mkdir(parents=True, exist_ok=True)
        (SHOTS / "tap-targets.txt").write_text("short side, width x height (CSS px), scene, path\n" + "\n".join(lines) + "\n")
        print("\ntap targets on an 844x390 phone:\n" + "\n".join(lines), file=sys.stderr)
        small = [t.path for t in smallest.values() if t.short_side < SHORTEST_SIDE]
        self.assertEqual(small, [], f"under {SHORTEST_SIDE} CSS px on the short side")

    async def test_the_settings_window_and_the_rooms_menu_take_a_finger_on_a_phone_and_a_tablet(self):
        for device in (PHONE, TABLET):
            with self.subTest(device.name):
                measured = await self.settings_targets(device)
                lines = [f"{t.short_side:6.1f}  {t.width:6.1f} x {t.height:6.1f}  {t.path}" for t in measured]
                print(f"\nsettings tap targets on the {device.name}:\n" + "\n".join(lines), file=sys.stderr)
                self.assertEqual(len(measured), 2 * len(SETTINGS_CONTROLS) + len(ROOM_MENU_BUTTONS))
                small = [t.path for t in measured if t.short_side < SHORTEST_SIDE]
                self.assertEqual(small, [], f"under {SHORTEST_SIDE} CSS px on the short side")

    async def settings_targets(self, device: Device) -> list:
        """The settings window's controls from the menu, the room's MENU box's and the window's
        again from a room, on a fresh `device`."""
        await self.fresh_browser()
        page = await self.open(device)
        player = TouchPlayer(page, SHOTS / f"settings-taps-{device.name}-stuck.png")
        await player.tap(MENU_SETTINGS)
        measured = await self.measure_all(player, [MENU_PANEL + name for name in SETTINGS_CONTROLS])
        await self.shot(page, f"{device.name}-settings")
        await player.tap(MENU_PANEL + "Close")
        await player.play(steps_between(walkthrough(CONTENT), NEW_GAME, "Bedroom"))
        await player.advance()
        await player.tap(ROOM_SETTINGS[0])
        measured += await self.measure_all(player, [ROOM_MENU + name for name in ROOM_MENU_BUTTONS])
        await self.shot(page, f"{device.name}-room-menu")
        await player.tap(ROOM_SETTINGS[1])
        measured += await self.measure_all(player, [ROOM_PANEL + name for name in SETTINGS_CONTROLS])
        await self.shot(page, f"{device.name}-room-settings")
        return measured

    async def measure_all(self, player, paths: list[str]) -> list:
        """Each of `paths` once the window they are in takes taps; fails when one never does."""
        ready = f"{json.dumps(paths)}.every(p => orrin.ready(p) === null)"
        await player.page.wait_for(ready, WINDOW_SECONDS, f"{paths[0]} and the rest of its window")
        return await player.measure(paths)


if __name__ == "__main__":
    unittest.main()
