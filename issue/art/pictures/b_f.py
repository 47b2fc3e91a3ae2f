#!/usr/bin/python3
"""NewsStand ad F, Byte Bayou (b/f.ans), by Rook of Cobalt Union.

A bull alligator cruising the bayou by night, sunk to the eyes: the knob
of his nostrils, his snout, the eye and the scutes of his back above the
water, their tops lit by the full moon rising over the cypresses on the
far shore; his body green through the water, legs spread, tail
sweeping; bands of dark water, a few ripples, and the moon's path breaking up toward
us.  BYTE BAYOU over them in block letters standing out of the night
toward the lower left, away from the moon.  The screen is written row by
row; it ends on row 25, so the reader's newline scrolls it up a row and
its row 1 is left empty.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas, smooth  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, DARK_GREY, GREEN, GREY,  # noqa: E402
                             LIGHT_BLUE, LIGHT_GREEN, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, drawn_row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/f.ans', Sauce('Byte Bayou', 'Rook', 'Cobalt Union', '19920611'), end_row=25)

HORIZON = 26        # the water line, in half-block pixels (row 13)
MOON = (61, 13, 71, 23)
MOON_X = 66         # the middle of her path on the water

# The gator's head, facing left, sunk to the jaw: the knob of his
# nostrils, the long snout rising to the bump of his eye; moonlit tops
# (L) on his hide (g), the eye (y) and its slit (k), the teeth (w) over
# the line of his lower jaw at the water.
HEAD = [
    "....................LLL.......",
    "...................LgggLL.....",
    "..LL..............LgyykggL....",
    ".LggLLLLLLLLLLLLLLgggggggggL..",
    "Lgggggggggggggggggggggggggggg.",
    "..w.....w.....w....gggggggggg.",
    "gggggggggggggggggggg..........",
]
HEAD_AT = (6, HORIZON - 6)
INKS = {'L': LIGHT_GREEN, 'g': GREEN, 'y': YELLOW, 'k': BLACK, 'w': WHITE}
# The scutes of his back and tail breaking the water: (x, height).
SCUTES = [(38, 2), (42, 2), (46, 1), (50, 1), (55, 1)]
# His body under the water, in pixels: neck, the spread legs, the tail.
BODY = [(30, 28), (42, 28), (50, 28.5), (56, 29.5), (60, 31), (55, 31), (51, 31.5), (52, 35),
        (49, 35), (46, 32.5), (40, 32.5), (36, 36), (33, 35.5), (34, 32), (30, 30)]

# The bayou by cell rows under the water line: bands of dark water (░ in
# blue), broken far off and closing up toward us, and between them the
# ripples catching the moon (▀ in light blue), short far off and longer
# near; (row, [(first column, last column)]).  The gator's body lies in
# the water under them all, green through the blue.
BANDS = {14: [(8, 13), (18, 28)],
         16: [(0, 33), (52, 58)],
         18: [(0, 8), (14, 31), (58, 79)]}
RIPPLES = {15: [(21, 24)], 17: [(6, 11), (69, 74)]}
HORIZON_RIPPLE = (26, 35, 61)
# The moon's path on the water, by pixel row: (offset from its middle,
# length); it narrows and breaks up toward us, dimmer from DIM down.
DIM = 31
PATH = {
    27: [(-5, 4), (0, 5)], 29: [(-4, 3), (1, 3)], 31: [(-3, 2), (1, 2)],
    33: [(-1, 2)], 35: [(0, 1)],
}


def draw_sky(c):
    c.ellipse(MOON, mix(YELLOW, BROWN, 2))
    c.ellipse((MOON[0] + 0.4, MOON[1] + 0.4, MOON[2] - 1.0, MOON[3] - 1.0), YELLOW)   # shaded low right


def draw_water(c):
    y, x0, x1 = HORIZON_RIPPLE
    c.rectangle((x0, y, x1 + 1, y + 1), BLUE)
    for y, strokes in PATH.items():
        for dx, length in strokes:
            c.rectangle((MOON_X + dx, y, MOON_X + dx + length, y + 1), YELLOW if y < DIM else BROWN)


def clear(c, col, row):
    """Whether nothing is painted on the cell yet."""
    s = c.scale
    return all(c.image.getpixel((col * s + s // 2, (2 * row + half) * s + s // 2)) == BLACK
               for half in (0, 1))


def draw_bayou(c):
    """The water and the gator under it, cell by cell, over the fitted
    picture wherever it is still night."""
    body = c.mask().polygon(smooth(BODY))
    s = c.scale

    def under(col, row, half):
        return body.image.getpixel((col * s + s // 2, (2 * row + half) * s + s // 2)) > 127

    for row, strokes in RIPPLES.items():
        for x0, x1 in strokes:
            for col in range(x0, x1 + 1):
                if clear(c, col, row):
                    c.put(col, row, '▀', LIGHT_BLUE)
    for row, strokes in BANDS.items():
        for x0, x1 in strokes:
            for col in range(x0, x1 + 1):
                if clear(c, col, row):
                    c.put(col, row, '░', BLUE)
    for row in range(14, 19):
        for col in range(28, 62):
            top, bottom = under(col, row, 0), under(col, row, 1)
            if top and bottom:
                c.put(col, row, '░', GREEN, BLUE)


def draw_gator(c):
    c.sprite(*HEAD_AT, HEAD, INKS)
    for x, h in SCUTES:
        c.rectangle((x, HORIZON - h, x + 2, HORIZON), GREEN)
        c.pixel(x + 1, HORIZON - h, LIGHT_GREEN)


def draw():
    c = Canvas()
    draw_sky(c)
    draw_water(c)
    draw_gator(c)
    draw_bayou(c)
    font = fonts.load('ads_bayou_block')
    text = 'BYTE BAYOU'
    x = (81 - font.width(text, 2)) // 2
    fonts.letter(c, font, text, x, 3, LIGHT_GREEN, gap=2, extrude=BLUE, shadow_offset=(-1, 1))
    c.put(70, 9, '▌', YELLOW, BROWN)           # the moon's rim, as on the row above
    c.text(3, 8, 'Cajun cooking and a bayou full of files', BROWN)
    c.text(2, 21, 'Sysop Andre "Gator" Fontaine', WHITE)
    c.runs(2, 22, [('555-0152', YELLOW), ('  Oxbow  2400/9600 baud', GREY)])
    c.text(72, 24, 'rook/cu', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, drawn_row_by_row(draw, end_row=25))
