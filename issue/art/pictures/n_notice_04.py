#!/usr/bin/python3
"""NewsStand News, the credit for the binder (n/notice/04.ans), by Mica of
Cobalt Union.

A stack of three screens standing at the top left, the front one framed
in white round its blue face, the two behind it fading back into the
dark; below and right of it SCREENBINDER in the notice pages' letters,
white along their top, over the credit to Hollis Marek.  Opens with a
clear, a black background and a second clear, is drawn by cursor
positioning and leaves the cursor on row 23 for the reader's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLUE, CYAN, GREY, LIGHT_CYAN, WHITE  # noqa: E402
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('n/notice/04.ans', Sauce('ScreenBinder 2.1', 'Mica', 'Cobalt Union', '19920614'),
                  end_row=23)

# The stack cell by cell from STACK_AT: three screens fanned up and to the
# right, the front one framed in white round its blue face with four lines
# of text, the two behind it going back into the dark in a white-on-blue
# ramp (one pair of colours for the whole stack).
STACK_AT = (4, 5)
STACK = [
    ("    ░░░░░░░░░░", "    FFFFFFFFFF"),
    ("  ▒▒▒▒▒▒▒▒▒▒░░", "  FFFFFFFFFFFF"),
    ("█▀▀▀▀▀▀▀▀█▒▒░░", "FFFFFFFFFFFFFF"),
    ("█ ─────  █▒▒░░", "FFFFFFFFFFFFFF"),
    ("█ ────── █▒▒░░", "FFFFFFFFFFFFFF"),
    ("█ ───    █▒▒░ ", "FFFFFFFFFFFFF "),
    ("█ ────── █▒▒  ", "FFFFFFFFFFFF  "),
    ("█▄▄▄▄▄▄▄▄█    ", "FFFFFFFFFF    "),
]
INKS = {'F': (WHITE, BLUE)}

TEXT = [
    (17, "It stitches a stack of ANSI screens into one"),
    (18, "program any caller can run. Thanks, Hollis, for"),
    (19, "the binder and for the late-night bug fixes."),
]


def draw():
    c = Canvas()
    c.cell_sprite(STACK_AT[0], STACK_AT[1], [g for g, _ in STACK], [k for _, k in STACK], INKS)
    c.text(2, 0, 'NewsStand News ■ credits', CYAN)
    c.text(71, 0, 'mica/cu', CYAN)
    c.text(24, 8, 'this issue was bound with', CYAN)
    font = fonts.load('notices')
    fonts.letter(c, font, 'SCREENBINDER', 24, 20, [WHITE, WHITE, LIGHT_CYAN, LIGHT_CYAN, CYAN])
    c.text(73, 11, '2.1', LIGHT_CYAN)
    c.runs(24, 14, [('by ', GREY), ('Hollis Marek', WHITE), (', Quarry Lane Software', GREY)])
    for row, text in TEXT:
        c.text(24, row - 1, text, GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
