#!/usr/bin/python3
"""The News and Views menu (v/menu.ans), by Sable of Lumen.

A summer night for the Sky Watch: a meteor falls from the upper right
across the stars toward the hills along the bottom of the screen, its head
white, its tail cooling through yellow and brown into the dark, over a
house where a lamp is still lit at the publisher's desk.  NV in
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
from toolkit.colours import (BLUE, BROWN, DARK_GREY, GREY, LIGHT_BLUE, RED,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('v/menu.ans', Sauce('News and Views menu', 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'Sky Watch: Summer Meteors', 'June and July showers; the Perseids ahead'),
         Item('B', "From the Publisher's Desk", 'Dale on the modem, the callers, the scene'),
         Item('C', 'BALER 3.0: A First Look', 'Bitrot tries out the new archiver')]
LIST = Style(YELLOW, YELLOW, WHITE, GREY)

# The meteor, in half-block pixels: the head low on the left, a thin tail
# climbing a pixel every four columns to the upper right, cooling from
# white through yellow, brown and red into grey.
HEAD = (48, 12)
SLOPE = 0.25
TRAIL = [(2, WHITE), (9, YELLOW), (17, BROWN), (24, RED), (31, DARK_GREY)]


def meteor(c):
    x0, y0 = HEAD
    for dx in range(TRAIL[-1][0] + 1):
        colour = next(ink for end, ink in TRAIL if dx <= end)
        y = round(y0 - dx * SLOPE)
        c.pixel(x0 + dx, y, colour)
        if dx < 5:
            c.pixel(x0 + dx, y + 1, colour)     # the head, two pixels thick
    c.pixel(x0 - 1, y0, YELLOW)


# Stars, most on the rows of the list, where they cost least.
STARS = [(66, 1, '∙', WHITE), (75, 11, '∙', GREY), (58, 8, '.', GREY)]
# The hills along the bottom, (x, top) in half-block pixels, their crest
# caught by the meteor's light; a house on the highest with its lamp still
# lit.  The roof is lit on the side toward the meteor: L grey, D dark grey,
# B brown, Y yellow.
HILLS = [(20, 48.4), (34, 47.2), (46, 46), (56, 44), (64, 42.6), (71, 42.2), (76, 42.8),
         (80, 43.6)]
HOUSE = ['...L.....',
         '..LLD.D..',
         '.LLLDDD..',
         'LLLLDDDD.',
         '.BBBBBBB.',
         '.BBYBBBB.',
         '.BBBBBBB.']


def along(points, x):
    """The contour's y at x, straight between its points."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return None


def hills(c):
    for x in range(HILLS[0][0], 80):
        top = round(along(HILLS, x + 0.5))
        c.rectangle((x, top, x + 1, 48), BLUE)
        c.pixel(x, top, LIGHT_BLUE)


def draw():
    c = Canvas()
    meteor(c)
    hills(c)
    c.sprite(67, 35, HOUSE, {'L': GREY, 'D': DARK_GREY, 'B': BROWN, 'Y': YELLOW})
    for col, row, ch, colour in STARS:
        c.put(col, row, ch, colour)
    fonts.cells(c, fonts.load('menus'), 'NV', 4, 2, [WHITE, YELLOW, BROWN])
    c.text(18, 2, 'News and Views', WHITE)
    c.text(18, 3, 'Volume 2, Number 6, June 1992', BROWN)
    items(c, 6, 8, ITEMS, LIST)       # A's note on row 10, where a touch test taps it
    item(c, 6, 17, Item(*RETURN), LIST)
    c.text(68, 23, 'sable/lumen', LIGHT_BLUE, BLUE)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
