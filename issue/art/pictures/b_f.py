#!/usr/bin/python3
"""NewsStand ad F, Byte Bayou (b/f.ans), by Rook of Cobalt Union.

A bull alligator cruising the bayou by night, sunk to the eyes: the knob
of his nostrils, his snout, the eye and the scutes of his back above the
water, their tops lit by the full moon rising over the cypresses on the
far shore; his body a dark shape under the water, legs spread, tail
sweeping; ripples on the dark water and the moon's path breaking up toward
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
# blue on the dark water, every other pixel row: short and broken far
# off, longer toward us, none across the shape of him under the water;
# one pale ripple where his snout parts the water.
RIPPLES = [(26, 35, 61), (27, 22, 27),
           (29, 6, 13), (29, 24, 28),
           (31, 0, 8), (31, 18, 26), (31, 73, 78),
           (33, 5, 17),
           (35, 0, 10), (35, 20, 28), (35, 69, 76)]
WAKE = [(27, 1, 4)]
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
