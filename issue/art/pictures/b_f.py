#!/usr/bin/python3
"""NewsStand ad F, Byte Bayou (b/f.ans), by Rook of Cobalt Union.

A bull alligator cruising the bayou under the moon, half sunk, his snout,
eye and ridged back out of the black water and the moon's path broken by
his ripples; BYTE BAYOU over him in the board's own letters.  The screen
is written row by row; it ends on row 25, so the reader's newline scrolls
it up a row and its row 1 is left empty.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, DARK_GREY, GREEN, GREY,  # noqa: E402
                             LIGHT_GREEN, WHITE, YELLOW)
from toolkit.picture import Picture, drawn_row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/f.ans', Sauce('Byte Bayou', 'Rook', 'Cobalt Union', '19920611'), end_row=25)

WATER_ROW = 15      # the first row of water

# The gator, facing left: the top of his outline, column by column in
# half-block pixels: the knob of his nostrils, the snout, the eye bump,
# the skull table, the knobs of his neck, the arch of his back, the tail
# sinking into the water at the right.
TOPS = ([24, 23, 22, 21, 21, 21, 22] + [23] * 6 + [22] * 6 + [21] * 5          # snout, x 0-23
        + [20, 19, 17, 16, 15, 15, 15, 15, 16, 17] + [18] * 5                    # eye, skull
        + [19, 19, 18, 17, 18, 17, 17, 16, 16]                                   # neck, x 39-47
        + [17] * 4 + [16] * 4 + [15] * 7 + [16] * 2 + [17] * 4   # back
        + list(range(18, 29)))                                                  # tail, x 69-79
KNOBS = [52, 53, 56, 57, 60, 61, 64, 70, 72, 74, 76, 78]   # his back's scutes, the tail's saw
# The line of his mouth by column: it waves up at the front and curves
# down to the hinge of the jaw under the eye.
MOUTH = [28, 28] + [27] * 3 + [26] * 3 + [27] * 20
TEETH = [4, 11, 18, 25]                     # white in the black of the mouth line
EYE = {(28, 17): YELLOW, (29, 17): YELLOW, (30, 17): BLACK, (31, 17): YELLOW,
       (29, 18): YELLOW, (30, 18): BLACK, (31, 18): GREEN, (2, 23): BLACK}
MOON = (72, 10, 79, 17)
# The water: ripples (column, row, strokes, colour) and the moon's path.
RIPPLES = [(72, 15, '▀▀▀▀', YELLOW), (70, 16, '▀▀▀ ▀▀▀', YELLOW),
           (69, 17, '▀▀ ▀▀▀▀ ▀', YELLOW), (67, 18, '▀ ▀▀▀ ▀▀ ▀▀', YELLOW),
           (6, 16, '▀▀▀▀▀▀▀', BLUE), (40, 16, '▀▀▀▀▀▀▀▀▀▀', BLUE),
           (20, 17, '▄▄▄▄▄▄▄▄▄▄▄▄', BLUE), (50, 18, '▀▀▀▀▀▀▀▀▀', BLUE)]

# Drips under the lettering: (column from its left, length in pixels).
DRIPS = [(1, 2), (42, 2), (61, 1)]


def halves(top, bottom):
    """(character, ink, ground) of a cell of two plain halves."""
    if top == bottom:
        return ('█', top, BLACK)
    if bottom < 8:
        return ('▀', top, bottom)
    return ('▄', bottom, top)


def side(x, k, row):
    """The cell k rows below his outline's cell: the moonlit band knobbed
    with scutes, a row of plates catching the light, the green, then the
    dark toward the water."""
    if row == WATER_ROW - 1:
        return ('▒', GREEN, BLACK)
    if row == WATER_ROW - 2 and k > 2:
        return ('▓', GREEN, BLACK)
    if k == 1:
        return ('▒' if x % 3 else '▓', LIGHT_GREEN, GREEN)
    if k == 2:
        return ('▀' if x > 38 and x % 3 == 1 else '░', LIGHT_GREEN, GREEN)
    return ('█', GREEN, BLACK)


def put_pixel(c, x, y, ink, other=GREEN):
    """One half of a cell in ink, the other half in other."""
    c.put(x, y // 2, *(halves(ink, other) if y % 2 == 0 else halves(other, ink)))


def draw_gator(c):
    for x, top in enumerate(TOPS):
        if x in KNOBS:
            top -= 1
        edge = top // 2
        c.put(x, edge, *(('▄', LIGHT_GREEN, BLACK) if top % 2 else ('▀', LIGHT_GREEN, GREEN)))
        for row in range(edge + 1, WATER_ROW):
            c.put(x, row, *side(x, row - edge, row))
    c.put(0, 12, '▐', LIGHT_GREEN, GREEN)       # the round of his snout
    c.put(0, 13, '▐', LIGHT_GREEN, GREEN)
    for x, y in enumerate(MOUTH):
        put_pixel(c, x, y, BLACK)
    for x in TEETH:
        put_pixel(c, x, MOUTH[x], WHITE)
    for (x, y), ink in EYE.items():
        put_pixel(c, x, y, ink, EYE.get((x, y ^ 1), GREEN))


def draw():
    c = Canvas()
    c.ellipse(MOON, YELLOW)
    draw_gator(c)
    for col, row, strokes, colour in RIPPLES:
        for i, ch in enumerate(strokes):
            if ch != ' ':
                c.put(col + i, row, ch, colour)
    font = fonts.load('bayou')
    x = 5
    fonts.letter(c, font, 'BYTE BAYOU', x, 3, [YELLOW] + [LIGHT_GREEN] * 4 + [GREEN] * 2)
    for col, length in DRIPS:                 # bayou water running off the letters
        c.rectangle((x + col, 10, x + col + 1, 10 + length), GREEN)
    c.text(2, 20, 'Cajun cooking and a bayou full of files', BROWN)
    c.text(2, 22, 'Sysop Andre "Gator" Fontaine', WHITE)
    c.runs(2, 23, [('555-0152', YELLOW), ('  Oxbow  2400/9600 baud', GREY)])
    c.text(72, 24, 'rook/cu', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, drawn_row_by_row(draw, end_row=25))
