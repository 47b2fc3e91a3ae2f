#!/usr/bin/python3
"""The Humor and Fun menu (h/menu.ans), by Sable of Lumen.

The department's own warning, drawn: at the lower right a red mug has
tipped over on a keyboard, and the coffee pours out of its mouth, pools
across the keys and drips off the front edge.  HF in double-line
initials on the banner (rows 2 to 4 here, a row higher than the other
menus), the warning on the rule under it, the three articles down the
left.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, DARK_GREY, GREY, LIGHT_RED, RED, WHITE,  # noqa: E402
                             YELLOW)
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('h/menu.ans', Sauce('Humor and Fun menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'An Open Letter to the Telephone Company',
              'Gil Pettibone on the click, the hiss and the bill'),
         Item('B', 'BBS Physics 101',
              'a lecture forwarded three times, pop quiz included'),
         Item('C', 'Late Again! / Encore en retard !',
              "Roz Tremblay's excuses for class, in English and French")]
LIST = Style(YELLOW, YELLOW, WHITE, BROWN)

# The spill, in half-block pixels, lit from the upper left.  The mug lies
# on its side with its handle up: light red (h) along its top, red (R)
# below, ▓ red on black (r) on its underside; its mouth toward us, a white
# rim (W) around the dark inside (k) and the coffee (C) running out over
# the lower lip.  The keyboard is grey (L) with white key tops (W) and a
# dark grey front edge (D); the coffee covers the keys it reaches and runs
# down the front in two drips.
SPILL = [
    '....................hhhh.......',
    '...................h....R......',
    '...................R....r......',
    '...............WWWhhhhhhhhh....',
    '..............WkkWRRRRRRRRRR...',
    '.............WkkkkWRRRRRRRRRR..',
    '.............WCCCCWRRRRRRRRRR..',
    '............CWCCCCWrrrrrrrrr...',
    '...........CCCWCCWWrrrrrrrrr...',
    '..LLLLLLLCCCCCCWWLLLLLLLLLLLLL.',
    '.LWWLWWLCCCCCCCCCLWWLWWLWWLWWL.',
    '.LLLLLLCCCCCCCCCLLLLLLLLLLLLLL.',
    'LWWLWWLWCCCCCCCWWLWWLWWLWWLWWL.',
    'LLLLLLLLLCCCCCLLLLLLLLLLLLLLLL.',
    'DDDDDDDDDCDDDCDDDDDDDDDDDDDDDD.',
    '.........C...C.................',
    '.............C.................',
]
INKS = {'W': WHITE, 'L': GREY, 'D': DARK_GREY, 'k': BLACK, 'C': BROWN, 'R': RED,
        'h': LIGHT_RED, 'r': mix(RED, BLACK, 3)}


def draw():
    c = Canvas()
    c.sprite(48, 29, SPILL, INKS)
    fonts.cells(c, fonts.load('menus'), 'HF', 4, 1, [WHITE, YELLOW, BROWN])
    c.text(17, 1, 'Humor and Fun', WHITE)
    c.text(2, 5, '─' * 56, BROWN)
    c.runs(5, 5, [(' keep all beverages well away from the keyboard ', LIGHT_RED)])
    items(c, 4, 7, ITEMS, LIST)
    item(c, 4, 16, Item(*RETURN), LIST)
    c.text(67, 22, 'sable/lumen', BROWN)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
