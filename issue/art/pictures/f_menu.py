#!/usr/bin/python3
"""The Fillers menu (f/menu.ans), by Sable of Lumen.

FILLERS spelled out in single-line box drawing across the banner, the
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
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/menu.ans', Sauce('Fillers menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'ANSI Gallery', 'five new pictures by Neon Cartel, Prism Arts and Sable'),
         Item('B', 'A Field Guide to the Common Sysop',
              'Mitch Abernathy on seven species of sysop'),
         Item('C', 'The Night Wire', 'Russell Penhallow remembers his first board'),
         Item('D', 'My House, Your Voice', 'Constance Whitlow on free speech and private mail'),
         Item('E', 'The DialPaper NewsStand List',
              'the boards that carry the magazine, town by town')]
LIST = Style(YELLOW, YELLOW, WHITE, BROWN)

# The palette, seen at a slant, in half-block pixels: the wood brown (B),
# lit yellow (Y) along its upper left rim and dark red (R) along its lower
# right, the thumb hole (k) and the bite for the fingers on the left; four
# daubs of paint, each lit on top; a brush laid across it, its handle (H)
# dark, its ferrule grey (F), its bristles loaded with red.
PALETTE = [
    '.......YYYYYYYYYY.........',
    '....YYYBBBBBBBBBBBBB......',
    '..YYBBBBBrrBBBBBBBBBBB....',
    '.YBBBkkBBRRBBBBbbBBBBBR...',
    'YBBBBkkBBBBBBBBuuBBBBBB...',
    'YBBBBBBBWWBBBBBBBBBBBBBB..',
    '.....BBBwwBBBBBBBBGGBBBB..',
    '......BBBBBBBBBBBBggBBBB..',
    '.....YBHHHHHHHHHHHHHFFrrr.',
    '....YBHHHHHHHHHHHHHHFFrrRR',
    '....RRBBBBBBBBBBBBBBBRR...',
    '......RRRRRRRRRRRRRRR.....',
]
INKS = {'Y': YELLOW, 'B': BROWN, 'R': RED, 'k': BLACK, 'r': LIGHT_RED, 'b': LIGHT_BLUE,
        'u': BLUE, 'G': LIGHT_GREEN, 'g': GREEN, 'W': WHITE, 'w': GREY, 'H': DARK_GREY,
        'F': GREY}


def palette(c):
    c.sprite(56, 20, PALETTE, INKS)


def draw():
    c = Canvas()
    palette(c)
    fonts.cells(c, fonts.load('menus'), 'FILLERS', 4, 2, [WHITE, YELLOW, BROWN],
                lines=('single', 'single'))
    c.text(46, 3, 'Fillers', WHITE)
    items(c, 4, 6, ITEMS, LIST)
    item(c, 4, 21, Item(*RETURN), LIST)
    c.text(68, 21, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
