#!/usr/bin/python3
"""The BBS Ads menu (b/menu.ans), by Sable of Lumen.

A newsstand kiosk at the right, lit from the upper left: its sign, a red
and white awning with pointed tips, the front in cyan (lit at its left
edge, shaded at its right) with this month's magazines on the
rack and the awning's shadow across its top, the side wall in blue
shadow.  BA in double-line initials; the ten boards
with their numbers in a column down the left.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, DARK_GREY, GREEN, GREY,  # noqa: E402
                             LIGHT_CYAN, MAGENTA, RED, WHITE, YELLOW)
from toolkit.menu import RETURN, Item, Style, builder, item  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/menu.ans', Sauce('BBS Ads: the NewsStand menu', 'Sable', 'Lumen',
                                      '19920601'))

BOARDS = [('A', 'The Rusty Anchor', '555-0117'), ('B', 'Midnight Foundry', '555-0123'),
          ('C', 'Starlight Exchange', '555-0131'), ('D', "The Dragon's Hoard", '555-0138'),
          ('E', 'Crystal Cavern', '555-0145'), ('F', 'Byte Bayou', '555-0152'),
          ('G', 'Northern Lights Online', '555-0158'), ('H', 'The Gravel Pit', '555-0163'),
          ('J', 'Phoenix Nest', '555-0171'), ('K', 'Thunder Road', '555-0186')]
LIST = Style(LIGHT_CYAN, LIGHT_CYAN, WHITE, LIGHT_CYAN)

# The kiosk: its front WIDTH columns wide (the awning one more each side),
# the side wall two more at the right.
WIDTH = 22
# This month's magazines on the rack: the colour of each cover and the
# picture on it, under a white masthead.
COVERS = [(RED, ' ☻  ', YELLOW), (BLUE, '  ♦ ', LIGHT_CYAN), (GREEN, ' ☼  ', YELLOW),
          (MAGENTA, '  ≡ ', WHITE)]


def kiosk(c, x, y):
    """The kiosk with its top left corner at column x, row y: lit from the
    upper left, the front cyan, its side wall at the right in blue shadow."""
    w = WIDTH
    c.text(x, y, '▄' * w, GREY)                                   # the roof
    c.text(x, y + 1, ' ' * w, WHITE, BLUE)                        # the sign board
    c.text(x + (w - 17) // 2, y + 1, 'N E W S S T A N D', YELLOW, BLUE)
    c.text(x - 1, y + 2, '▄' * (w + 2), RED)                      # the awning
    stripes = ('███   ' * w)[:w + 2]
    c.text(x - 1, y + 3, stripes, WHITE, RED)
    c.text(x - 1, y + 4, stripes, WHITE, RED)
    tips = ''.join('▀' if i % 6 == 4 else ' ' for i in range(w + 2))
    c.text(x - 1, y + 5, tips, RED)                               # the scallops' tips
    for row in range(y + 6, y + 13):                              # the front, lit from
        c.text(x, row, '▐░' + ' ' * (w - 2), LIGHT_CYAN, CYAN)   # the left, and the
        c.text(x + w - 1, row, '▒██', BLUE, CYAN)                 # side wall in shade
    c.text(x + 1, y + 6, '▀' * (w - 1), BLUE, CYAN)                # the awning's shadow
    c.text(x + w, y + 5, '█▄', BLUE)                             # its top recedes
    for i, (colour, picture, ink) in enumerate(COVERS):
        col = x + 2 + 5 * i
        c.text(col, y + 7, '▄▄▄▄', WHITE, CYAN)                   # the masthead
        c.text(col, y + 8, picture, ink, colour)
        c.text(col, y + 9, '▀▀▀▀', colour, CYAN)
    c.text(x + 1, y + 10, '▀' * (w - 2), DARK_GREY, CYAN)          # the shelf
    c.text(x + 3, y + 12, '▄▄▄▄▄▄', WHITE, CYAN)                   # the day's papers
    c.text(x, y + 13, '█' * w, GREY)                              # the counter
    c.text(x + w, y + 13, '█▀', BLUE)
    c.text(x, y + 14, '▀' * w, DARK_GREY)


def draw():
    c = Canvas()
    kiosk(c, 54, 6)
    fonts.cells(c, fonts.load('menus'), 'BA', 4, 2, [WHITE, LIGHT_CYAN, CYAN])
    c.text(18, 2, 'BBS Ads', WHITE)
    c.text(18, 3, 'NewsStand Advertisements', LIGHT_CYAN)
    c.text(18, 4, 'ten boards, one long night of dialing', CYAN)
    for i, (key, name, number) in enumerate(BOARDS):
        item(c, 4, 7 + i, Item(key, name), LIST)
        c.text(32, 7 + i, number, LIGHT_CYAN)
    item(c, 4, 18, Item(*RETURN), LIST)
    c.text(66, 22, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
