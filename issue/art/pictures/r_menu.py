#!/usr/bin/python3
"""The Roundabout the CPU menu (r/menu.ans), by Sable of Lumen.

A 486 at the right, twice the size of the old menu's: its body lit from
the upper left (a bright bevel on the lit edges, a dark one on the
others), its gold pins along all four sides, shadowed on the far ones,
the lid lit along its top.  RC in single strokes across and double ones
down; the news, the new DOS and the mailbag.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLACK, BROWN, DARK_GREY, GREY, WHITE, YELLOW  # noqa: E402
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('r/menu.ans', Sauce('Roundabout the CPU menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'Bus Noise: News and Rumors',
              'Gil Pettibone on chips, disks, modems and a price war'),
         Item('B', 'PathDOS 6.0: The Roundup', 'Bitrot on the new version of the operating system'),
         Item('C', 'Ask the Sysop', 'your questions on running a board')]
LIST = Style(YELLOW, YELLOW, WHITE, GREY)

# The chip, in half-block pixels: P the pins' gold, p their shadowed
# side, L the lit bevel, B the dark body, D the bevel in shadow, S the
# lid, W its lit top edge, k the pin-one dot.
CHIP = ['..........................',
        '....P.P.P.P.P.P.P.P.P.....',
        '..LLLLLLLLLLLLLLLLLLLLLL..',
        'PPLBBBBBBBBBBBBBBBBBBBBDpp',
        '..LBBBBWWWWWWWWWWWWBBBBD..',
        'PPLBBBBSSSSSSSSSSSSBBBBDpp',
        '..LBBBBSSSSSSSSSSSSBBBBD..',
        'PPLBBBBSSSSSSSSSSSSBBBBDpp',
        '..LBBBBBBBBBBBBBBBBBBBBD..',
        'PPLBBBBBBBBBBBBBBBBBBBBDpp',
        '..LBkBBBBBBBBBBBBBBBBBBD..',
        'PPLBBBBBBBBBBBBBBBBBBBBDpp',
        '..LBBBBBBBBBBBBBBBBBBBBD..',
        '..DDDDDDDDDDDDDDDDDDDDDD..',
        '....p.p.p.p.p.p.p.p.p.....',
        '..........................']
CHIP_INKS = {'P': YELLOW, 'p': BROWN, 'L': GREY, 'B': DARK_GREY, 'D': BLACK, 'W': WHITE,
             'S': GREY, 'k': BLACK}


# The body's light, cells by hand, one ramp across it: ░ of grey over
# the dark grey in a band round its lit upper left corner, plain dark
# grey across the middle, ▓ of the dark grey over black along its bottom
# and right edges, in shadow.  (row, column, width) for the rows of each,
# (column, first row, last row) for the columns.
LIT = [(15, 56, 4)]
LIT_DOWN = [(56, 16, 17)]
SHADED = [(18, 58, 18)]
SHADED_DOWN = [(75, 16, 17)]


def draw():
    c = Canvas()
    c.sprite(53, 26, CHIP, CHIP_INKS)
    for row, col, width in LIT:
        c.text(col, row, '░' * width, GREY, DARK_GREY)
    for col, first, last in LIT_DOWN:
        for row in range(first, last + 1):
            c.put(col, row, '░', GREY, DARK_GREY)
    for row, col, width in SHADED:
        c.text(col, row, '▓' * width, DARK_GREY, BLACK)
    for col, first, last in SHADED_DOWN:
        for row in range(first, last + 1):
            c.put(col, row, '▓', DARK_GREY, BLACK)
    c.text(64, 16, 'i486', DARK_GREY, GREY)
    fonts.cells(c, fonts.load('menus'), 'RC', 4, 2, [WHITE, GREY, DARK_GREY],
                lines=('single', 'double'))
    c.text(18, 2, 'Roundabout the CPU', WHITE)
    c.text(18, 3, 'the news, the new DOS, and your mailbag', GREY)
    items(c, 6, 7, ITEMS, LIST)
    item(c, 6, 17, Item(*RETURN), LIST)
    c.text(66, 22, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
