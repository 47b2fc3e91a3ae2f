#!/usr/bin/python3
"""The BBS Ads menu (b/menu.ans), by Sable of Lumen.

A newsstand kiosk at the right, lit from the upper left: its roof and
sign, a red and white awning hanging in rounded scallops, the open front
between two cyan posts with this month's magazines on the rack and the
day's papers stacked on the counter, the side wall in blue shadow from
the sign to the counter.  BA in double-line initials; the ten boards
with their numbers in a column down the left.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, BROWN, CYAN, DARK_GREY, GREY, LIGHT_CYAN,  # noqa: E402
                             RED, WHITE, YELLOW)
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

# The kiosk, cells typed as rows (columns 52 to 77, rows 6 to 20), lit
# from the upper left.  Its roof a white top edge over a grey fascia (K),
# the end of it grey (G); the sign in yellow on blue (s).  The awning in
# white and red stripes (a), the white ones grey (e) down the valance,
# each stripe hanging in a rounded scallop of its own colour (g, R); its
# side flap to the right, the stripes squeezed into half cells.  Under it
# the front: the posts lit light cyan on their left edges (c, Q), the
# right one fading into the side wall, blue in shadow from the sign down
# to the counter (Q).  Inside, in the dark, this month's magazines on the
# rack, white mastheads (W) over red, blue, brown and cyan covers (x, y,
# z, v), and the day's papers in tied stacks on the counter, white tops
# (W), grey sides (F), the string and the seams dark grey (d).  The
# counter a white lip (K) over its grey face, which darkens to the right
# in ░ ▒ ▓ of dark grey (d) and stands on a dark grey foot; its side in
# dark grey (D).
KIOSK = [
    '▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀',
    '   N E W S S T A N D      ',
    '███   ███   ███   ███   ▌▌',
    '███   ███   ███   ███   ▌▌',
    '███   ███   ███   ███   ▌▌',
    '▐█▌▐█▌▐█▌▐█▌▐█▌▐█▌▐█▌▐█▌▀▀',
    ' ▌  ▄▄▄ ▄▄▄ ▄▄▄ ▄▄▄ ▒░    ',
    ' ▌   ☻   ♦   ☼   ≡  ▒░    ',
    ' ▌                  ▒░    ',
    ' ▌                  ▒░    ',
    ' ▌     ▄▄▄▄    ▄▄▄▄ ▒░    ',
    ' ▌ ▄▄▄▄    ▄▄▄▄     ▒░    ',
    ' ▌ ───┤───┤───┤──── ▒░    ',
    '▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀███',
    '▄▄▄▄▄▄▄░░░░░▒▒▒▒▒▓▓▓▓▓▓███',
]
KIOSK_INKS = [
    'KKKKKKKKKKKKKKKKKKKKKKKGGG',
    ' sssssssssssssssssssssQQQQ',
    'aaaaaaaaaaaaaaaaaaaaaaaaaa',
    'aaaaaaaaaaaaaaaaaaaaaaaaaa',
    'eeeeeeeeeeeeeeeeeeeeeeeeee',
    'gggRRRgggRRRgggRRRgggRRRRR',
    ' cc WWWWWWWWWWWWWWW QQQQQQ',
    ' cc xxx yyy zzz vvv QQQQQQ',
    ' cc                 QQQQQQ',
    ' cc                 QQQQQQ',
    ' cc    WWWW    WWWW QQQQQQ',
    ' ccWWWWFFFFWWWWFFFF QQQQQQ',
    ' ccdddddddddddddddd QQQQQQ',
    'KKKKKKKKKKKKKKKKKKKKKKKDDD',
    'dddddddddddddddddddddddDDD',
]
KIOSK_COLOURS = {'K': (WHITE, GREY), 'G': GREY, 's': (YELLOW, BLUE),
                 'a': (WHITE, RED), 'e': (GREY, RED), 'g': GREY, 'R': RED,
                 'c': (LIGHT_CYAN, CYAN), 'Q': (LIGHT_CYAN, BLUE), 'W': WHITE,
                 'x': (YELLOW, RED), 'y': (YELLOW, BLUE), 'z': (YELLOW, BROWN),
                 'v': (YELLOW, CYAN), 'F': (GREY, GREY), 'd': (DARK_GREY, GREY),
                 'D': DARK_GREY}


def draw():
    c = Canvas()
    c.cell_sprite(52, 6, KIOSK, KIOSK_INKS, KIOSK_COLOURS)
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
