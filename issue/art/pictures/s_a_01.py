#!/usr/bin/python3
"""BELLWETHER BBS 1.5, the review's title page (s/a/01.ans), by Sable of Lumen.

The program's name and its version drawn in one narrow letter of their
own, tall, in strokes a pixel wide, every letter clear of the next; lit
from above in the review's magenta: a white top edge, the body darkening
toward the baseline.  "BBS" stands small between name and number, in the
letters' bright band; after the number the bellwether's own bell, in brass
yellow lit from the left (the blue floor shadow gave its bytes to it).  Under it the review's first page
as it reads.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, GREY, LIGHT_CYAN, LIGHT_MAGENTA,  # noqa: E402
                             MAGENTA, WHITE, YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('s/a/01.ans', Sauce('Bellwether BBS 1.5', 'Sable', 'Lumen', '19920603'), end_row=23)

TEXT = [
    (7, 2, [('A shareware board host that promises to run on the PC you already own', LIGHT_CYAN)]),
    (8, 2, [('by Ray "Bitrot" Castellan, technical editor', WHITE)]),
    (10, 2, [('Ask on KiteNet which BBS program a new sysop should start with, and the', GREY)]),
    (11, 2, [('answer is always Harbormaster. It is a good program, but version 3.4', GREY)]),
    (12, 2, [('wants a 286, a megabyte of memory and a long weekend with the manual.', GREY)]),
    (14, 2, [('Bellwether, from Harriet Sayles of Millrace Software, makes a bolder', GREY)]),
    (15, 2, [("promise. I held it to that on the XT Gil Pettibone's brother-in-law Earl", GREY)]),
    (16, 2, [('retired in May: three weeks on a second line, 226 calls from 58 callers.', GREY)]),
    (18, 2, [('"A board should run on the computer you already have, and answer the', CYAN)]),
    (19, 2, [('phone the night you unpack it."  ', CYAN), ('-- the manual, page 1', GREY)]),
    (21, 2, [('─── ', BLUE), ('the facts, over the page', CYAN)]),
]


# One colour to a row of cells: the lit top edge, the body, its foot.
BANDS = [WHITE, LIGHT_MAGENTA, LIGHT_MAGENTA, LIGHT_MAGENTA, LIGHT_MAGENTA, MAGENTA, MAGENTA]


# The bell the lead sheep wears, hung after the number: its loop, the
# brass lit from the left, full on the lit side and shading off in quarter
# tones to the right, the flared lip, the clapper showing under it.
BELL = ['  ▄▀▀▄',
        ' ▄██▓▓▄',
        ' ███▓▓▒',
        '▀▀▀▀█▀▀▀']


def draw():
    c = Canvas()
    font = fonts.load('bellwether')
    x, y = 1, 3
    for word, at in (('BELLWETHER', x), ('1.5', 45)):
        fonts.letter(c, font, word, at, y, BANDS)
    c.text(41, 3, 'BBS', LIGHT_MAGENTA)
    for dy, cells in enumerate(BELL):
        for dx, ch in enumerate(cells):
            if ch != ' ':
                c.put(55 + dx, 1 + dy, ch, YELLOW)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
