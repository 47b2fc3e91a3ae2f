#!/usr/bin/python3
"""The Software Reviews menu (s/menu.ans), by Sable of Lumen.

A green-screen monitor at the right, lit from the upper left, running the
program under review; SR in double-line initials beside the section's
name; the two pages drawn (A and F: B to E are the empty slots, not shown)
under a heading that names what the list holds.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import DARK_GREY, GREEN, GREY, LIGHT_GREEN, WHITE  # noqa: E402
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('s/menu.ans', Sauce('Software Reviews menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'Bellwether BBS 1.5', 'a shareware board host that runs on an old XT'),
         Item('F', 'How We Choose Software for Review', 'the conditions, and how to send us yours')]
LIST = Style(WHITE, WHITE, LIGHT_GREEN, GREEN)


# The monitor, front on, lit from above: a white top edge, the grey case
# with its corners cut round, the dark chin with the power lamp lit, the
# green text of the program on the screen.  Inks: w white, g grey, d dark
# grey, G green, L light green.
MONITOR = [' ▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ',
           '█▀▀▀▀▀▀▀▀▀▀▀▀▀▀█',
           '█ C:\\BBS>      █',
           '█ BELL ▄       █',
           '█              █',
           '█▄▄▄▄▄▄▄▄▄▄▄▄▄▄█',
           ' ▀▀▀▀▀▀▀▀▀▀▀▀▀▀ ',
           '    ▄▄▄████▄▄▄  ']
INKS = [' wwwwwwwwwwwwww ',
        'gggggggggggggggg',
        'g GGGGGGG      g',
        'g LLLLLL       g',
        'g              g',
        'gggggggggggggggg',
        ' dddddddddddLdd ',
        '    gggggggggg  ']
COLOURS = {'w': WHITE, 'g': GREY, 'd': DARK_GREY, 'G': GREEN, 'L': LIGHT_GREEN}


def draw():
    c = Canvas()
    c.cell_sprite(58, 12, MONITOR, INKS, COLOURS)
    fonts.cells(c, fonts.load('menus'), 'SR', 4, 2, [WHITE, LIGHT_GREEN, GREEN])
    c.text(18, 3, 'Software Reviews', WHITE)
    c.text(2, 5, '─' * 76, GREEN)
    c.runs(6, 5, [('╡ ', GREEN), ('Title and Description', LIGHT_GREEN), (' ╞', GREEN)])
    items(c, 6, 8, ITEMS, LIST, step=4)
    item(c, 6, 16, Item(*RETURN), LIST)
    c.runs(62, 5, [('╡ ', GREEN), ('sable/lumen', GREEN), (' ╞', GREEN)])
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
