#!/usr/bin/python3
"""The Fillers menu (f/menu.ans), by Sable of Lumen.

FILLERS spelled out in double-line box drawing across the banner, the
five items down the left, and at the right a painter's palette for the
gallery that opens the list: a wooden palette lit from the upper left,
its thumb hole, four daubs of paint and a brush laid across it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, DARK_GREY, GREEN, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_GREEN, LIGHT_RED, RED, WHITE, YELLOW)
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/menu.ans', Sauce('Fillers menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'ANSI Gallery', 'five pictures by Neon Cartel, Prism Arts and Sable'),
         Item('B', 'A Field Guide to the Common Sysop',
              'Mitch Abernathy on seven species of sysop'),
         Item('C', 'The Night Wire', 'Russell Penhallow remembers his first board'),
         Item('D', 'My House, Your Voice', 'Constance Whitlow on free speech and private mail'),
         Item('E', 'The DialPaper NewsStand List',
              'the boards that carry us, town by town')]
LIST = Style(YELLOW, YELLOW, WHITE, BROWN)

# The palette, in half-block pixels: a kidney of wood (B), lit from the
# upper left along its rim (Y) and falling into shadow toward the lower
# right (s, S: black over the brown), the thumb hole (k) over the bite for
# the fingers; five daubs, each lit on top; a brush laid across it, its
# handle grey on top and dark below (H), its ferrule (F), its bristles
# loaded with red.
PALETTE = [
    '.........YYYYYYY........',
    '......YYYBBBBBBBBBB.....',
    '....YYBBBBBBrBBBbBBBBB..',
    '...YBBBBBBBRRRBuuuBBBBB.',
    '..YBBkkBBBBBBBBBBWBBsSS.',
    '..YBBkkBBBBBBBBBwwwBsSS.',
    '...YBBBBBBBBgBBBBBsssSS.',
    '.....BBBBBBGGGBBBBsssSS.',
    '...HHHHHHHHHHHHHFFrrrrB.',
    '...hhhhhhhhhhhhhffRRRB..',
    '.....BBBBBBBssssssssB...',
    '.......BBBBBBsssssss....',
]
INKS = {'Y': YELLOW, 'B': BROWN, 'k': BLACK, 'r': LIGHT_RED, 'R': RED,
        'b': LIGHT_BLUE, 'u': BLUE, 'g': LIGHT_GREEN, 'G': GREEN, 'W': WHITE, 'w': GREY,
        'H': GREY, 'h': DARK_GREY, 'F': WHITE, 'f': GREY, 's': mix(BLACK, BROWN, 1),
        'S': mix(BLACK, BROWN, 2)}


def palette(c):
    c.sprite(53, 22, PALETTE, INKS)


def draw():
    c = Canvas()
    palette(c)
    fonts.cells(c, fonts.load('menus'), 'FILLERS', 4, 2, [WHITE, YELLOW, BROWN])
    c.text(46, 3, 'Fillers', WHITE)
    items(c, 4, 6, ITEMS, LIST)
    item(c, 4, 21, Item(*RETURN), LIST)
    c.text(68, 21, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
