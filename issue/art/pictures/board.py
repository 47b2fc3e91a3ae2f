#!/usr/bin/python3
"""The second farewell screen, farewell/board.ans, by Sable of Lumen: the
advertisement for the magazine's own board.  THE PAPER ROUTE in the house's
inline letters beside a large BBS in its block letters; under them a
rolled paper, rubber band and all, flying in from the left as a paperboy
throws it; the sysops, the numbers and the modem; what the board offers.

It is written by cursor positioning and ends with its own newline on row
25, which scrolls it up a row (the reader's newline scrolls it a second
time, so its first two rows are left blank).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import house  # noqa: E402
from toolkit.canvas import Across, Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_CYAN, WHITE, YELLOW)
from toolkit.encode import BLACK_CLEAR, POSITIONS, encode  # noqa: E402
from toolkit.paint import Ramp  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('farewell/board.ans', Sauce('Paper Route BBS advertisement', 'Sable', 'Lumen',
                                              '19920601'), newline=True)

FACTS = [
    [('SYSOPS   ', CYAN), ('Dale Ostrander and Marla Venn', WHITE)],
    [('NODE 1   ', CYAN), ('555-0142', YELLOW), ('     NODE 2   ', CYAN),
     ('555-0143', YELLOW), ('     open 24 hours a day', GREY)],
    [('MODEM    ', CYAN), ('2400 baud now; node 1 gets a ', GREY), ('14,400 bps v.32bis', WHITE),
     (' in June!', GREY)],
]
OFFERS = [
    [('Every back issue of DialPaper, free to download on your first call', CYAN)],
    [('KiteNet mail twice nightly and the DialPaper conference, number 42', CYAN)],
    [('Send your articles, letters and ANSI for the July issue by ', CYAN),
     ('July 10', YELLOW)],
]

# The rolled paper, in half-block pixels: a cylinder lit from above, its
# near end showing the roll, a blue rubber band round its middle.
ROLL = (14, 19, 44, 26)                  # x0, y0, x1, y1 of the body
BAND = (30, 33)
# The lines the throw leaves behind it: (row, length), longest through the
# roll's middle, shorter above and below, fading away from it.
THROW = [(10, 5), (11, 10), (12, 5)]


def paper_roll(c):
    x0, y0, x1, y1 = ROLL
    body = c.mask().rounded((x0, y0, x1 + 2, y1), 3)
    c.fill(body, Across(Ramp(WHITE, GREY, DARK_GREY), body))
    strip = c.mask().rectangle((BAND[0], y0, BAND[1], y1))
    band = body.copy().cut(body.copy().cut(strip))
    c.fill(band, Across(Ramp(LIGHT_CYAN, BLUE), body))
    end = c.mask().ellipse((x0 - 3, y0, x0 + 3, y1))
    c.fill(end, GREY)
    c.ellipse((x0 - 2, y0 + 1, x0 + 2, y1 - 1), WHITE)
    c.ellipse((x0 - 1, y0 + 2.5, x0 + 1, y1 - 2.5), DARK_GREY)
    grid = c.cells()
    row = (y0 + y1) // 4                                 # its name, printed on the outer sheet
    for start, text in ((x0 + 5, 'DialPaper'), (BAND[1] + 2, 'June 1992')):
        for col, ch in enumerate(text, start):
            c.put(col, row, ch, DARK_GREY, grid[col, row].bg)


def draw():
    c = Canvas()
    c.runs(3, 2, [('The home board of ', CYAN), ('DialPaper Magazine', WHITE)])
    c.text(61, 2, 'in Larkspur Bend', CYAN)
    font_width = 54
    left = (80 - font_width) // 2
    c.text(left - 4, 5, 'the', GREY)
    house.inline(c, 'PAPER ROUTE', left, 4, house.PAPER_INLINE)
    house.large(c, 'BBS', 51, 17, house.DIAL_BANDS)
    paper_roll(c)
    for row, length in THROW:                          # the throw, tapering
        tail, near = length // 2, length - length // 2
        c.runs(ROLL[0] - 4 - length, row, [('─' * tail, DARK_GREY), ('─' * near, GREY)])
    for i, runs in enumerate(FACTS):
        c.runs(3, 16 + i, runs)
    for i, runs in enumerate(OFFERS):
        c.runs(3, 20 + i, [('■ ', LIGHT_BLUE)] + runs)
    c.runs(13, 24, [('We deliver every night ', WHITE), ('─', YELLOW),
                    (' rain, shine or busy signal.', WHITE)])
    c.text(68, 14, 'sable/lumen', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    screen = encode(grid, size and size - 1, POSITIONS, BLACK_CLEAR, end_row=25).data
    return screen + b'\n', grid


if __name__ == '__main__':
    run(PICTURE, build)
