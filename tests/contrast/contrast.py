#!/usr/bin/env python3
"""The WCAG 2.1 contrast of texts in a screenshot of one window.

    contrast.py SCREENSHOT LEFT TOP BOX...

LEFT and TOP are the screen pixel of the window's client area's top left corner. Each BOX is
NAME=LEFT,TOP,WIDTH,HEIGHT[,INSET]@THRESHOLD: a text's box in twips inside the client area (15
twips a pixel), INSET pixels taken off each side (a button's frame), and the ratio the text must
reach. In each box the colour that fills most of it is the background and the pixel farthest from
it in contrast is the text's strongest ink. Prints one line per box and exits with 1 when a text
falls short of its threshold, with 2 when a box has no ink at all (nothing drawn there yet).
"""

import subprocess
import sys
from collections import Counter

TWIPS_PER_PIXEL = 15


def read_image(path):
    """The screenshot as (width, height, bytes r, g, b of each pixel, row by row)."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields = []
    pos = 0
    while len(fields) < 4:  # magic, width, height, maximum value
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos:pos + width * height * 3]


def luminance(rgb):
    def channel(value):
        s = value / 255
        return s / 12.92 if s <= 0.03928 else ((s + 0.055) / 1.055) ** 2.4

    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def parse_box(text):
    name, rest = text.split("=", 1)
    box, threshold = rest.split("@")
    numbers = [float(n) for n in box.split(",")]
    inset = int(numbers[4]) if len(numbers) > 4 else 0
    return name, numbers[:4], inset, float(threshold)


def measure(image, origin, box, inset):
    """(background, strongest ink, ratio) inside the box, or None when it holds one colour."""
    width, height, pixels = image
    left, top, w, h = (round(v / TWIPS_PER_PIXEL) for v in box)
    x0 = max(origin[0] + left + inset, 0)
    y0 = max(origin[1] + top + inset, 0)
    x1 = min(origin[0] + left + w - inset, width)
    y1 = min(origin[1] + top + h - inset, height)
    colours = Counter(
        bytes(pixels[(y * width + x0) * 3:(y * width + x1) * 3][i:i + 3])
        for y in range(y0, y1) for i in range(0, (x1 - x0) * 3, 3))
    if len(colours) < 2:
        return None
    background = colours.most_common(1)[0][0]
    ink = max(colours, key=lambda c: ratio(c, background))
    return background, ink, ratio(ink, background)


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    image = read_image(argv[1])
    origin = (int(argv[2]), int(argv[3]))
    status = 0
    for text in argv[4:]:
        name, box, inset, threshold = parse_box(text)
        found = measure(image, origin, box, inset)
        if found is None:
            print(f"{name}: no ink, 1.00 (at least {threshold}): INVISIBLE")
            status = 2
            continue
        background, ink, value = found
        verdict = "ok" if value >= threshold else "TOO LOW"
        print(f"{name}: {value:.2f} (at least {threshold}), ink #{ink.hex()} "
              f"on #{background.hex()}: {verdict}")
        if value < threshold:
            status = max(status, 1)
    sys.exit(status)


if __name__ == "__main__":
    main(sys.argv)
