#!/usr/bin/python3
"""The last farewell screen, farewell/closing.ans, by Sable of Lumen: SO
LONG! in the house's inline letters, the issue under it, the staff's
closing remark signed by all six, the board's numbers, and the prompt in
red brackets on row 25, where the cursor stays (the reader's newline
scrolls the screen up a row, so its first row is left blank).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import house  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (CYAN, DARK_GREY, GREY, LIGHT_RED, RED, WHITE,  # noqa: E402
                             YELLOW)
from toolkit.encode import BLACK_CLEAR, POSITIONS, encode  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('farewell/closing.ans', Sauce('DialPaper closing screen', 'Sable', 'Lumen',
                                                '19920601'), end_row=25)

REMARK = [
    [("That's the whole of the June issue, folks. Thanks for calling,", GREY)],
    [('reading, and passing DialPaper along unchanged to the next board', GREY)],
    [('down the line. Volume 2, Number 7 comes out in July; send your', GREY)],
    [('articles, letters, reviews and ANSI to The Paper Route BBS by', GREY)],
    [('July 10', WHITE), ('. Until then: mind the long-distance bill, be kind to', GREY)],
    [('your sysop, keep your upload ratio honest, and hang up gently.', GREY)],
    [('Somebody else is waiting for the line.', GREY)],
]
# The telephone of the cover, small, its handset set down: lit from the
# upper left (L light red, R red, W white, G grey).
HEADING_AT = 17                 # SO LONG! and the telephone, centred as one
PHONE_AT = (HEADING_AT + 38, 3)
PHONE = [
    "..LLLLLL..",
    ".LRRRRRRR.",
    "LRR....RRR",
    "...LRRR...",
    "..LRWWRR..",
    ".LRWGGWRR.",
    "LRRRWWRRRR",
    "RRRRRRRRRR",
]
PHONE_INKS = {'L': LIGHT_RED, 'R': RED, 'W': WHITE, 'G': GREY}
PROMPT = [('═══[ ', LIGHT_RED), ('Please strike a key to return to DOS', WHITE),
          (' ]═══', LIGHT_RED)]


def draw():
    c = Canvas()
    house.inline(c, 'SO LONG!', HEADING_AT, 2, house.DIAL_INLINE)
    c.runs(21, 6, [('DialPaper ', CYAN), ('Volume 2, Number 6, June 1992', GREY)])
    for i, runs in enumerate(REMARK):
        c.runs(8, 8 + i, runs)
    c.runs(36, 16, [('── ', YELLOW), ('Dale, Marla, Ray, Gil, Nora & Tess', YELLOW)])
    c.text(8, 19, 'The Paper Route BBS ∙ 555-0142 ∙ 555-0143 ∙ KiteNet conference 42', CYAN)
    c.runs(16, 24, PROMPT)
    c.sprite(*PHONE_AT, PHONE, PHONE_INKS)
    c.text(68, 21, 'sable/lumen', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, POSITIONS, BLACK_CLEAR, end_row=25).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
