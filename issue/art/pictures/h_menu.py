#!/usr/bin/python3
"""The Humor and Fun menu (h/menu.ans), by Sable of Lumen.

The department's own warning, drawn: at the lower right a red mug lies
tipped over behind a keyboard, and the coffee pours out of its mouth,
pools across the keys and drips off the front edge.  HF in double-line
initials on the banner (rows 2 to 4 here, a row higher than the other
menus), the warning on the rule under it, the three articles down the
left.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BROWN, DARK_GREY, GREY, LIGHT_RED, RED, WHITE,  # noqa: E402
                             YELLOW)
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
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

# The spill, cells typed as rows (columns 55 to 78, rows 13 to 22), lit
# from the upper left.  The mug lies on its side on the desk behind the
# keyboard, a cylinder seen from the side: light red (a) along its top
# edge, then ▓ and ░ of light red on red (c), red (b), and ▓ of red on
# black underneath, its round base at the right end in ▒ and ░ of red.
# Its mouth faces left, an ellipse of light red round the dark inside,
# where the coffee (o) lies and runs out over the lower lip in a stream
# that widens as it falls and curves down onto the keys.  The handle is a
# ring of red on the base, lit along its top.  The mug's shadow (s) lies
# on the desk; the keyboard is grey (L, g at its rounded end), white key
# tops (k), its front edge dark grey (d).  The coffee (m) pools across the
# keys, wider toward the front, runs over the edge and drips off it.
SPILL = [
    '          ▄▄▄▄▄▄▄▄▄▄▄   ',
    '         ▐  █▓▓▓▓▓▓▓░██▄',
    '         ▐▄▄█░░░░░░░▒  █',
    '        ▄▐██████████░██▀',
    '       ▐█ ▀▀▀▓▓▓▓▓▓▓▀   ',
    '      ▐█▌   ▀▀▀▀▀▀▀▀▀   ',
    ' ▄▄ ▀▀   ▀▄▄ ▄▄ ▄▄      ',
    ' ▌       ▄▄ ▄▄ ▄▄ ▄     ',
    ' ▀▄▄  ▄▄▄▄▄▄▄▄▄▄▄▄▄     ',
    '    ▀                   ',
]
SPILL_INKS = [
    '          aaaaaaaaaaa   ',
    '         a  accccccccbbb',
    '         aooacccccccb  b',
    '        ooooabbbbbbbbbbb',
    '       oo bbbbbbbbbbb   ',
    '      ooo   sssssssss   ',
    ' gkLmmmmmmkkLkkLkkL     ',
    ' mmmmmmmmmmLkkLkkLk     ',
    ' gddmmddddddddddddd     ',
    '    o                   ',
]
SPILL_COLOURS = {'a': LIGHT_RED, 'b': RED, 'c': (LIGHT_RED, RED), 'o': BROWN,
                 'm': (GREY, BROWN), 'L': (GREY, GREY), 'k': (WHITE, GREY),
                 'd': (DARK_GREY, GREY), 'g': GREY, 's': DARK_GREY}


def draw():
    c = Canvas()
    c.cell_sprite(55, 13, SPILL, SPILL_INKS, SPILL_COLOURS)
    fonts.cells(c, fonts.load('menus'), 'HF', 4, 1, [WHITE, YELLOW, BROWN])
    c.text(17, 1, 'Humor and Fun', WHITE)
    c.text(2, 5, '─' * 53, LIGHT_RED)
    c.runs(5, 5, [(' keep all beverages well away from the keyboard ', LIGHT_RED)])
    items(c, 4, 7, ITEMS, LIST)
    item(c, 4, 16, Item(*RETURN), LIST)
    c.text(67, 22, 'sable/lumen', BROWN)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
