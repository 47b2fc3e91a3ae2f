#!/usr/bin/python3
"""The title screen, main/title.ans, by Sable of Lumen: the house logo
large, DiAL over PAPER stepped down to the right, lit from above with a
blue shadow; in the corner they leave, the new modem with its lights on
(the receive light blinking); the line of the magazine and the issue
under them.  Every cell is placed on its own in a shuffled order, so the
title assembles all over the screen as the console writes it: DiAL, PAPER,
the modem, then the words.

    title.py --search    seeds whose order lands on the exact size
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import house, scattered  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_GREEN, LIGHT_RED, WHITE, YELLOW)
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('main/title.ans', Sauce('DialPaper title page', 'Sable', 'Lumen', '19920601'))
POSITIONINGS = 443        # one per cell drawn
SEED = 730                # the shuffle; found with --search to land on the size
BAND_ROWS = (2, 2, 1, 1)  # rows per band in which DiAL, PAPER, the modem, the words land

DIAL_AT, PAPER_AT = (10, 9), (31, 23)         # pixels: the highlight on a cell's lower half
TAGLINE = [('───────', BLUE), ('── ', LIGHT_BLUE), ('THE ELECTRONIC MAGAZINE', YELLOW),
           (' ──', LIGHT_BLUE), ('───────', BLUE)]
ISSUE = [('Volume ', CYAN), ('2', WHITE), ('  \xb7  Number ', CYAN), ('6', WHITE),
         ('  \xb7  June ', CYAN), ('1992', WHITE)]

# The modem, cells typed from MODEM_AT (its front's left end): the top in
# grey, a vent toward the back, its front edge catching the light in a white
# lip; the front in grey with the lights and the speed; the right side and
# the underside in dark grey, the left end rounded; its shadow, in the
# logo's blue, down and to the right.  g grey, w white on grey (the lip
# under the top), v the vent, d dark grey, u dark grey over the shadow,
# s the shadow, f the front.  Lights: (column from the front's left end,
# colour, blinking: the receive light).
MODEM_AT = (6, 12)
MODEM = ([' ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄  ',
          '▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█▄',
          '                    ██',
          '▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀'],
         [' ggggggggggggggggggg  ',
          'lwwwwwwwwwwwwwwwwwwwds',
          'ffffffffffffffffffffds',
          'duuuuuuuuuuuuuuuuuuuus'])
MODEM_INKS = {'g': GREY, 'v': DARK_GREY, 'l': WHITE, 'w': (WHITE, GREY), 'd': DARK_GREY,
              's': BLUE, 'u': (DARK_GREY, BLUE), 'f': (GREY, GREY)}
LIGHTS = [(2, LIGHT_RED, False), (4, YELLOW, False), (6, LIGHT_GREEN, False),
          (8, LIGHT_GREEN, True), (10, LIGHT_GREEN, False), (12, LIGHT_RED, False)]


def modem(c):
    col, row = MODEM_AT
    glyphs, inks = MODEM
    c.cell_sprite(col, row, glyphs, inks, MODEM_INKS)
    for dx, colour, blink in LIGHTS:
        c.put(col + dx, row + 2, '■', colour, GREY, blink)
    c.text(col + 15, row + 2, '14.4', DARK_GREY, GREY)


def centred(c, row, runs):
    """A line centred on the screen; its spaces on black are not drawn."""
    col = 40 - len(''.join(t for t, _ in runs)) // 2
    for text, colour in runs:
        for ch in text:
            if ch != ' ':
                c.put(col, row, ch, colour)
            col += 1


def draw():
    c = Canvas()
    c.phase = 0
    house.large(c, 'DiAL', *DIAL_AT, house.DIAL_BANDS)
    c.phase = 1
    house.large(c, 'PAPER', *PAPER_AT, house.PAPER_BANDS)
    c.phase = 2
    modem(c)
    c.phase = 3
    centred(c, 18, TAGLINE)
    centred(c, 20, ISSUE)
    c.text(68, 23, 'sable/lumen', DARK_GREY)
    return c


def landing(canvas):
    """The order the cells land in: part by part, each part in bands of
    rows from the top, the cells of a band in shuffled order."""
    return {(col, row): (part, row // BAND_ROWS[part])
            for (col, row), part in canvas.phases().items()}


def build(size, seed=SEED):
    canvas = draw()
    grid = canvas.cells()
    screen, placed = scattered.positions(grid, landing(canvas), seed)
    if placed != POSITIONINGS:
        if size is not None:
            raise SystemExit('the title places %d cells, not %d' % (placed, POSITIONINGS))
        print('the title places %d cells, not %d' % (placed, POSITIONINGS), file=sys.stderr)
    return screen, grid


def search(count=5):
    """Seeds whose shuffle comes to the exact size."""
    canvas = draw()
    grid, order = canvas.cells(), landing(canvas)
    found = []
    for seed in range(100000):
        if len(scattered.positions(grid, order, seed)[0]) == PICTURE.size:
            found.append(seed)
            print(seed)
            if len(found) == count:
                break
    return found


if __name__ == '__main__':
    if '--search' in sys.argv:
        search()
    else:
        run(PICTURE, build)
