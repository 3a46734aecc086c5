#!/usr/bin/python3
"""Plays Zorvanel's web page in Debian's headless chromium through the DevTools protocol, with
real mouse, touch and key events only, at a laptop's viewport and at a phone's: three whole
games (an ordinary number, 93 shown as 90, a contradiction above 93), the runaway button,
another game, the farewell, its close box and the end page, and a new start from there. Checks
what a player sees on the screenshots (each window framed, whole and centred in the page, the
result's heading and number), that every image is named or decorative, that the browser's
console shows no error, and keeps a screenshot
of every window. Then plays a game as a screen reader's player does (tests/web/screen_reader.py),
checks the manifest and plays a game with the network cut (tests/web/kept_site.py), and opens
the page where it cannot run: from a file (the site's folder, SITE_DIR), without WebAssembly,
and with its kept copy deleted mid-game; on a slow network it shows the loading line; last, a new
site replaces the kept one on the next visit.

    play_in_browser.py URL SCREENSHOT_DIR SITE_DIR

Exits 0 when everything held, 1 with a line saying what did not.
"""
import os
import sys
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import design  # noqa: E402
from design import AGAIN, EXIT, HEADING, answers  # noqa: E402
from design import NUMBER as RESULT, START_BUTTON as START  # noqa: E402
from design import WRONG_LEFT as LEFT_WRONG, WRONG_RIGHT as RIGHT_WRONG  # noqa: E402
from devtools import Browser, Failure  # noqa: E402
from screen_reader import play_by_reader  # noqa: E402
from kept_site import OwnSite, check_manifest, replaced_on_next_visit  # noqa: E402
from kept_site import wait_until_kept  # noqa: E402

# Qt's frame around a window in the page, in CSS pixels: a 4-pixel border, and an 18-pixel
# title bar inside the top one.
BORDER = 4
TITLE = 18
# The page around the windows, and how much darker a window's shadow makes it at most.
BACKGROUND = (51, 51, 51)
SHADOW = 24

# The windows' client areas, and the places of their buttons and the result's labels, in twips
# (15 to a CSS pixel).
SIZES = {window.name: window.client for window in design.WINDOWS}

LAPTOP = {"name": "laptop", "width": 1366, "height": 768, "scale": 1, "mobile": False}
PHONE = {"name": "phone", "width": 390, "height": 844, "scale": 3, "mobile": True}


class Player:
    """One run through the game at one viewport, by mouse (laptop) or by touch (phone)."""

    def __init__(self, browser, url, viewport, shots):
        self.browser = browser
        self.url = url
        self.viewport = viewport
        self.shots = shots
        self.touch = viewport["mobile"]
        self.last = None
        self.seen = {}

    # The page and its scale ----------------------------------------------------------------

    def open(self):
        b = self.browser
        v = self.viewport
        b.call("Emulation.setDeviceMetricsOverride", width=v["width"], height=v["height"],
               deviceScaleFactor=v["scale"], mobile=v["mobile"])
        b.call("Emulation.setTouchEmulationEnabled", enabled=self.touch, maxTouchPoints=5)
        started = time.monotonic()
        b.events.clear()
        b.call("Page.navigate", url=self.url)
        b.wait_for("Page.loadEventFired", 60)
        self.window = "Form8"
        self.wait_for_window(timeout=120)
        print(f"{v['name']}: start window drawn {time.monotonic() - started:.1f} s after "
              "navigation", flush=True)

    def reader_view(self):
        """What the page offers a screen reader: the roles and names of its accessibility tree."""
        self.browser.call("Accessibility.enable")
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        self.browser.call("Accessibility.disable")
        return ", ".join(f'{n["role"]["value"]} "{n.get("name", {}).get("value", "")}"'
                         for n in nodes if not n.get("ignored"))

    def measure_page(self):
        """The page's layout size in CSS pixels, and how many screenshot pixels one of them is."""
        width, height, scale, ratio = self.browser.evaluate(
            "[innerWidth, innerHeight, visualViewport.scale, devicePixelRatio]")
        self.page = (width, height)
        # The page may be shown scaled down (a phone): input events take the page's own CSS
        # pixels, screenshots have the device's pixels of the page as it is shown.
        self.pixels = ratio * scale

    def client_rect(self, window):
        """Where the window's client area stands if it is centred in the page, in page pixels."""
        cw, ch = (round(t / 15) for t in SIZES[window])
        ow, oh = cw + 2 * BORDER, ch + 2 * BORDER + TITLE + BORDER
        left = (self.page[0] - ow) // 2
        top = max(0, (self.page[1] - oh) // 2)
        return left + BORDER, top + 2 * BORDER + TITLE, cw, ch

    def point(self, window, box):
        """The middle of a control, in the page's CSS pixels."""
        left, top, _, _ = self.client_rect(window)
        x = left + (box[0] + box[2] / 2) / 15
        y = top + (box[1] + box[3] / 2) / 15
        return x, y

    # Seeing ----------------------------------------------------------------------------------

    def settled_screenshot(self, timeout=20, moving=False):
        """A screenshot once the page stops changing (or, with moving, simply the next one)."""
        deadline = time.monotonic() + timeout
        previous = self.browser.screenshot()
        while not moving:
            time.sleep(0.15)
            shot = self.browser.screenshot()
            if ImageChops.difference(shot, previous).getbbox() is None:
                break
            previous = shot
            if time.monotonic() > deadline:
                raise Failure(f"{self.viewport['name']}: the page never stopped changing")
        return previous

    def frame_box(self, shot):
        """The bounding box of everything drawn over the page's background, in page pixels. The
        soft shadow Qt casts around a window darkens the page a little: only what stands clearly
        apart from the background counts."""
        background = Image.new("RGB", shot.size, BACKGROUND)
        difference = ImageChops.difference(shot, background).convert("L")
        box = difference.point(lambda v: 255 if v > SHADOW else 0).getbbox()
        if box is None:
            return None
        return tuple(round(c / self.pixels) for c in box)

    def wait_for_window(self, timeout=20, moving=False):
        deadline = time.monotonic() + timeout
        while True:
            try:
                self.measure_page()
                shot = self.settled_screenshot(moving=moving)
            except (Failure, TypeError):
                shot = None
            if shot is not None and self.shows_window(shot):
                self.last = shot
                return shot
            if time.monotonic() > deadline:
                where = self.frame_box(shot) if shot else None
                raise Failure(f"{self.viewport['name']}: {self.window} is not shown framed and "
                              f"centred (drawn at {where}, expected about "
                              f"{self.expected_frame()})")
            time.sleep(0.2)

    def expected_frame(self):
        left, top, cw, ch = self.client_rect(self.window)
        return (left - BORDER, top - 2 * BORDER - TITLE, left + cw + BORDER, top + ch + BORDER)

    def shows_window(self, shot):
        """The window's frame, whole and centred, is all that is drawn, within a pixel."""
        box = self.frame_box(shot)
        if box is None or shot is self.last:
            return False
        expected = self.expected_frame()
        return all(abs(a - b) <= 1 for a, b in zip(box, expected)) and (
            self.last is None or ImageChops.difference(shot, self.last).getbbox() is not None)

    def keep(self, name, shot=None):
        shot = shot or self.last
        left, top, right, bottom = (round(c * self.pixels) for c in self.expected_frame())
        margin = round(8 * self.pixels)
        crop = shot.crop((max(0, left - margin), max(0, top - margin),
                          min(shot.width, right + margin), min(shot.height, bottom + margin)))
        path = os.path.join(self.shots, f"{self.viewport['name']}-{name}.png")
        crop.save(path, optimize=True)
        self.seen[name] = shot

    def region(self, shot, window, box):
        left, top, _, _ = self.client_rect(window)
        p = self.pixels
        return shot.crop((round((left + box[0] / 15) * p), round((top + box[1] / 15) * p),
                          round((left + (box[0] + box[2]) / 15) * p),
                          round((top + (box[1] + box[3]) / 15) * p)))

    def count(self, image, test):
        return sum(1 for pixel in image.getdata() if test(pixel))

    def has_button(self, shot, window, box):
        """Whether a button is drawn there: its frame's dark pixels on the window's grey."""
        return self.count(self.region(shot, window, box), lambda c: max(c) < 120) > 20

    # Acting ----------------------------------------------------------------------------------

    def tap(self, x, y):
        """A click at a point of the screen (CSS pixels), or on a phone a finger's plain tap."""
        b = self.browser
        if self.touch:
            b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
            b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            return
        b.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            b.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def press(self, window, box):
        self.tap(*self.point(window, box))

    def hover(self, window, box):
        """The pointer moved onto a control, or on a phone a plain tap on it."""
        if self.touch:
            self.press(window, box)
            return
        x, y = self.point(window, box)
        for dx in (-20, 0):
            self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=x + dx, y=y)

    def slide(self, window, box):
        """A finger that lands on a control and slides on."""
        x, y = self.point(window, box)
        b = self.browser
        b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        for dx in (5, 10, 15):
            b.call("Input.dispatchTouchEvent", type="touchMove",
                   touchPoints=[{"x": x + dx, "y": y}])
        b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                              windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)

    def go(self, window, action, *args, moving=False):
        action(*args)
        self.window = window
        return self.wait_for_window(moving=moving)

    # The game --------------------------------------------------------------------------------

    def play(self, answers, by_keys=False, keep=False):
        """One game from the start window: answers as "YNYYNYN", each by a click or a tap; with
        by_keys, by Enter alone on the button that has the focus (page 2 opens on no)."""
        if by_keys:
            self.go("Form1", self.key, "Enter", 13)
        else:
            self.go("Form1", self.press, "Form8", START)
        for page, answer in enumerate(answers, start=1):
            if keep:
                self.keep(f"page{page}")
            following = f"Form{page + 1}" if page < 7 else "Form9"
            if by_keys:
                self.go(following, self.key, "Enter", 13)
            else:
                box = design.answer_button(page, answer == "Y")
                self.go(following, self.press, f"Form{page}", box)
        return self.last

    def result(self, shot):
        heading = self.count(self.region(shot, "Form9", HEADING),
                             lambda c: c[2] > 150 and c[0] < 100 and c[1] < 100)
        number = self.region(shot, "Form9", RESULT)
        red = self.count(number, lambda c: c[0] > 150 and c[1] < 100 and c[2] < 100)
        return heading > 20, red, number

    def check(self, condition, what):
        if not condition:
            raise Failure(f"{self.viewport['name']}: {what}")

    def run(self):
        name = self.viewport["name"]
        self.open()
        self.keep("start")
        self.check(self.browser.evaluate("document.title") == "Zorvanel", "the page's title")
        print(f"{name}: a screen reader is offered {self.reader_view()}", flush=True)
        images = every_image(self.browser)
        self.check(images and all(alt in ("", CLOSE_BOX) for _, alt in images)
                   and any(alt == CLOSE_BOX for _, alt in images),
                   f"every image named or decorative, the close box {CLOSE_BOX!r}: {images}")

        # 37 = 1 + 4 + 32, told honestly.
        shot = self.play(answers(37), keep=True)
        self.keep("result-37")
        heading, red37, number37 = self.result(shot)
        self.check(heading and red37 > 50, "37: heading and red number shown")

        # The runaway button, chased both ways and then left.
        self.check(self.has_button(shot, "Form9", RIGHT_WRONG)
                   and not self.has_button(shot, "Form9", LEFT_WRONG),
                   "the result window opens with خطأ right of صح")
        shot = self.go("Form9", self.hover, "Form9", RIGHT_WRONG)
        self.check(self.has_button(shot, "Form9", LEFT_WRONG)
                   and not self.has_button(shot, "Form9", RIGHT_WRONG),
                   "خطأ ran from the " + ("finger" if self.touch else "pointer") + " to the left")
        self.keep("result-runaway")
        # Back again: on a phone, from a finger that slides on it.
        shot = self.go("Form9", self.slide if self.touch else self.hover, "Form9", LEFT_WRONG)
        self.check(self.has_button(shot, "Form9", RIGHT_WRONG)
                   and not self.has_button(shot, "Form9", LEFT_WRONG), "خطأ ran back")

        # A smaller browser window (or a phone turned on its side): the window is centred anew.
        if not self.touch:
            for width, height, ratio in ((900, 560, 1.25), (LAPTOP["width"], LAPTOP["height"], 1)):
                self.go("Form9", lambda: self.browser.call(
                    "Emulation.setDeviceMetricsOverride", width=width, height=height,
                    deviceScaleFactor=ratio, mobile=False))
                if ratio != 1:
                    self.keep("result-resized")

        # 93 is announced as 90.
        self.go("Form8", self.press, "Form9", AGAIN)
        shot = self.play(answers(93))
        self.keep("result-93")
        heading, _, number93 = self.result(shot)
        self.check(heading, "93: heading shown")
        self.check(ImageChops.difference(number93, number37).getbbox() is not None,
                   "93 and 37 give different results")

        # 125, a contradiction above 93, by the keyboard alone on a laptop: Enter on the start
        # button and on every page's first button (no on page 2).
        self.go("Form8", self.press, "Form9", AGAIN)
        shot = self.play(design.FIRST_BUTTON, by_keys=not self.touch)
        self.keep("result-reproach")
        heading, red, _ = self.result(shot)
        self.check(not heading and red > 50, "above 93: the reproach without the heading")

        # Another game: 90, told honestly, shows the same "90" as 93 did.
        self.go("Form8", self.press, "Form9", AGAIN)
        shot = self.play(answers(90))
        heading, _, number90 = self.result(shot)
        self.check(heading, "90: heading shown again after the reproach")
        self.check(ImageChops.difference(number93, number90).getbbox() is None,
                   "93 is announced exactly as 90 is")

        # The farewell, its marquee moving, then its close box.
        self.go("Form10", self.press, "Form9", EXIT, moving=True)
        time.sleep(0.5)
        first = self.browser.screenshot()
        time.sleep(0.5)
        self.keep("farewell", first)
        self.check(ImageChops.difference(first, self.browser.screenshot()).getbbox() is not None,
                   "the farewell's greeting moves")
        # The title bar reads right to left, as the page does: the close box at its left end.
        left, top, _, _ = self.client_rect("Form10")
        close_x = left + TITLE / 2
        close_y = top - BORDER - TITLE / 2
        self.tap(close_x, close_y)
        deadline = time.monotonic() + 10
        while not self.browser.evaluate("!document.getElementById('ended').hidden"):
            if time.monotonic() > deadline:
                raise Failure(f"{name}: closing the farewell did not show the end of the game")
            time.sleep(0.1)
        time.sleep(0.3)
        end = self.browser.screenshot()
        end.save(os.path.join(self.shots, f"{name}-end.png"), optimize=True)

        # Play again: the page starts afresh on the start window.
        again = self.browser.evaluate(
            "(() => { const r = document.getElementById('again').getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        self.last = None
        self.browser.events.clear()
        self.tap(*again)
        self.browser.wait_for("Page.loadEventFired", 60)
        self.window = "Form8"
        self.wait_for_window(timeout=120)
        if not self.touch:
            # The keyboard reaches the start button from the moment the page is loaded.
            self.go("Form1", self.key, "Enter", 13)
        print(f"{name}: three games, the runaway button, another game, the farewell, the end "
              "page and a new start played", flush=True)


def play_offline(browser, site, shots):
    """The manifest, then the page kept by its service worker opens with the network cut and
    plays a game on the phone."""
    own = OwnSite(site)
    try:
        player = Player(browser, own.url, PHONE, shots)
        player.open()
        manifest = check_manifest(browser)
        kept = wait_until_kept(browser)
        # Kept as WebAssembly, which the browser compiles as it streams and whose compiled code
        # it keeps for the next visit.
        kept_type = browser.evaluate(
            "caches.match('zorvanel.wasm').then((r) => r.headers.get('Content-Type'))")
        if kept_type != "application/wasm":
            raise Failure(f"offline: the kept zorvanel.wasm is of type {kept_type!r}")
        own.cut()
        player.last = None
        player.open()
        shot = player.play(answers(37))
        heading, red, _ = player.result(shot)
        player.check(heading and red > 50, "offline: 37's heading and red number shown")
    finally:
        own.cut()
    print(f"offline: the manifest names {manifest['name']} ({manifest['lang']}, "
          f"{manifest['dir']}, {manifest['display']}); the worker keeps {len(kept)} files; with "
          "the network cut the page opened and played a game of 37", flush=True)


# What a screen reader calls a window's close box; the title bar's other images are decorative.
CLOSE_BOX = "إغلاق"


def every_image(browser):
    """Every <img> of the page, its shadow trees included: its class's and its alt's text (None
    where it has no alt, which a screen reader reads as an unnamed image)."""
    return browser.evaluate(
        "(() => { const all = (root) => [...root.querySelectorAll('*')].flatMap((e) =>"
        "   (e.tagName === 'IMG' ? [[e.parentElement.className, e.getAttribute('alt')]] : [])"
        "     .concat(e.shadowRoot ? all(e.shadowRoot) : []));"
        "  return all(document); })()")


# The page's first lines, drawn before the program arrives.
LOADING = "زورفانيل جارٍ تحميل اللعبة…"


def loads_visibly(browser, site):
    """On a slow network (a new visitor: nothing kept), the page shows its title and the loading
    line from the start, never a blank page, and the line's progress counts up as the module
    arrives, before any window."""
    own = OwnSite(site)
    try:
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        # 1 Mbit/s: the module takes seconds to arrive.
        browser.call("Network.emulateNetworkConditions", offline=False, latency=100,
                     downloadThroughput=125_000, uploadThroughput=125_000)
        browser.call("Page.navigate", url="about:blank")
        browser.call("Page.navigate", url=own.url)
        seen, deadline = [], time.monotonic() + 60
        while len(set(seen)) < 3:
            try:  # nothing to ask while the navigation commits or the page is parsed
                state = browser.evaluate(
                    "[location.href, document.body.innerText.trim(),"
                    " !document.getElementById('loading').hidden,"
                    " document.getElementById('progress').value,"
                    " document.getElementById('progress').max]")
            except Failure:
                state = None
            if state and state[0] == own.url:
                _, text, shown, value, top = state
                if not shown or " ".join(text.split()) != LOADING:
                    raise Failure(f"slow network: the page shows {text!r} while it loads, not "
                                  f"{LOADING!r}")
                if not 0 <= value < top:
                    raise Failure(f"slow network: the progress stands at {value} of {top}")
                seen.append(value)
            if time.monotonic() > deadline:
                raise Failure(f"slow network: the progress never counted up ({seen})")
            time.sleep(0.2)
        if sorted(seen) != seen:
            raise Failure(f"slow network: the progress went back ({seen})")
    finally:
        browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)
        browser.call("Network.setCacheDisabled", cacheDisabled=False)
        browser.call("Page.navigate", url="about:blank")
        own.cut()
    print(f"slow network: the title and the loading line from the start, its progress counting "
          f"up to {seen[-1]} of {top} bytes while the module arrived", flush=True)


# The page's one line where it cannot run.
UNREACHABLE = "تعذّر تحميل اللعبة: لا اتصال بالشبكة، ولا نسخة منها محفوظة على هذا الجهاز."
FROM_FILE = "افتح اللعبة من موقع ويب، لا من ملف على الجهاز."
NO_WASM = "هذا المتصفح لا يشغّل WebAssembly، واللعبة تحتاج إليه."


def says_only(browser, line, what):
    """The page shows that one line and nothing else: no window, no other text."""
    deadline = time.monotonic() + 30
    while True:
        try:
            shown, windows = browser.evaluate(
                "[document.body ? document.body.innerText.trim() : '',"
                " (() => { const shown = (root) => [...root.querySelectorAll('*')].reduce("
                "   (n, e) => n + (e.tagName === 'CANVAS' && e.getClientRects().length > 0)"
                "     + (e.shadowRoot ? shown(e.shadowRoot) : 0), 0);"
                "   return shown(document); })()]")
        except Failure:
            shown, windows = None, None  # no page to ask while the navigation commits
        if shown == line and windows == 0:
            return
        if time.monotonic() > deadline:
            raise Failure(f"{what}: the page shows {shown!r} and {windows} windows, not the "
                          f"line {line!r} alone")
        time.sleep(0.2)


def bad_openings(browser, url, site, shots):
    """A page opened from a file, in a browser without WebAssembly, and with the kept copy
    deleted in the middle of a game: the game under way plays on to its result, and each page
    that cannot run says why in one line."""
    page = os.path.abspath(os.path.join(site, "index.html"))
    seen = len(browser.errors)
    browser.call("Page.navigate", url="file://" + page)
    says_only(browser, FROM_FILE, "opened from a file")
    # The browser itself refuses a file's page its manifest, and says so in the console.
    browser.errors[seen:] = [e for e in browser.errors[seen:]
                             if "file://" not in e and "net::ERR_FAILED" not in e]

    script = browser.call("Page.addScriptToEvaluateOnNewDocument",
                          source="delete globalThis.WebAssembly;")["identifier"]
    try:
        browser.call("Page.navigate", url=url)
        says_only(browser, NO_WASM, "without WebAssembly")
    finally:
        browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)

    own = OwnSite(site)
    try:
        player = Player(browser, own.url, LAPTOP, shots)
        player.open()
        wait_until_kept(browser)
        player.go("Form1", player.press, "Form8", START)
        browser.evaluate(
            "caches.keys().then((names) => Promise.all(names.map((n) => caches.delete(n))))")
        own.cut()
        for page, answer in enumerate(answers(37), start=1):
            following = f"Form{page + 1}" if page < 7 else "Form9"
            player.go(following, player.press, f"Form{page}",
                      design.answer_button(page, answer == "Y"))
        heading, red, _ = player.result(player.last)
        player.check(heading and red > 50, "kept copy deleted mid-game: 37's heading and number")
        browser.call("Page.reload")
        says_only(browser, UNREACHABLE, "reloaded with the kept copy deleted and no network")
    finally:
        own.cut()
    print("bad openings: from a file, without WebAssembly, and reloaded with the kept copy "
          "deleted and no network, the page says why in one line; the game under way when the "
          "copy went played on to its result", flush=True)


def main():
    url, shots, site = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    browser = Browser()
    try:
        for viewport in (LAPTOP, PHONE):
            Player(browser, url, viewport, shots).run()
        # A screen reader's player, on a fresh page: the tree before and after the action that
        # turns the accessibility on, then a game played through the tree alone.
        Player(browser, url, LAPTOP, shots).open()
        before, after = play_by_reader(browser)
        print(f"screen reader: with the start window shown the page offers {before}; once "
              f"the accessibility is on: {after}", flush=True)
        print("screen reader: a game of 45 played through the accessibility tree, each window "
              "taking the focus as it appeared", flush=True)
        play_offline(browser, site, shots)
        loads_visibly(browser, site)
        bad_openings(browser, url, site, shots)
        replaced_on_next_visit(browser, site, lambda address: Player(
            browser, address, LAPTOP, shots).open())
        print("new site: the next visit opened it and the worker kept it alone", flush=True)
        if browser.errors:
            raise Failure("the console showed errors:\n  " + "\n  ".join(browser.errors))
    except Failure as failure:
        print(f"play_in_browser: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        browser.close()
    print("play_in_browser: passed, no console error")
    return 0


if __name__ == "__main__":
    sys.exit(main())
