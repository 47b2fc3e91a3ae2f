#!/usr/bin/python3
"""The News and Views menu (v/menu.ans), by Sable of Lumen.

A summer night for the Sky Watch: a meteor falls from the upper right
across the stars, its head white in a yellow glow, its tail cooling
through yellow, brown and red into the dark; at the lower right a hill,
its crest caught by the meteor's light, and on it a house where a lamp is
still lit at the publisher's desk.  NV in
double-line initials beside the section's name; the three stories and the
way back on the left.  Like every menu it opens with a clear, a black
background and a second clear, is drawn by cursor positioning and ends
with ESC[23;1H ESC[0m.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, DARK_GREY, GREEN, GREY, RED,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('v/menu.ans', Sauce('News and Views menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'Sky Watch: Summer Meteors', 'June and July showers; the Perseids ahead'),
         Item('B', "From the Publisher's Desk", 'Dale on the modem, the callers, the scene'),
         Item('C', 'BALER 3.0: A First Look', 'Bitrot tries out the new archiver')]
LIST = Style(YELLOW, YELLOW, WHITE, GREY)

# The meteor, in half-block pixels (columns 46 to 79, rows 3 to 7): its
# head a white core (W) in a glow of yellow (Y) and brown (B), low on the
# left; its tail a ribbon climbing a pixel every four columns to the upper
# right, lit along its upper edge and two pixels thick, then one, cooling
# from yellow through brown and red (R) into dark grey (d).
METEOR = [
    '..............................dddd',
    '..........................RRRR....',
    '......................RRRR........',
    '..................BBBB............',
    '..............BBBBRRRR............',
    '..........YYYYRRRR................',
    '..BBB.YYYYBBBB....................',
    '.YWWWYBBBB........................',
    '.YWWWB............................',
    '..BBB.............................',
]
METEOR_INKS = {'W': WHITE, 'Y': YELLOW, 'B': BROWN, 'R': RED, 'd': DARK_GREY}


# The tail's end, cells by hand: it spreads and fades, red into a haze of
# dark grey, in shades.
TAIL_END = [(74, '▒', RED), (75, '▒', RED), (76, '▒', DARK_GREY), (77, '▒', DARK_GREY),
            (78, '░', DARK_GREY), (79, '░', DARK_GREY)]


def meteor(c):
    c.sprite(46, 4, METEOR, METEOR_INKS)
    for col, ch, colour in TAIL_END:
        c.put(col, 2, ch, colour)


# Stars, most on the rows of the list, where they cost least.
STARS = [(66, 1, '∙', WHITE), (58, 8, '.', GREY), (38, 21, '∙', GREY)]
# The hill at the lower right, (x, top) in half-block pixels: its crest
# caught by the meteor's light in green, fading down through ▓ ▒ ░ into
# the dark; a house on its top, the roof lit on the side toward the meteor
# (L grey, D dark grey), its walls brown (B) and one window still lit (Y).
HILL = [(48, 49.4), (54, 47.4), (61, 44.2), (66, 42.2), (72, 42), (80, 42.6)]
FADE = [mix(GREEN, BLACK, 3), mix(GREEN, BLACK, 2), mix(GREEN, BLACK, 1)]
HOUSE = ['....L....',
         '...LLD...',
         '..LLLDD..',
         '.LLLLDDD.',
         '.BBBBBBB.',
         '.BBYBBBB.',
         '.BBBBBBB.']


def along(points, x):
    """The contour's y at x, straight between its points."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return None


def hill(c):
    """The crest in green, a pixel (or the cell's two) thick, and under it
    the light fading a shade a cell: pixels that fill whole cells, so that
    the house drawn over it meets the crest."""
    for x in range(HILL[0][0], 80):
        top = round(along(HILL, x + 0.5))
        row = top // 2 + 1                # the first cell under the crest
        c.rectangle((x, top, x + 1, 2 * row), GREEN)
        for below, shade in enumerate(FADE):
            if (x, row + below) != (79, 24):     # the last cell stays unwritten
                c.rectangle((x, 2 * (row + below), x + 1, 2 * (row + below + 1)), shade)


def draw():
    c = Canvas()
    meteor(c)
    hill(c)
    c.sprite(67, 35, HOUSE, {'L': GREY, 'D': DARK_GREY, 'B': BROWN, 'Y': YELLOW})
    for col, row, ch, colour in STARS:
        c.put(col, row, ch, colour)
    fonts.cells(c, fonts.load('menus'), 'NV', 4, 2, [WHITE, YELLOW, BROWN])
    c.text(18, 2, 'News and Views', WHITE)
    c.text(18, 3, 'Volume 2, Number 6, June 1992', BROWN)
    items(c, 6, 8, ITEMS, LIST)       # A's note on row 10, where a touch test taps it
    item(c, 6, 17, Item(*RETURN), LIST)
    c.text(68, 24, 'sable/lumen', GREEN)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
