#!/usr/bin/python3
"""NewsStand ad F, Byte Bayou (b/f.ans), by Rook of Cobalt Union.

A bull alligator hauled out on a mud bank under the moon, the bayou
behind him, BYTE BAYOU over him in the board's own letters.  The screen
is written row by row; it ends on row 25, so the reader's newline scrolls
it up a row and its row 1 is left empty.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, DARK_GREY, GREEN, GREY,  # noqa: E402
                             LIGHT_BLUE, LIGHT_GREEN, WHITE, YELLOW)
from toolkit.encode import LINES, TWO_CLEARS, encode  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/f.ans', Sauce('Byte Bayou', 'Rook', 'Cobalt Union', '19920611'), end_row=25)

# The gator, facing left, in half-block pixels (a column and half a row
# each, from GATOR_AT).  The moon is above and behind him: his back catches
# it, his belly is in shadow.  The body and tail lie between the contours
# BACK (his lit ridge) and BELLY, coloured by how deep a pixel lies between
# them; the head and the legs are drawn pixel by pixel: L light green,
# G green, D dark grey, Y yellow, W white, k black, '.' nothing.
GATOR_AT = (3, 18)
BACK = [(22, 6.2), (25, 5.6), (29, 5.4), (32, 4.6), (36, 3.6), (41, 2.9), (47, 2.7),
        (52, 3.0), (56, 3.5), (60, 4.6), (64, 5.7), (68, 6.8), (72, 7.6), (75, 8.2)]
BELLY = [(22, 11), (30, 11.3), (38, 11.8), (46, 12.0), (53, 11.6), (58, 11.0), (64, 10.4),
         (70, 9.9), (75, 9.2)]
HEAD = [  # x 0-27, from y 2
    "...............LLL..........",
    "..............LGGGL.........",
    ".LL..........LGGYkGL........",
    "LGGLLLLLLLLLLGGGGGGGLLLLLLLL",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "GWWGGWGGWGGGWGGWGGWkkGGGGGGG",
    "kkkkkkkkkkkkkkkkkkkGGGGGGGGG",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    ".DDDDDDDDDGGGGGGGGGGGGGGGGGG",
    "..........DDDDDDDDDDDDDDDDDD",
]
LEGS = [  # x 24-55, from y 10: the near legs, lit along their front
    ".....................LLGGG......",
    "....................LGGGGGGG....",
    ".....LGGGGD.........LGGGGGGD....",
    "......LGGGD...............LGGD..",
    ".....LGGGD...............LGGD...",
    "..W.WGGGGD...........W.WGGGGGD..",
]
SCUTES = range(34, 73)
COLOURS = {'L': LIGHT_GREEN, 'G': GREEN, 'D': DARK_GREY, 'Y': YELLOW, 'W': WHITE, 'k': BLACK}
# Down the flank, by depth: the light on his back, the green, the shadow.
FLANK = [(0.2, LIGHT_GREEN), (0.74, GREEN), (float('inf'), DARK_GREY)]


def along(points, x):
    """The contour's y at column x (straight between its points)."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return None


def gator_pixels():
    """{(x, y): ink} of the gator."""
    px = {}
    for x in range(22, 76):
        back, belly = along(BACK, x), along(BELLY, x)
        top, bottom = round(back), round(belly)
        for y in range(top, bottom + 1):
            depth = (y + 0.5 - back) / (belly - back)
            px[x, y] = next(ink for limit, ink in FLANK if depth < limit)
            if px[x, y] == GREEN and (5 * x + 3 * y) % 11 == 0 and depth < 0.6:
                px[x, y] = LIGHT_GREEN            # the bony bumps along his flank
        if x in SCUTES and (x % 2 if x < 57 else x % 3):
            px[x, top - 1] = LIGHT_GREEN          # the ridge of scutes, in pairs on the tail
    for rows, x0, y0 in ((HEAD, 0, 2), (LEGS, 24, 10)):
        for dy, line in enumerate(rows):
            for dx, ch in enumerate(line):
                if ch in COLOURS:
                    px[x0 + dx, y0 + dy] = COLOURS[ch]
    # A cell holds one bright colour at most: where the belly's shadow meets
    # a lit pixel in one cell, the shadow gives way to green.
    for (x, y), ink in list(px.items()):
        other = px.get((x, y ^ 1))
        if ink == DARK_GREY and other is not None and other >= 8 and other != DARK_GREY:
            px[x, y] = GREEN
    return px


# Drips under the lettering: (column from its left, length in pixels).
DRIPS = [(1, 2), (10, 1), (17, 3), (26, 1), (36, 2), (44, 3), (54, 2), (62, 1)]
BANK_AT = (16, 17)
BANK = "░▒▓█▓▓█▓▒▓██▓██▓▓█▓███▓▓▓█▓█▓▓██▓▓▓███▓█▓██▓▒░"
# The bayou beyond the bank: ripples (column, row, length, colour), the
# moon's path on the water among them.
RIPPLES = [(63, 17, 3, LIGHT_BLUE), (66, 17, 5, YELLOW), (74, 17, 4, LIGHT_BLUE),
           (57, 18, 4, BLUE), (64, 18, 2, LIGHT_BLUE), (67, 18, 3, YELLOW), (73, 18, 3, BLUE),
           (60, 19, 3, BLUE), (68, 19, 1, YELLOW), (71, 19, 5, LIGHT_BLUE), (65, 20, 3, BLUE),
           (75, 20, 3, BLUE)]
STARS = [(8, 7, '.', GREY), (30, 8, '∙', WHITE), (47, 7, '.', GREY), (57, 9, '∙', GREY),
         (77, 6, '.', WHITE)]


def draw():
    c = Canvas()
    c.ellipse((64, 11, 72, 19), YELLOW)
    for col, row, ch, colour in STARS:
        c.put(col, row, ch, colour)
    for col, row, length, colour in RIPPLES:
        c.text(col, row, ('▀' if colour == YELLOW else '─') * length, colour)
    # the mud bank under him, in one brown: its texture is in the glyphs
    for x, ch in enumerate(BANK):
        if ch != ' ':
            c.put(BANK_AT[0] + x, BANK_AT[1], ch, BROWN)
    gx, gy = GATOR_AT
    for (x, y), ink in gator_pixels().items():
        c.pixel(gx + x, gy + y, ink)
    # the lettering
    font = fonts.load('bayou')
    x = (80 - font.width('BYTE BAYOU')) // 2
    fonts.letter(c, font, 'BYTE BAYOU', x, 2, [YELLOW] * 2 + [LIGHT_GREEN] * 4 + [GREEN])
    for dx, length in DRIPS:                   # swamp water running off the letters
        c.rectangle((x + dx, 9, x + dx + 1, 9 + length), GREEN)
    c.text(21, 6, 'Cajun cooking and a bayou full of files', BROWN)
    c.runs(2, 19, [('Andre "Gator" Fontaine', WHITE), (', sysop', GREY)])
    c.runs(2, 21, [('555-0152', YELLOW), ('  Oxbow  2400/9600 baud', GREY)])
    c.text(72, 24, 'rook/cu', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, LINES, TWO_CLEARS, end_row=25).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
