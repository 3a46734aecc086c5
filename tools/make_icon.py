#!/usr/bin/env python3
"""Draw the Zorvanel icon, a light-blue swirl on a dark-blue disc, as ICO, PNG and SVG.

Besides the windows' 32 by 32 ICO, the icon of zorvanel.exe: one ICO with the sizes Windows
asks for, the small ones as 32-bit images with a mask, the largest as PNG.

Run without arguments to rewrite the files in place; with --check, regenerate
them in memory and exit non-zero if a committed file differs.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ICO_PATH = "ui/resources/zorvanel.ico"
WINDOWS_ICO_PATH = "app/windows/zorvanel.ico"
WINDOWS_ICO_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
# The ICO's own image, pixel for pixel, as a PNG: what the program reads at start-up, with Qt's
# built-in PNG reader instead of its ICO plugin.
ICO_PNG_PATH = "ui/resources/zorvanel-32.png"
APP_ID = "io.github.zorvanel.Zorvanel"
PNG_SIZES = (16, 32, 48, 64, 128, 256)
# The web page's icons, for its manifest: two sizes, and a maskable one whose disc stands in the
# safe zone (a circle 80 % of the icon wide) on the rim's colour to the edges, for launchers that
# cut icons to their own shape.
WEB_ICON_SIZES = (192, 512)
WEB_ICON_PATH = "web/icons/zorvanel-%d.png"
WEB_MASKABLE_PATH = "web/icons/zorvanel-maskable-512.png"
MASKABLE_SCALE = 0.8 / (2 * 0.48)
SAMPLES = 4  # supersampling grid per pixel side

# Design, in units of the canvas width (centre at 0.5, 0.5).
DISC_R = 0.48             # outer radius of the disc
RIM_W = 0.04              # width of the darker rim
ARM_R = DISC_R - RIM_W    # radius inside the rim, where the swirl lives
ARMS = 4                  # number of spiral arms
TURNS = 0.55              # how far each arm winds from the centre to the rim
COVER_IN, COVER_OUT = 0.60, 0.40  # share of the angular period an arm fills
GLOW_R = 0.55             # glow radius, as a fraction of ARM_R

RIM = (6, 16, 52)
BG_IN, BG_OUT = (22, 52, 128), (12, 30, 86)
ARM_IN, ARM_OUT = (150, 215, 255), (78, 146, 232)
GLOW = (236, 255, 255)


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def glow_alpha(t):
    # Opacity of the centre glow at t = r / (GLOW_R * ARM_R).
    return 0.0 if t >= 1.0 else (1.0 - t) ** 1.5


def arm_half_angle(t):
    return math.pi * (COVER_IN + (COVER_OUT - COVER_IN) * t) / ARMS


def shade(x, y):
    # Colour at canvas point (x, y), or None outside the disc.
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r > DISC_R:
        return None
    if r > ARM_R:
        return RIM
    t = r / ARM_R
    # Distance to the nearest arm centre line, in arm periods.
    s = (math.atan2(dy, dx) - 2 * math.pi * TURNS * t) * ARMS / (2 * math.pi)
    s -= math.floor(s)
    on_arm = min(s, 1.0 - s) * 2 * math.pi / ARMS <= arm_half_angle(t)
    colour = lerp(ARM_IN, ARM_OUT, t) if on_arm else lerp(BG_IN, BG_OUT, t)
    return lerp(colour, GLOW, glow_alpha(t / GLOW_R))


def render(size, scale=1.0, fill=None):
    # Rows of (r, g, b, a) pixels; alpha is the share of samples inside the disc. The disc
    # drawn scale times its size, on fill where given.
    n = SAMPLES * SAMPLES
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc, hits = [0.0, 0.0, 0.0], 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(0.5 + ((px + (sx + 0.5) / SAMPLES) / size - 0.5) / scale,
                              0.5 + ((py + (sy + 0.5) / SAMPLES) / size - 0.5) / scale)
                    c = fill if c is None else c
                    if c is not None:
                        hits += 1
                        acc = [a + b for a, b in zip(acc, c)]
            if hits:
                rgb = tuple(int(v / hits + 0.5) for v in acc)
                row.append(rgb + ((hits * 255 + n // 2) // n,))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png_bytes(rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def png_pixels(data):
    # Header and decompressed pixel data, for comparing PNGs whatever zlib packed them.
    pos, ihdr, idat = 8, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            ihdr = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    return ihdr, zlib.decompress(idat)


def quantise(rows):
    # The ICO's image: 255 colours at most besides black, and each pixel opaque or transparent.
    # Returns the palette (entry 0 black, for the transparent pixels), each pixel's entry and
    # whether it is opaque.
    opaque = [[px[3] >= 128 for px in row] for row in rows]  # coverage >= 50 %
    colours = {px[:3] for row, mask in zip(rows, opaque) for px, o in zip(row, mask) if o}
    # Merge nearby colours on an ever coarser grid until they fit in 255 slots.
    step = 1
    while len({tuple(v // step for v in c) for c in colours}) > 255:
        step += 1
    groups = {}
    for c in colours:
        groups.setdefault(tuple(v // step for v in c), []).append(c)
    means = {k: tuple((sum(ch) + len(g) // 2) // len(g) for ch in zip(*g))
             for k, g in groups.items()}
    palette = [(0, 0, 0)] + sorted(set(means.values()), key=lambda c: (sum(c), c))
    index = {c: palette.index(means[tuple(v // step for v in c)]) for c in colours}
    entries = [[index[px[:3]] if o else 0 for px, o in zip(row, orow)]
               for row, orow in zip(rows, opaque)]
    return palette, entries, opaque


def ico_bytes(rows):
    # One 8-bit palettised BMP image with a 1-bit AND mask, and the palette size used.
    size = len(rows)
    palette, entries, opaque = quantise(rows)
    xor, mask = b"", b""
    for row, orow in zip(reversed(entries), reversed(opaque)):  # bottom-up
        xor += bytes(row)
        bits = "".join("0" if o else "1" for o in orow)
        mask += int(bits, 2).to_bytes(size // 8, "big")
    # Rows are 32 bytes and 4 bytes wide, already multiples of 4.
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    table += b"\0" * 4 * (256 - len(palette))  # unused entries stay zero
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 8, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    image = header + table + xor + mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(image), 6 + 16)
    return icondir + entry + image, len(palette)


def windows_ico_bytes(images):
    # images: (size, rows) pairs. Each image below 256 px is a 32-bit BGRA bitmap, bottom-up,
    # with its AND mask (transparent where the coverage is below 50 %); 256 px is a PNG.
    entries, bodies = [], []
    offset = 6 + 16 * len(images)
    for size, rows in images:
        if size >= 256:
            body = png_bytes(rows)
            bpp = 32
        else:
            pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows)
                              for r, g, b, a in row)
            stride = (size + 31) // 32 * 4
            mask = b""
            for row in reversed(rows):
                bits = "".join("0" if px[3] >= 128 else "1" for px in row)
                mask += int(bits, 2).to_bytes((size + 7) // 8, "big").ljust(stride, b"\0")
            header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                                 len(pixels) + len(mask), 0, 0, 0, 0)
            body = header + pixels + mask
            bpp = 32
        entries.append(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bpp,
                                   len(body), offset))
        bodies.append(body)
        offset += len(body)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(bodies)


def ico_png_bytes(rows):
    # The ICO's image as an RGBA PNG: the palette's colours, opaque, and transparent black.
    palette, entries, opaque = quantise(rows)
    return png_bytes([[palette[e] + (255,) if o else (0, 0, 0, 0) for e, o in zip(row, orow)]
                      for row, orow in zip(entries, opaque)])


def check_ico(data):
    # Read the ICO structure back and list what is wrong with it.
    problems = []
    if struct.unpack("<HHH", data[:6]) != (0, 1, 1):
        problems.append("ICONDIR is not a single-image icon")
    w, h, ncol, _, planes, bpp, nbytes, offset = struct.unpack("<BBBBHHII", data[6:22])
    if (w, h, ncol, planes, bpp, offset) != (32, 32, 0, 1, 8, 22) or offset + nbytes != len(data):
        problems.append("ICONDIRENTRY fields are wrong")
    bi = struct.unpack("<IiiHHIIiiII", data[22:62])
    if bi[:6] != (40, 32, 64, 1, 8, 0):
        problems.append("BITMAPINFOHEADER fields are wrong")
    if nbytes != 40 + 256 * 4 + 32 * 32 + 32 * 4:
        problems.append("image size does not match palette, XOR and AND data")
        return problems
    xor = data[62 + 1024:62 + 1024 + 1024]
    mask = data[62 + 2048:]
    for i, index in enumerate(xor):
        transparent = mask[i // 8] >> (7 - i % 8) & 1
        if transparent and index != 0:
            problems.append("a transparent pixel does not use colour index 0")
            break
    return problems


def svg_text():
    c, k = 128.0, 256.0  # the SVG canvas is 256 units wide

    def stops(fn, count):
        return "".join(fn(i / (count - 1)) for i in range(count))

    def colour_stop(a, b):
        return lambda t: ('<stop offset="%.3f" stop-color="#%02x%02x%02x"/>'
                          % ((t,) + tuple(round(v) for v in lerp(a, b, t))))

    def glow_stop(t):
        return ('<stop offset="%.3f" stop-color="#%02x%02x%02x" stop-opacity="%.3f"/>'
                % ((t,) + GLOW + (glow_alpha(t),)))

    def gradient(name, radius, body):
        return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%.2f">'
                '%s</radialGradient>' % (name, c, c, radius * k, body))

    def point(t, angle):
        r = t * ARM_R * k
        return "%.2f,%.2f" % (c + r * math.cos(angle), c + r * math.sin(angle))

    arms = []
    steps = [i / 40 * 1.05 for i in range(41)]  # run past the rim; the clip trims the ends
    for i in range(ARMS):
        base = 2 * math.pi * i / ARMS
        centre = [base + 2 * math.pi * TURNS * t for t in steps]
        edge = [point(t, a + arm_half_angle(t)) for t, a in zip(steps, centre)]
        edge += [point(t, a - arm_half_angle(t)) for t, a in reversed(list(zip(steps, centre)))]
        arms.append('<path d="M%sZ"/>' % " L".join(edge))
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        "<defs>",
        gradient("bg", ARM_R, stops(colour_stop(BG_IN, BG_OUT), 2)),
        gradient("arm", ARM_R, stops(colour_stop(ARM_IN, ARM_OUT), 2)),
        gradient("glow", GLOW_R * ARM_R, stops(glow_stop, 11)),
        '<clipPath id="inner"><circle cx="%g" cy="%g" r="%.2f"/></clipPath>' % (c, c, ARM_R * k),
        "</defs>",
        '<circle cx="%g" cy="%g" r="%.2f" fill="#%02x%02x%02x"/>' % ((c, c, DISC_R * k) + RIM),
        '<circle cx="%g" cy="%g" r="%.2f" fill="url(#bg)"/>' % (c, c, ARM_R * k),
        '<g clip-path="url(#inner)" fill="url(#arm)">',
        *arms,
        "</g>",
        '<circle cx="%g" cy="%g" r="%.2f" fill="url(#glow)"/>' % (c, c, GLOW_R * ARM_R * k),
        "</svg>",
        "",
    ]).encode()


def generate():
    # Contents of every output file, keyed by path relative to the repository root.
    files = {}
    icons = "data/icons/hicolor"
    drawn = {n: render(n) for n in sorted(set(PNG_SIZES) | set(WINDOWS_ICO_SIZES))}
    for n in PNG_SIZES:
        rows = drawn[n]
        files["%s/%dx%d/apps/%s.png" % (icons, n, n, APP_ID)] = png_bytes(rows)
        if n == 32:
            files[ICO_PATH], palette_size = ico_bytes(rows)
            files[ICO_PNG_PATH] = ico_png_bytes(rows)
    files[WINDOWS_ICO_PATH] = windows_ico_bytes([(n, drawn[n]) for n in WINDOWS_ICO_SIZES])
    files["%s/scalable/apps/%s.svg" % (icons, APP_ID)] = svg_text()
    for n in WEB_ICON_SIZES:
        files[WEB_ICON_PATH % n] = png_bytes(render(n))
    files[WEB_MASKABLE_PATH] = png_bytes(render(512, MASKABLE_SCALE, RIM))
    return files, palette_size


def main(argv):
    files, palette_size = generate()
    if "--check" in argv:
        problems = check_ico(files[ICO_PATH])
        for rel, data in files.items():
            path = ROOT / rel
            old = path.read_bytes() if path.exists() else None
            # PNGs are compared by pixels too, as another zlib may compress differently.
            same = old == data or (old is not None and rel.endswith(".png")
                                   and png_pixels(old) == png_pixels(data))
            if not same:
                problems.append("%s is missing or out of date" % rel)
        for p in problems:
            print("make_icon: " + p, file=sys.stderr)
        return 1 if problems else 0
    for rel, data in files.items():
        (ROOT / rel).parent.mkdir(parents=True, exist_ok=True)
        (ROOT / rel).write_bytes(data)
        print("wrote %s" % rel)
    print("ICO palette: %d colours" % palette_size)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
