#!/usr/bin/python3
"""BALER 3.0, the title page of the first look (v/c/01.ans), by Sable of Lumen.

The archiver's name in a letter of its own, squeezed the way the program
packs a file, bold stems on the left and the bowls pressed thin; hay
yellow going to brown toward the baseline, a row's margin above; the
version beside it in figures of its own, and a bale of straw in the same yellow and brown,
a block standing on the letters' baseline with its ties and its end in shade (the floor
shadow, the byline's white and the pointer's cyan gave their bytes to it).  Under it the first look's opening page as it reads.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BROWN, DARK_GREY, GREY, LIGHT_CYAN,  # noqa: E402
                             YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('v/c/01.ans', Sauce('Baler 3.0', 'Sable', 'Lumen', '19920602'), end_row=23)

TEXT = [
    (6, 2, [("A first look at the next version of the town's most-used archiver", LIGHT_CYAN)]),
    (7, 2, [('by Ray "Bitrot" Castellan, technical editor', GREY)]),
    (9, 2, [('If you have downloaded a file from a board in Larkspur Bend this year, you', GREY)]),
    (10, 2, [('have almost certainly unpacked a .BAL archive. BALER, the shareware', GREY)]),
    (11, 2, [('archiver from Hayfield Software, has been the local standard for years,', GREY)]),
    (12, 2, [('and version 2.10 has sat unchanged on our hard drives for fourteen months.', GREY)]),
    (14, 2, [('Version 3.0 is nearly done. Otis Brandvold, who writes BALER alone in a', GREY)]),
    (15, 2, [('spare room above his garage, sent DialPaper the third beta early in May. I', GREY)]),
    (16, 2, [('have fed it everything I own since.', GREY)]),
    (21, 2, [("─── what's new, over the page", GREY)]),
]

BANDS = [YELLOW, YELLOW, YELLOW, YELLOW, BROWN, BROWN]
# A bale after the version, a block lit from the upper left like the
# letters and standing on their baseline, two columns clear of the figures:
# its top face a yellow edge, the front in brown, two ties of dark twine
# down the front, and the right end in shade.
BALE = ['▄▄▄▄▄▄▄',
        ' ▌  ▌ ▓',
        ' ▌  ▌ ▒']
BALE_INKS = ['yyyyyyy',
             'ttttttt',
             'ttttttt']
BALE_COLOURS = {'y': YELLOW, 'e': DARK_GREY, 'f': (BROWN, BROWN), 't': (DARK_GREY, BROWN),
                's': (YELLOW, BROWN)}


# The version in figures of their own, three rows tall, standing on the
# letters' baseline in the letters' yellow going to brown.
VERSION = ['▄▄   ▄▄▄', '▄█   █ █', '▄█ ▄ █▄█']
VERSION_INKS = [YELLOW, YELLOW, BROWN]


def draw():
    c = Canvas()
    font = fonts.load('baler')
    x = fonts.letter(c, font, 'BALER', 2, 2, BANDS)
    for dy, (cells, ink) in enumerate(zip(VERSION, VERSION_INKS)):
        c.text(x + 2, 1 + dy, cells, ink)
    c.cell_sprite(x + 13, 1, BALE, BALE_INKS, BALE_COLOURS)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
