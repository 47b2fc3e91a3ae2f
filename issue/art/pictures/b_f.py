#!/usr/bin/python3
"""NewsStand ad F, Byte Bayou (b/f.ans), by Rook of Cobalt Union.

A bull alligator cruising the bayou by night, sunk to the eyes: the knob
of his nostrils, his snout, the eye and the scutes of his back above the
water, their tops lit by the full moon rising over the cypresses on the
far shore; his body a dark shape under the water, legs spread, tail
sweeping, and his wake breaking the moon's path.  BYTE BAYOU over them in
block letters standing out of the night toward the lower left, away from
the moon.  The screen is written row by row; it ends on row 25, so the
reader's newline scrolls it up a row and its row 1 is left empty.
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
    ".w..w...w...w...w..gggggggggg.",
    "gggggggggggggggggggg..........",
]
HEAD_AT = (6, HORIZON - 6)
INKS = {'L': LIGHT_GREEN, 'g': GREEN, 'y': YELLOW, 'k': BLACK, 'w': WHITE}
# The scutes of his back and tail breaking the water: (x, height).
SCUTES = [(38, 2), (42, 2), (46, 1), (50, 1), (55, 1)]
UNDER = mix(GREEN, BLACK, 1)
# His body under the water, in pixels: neck, the spread legs, the tail.
BODY = [(30, 28), (42, 28), (52, 28.5), (62, 29.5), (70, 31), (62, 31), (54, 31.5), (55, 35), (52, 35), (49, 32.5), (40, 32.5), (36, 36), (33, 35.5), (34, 32), (30, 30)]

# The ripples of the bayou, (pixel row, first column, last column), in
# blue on the dark water: short far off, longer toward us; and his wake
# spreading back from his snout.
RIPPLES = [(26, 35, 61),
           (28, 75, 79), (33, 0, 7), (36, 41, 49)]
WAKE = [(27, 4, 7), (28, 8, 11), (29, 12, 16), (30, 17, 22), (31, 23, 28)]
# The moon's path, by pixel row: (offset from its middle, length); the
# strokes nearest us, from DIM down, in her dimmer colour.
DIM = 35
PATH = {
    27: [(-1, 3)], 29: [(-2, 2), (1, 2)], 31: [(-3, 6)],
    33: [(-4, 3), (0, 4)], 35: [(-5, 9)], 37: [(-6, 3), (-1, 6)],
}


def draw_sky(c):
    c.ellipse(MOON, mix(YELLOW, BROWN, 2))
    c.ellipse((MOON[0] + 0.7, MOON[1] + 0.7, MOON[2] - 0.7, MOON[3] - 0.7), YELLOW)
    c.pixel(64, 16, BROWN)                     # the seas on her face
    c.pixel(67, 19, BROWN)


def draw_water(c):
    c.polygon(smooth(BODY), UNDER)
    for y, x0, x1 in RIPPLES:
        c.rectangle((x0, y, x1 + 1, y + 1), BLUE)
    for y, x0, x1 in WAKE:
        c.rectangle((x0, y, x1 + 1, y + 1), LIGHT_BLUE)
    for y, strokes in PATH.items():
        for dx, length in strokes:
            c.rectangle((MOON_X + dx, y, MOON_X + dx + length, y + 1), YELLOW if y < DIM else BROWN)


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
