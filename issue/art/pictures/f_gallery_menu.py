#!/usr/bin/python3
"""The ANSI Gallery menu (f/gallery/menu.ans), by Sable of Lumen.

An easel at the right, lit from the upper left, holding a canvas: a
sunset over the sea.  AG on a plaque in the banner, the way a
gallery hangs a name by its door; the five pictures with their artists
down the left.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, DARK_GREY, GREY, LIGHT_MAGENTA,  # noqa: E402
                             LIGHT_RED, MAGENTA, RED, WHITE, YELLOW)
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/gallery/menu.ans', Sauce('ANSI Gallery menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'Danger: High Voltage', 'a warning sign, by Flux of Neon Cartel'),
         Item('B', 'Keeper of the Point', 'a lighthouse, by Sable of Lumen'),
         Item('C', 'Via Appia', 'a Roman perspective, by Aurelian of Prism Arts'),
         Item('D', 'Captain Comet', 'a space hero, by Kid Nova of Neon Cartel'),
         Item('E', 'Flower Power', 'a tribute to the sixties, by Prism Arts')]
LIST = Style(LIGHT_MAGENTA, LIGHT_MAGENTA, WHITE, GREY)

# The easel, in half-block pixels: the mast above the canvas, two front
# legs splayed from behind it, the back leg between them in shadow, the
# ledge the canvas stands on, lit along its top.
MAST_TOP = (67, 9)
LEGS = [((66.5, 15), (57.5, 47)), ((67.5, 15), (76.5, 47))]
BACK_LEG = ((67, 31), (67.5, 44))
CANVAS = (58, 14, 77, 30)     # cells 58-76, rows 7-14


# The canvas on the easel, cells typed as rows: a sunset over the sea.
# The sky falls from magenta through red to yellow at the horizon in shades
# (M magenta with red over it, R red, Y red with yellow over it), the sun a
# half disc on the horizon, white at its core (S) and yellow at its rim
# (s), the horizon a line of light red (h) over the blue sea (B), the sun's
# path three yellow bars (w) narrowing toward us.
PAINTING = [
    '░░░░░░░░░░░░░░░░░░░',
    '▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒',
    '▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓',
    '        ▄▄▄        ',
    '░░░░░░▒▐███▌▒░░░░░░',
    '▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀',
    '        ▀▀▀        ',
    '▓▓▓▓▓▓▓▓▓▀▓▓▓▓▓▓▓▓▓',
]
PAINTING_INKS = [
    'MMMMMMMMMMMMMMMMMMM',
    'MMMMMMMMMMMMMMMMMMM',
    'MMMMMMMMMMMMMMMMMMM',
    'RRRRRRRRsssRRRRRRRR',
    'YYYYYYYsssssYYYYYYY',
    'hhhhhhhwwwwwhhhhhhh',
    'BBBBBBBBwwwBBBBBBBB',
    'DDDDDDDDDwDDDDDDDDD',
]
PAINTING_COLOURS = {'M': (RED, MAGENTA), 'R': (GREY, RED), 'Y': (YELLOW, RED),
                    's': (YELLOW, RED), 'S': (WHITE, RED), 'h': (LIGHT_RED, BLUE),
                    'w': (YELLOW, BLUE), 'B': (GREY, BLUE), 'D': (BLUE, BLACK)}


def easel(c):
    c.line([BACK_LEG[0], BACK_LEG[1]], DARK_GREY, 1.2)
    for top, foot in LEGS:
        c.line([top, foot], BROWN, 1.0)
    c.rectangle((MAST_TOP[0], MAST_TOP[1], MAST_TOP[0] + 1, CANVAS[1]), BROWN)
    c.rectangle((CANVAS[0] - 1, CANVAS[3], CANVAS[2] + 1, CANVAS[3] + 2), BROWN)
    c.rectangle((CANVAS[0] - 1, CANVAS[3], CANVAS[2] + 1, CANVAS[3] + 1), YELLOW)


def draw():
    c = Canvas()
    easel(c)
    c.cell_sprite(58, 7, PAINTING, PAINTING_INKS, PAINTING_COLOURS)
    for row in range(2, 5):
        c.text(3, row, ' ' * 15, GREY, MAGENTA)
    fonts.cells(c, fonts.load('menus'), 'AG', 5, 2, [WHITE, LIGHT_MAGENTA, LIGHT_MAGENTA],
                bg=MAGENTA)
    c.text(21, 2, 'ANSI Gallery', WHITE)
    c.text(21, 3, 'Ansi Artwork', LIGHT_MAGENTA)
    items(c, 4, 6, ITEMS, LIST)
    item(c, 4, 21, Item(*RETURN), LIST)
    c.text(66, 24, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
