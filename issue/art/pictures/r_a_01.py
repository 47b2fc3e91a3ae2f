#!/usr/bin/python3
"""BUS NOISE, the title page of the trade column (r/a/01.ans), by Sable of Lumen.

The column's name in letters of its own, strokes a pixel wide like the
legend printed on a card, green and lit from above: a white top edge, the
body going dark toward the baseline, a grey floor shadow.  After it the
card itself, plugged in: a green board, dark chips, gold fingers along
its foot, and the tag beside them.  Under it the column's first page as it
reads; the rule under the byline gave its bytes to the lettering.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, DARK_GREY, GREEN, GREY, LIGHT_CYAN, LIGHT_GREEN,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('r/a/01.ans', Sauce('Bus Noise', 'Sable', 'Lumen', '19920603'), end_row=23)

TEXT = [
    (7, 2, [('News, prices and rumors from the PC trade ', WHITE), ('■ ', BLUE),
            ('June 1992', WHITE)]),
    (8, 2, [('by Gil Pettibone, resident writer', LIGHT_CYAN)]),
    (10, 2, [('The news in this column comes from a trade show that smells', GREY)]),
    (11, 2, [('of carpet glue, from phone calls to people who ought to know', GREY)]),
    (12, 2, [('better than to take them, and from a stack of mail-order', GREY)]),
    (13, 2, [('catalogs a foot high. Some of it is fact. Some of it is what', GREY)]),
    (14, 2, [('a salesman said after his second beer.', GREY)]),
    (16, 2, [("Where I can't tell, the item gets a rating:", GREY)]),
    (18, 2, [('Grapevine meter: ♦♦♦♦♦  ', LIGHT_GREEN), ('take it to the bank', GREY)]),
    (19, 2, [('Grapevine meter: ♦∙∙∙∙  ', LIGHT_GREEN), ('heard it in a parking lot', GREY)]),
    (21, 2, [('─── ', BLUE), ("this month's noise, over the page", GREY)]),
]


# One colour to a row of cells: the lit top edge, the body, its foot.
BANDS = [WHITE, LIGHT_GREEN, LIGHT_GREEN, GREEN, GREEN]


# The card the column is named for: the board's top edge, its chips, the
# rest of the board, the gold edge fingers along its foot.
CARD = [('▄▄▄▄▄▄▄▄▄▄▄▄▄▄', GREEN, BLACK),
        (' ██ ███ ██ ▄▄ ', DARK_GREY, GREEN),
        ('██████████████', GREEN, BLACK),
        ('    ▀ ▀ ▀ ▀ ▀', YELLOW, BLACK)]


def draw():
    c = Canvas()
    font = fonts.load('busnoise')
    x, y = 2, 3                                # a row's margin above
    end = fonts.banner(c, font, 'BUS NOISE', x, y, BANDS, DARK_GREY)
    for row, (cells, fg, bg) in enumerate(CARD, 1):
        c.text(end + 3, row, cells, fg, bg)
    c.text(end + 18, 4, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
