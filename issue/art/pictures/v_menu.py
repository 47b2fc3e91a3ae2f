#!/usr/bin/python3
"""The News and Views menu (v/menu.ans), by Sable of Lumen.

N and V drawn large in double-line box drawing, filled; the section's name
and the issue beside them; a meteor falling past the banner for the Sky
Watch; the three stories and the way back.  Like every menu it opens with a
clear, a black background and a second clear, is drawn by cursor
positioning and ends with ESC[23;1H ESC[0m.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BROWN, CYAN, DARK_GREY, GREY, LIGHT_CYAN, WHITE,  # noqa: E402
                             YELLOW)
from toolkit.encode import BLACK_CLEAR, POSITIONS, encode  # noqa: E402
from toolkit.paint import Linear, Ramp  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('v/menu.ans', Sauce('News and Views menu', 'Sable', 'Lumen', '19920601'))

# A meteor, for the Sky Watch: it falls from the upper right, its white
# head trailing yellow, then brown, then grey.
HEAD, TAIL = (57.5, 16.5), (79, 6)
TRAIL = Ramp(YELLOW, BROWN, DARK_GREY, shades=False)
STARS = [(47, 6, '.'), (66, 1, '∙'), (74, 8, '.')]
ITEMS = [('A', 'Sky Watch: Summer Meteors', 'June and July showers; the Perseids ahead'),
         ('B', "From the Publisher's Desk", 'Dale on the modem, the callers, the scene'),
         ('C', 'BALER 3.0: A First Look', 'Bitrot tries out the new archiver')]


def draw():
    c = Canvas()
    font = fonts.load('initials')
    fonts.cells(c, font, 'N', 3, 1, LIGHT_CYAN, fill=('░', LIGHT_CYAN))
    fonts.cells(c, font, 'V', 15, 1, YELLOW, fill=('░', YELLOW))
    c.line([HEAD, TAIL], Linear(TRAIL, HEAD, TAIL), 1.0)
    c.ellipse((HEAD[0] - 1, HEAD[1] - 1, HEAD[0] + 1, HEAD[1] + 1), WHITE)
    for col, row, ch in STARS:
        c.put(col, row, ch, GREY)
    c.text(34, 2, 'News and Views', WHITE)
    c.text(34, 3, 'DialPaper, Volume 2, Number 6, June 1992', CYAN)
    for i, (key, title, note) in enumerate(ITEMS):
        row = 10 + 3 * i
        c.runs(7, row, [('[%s]' % key, WHITE), (' ' + title, LIGHT_CYAN)])
        c.text(11, row + 1, note, CYAN)
    c.runs(7, 19, [('[R]', WHITE), (' Return to Page One', LIGHT_CYAN)])
    c.text(69, 21, 'sable/lumen', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, POSITIONS, BLACK_CLEAR, menu=True).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
