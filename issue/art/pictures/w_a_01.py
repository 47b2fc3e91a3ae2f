#!/usr/bin/python3
"""INKWATER, the title page of the serial (w/a/01.ans), by Sable of Lumen.

The serial's name in a tall letter of its own, its feet heavy where the ink
pools: lit from above, a white top edge over light cyan going to light
blue, a shadow cast down and to the right in blue.  Ink runs off the feet
in drops, a neck and a round drop that catches the light, the longest down
beside the subtitle.  The rule under the byline gave its bytes to the drops.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, GREY, LIGHT_BLUE, LIGHT_CYAN, WHITE,  # noqa: E402
                             YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('w/a/01.ans', Sauce('Inkwater', 'Sable', 'Lumen', '19920605'), end_row=23)

TEXT = [
    (6, 27, [('A Tale of the Tamsel Vale', WHITE)]),
    (7, 24, [('Chapter Six:  The Tin Heron', YELLOW)]),
    (10, 27, [('by ', GREY), ('Corinne Teague', WHITE)]),
    (11, 20, [("a caller of The Dragon's Hoard, 555-0138", CYAN)]),
    (14, 10, [('"A map is a promise, made by someone who has already gone', GREY)]),
    (15, 10, [('on ahead. Keep it, and you keep the road. Lose it, and the', GREY)]),
    (16, 10, [('road keeps you."', GREY)]),
    (17, 26, [('written in the margin of a harbor chart', CYAN)]),
    (18, 26, [('by Alder Quenby of Carrowmouth', CYAN)]),
    (21, 2, [('≈ ', YELLOW), ('New readers begin over the page, with the story so far.', GREY)]),
]

BANDS = [WHITE, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, LIGHT_BLUE, LIGHT_BLUE,
         LIGHT_BLUE, LIGHT_BLUE]


# Drops of ink run from the feet of the letters (columns from the word's
# left).
DRIPS = [(1, 2), (5, 0), (49, 0), (56, 1)]


def draw():
    c = Canvas()
    font = fonts.load('inkwater')
    x = (80 - font.width('INKWATER')) // 2
    fonts.banner(c, font, 'INKWATER', x, 1, BANDS, BLUE)
    for dx, neck in DRIPS:           # a neck off the foot, the drop under it
        col = x + dx
        for row in range(5, 5 + neck):
            c.put(col, row, '█', LIGHT_BLUE)
        c.text(col - 1, 5 + neck, '▐█▌', LIGHT_BLUE)
        if neck:
            c.put(col - 1, 5 + neck, '▐', LIGHT_CYAN)  # the light on its round side
        c.put(col, 6 + neck, '▀', LIGHT_BLUE)
    c.text(71, 5, 'sable', BLUE)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
