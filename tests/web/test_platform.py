"""The platform in the page, in Debian's chromium: sign-in typed into the page's own inputs, badges,
the certificate mail, a later visit signed in by itself, sign-out; the platform failing under the
game; and no secret left where the page or the server shows or keeps things."""

import asyncio
import json
import os
import unittest
from pathlib import Path

from chromium import PHONE, Browser
from platform_server import PlatformServer
from touch_player import TouchPlayer

CONTENT = Path(os.environ.get("ORRIN_CONTENT", ""))
# tests/web/run names it: the reference server beside the game's program in its build folder.
PROGRAM = os.environ.get("ORRIN_PLATFORM_SERVER", "")
BUNDLE = os.environ.get("ORRIN_WEB_BUNDLE", "")
LOAD_SECONDS = 30
ANSWER_SECONDS = 20
AUTOPLAY_SECONDS = 300
# The platform's own time-out (30 s of frames) and then some.
TIMEOUT_SECONDS = 60
EMAIL = "orrin@example.com"
PLATFORM_LINE = "platform: signed in as Orrin; badges shown 3/3; ads loaded 3"

OVERLAY = "QuorbitOverlay/"
MAIN_BUTTON = OVERLAY + "QuorbitButtonSlot/QuorbitButton"
EMAIL_FIELD = OVERLAY + "SignInPanel/EmailField"
PASSWORD_FIELD = OVERLAY + "SignInPanel/PasswordField"
ERROR_MESSAGE = OVERLAY + "SignInPanel/SignInErrorPanel/Message"
SIGN_OUT = OVERLAY + "MainMenuPanel/SignOutButton"
CERTIFICATE = OVERLAY + "MainMenuPanel/CertificateButton"
GAMES = OVERLAY + "MainMenuPanel/GamesButton"
WEB_CLOSE = OVERLAY + "WebPanel/SafeArea/Header/CloseButton"
WEB_HEADER = OVERLAY + "WebPanel/SafeArea/Header"
FRAME = "document.querySelector('iframe.orrin-web-view')"
SEND_CERTIFICATE = OVERLAY + "EmailCertificateChickenbox/SendButton"
NEW_GAME = "MenuUI/NewGame"
TILE = "MenuUI/SponsorTile1"

# Everything the page keeps: each IndexedDB database's records (bytes as text) and localStorage.
DUMP_STORAGE = """(async () => {
  const text = (value) => value instanceof Uint8Array || value instanceof ArrayBuffer
      ? Array.from(new Uint8Array(value), (byte) => String.fromCharCode(byte)).join("")
      : value instanceof CryptoKey ? "[CryptoKey extractable=" + value.extractable + "]"
      : value && typeof value === "object" ? Object.entries(value).map(([k, v]) => k + "=" + text(v)).join(";")
      : String(value);
  const dump = {localStorage: JSON.stringify(Object.assign({}, localStorage)), cookies: document.cookie};
  for (const {name} of await indexedDB.databases()) {
    const db = await new Promise((done, failed) => {
      const opening = indexedDB.open(name);
      opening.onsuccess = () => done(opening.result);
      opening.onerror = () => failed(opening.error);
    });
    for (const store of db.objectStoreNames) {
      const all = db.transaction(store).objectStore(store);
      const [keys, values] = await Promise.all([all.getAllKeys(), all.getAll()].map((request) =>
          new Promise((done) => { request.onsuccess = () => done(request.result); })));
      keys.forEach((key, i) => { dump[name + "/" + store + "/" + key] = text(values[i]); });
    }
    db.close();
  }
  return dump;
})()"""

# The sealed set opened as the page itself can (its key is usable, though never readable).
OPEN_SEALED = """(async () => {
  const db = await new Promise((done) => { const o = indexedDB.open("orrin-credentials"); o.onsuccess = () => done(o.result); });
  const get = (key) => new Promise((done) => {
    const request = db.transaction("sealed").objectStore("sealed").get(key);
    request.onsuccess = () => done(request.result);
  });
  const [key, sealed] = [await get("key"), await get("entries")];
  db.close();
  if (!sealed) return null;
  const plain = await crypto.subtle.decrypt({name: "AES-GCM", iv: sealed.iv}, key, sealed.data);
  return JSON.parse(new TextDecoder().decode(plain));
})()"""


def demo_password() -> str:
    seed = json.loads((CONTENT / "platform" / "seed.json").read_text())
    return next(account["password"] for account in seed["accounts"] if account["email"] == EMAIL)


class PlatformTest(unittest.IsolatedAsyncioTestCase):
    faults: list[str] = []

    async def asyncSetUp(self):
        self.server = PlatformServer(PROGRAM, str(CONTENT), BUNDLE, self.faults)
        self.url = self.server.start()
        self.browser = Browser()
        await self.browser.start()
        # What any page of the run sent or was told: addresses, console lines and tokens.
        self.pages = []
        self.addresses = []
        self.tokens = set()

    async def asyncTearDown(self):
        await self.browser.close()
        self.server.stop()

    async def open(self, device, query: str = ""):
        page = await self.browser.new_page(device)
        await self.watch_network(page)
        self.pages.append(page)
        await page.goto(self.url + query)
        await self.wait_for_menu(page)
        return page

    async def wait_for_menu(self, page):
        await page.wait_for(f"window.orrin && orrin.ready({json.dumps(NEW_GAME)}) === null", LOAD_SECONDS, "the menu")

    async def watch_network(self, page):
        await page.call("Network.enable")
        logins = {}

        def seen(method, params):
            if method == "Network.requestWillBeSent":
                self.addresses.append(params["request"]["url"])
                if params["request"]["url"].endswith(("/ludors/login", "/ludors/refreshtoken")):
                    logins[params["requestId"]] = True
            elif method == "Network.loadingFinished" and logins.pop(params["requestId"], None):
                asyncio.ensure_future(self.keep_tokens(page, params["requestId"]))

        page.waiters.append(seen)

    async def keep_tokens(self, page, request_id):
        try:
            body = await page.call("Network.getResponseBody", requestId=request_id)
            data = json.loads(body["body"]).get("data", {})
        except Exception:
            return
        for name in ("accessToken", "refreshToken"):
            if data.get(name):
                self.tokens.add(data[name])

    async def wait_new_line(self, page, seen: int, fragment: str):
        """Until a console line after the first `seen` holds `fragment`."""
        for _ in range(ANSWER_SECONDS * 10):
            if any(fragment in line for line in page.console[seen:]):
                return
            await asyncio.sleep(0.1)
        self.fail(f"no console line with {fragment!r}: {page.console[-8:]}")

    async def text(self, page, path: str):
        return await page.evaluate(f"orrin.text({json.dumps(path)})")

    async def type_into(self, page, player, path: str, text: str):
        """A finger on the field (which lands on the page's input over it), then the keyboard."""
        await player.tap(path)
        focused = await page.wait_for("document.activeElement && document.activeElement.tagName === 'INPUT' && document.activeElement.type", 5, "an input focused")
        await page.call("Input.insertText", text=text)
        return focused

    async def open_form(self, page, player, shown: str):
        """The overlay's button, unless `shown` is there already; again while the overlay was
        still starting and did not open."""
        if await page.evaluate(f"orrin.ready({json.dumps(shown)}) === null"):
            return
        for _ in range(3):
            await player.tap(MAIN_BUTTON)
            if await page.poll(f"orrin.ready({json.dumps(shown)}) === null", 3):
                return
        self.fail(f"the overlay's button did not open {shown}")

    async def sign_in_by_typing(self, page, password: str):
        player = TouchPlayer(page)
        await self.open_form(page, player, EMAIL_FIELD)
        self.assertEqual(await self.type_into(page, player, EMAIL_FIELD, EMAIL), "email")
        self.assertEqual(await self.type_into(page, player, PASSWORD_FIELD, password), "password")
        self.assertEqual(await self.text(page, EMAIL_FIELD + "/Text"), EMAIL)
        self.assertEqual(await self.text(page, PASSWORD_FIELD + "/Text"), "\u2022" * len(password))
        inputs = await page.evaluate(
            "Array.from(document.querySelectorAll('#sign-in input:not([type=submit])'), i => [i.type, i.autocomplete, getComputedStyle(i).fontSize])"
        )
        self.assertEqual(inputs, [["email", "username", "16px"], ["password", "current-password", "16px"]])
        # Enter, as a phone's Go does: the form sends itself.
        for kind in ("keyDown", "keyUp"):
            await page.call("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter", windowsVirtualKeyCode=13)
        self.assertEqual(await page.evaluate("[window.scrollX, window.scrollY, visualViewport.scale]"), [0, 0, 1])
        return player

    async def signed_in(self, page) -> bool:
        """Whether the overlay's button opens the signed-in menu (the menu or form stays open: a
        closed overlay takes the button away until the next scene)."""
        player = TouchPlayer(page)
        for _ in range(3):
            await player.tap(MAIN_BUTTON)
            for path in (SIGN_OUT, EMAIL_FIELD):
                if await page.poll(f"orrin.ready({json.dumps(path)}) === null", 1):
                    return path == SIGN_OUT
        self.fail("the overlay's button opened nothing")

    async def assertWebViewOpensAndCloses(self, page, player):
        """The platform's games page in the frame, below the panel's header, until its close."""
        await player.tap(GAMES)
        await page.wait_for(f"{FRAME} && {FRAME}.style.display === 'block' && {FRAME}.contentDocument.readyState === 'complete'", ANSWER_SECONDS, "the page in its frame")
        frame = await page.evaluate(f"(() => {{ const r = {FRAME}.getBoundingClientRect(); return {{x: r.x, y: r.y, w: r.width, h: r.height, path: new URL({FRAME}.src).pathname}}; }})()")
        header = await page.evaluate(f"orrin.rect({json.dumps(WEB_HEADER)})")
        self.assertEqual(frame["path"], "/games")
        self.assertGreaterEqual(frame["y"] + 0.5, header["y"] + header["h"])
        self.assertGreater(frame["w"], 0)
        self.assertGreater(frame["h"], 0)
        await player.tap(WEB_CLOSE)
        await page.wait_for(f"{FRAME}.style.display === 'none'", 5, "the frame closed")

    async def assertNoSecretShown(self, secrets: set[str]):
        places = {"server log": self.server.log_text(), "addresses": "\n".join(self.addresses)}
        for i, page in enumerate(self.pages):
            places[f"console {i}"] = "\n".join(page.console)
            try:
                places[f"storage {i}"] = json.dumps(await page.evaluate(DUMP_STORAGE))
                places[f"address {i}"] = await page.evaluate("location.href + ' ' + Array.from(document.querySelectorAll('iframe'), f => f.src).join(' ')")
            except Exception:
                pass
        for secret in secrets:
            for where, text in places.items():
                self.assertNotIn(secret, text, f"a secret in the {where}")


class Chain(PlatformTest):
    async def test_autoplay_later_visit_certificate_sign_out_and_sign_in_typed(self):
        password = demo_password()
        api_key = json.loads((CONTENT / "settings.json").read_text())["platform"]["apiKey"]
        # The page's autoplay plays as a guest, then signs in: the badges go to the account.
        page = await self.open(PHONE, "?autoplay=1")
        line = await page.wait_console(lambda text: text.startswith("autoplay: "), AUTOPLAY_SECONDS, "autoplay: ...")
        self.assertIn(PLATFORM_LINE, page.console, "\n".join(page.console[-10:]))
        self.assertRegex(line, r"^autoplay: reached Epilogue after \d+ taps; achievements 7/7$")
        stored = await page.evaluate(DUMP_STORAGE)
        self.assertIn("[CryptoKey extractable=false]", stored.values())
        sealed = await page.evaluate(OPEN_SEALED)
        self.assertEqual(sorted(sealed), ["accessToken", "refreshToken"])
        self.assertTrue(sealed["accessToken"] and sealed["refreshToken"])

        # A later visit signs in by itself, from the sealed tokens.
        await page.goto(self.url)
        await self.wait_for_menu(page)
        await page.wait_console(lambda text: "Register game successful" in text, ANSWER_SECONDS, "registered again")
        player = TouchPlayer(page)
        self.assertTrue(await self.signed_in(page))

        # The certificate by mail, from the overlay's menu.
        await self.open_form(page, player, CERTIFICATE)
        await player.tap(CERTIFICATE)
        await player.tap(SEND_CERTIFICATE)
        for _ in range(ANSWER_SECONDS * 10):
            if self.server.mails():
                break
            await asyncio.sleep(0.1)
        mails = self.server.mails()
        self.assertEqual(len(mails), 1)
        self.assertIn(EMAIL, mails[0])

        # Sign-out erases the access token (the refresh token stays), and the next visit is a
        # guest's. (The sent certificate
        # closed the overlay, which takes its button away until the next scene.)
        await page.reload()
        await self.wait_for_menu(page)
        await self.open_form(page, player, SIGN_OUT)
        await player.tap(SIGN_OUT)
        await page.poll("false", 1)
        sealed = await page.evaluate(OPEN_SEALED)
        self.assertEqual(sealed["accessToken"], "")
        self.assertTrue(sealed["refreshToken"])
        await page.reload()
        await self.wait_for_menu(page)
        self.assertFalse(await self.signed_in(page))

        # Typed into the page's inputs as on a phone: signed in again (the badges were shown once,
        # to the autoplay's sign-in, and are not again).
        seen = len(page.console)
        await self.sign_in_by_typing(page, password)
        await self.wait_new_line(page, seen, "Login Code: 10500")
        await page.wait_for(f"{OPEN_SEALED}.then(s => s && s.accessToken !== '')", ANSWER_SECONDS, "the new tokens sealed")
        await page.reload()
        await self.wait_for_menu(page)
        self.assertTrue(await self.signed_in(page))
        await self.assertWebViewOpensAndCloses(page, TouchPlayer(page))

        self.assertGreaterEqual(len(self.tokens), 2, "the sign-in's tokens were seen on the wire")
        await self.assertNoSecretShown({password, api_key, *self.tokens})


class Location(PlatformTest):
    async def test_a_granted_location_finds_the_postal_code_and_a_refused_one_plays_on(self):
        page = await self.browser.new_page(PHONE)
        origin = self.url.split("/play/")[0]
        await self.browser.call("Browser.grantPermissions", permissions=["geolocation"], origin=origin)
        await page.call("Emulation.setGeolocationOverride", latitude=37.7599, longitude=-122.4148, accuracy=10)
        self.pages.append(page)
        await page.goto(self.url)
        await self.wait_for_menu(page)
        await page.wait_console(lambda text: text.startswith("[info] GetZipCode() data:"), ANSWER_SECONDS, "the lookup")

        await self.browser.call("Browser.resetPermissions")
        await self.browser.call("Browser.setPermission", permission={"name": "geolocation"}, setting="denied", origin=origin)
        seen = len(page.console)
        await page.reload()
        await self.wait_for_menu(page)
        await self.wait_new_line(page, seen, "Location: not known")
        self.assertFalse(any("GetZipCode() data:" in line for line in page.console[seen:]))
        player = TouchPlayer(page)
        await player.tap(NEW_GAME)
        await player.expect_scene("Bedroom")
        self.assertEqual(page.errors, [])


class Tiles(PlatformTest):
    async def test_a_sponsor_tile_opens_its_page_in_a_new_tab_with_no_way_back(self):
        page = await self.open(PHONE)
        # The call recorded, not made: a headless tab would open for nothing.
        await page.evaluate("window.opened = []; window.open = (...call) => { opened.push(call); return null; }")
        player = TouchPlayer(page)
        await player.tap(TILE + "/TrayButton")
        await page.poll("false", 1)
        await player.tap(TILE + "/Picture")
        opened = await page.wait_for("opened.length && opened", ANSWER_SECONDS, "a new tab")
        address, target, features = opened[0]
        self.assertTrue(address.startswith(self.url.split("/play/")[0] + "/"), address)
        self.assertEqual(target, "_blank")
        self.assertIn("noopener", features.split(","))
        self.assertEqual(await page.evaluate("document.querySelectorAll('iframe.orrin-web-view')[0].style.display"), "none")


class Failing(PlatformTest):
    """The sign-in's call broken on the wire: the player is told, and the game plays on."""

    async def sign_in_fails_with(self, text: str, seconds: float):
        page = await self.open(PHONE)
        await self.sign_in_by_typing(page, demo_password())
        shown = await page.poll(f"orrin.text({json.dumps(ERROR_MESSAGE)}) === {json.dumps(text)}", seconds)
        if not shown:
            await page.screenshot(Path(os.environ.get("ORRIN_WEB_SHOTS", "/tmp")) / f"{type(self).__name__}.png")
        self.assertTrue(shown, f"{await self.text(page, ERROR_MESSAGE)!r} instead of {text!r}: {page.console[-8:]}")
        # The form closed as a player would, and the game goes on.
        player = TouchPlayer(page)
        await player.tap(MAIN_BUTTON)
        await player.tap(NEW_GAME)
        await player.expect_scene("Bedroom")
        self.assertEqual(page.errors, [])


class Status500(Failing):
    faults = ["/ludors/login=status:500"]

    async def test_an_error_status_shows_the_status(self):
        await self.sign_in_fails_with("Login error: 500", ANSWER_SECONDS)


class Dropped(Failing):
    faults = ["/ludors/login=close"]

    async def test_a_dropped_connection_is_no_answer(self):
        await self.sign_in_fails_with("Timeout", ANSWER_SECONDS)


class TimedOut(Failing):
    faults = ["/ludors/login=delay:90000"]

    async def test_a_call_that_never_answers_times_out(self):
        await self.sign_in_fails_with("Timeout", TIMEOUT_SECONDS)


if __name__ == "__main__":
    unittest.main()
