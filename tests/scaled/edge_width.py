#!/usr/bin/python3
"""Measures how sharp the dark text on a light face is in a screenshot: the mean width of its
edges, in pixels, along rows and columns, for every edge that runs from the face to full ink:
how many pixels lie between 90 % and 10 % of the face's brightness. Text drawn at the output's
resolution gives about 1 pixel (one pixel of antialiasing); drawn small and enlarged by the
compositor, 2 and more.

    edge_width.py SCREENSHOT.pgm   (binary PGM, as `convert IMAGE -colorspace Gray pgm:-` gives)

Prints the mean width and the number of edges measured."""

import statistics
import sys


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P5" or int(fields[3]) > 255:
        raise SystemExit("edge_width.py: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + width * height]
    return width, height, pixels


def face_level(pixels):
    """The brightest level that covers a large share of the picture: the windows' face."""
    counts = [0] * 256
    for value in pixels:
        counts[value] += 1
    bright = [(counts[v], v) for v in range(128, 256)]
    return max(bright)[1]


def edge_widths(line, high, low):
    """Widths of the edges along one line of pixels, from >= high to <= low or back."""
    widths, n, i = [], len(line), 0
    while i < n - 1:
        if line[i] >= high:
            j = i + 1
            while j < n and low < line[j] < high and line[j] <= line[j - 1]:
                j += 1
            if j < n and line[j] <= low and line[j] <= line[j - 1]:
                widths.append(j - i - 1)
            i = j if j > i + 1 else i + 1
        elif line[i] <= low:
            j = i + 1
            while j < n and low < line[j] < high and line[j] >= line[j - 1]:
                j += 1
            if j < n and line[j] >= high and line[j] >= line[j - 1]:
                widths.append(j - i - 1)
            i = j if j > i + 1 else i + 1
        else:
            i += 1
    return widths


def main():
    width, height, pixels = read_pgm(sys.argv[1])
    face = face_level(pixels)
    high, low = 0.9 * face, 0.1 * face
    widths = []
    for y in range(height):
        widths += edge_widths(pixels[y * width:(y + 1) * width], high, low)
    for x in range(width):
        widths += edge_widths(pixels[x::width], high, low)
    if not widths:
        raise SystemExit("edge_width.py: no dark text on a light face in the picture")
    print(f"{statistics.mean(widths):.2f} {len(widths)}")


if __name__ == "__main__":
    main()
