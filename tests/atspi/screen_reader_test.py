#!/usr/bin/python3
"""Plays Zorvanel through the accessibility bus alone, as a blind player's screen reader does,
and checks what a reader hears each time a window becomes active.

A reader such as Orca speaks, when a window becomes active, the window's name, its role and its
description; then, for the control that takes the focus with it, the text of its first
labelled-by relation, its name, its role and its description. Labels are not spoken on their
own. So every window must carry what a sighted player reads first in those places.

Three games are played by pressing buttons through their accessible actions (honest answers
for 45, contradictory answers, honest answers for 93, which is said as 90), then the farewell
window is closed from the keyboard. Run it with /usr/bin/python3 inside `dbus-run-session -- xvfb-run -a`; its argument
is the program to play.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The module the checks that play the program share, one folder up.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import design  # noqa: E402

# ---- What a sighted player reads first, window by window ----------------------------------

# The program separates the texts of one description with an Arabic comma.
SEPARATOR = "، "
TIMEOUT = 10.0  # seconds to wait for any one thing


class Heard:
    """What a reader speaks when a window appears: the window part and the focused control part."""

    def __init__(self, window, focus):
        self.window = window  # [name, role, description texts...]
        self.focus = focus  # [first labelled-by text (if any), name, role, description texts...]

    def __repr__(self):
        return f"window {self.window!r}, focus {self.focus!r}"


def start_window():
    return Heard(
        [design.START.title, "frame", *design.START_TEXTS],
        [design.START_CAPTION, "push button"])


def page(index):
    texts = design.page_texts(index)
    first = design.YES_CAPTION if design.opens_on_yes(index) else design.NO_CAPTION
    return Heard([design.page(index).title, "frame", *texts], [first, "push button"])


def result(answers):
    """What the result window says for these answers: the heading and the number, or the
    reproach alone."""
    return Heard([design.RESULT.title, "frame", *design.result_texts(answers)],
                 [design.CORRECT_CAPTION, "push button"])


FAREWELL = Heard([design.FAREWELL_NAME, "frame", design.GREETING], None)


# ---- The accessibility bus ----------------------------------------------------------------

def fail(message):
    raise AssertionError(message)


def texts_of(description):
    return description.split(SEPARATOR) if description else []


def spoken_window(window):
    return [window.name, window.getRoleName(), *texts_of(window.description)]


def spoken_focus(control):
    labels = []
    for relation in control.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            labels = [relation.getTarget(0).name]
            break
    return [*labels, control.name, control.getRoleName(), *texts_of(control.description)]


class Listener:
    """Notes, in order, what a reader would speak on each window activation and focus event."""

    def __init__(self):
        self.activations = []  # (window accessible, spoken list) in order of arrival
        self.focuses = []  # (control accessible, spoken list)
        self.late_descriptions = []  # description changes of a window after it became active
        self.active = None
        pyatspi.Registry.registerEventListener(
            self.on_event, "window:activate", "object:state-changed:focused",
            "object:property-change:accessible-description")

    def on_event(self, event):
        source = event.source
        try:
            if event.type.startswith("window:activate"):
                self.active = source
                self.activations.append((source, spoken_window(source)))
            elif event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focuses.append((source, spoken_focus(source)))
            elif source == self.active:
                self.late_descriptions.append((source.name, source.description))
        except GLib.Error:
            pass  # the object went away before we asked it; a reader would hear nothing either

    def clear(self):
        self.activations.clear()
        self.focuses.clear()
        self.late_descriptions.clear()


def pump_until(condition, what, heard=lambda: ""):
    """Takes in events until condition() holds; fails after TIMEOUT seconds, saying what was
    awaited and what had arrived by then."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}{heard()}")
        context.iteration(False) or time.sleep(0.01)


def focus_in(listener, window):
    return [spoken for control, spoken in listener.focuses if control.parent == window]


def check_arrival(listener, expected, where):
    """The window that appeared last is heard as expected, the moment it becomes active.

    Waits for the expected window's activation and, where it has one, the focus of its button.
    Every event since the last step counts: a second window's activation, a focus event where
    none is expected, or a description changed after activation fails here or, if it arrives
    later, at the next step (quiet) or the next arrival."""
    def window():
        return next((w for w, heard in listener.activations if heard == expected.window), None)

    def arrived():
        shown = window()
        return shown is not None and (
            not expected.focus or focus_in(listener, shown)[-1:] == [expected.focus])

    pump_until(arrived, f"{where}: {expected}",
               lambda: f"; heard {[spoken for _, spoken in listener.activations]}, "
                       f"focus {[spoken for _, spoken in listener.focuses]}")
    if len(listener.activations) != 1:
        fail(f"{where}: {len(listener.activations)} windows became active: "
             f"{[spoken for _, spoken in listener.activations]}")
    if not expected.focus and listener.focuses:
        fail(f"{where}: unexpected focus events {[s for _, s in listener.focuses]}")
    shown = window()
    quiet(listener, where)
    return shown


def quiet(listener, where):
    """Nothing was heard since the last check but what it expected: no window became active
    again and no description changed once its window was active. Then starts afresh."""
    if len(listener.activations) > 1:
        fail(f"{where}: another window became active afterwards: "
             f"{[spoken for _, spoken in listener.activations[1:]]}")
    if listener.late_descriptions:
        fail(f"{where}: the description changed after the window became active: "
             f"{listener.late_descriptions}")
    listener.clear()


def press(window, name):
    """Presses the shown button called name through its accessible action, as a reader does."""
    for child in window:
        if (child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == name
                and child.getState().contains(pyatspi.STATE_SHOWING)):
            action = child.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
                    return
            fail(f"button {name!r} has no Press action")
    fail(f"no shown button {name!r} in window {window.name!r}")


def await_window_manager():
    """Waits until the window manager has announced itself on the screen, so that it frames and
    activates the first window."""
    def announced():
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True, text=True)
        return "window id" in check.stdout
    deadline = time.monotonic() + TIMEOUT
    while not announced():
        if time.monotonic() > deadline:
            fail("timed out waiting for the window manager (openbox) to start")
        time.sleep(0.05)


def set_screen_reader_enabled():
    """Tells the desktop a screen reader runs, as Orca does; toolkits then switch on."""
    subprocess.run(
        ["dbus-send", "--session", "--type=method_call", "--print-reply", "--dest=org.a11y.Bus",
         "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
         "string:ScreenReaderEnabled", "variant:boolean:true"],
        check=True, stdout=subprocess.DEVNULL)


def play(listener, window, answers, where):
    """One game from the start window; returns the result window."""
    quiet(listener, f"{where}, start")
    press(window, design.START_CAPTION)
    for index, answer in enumerate(answers, start=1):
        window = check_arrival(listener, page(index), f"{where}, page {index}")
        quiet(listener, f"{where}, page {index}")
        press(window, design.YES_CAPTION if answer == "Y" else design.NO_CAPTION)
    return check_arrival(listener, result(answers), f"{where}, result")


def main():
    program = sys.argv[1]
    helpers = [subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    zorvanel = None
    try:
        set_screen_reader_enabled()
        listener = Listener()
        await_window_manager()
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        zorvanel = subprocess.Popen([program], env=environment)
        window = check_arrival(listener, start_window(), "program start")

        window = play(listener, window, design.answers(45), "game for 45")
        quiet(listener, "game for 45, result")
        press(window, design.AGAIN_CAPTION)
        window = check_arrival(listener, start_window(), "second start")
        window = play(listener, window, "YYYYYYY", "contradictory game")
        quiet(listener, "contradictory game, result")
        press(window, design.AGAIN_CAPTION)
        window = check_arrival(listener, start_window(), "third start")
        window = play(listener, window, design.answers(93), "game for 93, said as 90")

        quiet(listener, "game for 93, result")
        press(window, design.EXIT_CAPTION)
        check_arrival(listener, FAREWELL, "farewell")
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"], check=True)
        try:
            status = zorvanel.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the program is still running after its farewell window was closed")
        if status != 0:
            fail(f"the program ended with status {status}")
        print("screen reader test: every window is heard with its content")
    finally:
        for process in [zorvanel, *helpers]:
            if process and process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        print(f"screen reader test: FAIL: {error}", file=sys.stderr)
        sys.exit(1)
