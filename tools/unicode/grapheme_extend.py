#!/usr/bin/env python3
"""Prints the table of characters that never start a grapheme cluster, for
src/catalogue/Graphemes.cpp, from Python's Unicode database: the marks
(general categories Mn, Me, Mc) and the few other characters the Unicode
grapheme rules treat as extending (ZWNJ, halfwidth sound marks, emoji skin
tones, tag characters). ZWJ is left out: the rules treat it on its own."""
import unicodedata

OTHER_EXTEND = [(0x200C, 0x200C), (0xFF9E, 0xFF9F), (0x1F3FB, 0x1F3FF), (0xE0020, 0xE007F)]


def extends(c):
    if any(lo <= c <= hi for lo, hi in OTHER_EXTEND):
        return True
    return unicodedata.category(chr(c)) in ("Mn", "Me", "Mc")


def ranges():
    start = None
    for c in range(0x110001):
        inside = c <= 0x10FFFF and extends(c)
        if inside and start is None:
            start = c
        elif not inside and start is not None:
            yield start, c - 1
            start = None


def main():
    items = [f"{{0x{lo:05X}, 0x{hi:05X}}}," for lo, hi in ranges()]
    print(f"// Unicode {unicodedata.unidata_version}, {len(items)} ranges.")
    for i in range(0, len(items), 5):
        print("    " + " ".join(items[i:i + 5]))


if __name__ == "__main__":
    main()
