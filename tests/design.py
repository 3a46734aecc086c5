#!/usr/bin/python3
"""The windows of Zorvanel as their design gives them, once for every check that plays the
program (tests/windows/play_under_wine.py, tests/web/play_in_browser.py,
tests/atspi/screen_reader_test.py, tests/wm/window_manager_test.py, and through the command
line below scripts/test.d/26-platforms.sh and 28-colour-themes.sh): each window's name and
title and the size of its client area, its buttons with their captions and places, the button
that has the focus when it opens and the keys that lead from there, and which answers lead to
which number. Places and sizes are in twips, (left, top, width, height) in the client area.

For a shell check:

    design.py game NUMBER   one line per window of a game played by keys for NUMBER, then the
                            exit button: NAME TAB TITLE TAB KEYS (the keys that act in it)
    design.py box NAME      the place of a control (a name of this module, e.g. YES): l,t,w,h
    design.py client FORM   the client area of window FORM (e.g. Form8): WIDTH HEIGHT
"""

import sys
from collections import namedtuple

Window = namedtuple("Window", "name title client")

START = Window("Form8", "Zorvanel", (5820, 4650))
PAGES = [
    Window("Form1", "صفحه1من 7", (5820, 4650)),
    Window("Form2", "صفحه 2 من 7", (5820, 4650)),
    Window("Form3", "صفحه 3 من 7", (5820, 4650)),
    Window("Form4", "صفحه 4 من 7", (5820, 4650)),
    Window("Form5", "صفحه 5 من 7", (5805, 4665)),
    Window("Form6", "صفحه 6 من 7", (5820, 4650)),
    Window("Form7", "صفحه 7 من 7", (5835, 4635)),
]
RESULT = Window("Form9", "إليك الرقم", (5835, 4635))
FAREWELL = Window("Form10", " ", (5835, 4635))  # a blank: the title bar carries no text
WINDOWS = [START, *PAGES, RESULT, FAREWELL]
BY_NAME = {window.name: window for window in WINDOWS}
BY_TITLE = {window.title: window for window in WINDOWS}


def page(number):
    """Page 1..7."""
    return PAGES[number - 1]


# ---- Buttons: their captions and places -----------------------------------------------------
START_BUTTON = (2040, 2520, 1695, 1215)  # a picture; a screen reader hears START_CAPTION
START_CAPTION = "ابدأ اللعبة"
YES = (4800, 4080, 900, 400)
NO = (3840, 4080, 900, 400)
NO_ON_PAGE_7 = (3720, 4080, 900, 400)
YES_CAPTION, NO_CAPTION = "نعم", "لا"
CORRECT = (2520, 3360, 900, 400)
WRONG_RIGHT = (3600, 3360, 900, 400)  # where "خطأ" first stands
WRONG_LEFT = (1440, 3360, 900, 400)  # where it runs to
AGAIN = (1080, 4080, 900, 400)
EXIT = (120, 4080, 900, 400)
CORRECT_CAPTION, WRONG_CAPTION, AGAIN_CAPTION, EXIT_CAPTION = "صح", "خطأ", "تانى", "خروج"

# The result window's labels: the heading over the number, and the number (or the reproach).
HEADING = (3720, 240, 1815, 375)
NUMBER = (1200, 1440, 3735, 1575)
HEADING_TEXT = "رقمك هو"
CHECK_YOURSELF = "راجع نفسك"


def no_button(number):
    """The place of page number's no button: page 7's stands apart."""
    return NO_ON_PAGE_7 if number == 7 else NO


def answer_button(number, yes):
    return YES if yes else no_button(number)


# ---- The focus, and the keys from it ----------------------------------------------------------
# Enter presses the focused button. Each page opens on yes but page 2, which asks the other way
# round and opens on no; Tab moves to the other button.
FIRST_BUTTON = "YNYYYYY"
# The result window opens on "صح"; Tab goes on to "خطأ" (the one shown), "تانى" and "خروج".
KEYS_TO_AGAIN = ("Tab", "Tab", "Return")
KEYS_TO_EXIT = ("Tab", "Tab", "Tab", "Return")


def opens_on_yes(number):
    return FIRST_BUTTON[number - 1] == "Y"


def answer_keys(number, yes):
    """The keys that answer page number."""
    return ("Return",) if yes == opens_on_yes(number) else ("Tab", "Return")


# ---- Which answers lead to which number --------------------------------------------------------
# Page p asks about bit p - 1 of the number: seven answers make a number from 0 to 127.
def answers(number):
    """The honest answers for a number, as "YNYYNYN" from page 1 to page 7."""
    return "".join("Y" if number & (1 << bit) else "N" for bit in range(7))


def total(answers_given):
    return sum(1 << bit for bit, answer in enumerate(answers_given) if answer == "Y")


def announced(answers_given):
    """What the result window says for these answers: the number, 93 as 90, or None for the
    reproach that answers above 93 earn."""
    number = total(answers_given)
    if number == 93:
        number = 90
    return None if number > 93 else str(number)


# ---- For the shell checks -----------------------------------------------------------------------
def keyed_game(number):
    """(name, title, keys) of each window of a game played by keys for number, ending with the
    exit button and the farewell window."""
    yield "start", START.title, ("Return",)
    for index, answer in enumerate(answers(number), start=1):
        yield f"page{index}", page(index).title, answer_keys(index, answer == "Y")
    yield "result", RESULT.title, KEYS_TO_EXIT
    yield "farewell", FAREWELL.title, ()


def main(argv):
    if len(argv) == 2 and argv[0] == "game":
        for name, title, keys in keyed_game(int(argv[1])):
            print(f"{name}\t{title}\t{' '.join(keys)}")
        return 0
    if len(argv) == 2 and argv[0] == "client" and argv[1] in BY_NAME:
        print(*BY_NAME[argv[1]].client)
        return 0
    box = globals().get(argv[1]) if len(argv) == 2 and argv[0] == "box" else None
    if isinstance(box, tuple) and len(box) == 4 and all(isinstance(n, int) for n in box):
        print(",".join(str(n) for n in box))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
