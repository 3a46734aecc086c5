#!/usr/bin/python3
"""Plays Zorvanel under the window manager that runs on $DISPLAY, by real key presses, and
checks what the window manager and the desktop read of every window each time it appears: where
its frame stands, to the pixel, and the WM_CLASS that matches it to its desktop entry.

The first time a window is shown, its whole frame (client area, title bar and borders, as the
window manager reports them in _NET_FRAME_EXTENTS) must be centred on the work area, within
half a pixel. Every later time it must stand exactly where it was when it was hidden. Five games
are played (Return through the start window and the seven pages, then Tab Tab Return for the
again button); in the second game the start window is moved, as a taskbar or pager moves it for
the user, and must come back there in every later game. The fifth game ends with the exit
button; the farewell window, centred too, is then closed with its close box and the program
must end with status 0.

A window must also never move while it is shown: from the moment it is mapped until it is
hidden, every place its client area takes on the screen is recorded (a watcher on its own X
connection follows every ConfigureNotify, MapNotify and ReparentNotify of the program's windows
and their frames), and a window seen in two places during one showing fails the check, except
when the check itself moves the start window.

A desktop such as GNOME Shell finds the launcher of an X11 window by the class of its WM_CLASS,
which must be the StartupWMClass of the desktop entry; every window must carry it.

Prints the frames it saw, window by window and game by game. Run it under the window manager:
`window_manager_test.py PROGRAM DESKTOP_ENTRY`. Needs xdotool, xprop, xwininfo (x11-utils),
wmctrl and python3-xlib.
"""

import os
import re
import subprocess
import sys
import threading
import time

from Xlib import X, display as xdisplay, error as xerror

# The module the checks that play the program share, one folder up.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import design  # noqa: E402
import waiting  # noqa: E402
from waiting import Failure  # noqa: E402

GAMES = 5
MOVED_IN_GAME = 2
MOVED_TO = (100, 150)  # where the user puts the start window's frame
TIMEOUT = 10.0  # seconds to wait for any one thing
POLL = 0.05
WINDOWS = ["start"] + [f"page {n}" for n in range(1, 8)] + ["result"]


def output(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def wait_for(what, probe):
    """Calls probe until it returns (something true, seen), and returns that; fails after
    TIMEOUT with what probe last saw."""
    return waiting.wait_for(what, probe, TIMEOUT, POLL)


def cardinals(window, prop):
    """The numbers of a CARDINAL or WINDOW property, or None when it is not set."""
    text = output("xprop", *(["-root"] if window is None else ["-id", str(window)]), prop)
    if "=" not in text and "#" not in text:
        return None
    return [int(n, 0) for n in re.findall(r"0x[0-9a-f]+|\d+", text.split("=", 1)[-1].split("#", 1)[-1])]


class Frame:
    """A window's frame as the window manager has drawn it: client area plus frame extents."""

    def __init__(self, window):
        info = output("xwininfo", "-id", str(window))
        self.viewable = "IsViewable" in info
        field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
        self.client = (field("Absolute upper-left X"), field("Absolute upper-left Y"))
        width, height = field("Width"), field("Height")
        extents = cardinals(window, "_NET_FRAME_EXTENTS")
        self.framed = extents is not None and len(extents) == 4
        left, right, top, bottom = extents if self.framed else (0, 0, 0, 0)
        self.x, self.y = self.client[0] - left, self.client[1] - top
        self.width, self.height = width + left + right, height + top + bottom

    @property
    def corner(self):
        return (self.x, self.y)

    def __str__(self):
        return (f"frame {self.x},{self.y} {self.width}x{self.height} "
                f"(client {self.client[0]},{self.client[1]})")


class JumpWatcher(threading.Thread):
    """Records every place each top-level window of the X display takes while it is seen:
    viewable and not fully transparent (_NET_WM_WINDOW_OPACITY 0, which a compositing window
    manager honours). A window's showing begins when it is seen and ends when it is not; `jumps`
    lists every window seen in a second place during one showing, unless `allow_move` was
    called for it before."""

    def __init__(self):
        super().__init__(daemon=True)
        self.display = xdisplay.Display()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.opacity = self.display.intern_atom("_NET_WM_WINDOW_OPACITY")
        self.extents = self.display.intern_atom("_NET_FRAME_EXTENTS")
        self.display.sync()
        self.lock = threading.Lock()
        self.places = {}  # window id -> [place, ...] in its current showing
        self.allowed = set()  # window ids the check itself moves next
        self.jumps = []  # (window id, places) for every past showing with more than one place

    def allow_move(self, window):
        with self.lock:
            self.allowed.add(window)

    def watch(self, window):
        try:
            window.change_attributes(event_mask=X.StructureNotifyMask | X.PropertyChangeMask)
        except xerror.XError:
            pass

    def note(self, window_id):
        """Notes where the client window stands now, if it is seen."""
        window = self.display.create_resource_object("window", window_id)
        # The questions below are asked with the server held, so that their answers describe
        # one moment: otherwise a window being hidden can be found viewable by the first and
        # already taken out of its frame by the next, a place it never had on the screen.
        self.display.grab_server()
        try:
            seen = window.get_attributes().map_state == X.IsViewable
            opacity = window.get_full_property(self.opacity, X.AnyPropertyType)
            if opacity is not None and len(opacity.value) and opacity.value[0] == 0:
                seen = False
            extents = window.get_full_property(self.extents, X.AnyPropertyType)
            place = None
            if seen:
                at = window.translate_coords(self.root, 0, 0)
                place = (-at.x, -at.y)
                # While a window manager lays its frame out around the window (KWin maps a new
                # frame at 0,0 before it moves it into place and puts the client below its title
                # bar), the window is not seen: a compositing window manager paints it only
                # once it is framed as _NET_FRAME_EXTENTS says.
                frame, offset = window, (0, 0)
                while True:
                    tree = frame.query_tree()
                    if tree.parent.id == self.root.id:
                        break
                    geometry = frame.get_geometry()
                    offset = (offset[0] + geometry.x, offset[1] + geometry.y)
                    frame = tree.parent
                framed = extents is not None and len(extents.value) == 4
                left, _, top, _ = extents.value if framed else (0, 0, 0, 0)
                if frame.id != window_id and (not framed or offset != (left, top)):
                    seen = False
        except xerror.XError:
            return
        finally:
            self.display.ungrab_server()
            self.display.flush()
        with self.lock:
            if not seen:
                self.end_showing(window_id)
                return
            places = self.places.setdefault(window_id, [])
            if places and places[-1] == place:
                return
            if places and window_id in self.allowed:
                self.allowed.discard(window_id)
                self.end_showing(window_id)
                places = self.places.setdefault(window_id, [])
            places.append(place)

    def end_showing(self, window_id):
        places = self.places.pop(window_id, [])
        if len(places) > 1:
            self.jumps.append((window_id, places))

    def all_jumps(self):
        with self.lock:
            return self.jumps + [(w, list(p)) for w, p in self.places.items() if len(p) > 1]

    def run(self):
        clients = set()
        while True:
            event = self.display.next_event()
            if event.type == X.CreateNotify and event.parent == self.root:
                # A client window of any program; a window manager's frames are created here
                # too, and watched alike, which does no harm.
                clients.add(event.window.id)
                self.watch(event.window)
            elif event.type == X.DestroyNotify:
                clients.discard(event.window.id)
                with self.lock:
                    self.end_showing(event.window.id)
            # Any move, map, unmap or reparenting of a client or a frame may move a client.
            for client in list(clients):
                self.note(client)
            self.display.flush()


def startup_wm_class(entry):
    """The StartupWMClass of the [Desktop Entry] group of a desktop entry file."""
    group = None
    with open(entry, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and line.startswith("StartupWMClass="):
                return line.split("=", 1)[1]
    raise Failure(f"{entry} has no StartupWMClass")


def wm_class(window):
    """The instance and class names of a window's WM_CLASS."""
    return re.findall(r'"([^"]*)"', output("xprop", "-id", str(window), "WM_CLASS"))


def work_area():
    area = cardinals(None, "_NET_WORKAREA")
    if area:
        return area[:4]
    root = output("xwininfo", "-root")
    return [0, 0, int(re.search(r"Width:\s+(\d+)", root).group(1)),
            int(re.search(r"Height:\s+(\d+)", root).group(1))]


def centred(frame):
    """Whether the frame's centre lies within half a pixel of the work area's."""
    x, y, width, height = work_area()
    return (abs(2 * frame.x + frame.width - (2 * x + width)) <= 1
            and abs(2 * frame.y + frame.height - (2 * y + height)) <= 1)


class Player:
    def __init__(self, program, wm_class_wanted, window_manager):
        self.wm_class_wanted = wm_class_wanted
        self.window_manager = window_manager
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the program chooses its window system itself
        self.watcher = JumpWatcher()
        self.watcher.start()
        self.process = subprocess.Popen([program], env=env)
        self.seen = {}  # window id -> name
        self.places = {}  # window id -> where its frame was left
        self.table = {}  # (name, game) -> frame text

    def visible_windows(self):
        ids = output("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid))
        return [int(w) for w in ids.split()]

    def shown(self, previous):
        """Waits until one window of the program, not `previous`, is visible, framed, active
        and has the keyboard focus, and returns it."""
        def probe():
            if self.process.poll() is not None:
                raise Failure(f"the program ended with status {self.process.returncode}")
            visible = self.visible_windows()
            if len(visible) != 1 or visible[0] == previous:
                return None, f"visible windows {visible}"
            window = visible[0]
            active = cardinals(None, "_NET_ACTIVE_WINDOW")
            focus = output("xdotool", "getwindowfocus").strip()
            ready = (Frame(window).framed and active and active[0] == window
                     and focus == str(window))
            return (window if ready else None), (
                f"window {window}, active {active}, focus {focus}, {Frame(window)}")
        return wait_for("a new window, framed, active and focused", probe)

    def check(self, name, game, window):
        """Checks the frame of `window`, the window `name` in `game`, and notes where it is."""
        known = self.seen.setdefault(window, name)
        if known != name:
            raise Failure(f"game {game}: {name} is shown in the X window of {known}")
        names = wm_class(window)
        if len(names) != 2 or names[1] != self.wm_class_wanted:
            raise Failure(f"game {game}: {name} has WM_CLASS {names}; the desktop entry "
                          f"matches the class {self.wm_class_wanted!r}")
        if window in self.places:
            place = self.places[window]
            what = f"game {game}: {name} back at {place[0]},{place[1]}"
            frame = wait_for(what, lambda: (lambda f: (f if f.corner == place else None, f))(
                Frame(window)))
        else:
            frame = wait_for(f"game {game}: {name} centred, frame included",
                             lambda: (lambda f: (f if centred(f) else None, f))(Frame(window)))
        self.places[window] = frame.corner
        self.table[name, game] = frame
        return window

    def move(self, window, game):
        # _NET_MOVERESIZE_WINDOW as a pager sends it for the user: north-west gravity (1), so
        # that the frame's corner goes to the place, and source 2 (bits 12-13), a user's action.
        x, y = MOVED_TO
        self.watcher.allow_move(window)
        subprocess.run(["wmctrl", "-i", "-r", str(window), "-e", f"{1 | 2 << 12},{x},{y},-1,-1"],
                       check=True)
        frame = wait_for(f"game {game}: start window moved to {x},{y}",
                         lambda: (lambda f: (f if f.corner == MOVED_TO else None, f))(
                             Frame(window)))
        self.places[window] = frame.corner
        self.table["start (moved)", game] = frame

    def play(self):
        window = self.check("start", 1, self.shown(None))
        for game in range(1, GAMES + 1):
            if game == MOVED_IN_GAME:
                self.move(window, game)
            # Return alone: the button each window opens with.
            for name in WINDOWS[1:]:
                key("Return")
                window = self.check(name, game, self.shown(window))
            if game < GAMES:
                key(*design.KEYS_TO_AGAIN)
                window = self.check("start", game + 1, self.shown(window))
        key(*design.KEYS_TO_EXIT)
        farewell = self.shown(window)
        if farewell in self.seen:
            raise Failure(f"the exit button showed {self.seen[farewell]}, not the farewell window")
        self.check("farewell", GAMES, farewell)
        subprocess.run(["wmctrl", "-i", "-c", str(farewell)], check=True)  # its close box
        try:
            status = self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after its farewell window was closed")
        if status != 0:
            raise Failure(f"the program ended with status {status}")
        jumps = [(self.seen[w], places) for w, places in self.watcher.all_jumps()
                 if w in self.seen]
        # KWin (X11) maps the frame it makes for a window at the screen's corner, the window
        # in it as framed, and moves it to the window's place a moment later, whatever place
        # the window asked for; its compositor does not paint a window before it is managed.
        # Those first places are told, not failed.
        if self.window_manager == "KWin":
            corner = [(name, places) for name, places in jumps if places[0] == (0, 0)]
            if corner:
                print(f"note: KWin first mapped {len(corner)} frames at 0,0 before moving them "
                      f"to their windows' places")
            jumps = [(name, places[1:]) for name, places in jumps if places[0] == (0, 0)] + [
                (name, places) for name, places in jumps if places[0] != (0, 0)]
            jumps = [(name, places) for name, places in jumps if len(places) > 1]
        if jumps:
            raise Failure("windows moved while they were shown (client area's places, in "
                          "order): " + "; ".join(f"{name}: {places}" for name, places in jumps))

    def print_table(self):
        names = WINDOWS[:1] + ["start (moved)"] + WINDOWS[1:] + ["farewell"]
        games = range(1, GAMES + 1)
        print("frame corners, title bar and borders included:")
        print(f"{'window':<14}{'frame size':<11}" + "".join(f"game {g:<7}" for g in games))
        for name in names:
            cells = [self.table.get((name, g)) for g in games]
            sized = next((c for c in cells if c), None)
            if sized:
                size = f"{sized.width}x{sized.height}"
                print(f"{name:<14}{size:<11}" + "".join(
                    f"{f'{c.x},{c.y}' if c else '':<12}" for c in cells))


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def main():
    program, entry = sys.argv[1:3]
    wanted = startup_wm_class(entry)
    wm = cardinals(None, "_NET_SUPPORTING_WM_CHECK")
    name = output("xprop", "-id", str(wm[0]), "_NET_WM_NAME") if wm else "none"
    name = name.split("=", 1)[-1].strip()
    print(f"window manager: {name}, work area {work_area()}")
    player = Player(program, wanted, name.strip('"'))
    try:
        player.play()
    except Failure as failure:
        player.print_table()
        print(f"FAIL: {failure}", file=sys.stderr)
        if player.process.poll() is None:
            player.process.kill()
        return 1
    player.print_table()
    print("PASS: every window where it belongs in every game, with the desktop entry's WM_CLASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
