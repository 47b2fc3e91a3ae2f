#!/usr/bin/python3
"""The Humor and Fun menu (h/menu.ans), by Sable of Lumen.

The department's own warning, drawn: at the lower right a mug of coffee
has tipped over on a keyboard and the coffee is running across the keys.
HF in initials of double strokes across and single ones down, on the
banner (rows 2 to 4 here, a row higher than the other menus), the
warning on the rule under it, the three articles down the left.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BROWN, DARK_GREY, GREY, LIGHT_RED, WHITE, YELLOW  # noqa: E402
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('h/menu.ans', Sauce('Humor and Fun menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'An Open Letter to the Telephone Company',
              'Gil Pettibone on the click, the hiss and the bill'),
         Item('B', 'BBS Physics 101',
              'a lecture forwarded from the JOKES conference, pop quiz included'),
         Item('C', 'Late Again! / Encore en retard !',
              "Roz Tremblay's excuses for class, in English and French")]
LIST = Style(YELLOW, YELLOW, WHITE, BROWN)

# The mug on its side on the keyboard and the coffee running out of it
# across the keys and over the front edge, in half-block pixels, lit from
# above: W the white mug, G grey (its shaded underside and handle, the
# keyboard's case), K the key tops, D the case's front edge in shadow, c
# the coffee.
SPILL = [
    '..............WWWWWWWW....',
    '.............GcWWWWWWWWGG.',
    '.............GcWWWWWWWW..G',
    '.............GcGGGGGGGGGG.',
    '...ccccccccccccGGGGGGG....',
    '..ccGGcccccGGGGGGGGGGGGG..',
    '.GcKKGcKKGKKGKKGKKGKKGKKG.',
    '.GcGGGGGGGGGGGGGGGGGGGGGG.',
    'GGcKGKKGKKGKKGKKGKKGKKGKKG',
    'GGcGGGGGGGGGGGGGGGGGGGGGGG',
    'DDcDDDDDDDDDDDDDDDDDDDDDDD',
    '..c.......................',
]
INKS = {'W': WHITE, 'G': GREY, 'K': WHITE, 'D': DARK_GREY, 'c': BROWN}


def draw():
    c = Canvas()
    c.sprite(52, 30, SPILL, INKS)
    fonts.cells(c, fonts.load('menus'), 'HF', 4, 1, [WHITE, YELLOW, BROWN],
                lines=('double', 'single'))
    c.text(17, 1, 'Humor and Fun', WHITE)
    c.text(17, 2, 'an open letter, a lecture, excuses in two tongues', BROWN)
    c.text(2, 5, '─' * 76, BROWN)
    c.runs(5, 5, [(' keep all beverages well away from the keyboard ', LIGHT_RED)])
    items(c, 4, 7, ITEMS, LIST)
    item(c, 4, 16, Item(*RETURN), LIST)
    c.text(67, 21, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
