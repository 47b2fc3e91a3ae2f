#!/usr/bin/python3
"""Announcements, page 5 (a/notice/05.ans), by Sable of Lumen: the sign
for boards to show.  A wooden signboard hung from two nails, lit from the
upper left (its top and left edges catch the light, a shadow falls down
and right); on its black face the house logo casting its blue shadow, MAGAZINE
under it in the logo's two colours, "available here" cut into its bottom
rail; the tag beside the board's shadow.
Under it, the invitation to sysops.  Like every notice page it is drawn by
cursor positioning and ends on row 23 in cyan, for the pager's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, house  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, DARK_GREY, GREY, LIGHT_CYAN, WHITE,  # noqa: E402
                             YELLOW)
from toolkit.encode import BLACK_CLEAR, NOTICE_ENDING, POSITIONS, encode  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('a/notice/05.ans', Sauce('DialPaper sign for boards', 'Sable', 'Lumen',
                                           '19920601'), end_row=23)

BOARD = (14, 6, 64, 13)          # the signboard's cells: left, top, right, bottom
NAILS = (24, 55)
# The grain of the bottom rail: long light streaks running along the plank.
GRAIN = '  ░░░░░░░░░░░░░░░░              ░░░░░░░░░░░░░░░  '
INVITATION = [
    [('SYSOPS:', YELLOW), (' capture this sign for bulletins or logon screens and carry',
                           GREY)],
    [('the magazine: put it in your files as it comes, unchanged, and charge', GREY)],
    [('nothing for it. New issues land first on ', GREY), ('The Paper Route BBS', LIGHT_CYAN),
     (', 555-0142,', GREY)],
    [('and are announced in KiteNet conference 42. Leave ', GREY), ('Marla Venn', WHITE),
     (' a note and', GREY)],
    [("we'll list your board as a DialPaper newsstand in the next issue.", GREY)],
]


def signboard(c):
    """The board: its top rail and left stile catch the light on their
    outer edges, the right stile is in shade, the bottom rail shows its
    grain catching the light; the board's shadow falls down and to the
    right."""
    left, top, right, bottom = BOARD
    for col in NAILS:
        c.put(col, top - 2, '°', GREY)
        c.put(col, top - 1, '│', GREY)
    c.text(left, top, '▀' * (right - left + 1), YELLOW, BROWN)
    for row in range(top + 1, bottom + 1):
        c.put(left, row, '▌', YELLOW, BROWN)
        if row < bottom:                          # the stile's inner half shades the face
            c.put(left + 1, row, '▐', DARK_GREY, BROWN)
        else:
            c.put(left + 1, row, ' ', BROWN, BROWN)
        c.put(right, row, '▓', BROWN)
        c.put(right + 1, row, '▌', DARK_GREY)
    for i, ch in enumerate(GRAIN):
        c.put(left + 1 + i, bottom, ch, YELLOW, BROWN)
    label = ' available here '                            # cut into the bottom rail
    c.text((left + right + 1 - len(label)) // 2, bottom, label, YELLOW, BROWN)
    c.text(left + 1, bottom + 1, '▀' * (right - left + 1), DARK_GREY)


def raised(c, col, row):
    """The logo's shadow beside its bottom row: the half cell right of each
    letter's foot, joining the strip that house.logo casts under them, so
    that the letters stand off the face as on the masthead."""
    height = fonts.load('house_inline').height
    foot = row + height - 1
    for x in range(col, col + house.logo_width()):
        gap = all((x + 1, row + dy) not in c.hand for dy in range(height))
        upright = (x, foot) in c.hand and (x, foot - 1) in c.hand   # not an arm's tip
        if upright and gap:
            c.put(x + 1, foot, '▌', house.SHADOW)


def draw():
    c = Canvas()
    c.runs(2, 0, [('Announcements ', BROWN), ('■', YELLOW), (' for sysops', BROWN)])
    signboard(c)
    left, top, right, bottom = BOARD
    col = (left + right + 1 - house.logo_width()) // 2
    house.logo(c, col, top + 2)
    raised(c, col, top + 2)
    c.put(col + 5, top + 2, '▀', house.LAMP)              # the i's lamp clear of its stem
    c.text(29, top + 6, 'M  A  G  A  Z  I  N  E', LIGHT_CYAN)   # under DiAL in its cyan,
    c.text(38, top + 6, 'A  Z  I  N  E', GREY)                  # under PAPER in its grey
    for i, runs in enumerate(INVITATION):
        c.runs(3, 17 + i, runs)
    c.text(68, bottom + 1, 'sable/lumen', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, POSITIONS, BLACK_CLEAR, end_row=23, ending=NOTICE_ENDING).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
