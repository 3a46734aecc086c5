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


# ---- What each window says, as it stands -----------------------------------------------------
START_TEXTS = ("هل تريدنى أن أعرف ما يدور فى ذهنك  ؟", "فكر فى رقم من   0  إلى   90   ثم أضغط الزر")
CARD_QUESTION = "هل رقمك موجود ضمن هذه الأرقام ؟"
RANGE_QUESTION = "هل رقمك يقع ضمن الأرقام "
# Each card's numbers as they stand, row after row, each row from the left.
CARDS = {
    1: "1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33 35 37 39 41 43 45 47 49 51 53 55 57 59 61 "
    "63 65 67 69 71 73 75 77 79 81 83 85 87 89 90",
    2: "2 3 6 7 10 11 14 15 18 19 22 23 26 27 30 31 34 35 38 39 42 43 46 47 50 51 54 55 58 59 62 "
    "63 66 67 70 71 74 75 78 79 82 83 86 87",
    3: "4 5 6 7 12 13 14 15 20 21 22 23 28 29 30 31 36 37 38 39 44 45 46 47 52 53 54 55 60 61 62 "
    "63 68 69 70 71 76 77 78 79 84 85 86 87 90",
    4: "8 9 10 11 12 13 14 15 24 25 26 27 28 29 30 31 40 41 42 43 44 45 46 47 56 57 58 59 60 61 "
    "62 63 72 73 74 75 76 77 78 79 88 89 90",
    5: "16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 48 49 50 51 52 53 54 55 56 57 58 59 60 61 "
    "62 63 80 81 82 83 84 85 86 87 88 89 90",
}
RANGES = {6: "من  32  إلى  63", 7: "من  64  إلى  90"}
GREETING = "المهندس Varnesh يحيكم ويتمنى لكم وقتاً ممتعاً مع هذا البرنامج"
# A screen reader names the farewell window, whose title bar carries no text, by the program.
FAREWELL_NAME = "Zorvanel"


def page_texts(number):
    """What page number says: the card's question and its numbers, or the range's."""
    if number in CARDS:
        return [CARD_QUESTION, *CARDS[number].split()]
    return [RANGE_QUESTION, RANGES[number]]


def result_texts(answers_given):
    """What the result window says for these answers: the heading and the number, or the
    reproach alone."""
    number = announced(answers_given)
    return [HEADING_TEXT, number] if number else [CHECK_YOURSELF]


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
