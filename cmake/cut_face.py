"""Cuts a face down to the characters of a text file, its shaping tables kept.

With --fitted, the cut face is also fitted to the pixels as the whole face is, and keeps its
kerning table. FreeType fits a face to the pixels at small sizes by measuring each script on a
few characters of it (the heights of "T H E Z O C Q S" and of "ا إ ل ك ط ظ", the width of "o"
and of "ل"...), and treats a shape as of a script when the face's character map names it under
one of that script's characters. A fitted cut keeps those characters, and every character of
the whole face whose shape it keeps (the Arabic letters' joined forms), so that each shape is
fitted as before.

    cut_face.py [--fitted] FACE TEXT_FILE OUTPUT
"""

import sys

from fontTools import subset, ttLib

# The characters FreeType's fitting measures Latin and Arabic on (its afblue.dat and afscript.h).
FITTING = "THEZOCQSLUfijkdbhuvxzoescnrpqgyO0" "اإلكطظتثحـ"


def options(fitted):
    chosen = subset.Options()
    chosen.layout_features = ["*"]
    chosen.legacy_kern = fitted  # Liberation Sans spaces its digits with it
    return chosen


def cut(source, unicodes, fitted):
    font = subset.load_font(source, options(fitted))
    cutter = subset.Subsetter(options(fitted))
    cutter.populate(unicodes=unicodes)
    cutter.subset(font)
    return font


def main(arguments):
    fitted = arguments[0] == "--fitted"
    source, text_file, output = arguments[fitted:]
    with open(text_file, encoding="utf-8") as text:
        characters = set(text.read())
    if fitted:
        characters |= set(FITTING)
    unicodes = {ord(c) for c in characters}
    font = cut(source, unicodes, fitted)
    if fitted:  # again, with every character of the whole face whose shape that cut kept
        kept = set(font.getGlyphOrder())
        whole = ttLib.TTFont(source).getBestCmap()
        font = cut(source, unicodes | {u for u, glyph in whole.items() if glyph in kept}, fitted)
    subset.save_font(font, output, options(fitted))


if __name__ == "__main__":
    main(sys.argv[1:])
