#!/usr/bin/python3
"""SKY WATCH: SUMMER METEORS, the article's first page (v/a/01.ans), by Sable of Lumen.

A meteor streaking down past the end of the article's title toward the
ridge of spruce on the horizon, along the foot of the page.  The page's first row is blank: the pager's footer scrolls the page
up a row, as it does every page whose line runs on into the next row.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BROWN, GREEN, GREY, WHITE, YELLOW  # noqa: E402
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('v/a/01.ans', Sauce('Sky Watch: Summer Meteors', 'Sable', 'Lumen',
                                      '19920602'), end_row=24)

TEXT = [
    (4, 2, [('SKY WATCH: SUMMER METEORS', YELLOW)]),
    (5, 2, [('by Nora Quill', YELLOW)]),
    (7, 2, [('Hang up and go outside: the sky is the one board that never busies out.', GREY)]),
    (9, 2, [('Moon: full about June 15 and July 14, new about June 30 and July 29.', GREY)]),
]

# The meteor falls from the right, past the end of the title, at a steady
# slant of a half cell a column: a trail two pixels thick that thins to a
# brown spark, round a white head in its yellow glow.  The page's one wide
# line (80 columns and 8 more) is the line about the sky: it runs on past its
# text into a star at the end of the row and one in the next.
METEOR = [
    (4, 28, ['▄█▀'], ['ddc']),
    (5, 26, ['▐█'], ['dw']),
]
TRAIL = {'c': BROWN, 'd': YELLOW, 'w': WHITE}
STARS = [(79, 7, GREY), (7, 8, GREY)]
# A ridge of spruce on the horizon, dark against the night: three tall
# trees and two young ones above a low line of woods.
RIDGE = ['▄█▄   ▄   ▄█▄  ▄  ▄█▄',
         '███▄▄▄█▄▄▄███▄▄█▄▄███▄']


def draw():
    c = Canvas()
    for row, col, glyphs, inks in METEOR:
        c.cell_sprite(col, row, glyphs, inks, TRAIL)
    for col, row, ink in STARS:
        c.put(col, row, '∙', ink)
    for dy, cells in enumerate(RIDGE):
        c.text(0, 21 + dy, cells, GREEN)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT, end_row=24, width=80)
