#!/usr/bin/python3
"""SQUEAK CLEAN, the title page of the mouse column (w/c/01.ans), by Sable of Lumen.

A two-button mouse seen from above, its cord off the top, and the
column's name beside it in a light letter of its own, solid to the foot:
lit from the left and above, a white top edge over light cyan going to
cyan, and the only fade the shadow row under it, in blue, which the mouse
casts too.  Under it the column's first page as it reads.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, DARK_GREY, GREY, LIGHT_CYAN,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('w/c/01.ans', Sauce('Squeak Clean', 'Sable', 'Lumen', '19920605'), end_row=23)

TEXT = [
    (7, 2, [('Care and feeding of the desktop rodent', YELLOW)]),
    (8, 2, [('by Lucille Ortolani', WHITE)]),
    (10, 2, [('Dear Squeak Clean: My pointer slides left and right, but up and down it', CYAN)]),
    (11, 2, [("jerks or won't climb. My son wants $89 for a new one. Is he right?", CYAN)]),
    (12, 32, [('Stuck on Second Street', LIGHT_CYAN)]),
    (14, 2, [('Your son wants a new mouse. Your mouse wants a bath. Switch off, twist', GREY)]),
    (15, 2, [('off the round plate, wash the ball in soapy water, and scrape the', GREY)]),
    (16, 2, [('ring of dirt off each roller with a wooden toothpick, never a knife.', GREY)]),
    (17, 2, [('Keep the $89. Buy your son a box of disks.', GREY)]),
]

# The mouse, from above, its cord curling off the top: one rounded body
# lit from the left like the letters, white on its lit flank, grey, its
# buttons parted by a dark seam, its shadow the letters' blue at the lower
# right.  W white, G grey, D dark grey, B blue; a pixel each.
MOUSE_AT = (2, 0)
MOUSE = [
    "...GG....",
    ".....G...",
    "...WDGG..",
    "..WWDGGG.",
    ".WWWGGGG.",
    ".WWGGGGG.",
    ".WGGGGGG.",
    ".WGGGGGG.",
    ".WGGGGGGB",
    "..WGGGGG.",
    "...GGGGB.",
    "....BBB..",
]
MOUSE_INKS = {'W': WHITE, 'G': GREY, 'D': DARK_GREY, 'B': BLUE}

BANDS = [WHITE, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, CYAN, CYAN]


def draw():
    c = Canvas()
    font = fonts.load('squeak')
    fonts.banner(c, font, 'SQUEAK CLEAN', 14, 1, BANDS, BLUE)
    c.sprite(MOUSE_AT[0], MOUSE_AT[1], MOUSE, MOUSE_INKS)
    c.text(12, 5, 'sable', BLUE)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
