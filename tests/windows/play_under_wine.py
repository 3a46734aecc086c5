#!/usr/bin/python3
"""Plays Zorvanel for Windows under Wine, as a person would, with real mouse and key events on
the X display of $DISPLAY, where Wine draws the windows' frames as Windows does (no window
manager). Windows' own view of every window (its title, its frame and client area in the
screen's pixels, its close box) comes from window_places.exe, which runs beside the program.

The games (PLAN "all"): 90 (by mouse), 93 (by mouse: it must show the same picture as 90) and 100
(by key: a contradiction, the reproach, and the runaway button chased to and fro); PLAN "one":
45 by mouse. Then the exit button, the farewell window, its close box, and exit
status 0.
Every window must carry its title, have the client area the design gives it at the screen's
density (twips at 15 a pixel at 96 DPI, 10 at 144), and be centred on the screen, frame included,
when it is first shown: the frame as Windows 10 and 11 show it, without the sizing borders at the
sides and the bottom, which they leave invisible and Wine draws. A picture of every window goes to
SHOTS/<name>.png.

usage: play_under_wine.py DPI SHOTS all|one -- PLACES_COMMAND... -- PROGRAM_COMMAND...
"""

import os
import subprocess
import sys
import time

# The module the checks that play the program share, one folder up.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import design  # noqa: E402
import waiting  # noqa: E402
from design import AGAIN, EXIT, FAREWELL, RESULT, START  # noqa: E402
from waiting import Failure  # noqa: E402

TIMEOUT = 60.0  # seconds for any one thing: Wine is slow to start on a busy machine
POLL = 0.1
SCREEN = (1280, 1024)

# The games of each plan, as (number, by mouse): "all" plays 90, 93 (which must show the same
# picture as 90) and 100, a contradiction above 93 (the reproach, and the runaway button chased to
# and fro); "one" the ordinary number 45 by mouse.
PLANS = {"all": [(90, True), (93, True), (100, False)], "one": [(45, True)]}


def wait_for(what, probe):
    """Calls probe until it returns (something true, seen), and returns that; fails after
    TIMEOUT with what probe last saw."""
    return waiting.wait_for(what, probe, TIMEOUT, POLL)


class Window:
    def __init__(self, line):
        title, outer, client, dpi, close = line.split("\t")
        self.title = title
        self.outer = tuple(int(n) for n in outer.split())
        self.client = tuple(int(n) for n in client.split())
        self.dpi = int(dpi)
        self.close = tuple(int(n) for n in close.split())

    def __repr__(self):
        return (f"{self.title!r} frame {self.outer} client {self.client} "
                f"close box {self.close}")


class Places:
    """window_places.exe, asked for the visible windows of the program."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        encoding="utf-8", errors="replace")

    def windows(self):
        self.process.stdin.write("\n")
        self.process.stdin.flush()
        found = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise Failure("window_places.exe ended")
            line = line.rstrip("\r\n")
            if not line:
                return found
            found.append(Window(line))

    def close(self):
        self.process.stdin.close()
        self.process.wait(TIMEOUT)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def picture(box, path):
    left, top, width, height = box
    subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                    "+repage", path], check=True)


def same_pictures(a, b):
    compared = subprocess.run(["compare", "-metric", "AE", a, b, "null:"],
                              capture_output=True, text=True)
    return compared.returncode == 0 and compared.stderr.strip() == "0"


def plain(path):
    """Whether a picture is of one colour only (no control drawn there)."""
    colours = subprocess.run(["convert", path, "-format", "%k", "info:"],
                             capture_output=True, text=True, check=True).stdout.strip()
    return colours == "1"


class Player:
    def __init__(self, dpi, shots, places_command, program_command):
        self.scale = dpi / 96
        self.dpi = dpi
        self.shots = shots
        self.work = os.path.join(shots, ".work")
        os.makedirs(self.work, exist_ok=True)
        self.places = Places(places_command)
        self.program = subprocess.Popen(program_command)
        self.first_place = {}  # title -> frame when first shown
        self.window = None
        self.taken = set()

    # ---- Windows and where things are ---------------------------------------------------
    def shown(self, title):
        """Waits until the one visible window of the program is `title`, and returns it."""
        last = []

        def probe():
            if self.program.poll() is not None:
                raise Failure(f"the program ended with status {self.program.returncode}")
            visible = [w for w in self.places.windows() if w.outer[2] > 50]
            # The window stands still where it was put: twice in the same place.
            settled = (len(visible) == 1 and visible[0].title == title and last
                       and last[0].outer == visible[0].outer)
            last[:] = visible
            return (visible[0] if settled else None), visible
        window = wait_for(f"the window {title!r} alone", probe)
        self.check(window)
        self.window = window
        return window

    def check(self, window):
        want = [self.pixels(n) for n in design.BY_TITLE[window.title].client]
        got = window.client[2:]
        # At 144 DPI an odd number of pixels at 96 DPI is drawn with half a pixel more or less.
        if any(abs(g - w) > (0.5 if self.scale == 1.5 else 0) for g, w in zip(got, want)):
            raise Failure(f"{window.title!r}: client area {got[0]}x{got[1]}, designed "
                          f"{want[0]:g}x{want[1]:g} at {self.dpi} DPI")
        if window.title not in self.first_place:
            # The frame as Windows 10 and 11 show it, and Qt centres it: their sizing borders at
            # the sides and the bottom are invisible. Wine draws them; they are left out.
            client_left, client_top, client_width, client_height = window.client
            top = window.outer[1]
            left, width, height = client_left, client_width, client_top + client_height - top
            off = (2 * left + width - SCREEN[0], 2 * top + height - SCREEN[1])
            if max(abs(d) for d in off) > 3:  # half-pixel centres, doubled
                raise Failure(f"{window.title!r} first shown at {window.outer}, not centred "
                              f"on the {SCREEN[0]}x{SCREEN[1]} screen")
            self.first_place[window.title] = window.outer
        elif window.outer != self.first_place[window.title]:
            raise Failure(f"{window.title!r} came back at {window.outer}, not where it was, "
                          f"{self.first_place[window.title]}")

    def pixels(self, twips):
        # Whole pixels at 96 DPI, as the windows lay themselves out, then the screen's scale.
        return round(twips / 15) * self.scale

    def point(self, control):
        """The middle of a control of the shown window, on the screen."""
        left, top, width, height = control
        x0, y0 = self.window.client[:2]
        return (round(x0 + self.pixels(left) + self.pixels(width) / 2),
                round(y0 + self.pixels(top) + self.pixels(height) / 2))

    def box(self, control):
        left, top, width, height = control
        x0, y0 = self.window.client[:2]
        return (round(x0 + self.pixels(left)), round(y0 + self.pixels(top)),
                round(self.pixels(width)), round(self.pixels(height)))

    def settle(self):
        """Waits until the window's picture stops changing: it has been drawn. Needed only for a
        picture: a window Windows reports shown takes clicks and keys already."""
        previous = os.path.join(self.work, "previous.png")
        now = os.path.join(self.work, "now.png")
        picture(self.window.outer, previous)

        def probe():
            time.sleep(0.3)
            picture(self.window.outer, now)
            same = same_pictures(previous, now)
            os.replace(now, previous)
            return same, "still changing"
        if self.window.title != FAREWELL.title:  # the greeting never stops moving
            wait_for(f"{self.window.title!r} drawn", probe)

    def shot(self, name):
        if name not in self.taken:
            self.settle()
            picture(self.window.outer, os.path.join(self.shots, f"{name}.png"))
            self.taken.add(name)

    # ---- A person's moves ---------------------------------------------------------------
    def click(self, control):
        x, y = self.point(control)
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def keys(self, *names):
        # Without a window manager the keyboard goes to the window under the pointer: it rests
        # on the window's top left corner, clear of every control.
        x, y = self.window.client[:2]
        xdotool("mousemove", "--sync", str(x + 4), str(y + 4))
        xdotool("key", "--delay", "80", *names)

    # ---- The games ----------------------------------------------------------------------
    def game(self, number, by_mouse):
        """Plays one game from the shown start window to the result window, answering for
        `number`; returns the picture of the result window's client area."""
        if by_mouse:
            self.click(design.START_BUTTON)
        else:
            self.keys("Return")
        for page, answer in enumerate(design.answers(number), start=1):
            self.shown(design.page(page).title)
            self.shot(f"form{page}-page{page}")
            yes = answer == "Y"
            if by_mouse:
                self.click(design.answer_button(page, yes))
            else:
                self.keys(*design.answer_keys(page, yes))
        self.shown(RESULT.title)
        self.settle()
        result = os.path.join(self.work, f"result-{number}.png")
        picture(self.box((0, 0) + RESULT.client), result)
        return result

    def runaway(self):
        """Chases the runaway button from its first place to the other and back."""
        right, left = (os.path.join(self.work, f"{n}.png") for n in ("right", "left"))

        def where():
            picture(self.box(design.WRONG_RIGHT), right)
            picture(self.box(design.WRONG_LEFT), left)
            return plain(right), plain(left)
        wait_for("the result window's wrong button at the right",
                 lambda: (where() == (False, True), where()))
        for place, expected in ((design.WRONG_RIGHT, (True, False)),
                                (design.WRONG_LEFT, (False, True))):
            xdotool("mousemove", "--sync", *(str(n) for n in self.point(place)))
            wait_for("the wrong button running away from the pointer",
                     lambda: (where() == expected, where()))

    def play(self, games):
        """Plays `games`, each (number, by mouse), from the start window; after the last game
        the exit button ends the program."""
        self.shown(START.title)
        self.shot("form8-start")
        results = {}
        for index, (number, by_mouse) in enumerate(games):
            results[number] = self.game(number, by_mouse)
            self.shot("form9-result" if number <= 93 else "form9-result-check-yourself")
            if number > 93:
                self.runaway()
            if index == len(games) - 1:
                break
            # Again: the start window comes back where it was.
            if by_mouse:
                self.click(AGAIN)
            else:
                self.keys(*design.KEYS_TO_AGAIN)
            self.shown(START.title)
        if 93 in results and not same_pictures(results[93], results[90]):
            raise Failure("93 is not shown as 90")
        if 100 in results and same_pictures(results[90], results[100]):
            raise Failure("the results of 90 and 100 look the same")
        self.click(EXIT)
        farewell = self.shown(FAREWELL.title)
        self.shot("form10-farewell")
        if farewell.close[2] <= 0:
            raise Failure("the farewell window has no close box")
        xdotool("mousemove", "--sync", str(farewell.close[0] + farewell.close[2] // 2),
                str(farewell.close[1] + farewell.close[3] // 2), "click", "1")
        try:
            status = self.program.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after its farewell window was closed")
        if status != 0:
            raise Failure(f"the program ended with status {status}")

    def stop(self):
        if self.program.poll() is None:
            self.program.kill()
        self.places.close()


def main(argv):
    if len(argv) < 3 or argv[2] not in PLANS:
        print(__doc__, file=sys.stderr)
        return 2
    dpi, shots, plan = int(argv[0]), argv[1], argv[2]
    rest = argv[3:]
    if rest[:1] != ["--"] or "--" not in rest[1:]:
        print(__doc__, file=sys.stderr)
        return 2
    split = rest.index("--", 1)
    player = Player(dpi, shots, rest[1:split], rest[split + 1:])
    games = PLANS[plan]
    try:
        player.play(games)
    except Failure as failure:
        print(f"FAIL ({dpi} DPI, {plan}): {failure}", file=sys.stderr)
        return 1
    finally:
        player.stop()
    played = ", ".join(f"{n} by {'mouse' if by_mouse else 'keys'}" for n, by_mouse in games)
    print(f"PASS ({dpi} DPI): {played}; the farewell window closed by its close box, exit "
          f"status 0; every window as designed and centred")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
