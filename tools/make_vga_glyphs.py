#!/usr/bin/env python3
"""Writes web/vga_glyphs.js: the 256 code page 437 glyphs, 8x16, for the web page.

Each glyph is the first of these to have one for the code's Unicode character
(console/core/cp437.cpp): the drawings below; Debian's console font Uni2-VGA16; its
sister FullGreek-VGA16 (both console-setup-linux, made from Dmitry
Bolkhovityanov's u_vga16, whose licence the output carries). A font's
glyph counts only if it is that character's own: Uni2-VGA16 draws the double
and mixed box characters with the single-line glyphs and the triangles ▲ ▼
with the arrows ↑ ↓, and such a stand-in, shared with another character of
the code page, would make two codes that differ on the PC look alike. The
output is committed, so building the site needs neither this script nor the
font package.

  tools/make_vga_glyphs.py [FONT.psf.gz ...] > web/vga_glyphs.js
"""
import gzip
import re
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FONTS = [f"/usr/share/consolefonts/{name}.psf.gz" for name in ("Uni2-VGA16", "FullGreek-VGA16")]
ROWS = 16

# The licence of the fonts' source, u_vga16.bdf, as console-setup gives it
# (/usr/share/doc/console-setup-linux/copyright.fonts.gz).
FONT_NOTICE = """
Copyright © 2000, 2001 by Dmitry Bolkhovityanov.  All Rights Reserved.

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is fur-
nished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in
all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FIT-
NESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT.  IN NO EVENT SHALL THE
XFREE86 PROJECT BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CON-
NECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.

Except as contained in this notice, the name of Dmitry Bolkhovityanov
shall not be used in advertising or otherwise to promote the sale, use
or other dealings in this Software without prior written authorization
from the Dmitry Bolkhovityanov.
"""

# Drawn glyphs, rows top to bottom ('#' lit); missing rows at the end are blank.
DRAWN = {
    0x263A: ["", "", ".######.", "#......#", "#.#..#.#", "#......#", "#......#", "#.####.#",
             "#..##..#", "#......#", "#......#", ".######."],
    0x263B: ["", "", ".######.", "########", "##.##.##", "########", "########", "##....##",
             "###..###", "########", "########", ".######."],
    0x2665: ["", "", "", "", ".##.##..", "#######.", "#######.", "#######.", "#######.",
             ".#####..", "..###...", "...#....", ],
    0x2663: ["", "", "", "...##...", "..####..", "..####..", "###..###", "###..###",
             "###..###", "...##...", "...##...", "..####..", ],
    0x2660: ["", "", "", "...##...", "..####..", ".######.", "########", "########",
             ".######.", "...##...", "...##...", "..####..", ],
    0x25CB: ["", "", "", "", "", "..####..", ".##..##.", ".#....#.", ".#....#.",
             ".##..##.", "..####..", ],
    0x2642: ["", "", "...####.", ".....##.", "....#.#.", "...#..#.", ".####...", "##..##..",
             "##..##..", "##..##..", "##..##..", ".####...", ],
    0x2640: ["", "", "..####..", ".##..##.", ".##..##.", ".##..##.", ".##..##.", "..####..",
             "...##...", ".######.", "...##...", "...##...", ],
    0x266A: ["", "", "..######", "..##..##", "..######", "..##....", "..##....", "..##....",
             "..##....", ".###....", "####....", "###.....", ],
    0x266B: ["", "", ".#######", ".##...##", ".#######", ".##...##", ".##...##", ".##...##",
             ".##..###", "###..###", "###..##.", "##......", ],
    0x263C: ["", "", "", "...##...", "...##...", "##.##.##", "..####..", "###..###",
             "..####..", "##.##.##", "...##...", "...##...", ],
    0x25BA: ["", "#.......", "##......", "###.....", "####....", "#####...", "#######.",
             "#####...", "####....", "###.....", "##......", "#.......", ],
    0x25C4: ["", "......#.", ".....##.", "....###.", "...####.", "..#####.", "#######.",
             "..#####.", "...####.", "....###.", ".....##.", "......#.", ],
    0x2195: ["", "", "...##...", "..####..", ".######.", "...##...", "...##...", "...##...",
             ".######.", "..####..", "...##...", ],
    0x25AC: ["", "", "", "", "", "", "", "", "#######.", "#######.", "#######.",
             "#######.", ],
    0x21A8: ["", "", "...##...", "..####..", ".######.", "...##...", "...##...", "...##...",
             ".######.", "..####..", "...##...", ".######.", ],
    0x221F: ["", "", "", "", "", "", "##......", "##......", "##......", "#######.", ],
    0x2194: ["", "", "", "", "", "..#..#..", ".##..##.", "########", ".##..##.", "..#..#..", ],
    0x2302: ["", "", "", "", "...#....", "..###...", ".##.##..", "##...##.", "##...##.",
             "##...##.", "#######.", ],
    0x25B2: ["", "", "", "", "...#....", "..###...", "..###...", ".#####..", ".#####..",
             "#######.", "#######.", ],
    0x25BC: ["", "", "", "", "#######.", "#######.", ".#####..", ".#####..", "..###...",
             "..###...", "...#....", ],
}
# Drawn from other glyphs: the inverse of the bullet and of the circle, the
# dark shade as the inverse of the light one.
INVERTED = {0x25D8: 0x2022, 0x25D9: 0x25CB, 0x2593: 0x2591}
# The half blocks: which rows and columns are lit.
HALF_BLOCKS = {
    0x2580: (range(0, 8), range(0, 8)),   # upper half
    0x2584: (range(8, 16), range(0, 8)),  # lower half
    0x258C: (range(0, 16), range(0, 4)),  # left half
    0x2590: (range(0, 16), range(4, 8)),  # right half
}


def cp437_unicode():
    src = (ROOT / "console/core/cp437.cpp").read_text()
    body = src[src.index("unicode_of = {"):]
    body = body[:body.index("};")]
    points = [int(x, 16) for x in re.findall(r"0x([0-9A-Fa-f]{4})", body)]
    assert len(points) == 256, len(points)
    return points


def read_psf1(path):
    """The font's glyphs and, for each Unicode character, its glyph number."""
    data = gzip.open(path).read()
    assert data[:2] == b"\x36\x04", "not a PSF1 font"
    mode, height = data[2], data[3]
    assert height == ROWS
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    table = data[4 + count * height:]
    by_char, glyph, at, in_sequence = {}, 0, 0, False
    while glyph < count:
        (value,) = struct.unpack_from("<H", table, at)
        at += 2
        if value == 0xFFFF:
            glyph, in_sequence = glyph + 1, False
        elif value == 0xFFFE:
            in_sequence = True
        elif not in_sequence:
            by_char.setdefault(value, glyph)
    return glyphs, by_char


def drawn(rows):
    assert len(rows) <= ROWS and all(len(r) in (0, 8) for r in rows), rows
    rows = rows + [""] * (ROWS - len(rows))
    return bytes(int(r.replace(".", "0").replace("#", "1"), 2) if r else 0 for r in rows)


def half_block(lit_rows, lit_columns):
    byte = sum(0x80 >> c for c in lit_columns)
    return bytes(byte if r in lit_rows else 0 for r in range(ROWS))


def own_glyphs(font, characters):
    """The font's glyph for each of `characters` that has one of its own: a
    glyph no other of them is drawn with."""
    glyphs, by_char = read_psf1(font)
    users = {}
    for cp in characters:
        if cp in by_char:
            users.setdefault(by_char[cp], []).append(cp)
    return {cp: glyphs[by_char[cp]] for cp in characters
            if cp in by_char and len(users[by_char[cp]]) == 1}


def glyph_table(fonts):
    characters = cp437_unicode()
    # The PC's three blank codes (0, the space, 0xFF) share one glyph; the
    # table reads 0 as a space, and 0xFF is the no-break space.
    blank = {0x0020, 0x00A0}
    from_fonts = [own_glyphs(font, [cp for cp in characters if cp not in blank]) for font in fonts]

    def glyph_of(cp):
        if cp in blank:
            return bytes(ROWS)
        if cp in HALF_BLOCKS:
            return half_block(*HALF_BLOCKS[cp])
        if cp in DRAWN:
            return drawn(DRAWN[cp])
        if cp in INVERTED:
            return bytes(b ^ 0xFF for b in glyph_of(INVERTED[cp]))
        for font in from_fonts:
            if cp in font:
                return font[cp]
        raise SystemExit(f"no glyph of its own for U+{cp:04X}")

    return [glyph_of(cp) for cp in characters]


def main():
    table = glyph_table(sys.argv[1:] or FONTS)
    print("// Generated by tools/make_vga_glyphs.py: the 256 code page 437 glyphs, 8x16,")
    print("// 16 bytes a glyph (top row first, bit 7 the left column). From Debian's")
    print("// console fonts Uni2-VGA16 and FullGreek-VGA16 (console-setup-linux), with")
    print("// the glyphs they lack drawn. Those fonts are made from u_vga16:")
    for line in FONT_NOTICE.strip().splitlines():
        print("//   " + line if line else "//")
    print("const VGA_GLYPHS = [")
    for code, bits in enumerate(table):
        print(f'  "{bits.hex()}",  // {code:02X}')
    print("];")


if __name__ == "__main__":
    main()
