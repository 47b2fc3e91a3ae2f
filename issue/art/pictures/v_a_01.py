#!/usr/bin/python3
"""SKY WATCH: SUMMER METEORS, the article's first page (v/a/01.ans), by Sable of Lumen.

A meteor across the top of the sky, its head low at the left and its tail
shading off behind it to sparks, over the article's title and its first
lines.  The page's first row is blank: the pager's footer scrolls the page
up a row, as it does every page whose line runs on into the next row.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import GREY, YELLOW  # noqa: E402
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

# The meteor: its head burns low at the left, the end of the page's one
# wide line (80 columns and 8 more, run on into the next row); its tail
# runs back the width of the sky, shading off from the head in quarter
# tones to sparks at the top right.
TAIL = ('▓' * 5 + '▒' * 9 + '░' * 20 + ' ░░░ ░░ ░░ ░ ░░  ░ ░  ░   ░    ░     ░')
HEAD = ['▄██', '▀█▀']
STARS = [(2, 1), (1, 3)]


def draw():
    c = Canvas()
    c.text(8, 1, TAIL, YELLOW)
    for row, cells in enumerate(HEAD, 1):
        c.text(5, row, cells, YELLOW)
    for col, row in STARS:
        c.put(col, row, '∙', YELLOW)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT, end_row=24, width=80)
