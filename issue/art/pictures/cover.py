#!/usr/bin/python3
"""The cover, main/cover.ans ("Page One"), by Sable of Lumen: the main menu.

The house logo in inline letters under the rule of row 3 (the rule runs
into row 4 without a positioning, as the console wraps it), the issue on
the line beneath; the sections as buttons in two columns, each label's
key letter in yellow; between the columns a red desk telephone lit from
the upper left, its handset on the cradle over the Quit button; the
publisher's town, the year and the board's number in a framed footer.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import house  # noqa: E402
from toolkit.canvas import DOUBLE, Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, CYAN, DARK_GREY, GREY,  # noqa: E402
                             LIGHT_RED, RED, WHITE, YELLOW)
from toolkit.encode import BLACK_CLEAR, POSITIONS, encode  # noqa: E402
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('main/cover.ans', Sauce('DialPaper cover', 'Sable', 'Lumen', '19920601'))

# (key, label, column of the key, row), columns and rows from 0.
LEFT, RIGHT = 13, 50
BUTTONS = [('W', "Writer's Block", LEFT, 9), ('A', 'Announcements', RIGHT, 9),
           ('F', 'Fillers', LEFT, 11), ('B', 'BBS NewsStand Ads', RIGHT, 11),
           ('R', 'Roundabout!', LEFT, 13), ('S', 'Software Reviews', RIGHT, 13),
           ('N', 'NewsStand News', LEFT, 15), ('V', 'Views and News', RIGHT, 15),
           ('H', 'Humor and Fun', LEFT, 17), ('E', "Editor's Corner", RIGHT, 17)]
WIDTH = {LEFT: 15, RIGHT: 18}          # the face of a button, from its key
QUIT = ('Q', 'Quit', 38, 17)


def button(c, key, label, col, row, width, face, ink, key_ink):
    """A shaded button: the face, a darker end, and its shadow half a row
    down and a column right."""
    c.text(col - 2, row, ' ' * (width + 2), ink, face)
    c.put(col, row, key, key_ink, face)
    c.text(col + 1, row, label[1:], ink, face)
    c.put(col + width, row, '▓', face, BLACK)
    c.text(col - 1, row + 1, '▀' * (width + 2), DARK_GREY)


# The telephone, in half-block pixels from PHONE_AT: the handset across
# the cradle, the body below it, the dial on its face, its shadow on the
# desk (L light red, R red, W white, G grey, k black, g dark grey).  The
# body's sides are set by hand over it (BODY_EDGES).
PHONE_AT = (31, 16)
PHONE = [
    "..LLLLLLLLLLLL..",
    ".LRRRRRRRRRRRRR.",
    "LRRRR......RRRRR",
    ".RRR..LRRR..RRR.",
    "....LRRRRRRR....",
    "...LRRRRRRRRR...",
    "..RRRRWWWWRRRR..",
    "..RRRWkGGkWRRR..",
    ".RRRRkGRRGkRRRR.",
    ".RRRRWGRRGWRRRR.",
    ".RRRRWkGGkWRRRR.",
    ".RRRRRWWWWRRRRR.",
    "RRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRR",
    ".ggggggggggggggg",
]
PHONE_INKS = {'L': LIGHT_RED, 'R': RED, 'W': WHITE, 'G': GREY, 'k': BLACK, 'g': DARK_GREY}
# The body widens to the desk in straight slopes, half a cell a row: for
# each row, where its left and right sides cross it (in columns from the
# phone's left).  Lit from the upper left: the left side is a half cell of
# light red; the right, in shade, stays plain red to its edge.
BODY_EDGES = [(11, 2.0, 14.0), (12, 1.5, 14.5), (13, 1.0, 15.0), (14, 0.5, 15.5)]


def body_edges(c, col):
    for row, left, right in BODY_EDGES:
        if left % 1:
            c.put(col + int(left), row, '▐', LIGHT_RED)
        else:
            c.put(col + int(left), row, '▌', LIGHT_RED, RED)
        if right % 1:
            c.put(col + int(right), row, '▌', RED)
    c.put(col, 15, '▀', LIGHT_RED)                  # its foot, the shadow a cell right


# The body and handset modelled as forms, lit from the upper left: per row
# (from the phone's top cell row), the cells (columns from the phone's
# left) that turn from plain red toward the light (light red over red, the
# stronger shade next to the lit edge) or toward the shade (red dissolving
# into black by quarters toward the right-hand edge).
FORM = [(1, {}, {12: '▓', 13: '▓', 14: '▒'}),
        (2, {}, {11: '▓'}),
        (3, {3: '▒', 4: '░'}, {12: '▓', 13: '▒'}),
        (4, {2: '▒', 3: '░'}, {12: '▓', 13: '▒', 14: '░'}),
        (5, {2: '▒', 3: '░'}, {13: '▓', 14: '▒'}),
        (6, {1: '▒', 2: '░', 3: '░'}, {13: '▓', 14: '▒', 15: '░'})]


def body_form(c, col, row):
    for dy, lit, shade in FORM:
        for dx, ch in lit.items():
            c.put(col + dx, row + dy, ch, LIGHT_RED, RED)
        for dx, ch in shade.items():
            c.put(col + dx, row + dy, ch, RED, BLACK)


def draw():
    c = Canvas()
    c.text(0, 0, ' Page One ', WHITE, BLUE)
    c.put(10, 0, '▓', BLUE, BLACK)
    c.put(11, 0, '▒', BLUE, BLACK)
    c.put(12, 0, '░', BLUE, BLACK)
    c.text(14, 0, 'the monthly journal of the dial-up scene', CYAN)
    c.text(0, 2, '═' * 80, BLUE)
    col = (80 - house.logo_width()) // 2
    house.logo(c, col, 3, shadow=None)        # the line is under it
    c.put(col + 6, 3, '▀', YELLOW)            # the i's lamp clear of its stem
    c.runs(16, 6, [('──────── ', BLUE), ('Volume 2 ∙ Number 6 ∙ June 1992', YELLOW),
                   (' ────────', BLUE)])
    c.sprite(*PHONE_AT, PHONE, PHONE_INKS)
    for y in range(PHONE_AT[1] + 2, PHONE_AT[1] + 12):       # the coiled cord, down its lit side
        c.pixel(PHONE_AT[0] - 1, y, LIGHT_RED if y % 2 else RED)
    body_edges(c, PHONE_AT[0])
    body_form(c, PHONE_AT[0], PHONE_AT[1] // 2)
    for key, label, col, row in BUTTONS:
        button(c, key, label, col, row, WIDTH[col], CYAN, DARK_GREY, YELLOW)
    key, label, col, row = QUIT
    button(c, key, label, col, row, 5, BROWN, YELLOW, WHITE)
    c.frame((13, 19, 66, 21), BLUE, style=DOUBLE)
    c.runs(15, 20, [('Published in ', CYAN), ('Larkspur Bend', WHITE), (' (c) 1992 ∙ BBS ', CYAN),
                    ('555-0142', WHITE)])
    c.text(68, 21, 'sable/lumen', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, POSITIONS, BLACK_CLEAR, menu=True).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
