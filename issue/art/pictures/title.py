#!/usr/bin/python3
"""The title screen, main/title.ans: DIAL and PAPER in half-block letters on
two bands with drop shadows, the line of the magazine and the issue under
them.  Every cell is placed on its own in a shuffled order, so that the
title assembles all over the screen as the console writes it: DIAL, then
PAPER, then both lines of text.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, scattered  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLUE, CYAN, DARK_GREY, GREY, WHITE, YELLOW  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('main/title.ans', Sauce('DialPaper title page', 'Sable', 'Lumen', '19920601'))
POSITIONINGS = 443        # one per cell drawn
SEED = 1992

TAGLINE = [('THE ELECTRONIC MAGAZINE', YELLOW), (' OF BULLETIN BOARD CALLERS', WHITE)]
ISSUE = [('Volume ', CYAN), ('2', WHITE), ('  \xb7  Number ', CYAN), ('6', WHITE),
         ('  \xb7  June ', CYAN), ('1992', WHITE)]


def shadow(canvas, col, row, width, height):
    """Half a row down and two columns right of a band, in dark grey."""
    for c in (col + width, col + width + 1):
        canvas.put(c, row, '▄', DARK_GREY)
        for r in range(row + 1, row + height):
            canvas.put(c, r, '█', DARK_GREY)
    for c in range(col + 2, col + width + 2):
        canvas.put(c, row + height, '▀', DARK_GREY)


def centred(canvas, row, runs):
    """A line centred on the screen; its spaces on black are not drawn."""
    col = 40 - len(''.join(t for t, _ in runs)) // 2
    for text, colour in runs:
        for ch in text:
            if ch != ' ':
                canvas.put(col, row, ch, colour)
            col += 1


def draw():
    font = fonts.load('title')
    c = Canvas()
    for phase, (word, col, row, fg, bg) in enumerate([('DIAL', 9, 4, WHITE, BLUE),
                                                      ('PAPER', 29, 9, BLUE, GREY)]):
        c.phase = phase
        width, height = fonts.blocks(c, font, word, col, row, fg, bg, gap=2, top=1, pad=2)
        shadow(c, col, row, width, height)
    c.phase = 2
    centred(c, 16, TAGLINE)
    centred(c, 18, ISSUE)
    return c


def build(size):
    canvas = draw()
    grid = canvas.cells()
    screen, placed = scattered.positions(grid, canvas.phases(), SEED)
    if placed != POSITIONINGS:
        raise SystemExit('the title places %d cells, not %d' % (placed, POSITIONINGS))
    return screen, grid


if __name__ == '__main__':
    run(PICTURE, build)
