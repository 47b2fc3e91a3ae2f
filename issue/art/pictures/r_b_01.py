#!/usr/bin/python3
"""PATHDOS 6.0, the title page of the roundup (r/b/01.ans), by Sable of Lumen.

The operating system's name in a square letter of its own, every corner
cut clean but the top left, clipped like a diskette's label; lit from above
in reds, yellow going to red toward the baseline, and a shadow cast down
and to the right in dark grey.  Under it the roundup's first page as it
reads.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, DARK_GREY, GREY, LIGHT_CYAN, LIGHT_RED, RED,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('r/b/01.ans', Sauce('PathDOS 6.0', 'Sable', 'Lumen', '19920604'), end_row=23)

TEXT = [
    (0, 2, [('ROUNDABOUT THE CPU ', CYAN), ('─────────────────────────────── ', BLUE),
            ('DialPaper, June 1992', CYAN)]),
    (7, 2, [('THE ROUNDUP: THE ISSUES, AND WHAT I THINK OF THEM', WHITE)]),
    (8, 2, [('by ', GREY), ('Ray "Bitrot" Castellan', LIGHT_CYAN), (', technical editor', GREY)]),
    (10, 2, [('Corvale Software shipped PathDOS 6.0 in April and promised us more', GREY)]),
    (11, 2, [('memory, a smarter disk cache and fewer evenings in CONFIG.SYS. I', GREY)]),
    (12, 2, [('have put it on four machines, taken it off one, and read over a', GREY)]),
    (13, 2, [('thousand messages about it. Here are the issues one at a time,', GREY)]),
    (14, 2, [('each with my comment after it: memory, a rival memory manager, the', GREY)]),
    (15, 2, [('bugs, the graphical shell, a disk compressor, a BBS program, TSRs,', GREY)]),
    (16, 2, [('a game, prices, callers, and 6.1.', GREY)]),
    (18, 2, [('"Everybody on the boards has 600K free this spring, and nobody', CYAN)]),
    (19, 2, [('can tell me what they are going to run in it."  ', CYAN),
             ('-- a caller, node 2', LIGHT_CYAN)]),
    (21, 2, [('─── ', BLUE), ('the box, the disks and the promises, over the page', CYAN)]),
]

BANDS = [YELLOW, YELLOW, LIGHT_RED, LIGHT_RED, RED, RED]


def draw():
    c = Canvas()
    font = fonts.load('pathdos')
    fonts.banner(c, font, 'PATHDOS 6.0', 2, 4, BANDS, DARK_GREY)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
