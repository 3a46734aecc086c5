#!/usr/bin/python3
"""Measures on screenshots, for the shell checks that play the program
(scripts/test.d/26-platforms.sh, 29-scaled-desktops.sh):

    pictures.py close-box PNG LEFT TOP
        In a strip cut from a title bar at LEFT, TOP on the screen: the centre, on the screen,
        of the right-most run of columns that hold ink (dark pixels, a title bar's boxes are
        drawn in dark lines on a light bar), as "X Y". Exits 1 when the strip holds no ink.

    pictures.py lit PNG WIDTH HEIGHT
        In the picture's top-left WIDTH by HEIGHT pixels, a screen that is black where nothing
        is shown: the rectangle around everything shown, as "LEFT TOP RIGHT BOTTOM" (right and
        bottom just outside it). Exits 1 when nothing is shown.
"""

import sys

from PIL import Image


def ink(path):
    """The dark pixels of a picture, column by column: {x: [y, ...]}."""
    image = Image.open(path).convert("L")
    width, height = image.size
    pixels = image.load()
    columns = {}
    for x in range(width):
        rows = [y for y in range(height) if pixels[x, y] < 128]
        if rows:
            columns[x] = rows
    return columns


def right_most_mark(columns):
    """The centre of the right-most run of inked columns, in the picture; None without ink."""
    if not columns:
        return None
    right = max(columns)
    left = right
    while left - 1 in columns:
        left -= 1
    rows = [y for x in range(left, right + 1) for y in columns[x]]
    return (left + right) / 2, sum(rows) / len(rows)


def main(argv):
    if len(argv) == 4 and argv[0] == "close-box":
        centre = right_most_mark(ink(argv[1]))
        if centre is None:
            return 1
        print(int(argv[2]) + int(centre[0]), int(argv[3]) + int(centre[1]))
        return 0
    if len(argv) == 4 and argv[0] == "lit":
        screen = Image.open(argv[1]).convert("L").crop((0, 0, int(argv[2]), int(argv[3])))
        shown = screen.point(lambda value: 255 if value > 0 else 0).getbbox()
        if shown is None:
            return 1
        print(*shown)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
