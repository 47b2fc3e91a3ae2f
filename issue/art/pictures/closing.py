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
from toolkit import fonts, house  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, CYAN, DARK_GREY, GREY, LIGHT_RED, RED, WHITE,  # noqa: E402
                             YELLOW)
from toolkit.encode import BLACK_CLEAR, POSITIONS, encode  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('farewell/closing.ans', Sauce('DialPaper closing screen', 'Sable', 'Lumen',
                                                '19920601'), end_row=25)

REMARK = [
    [("That's all of the June issue. Thanks for calling, reading, and", GREY)],
    [('passing DialPaper along unchanged to the next board down the', GREY)],
    [('line. Number 7 is out in July; send us your articles and ANSI', GREY)],
    [('by ', GREY), ('July 10', WHITE),
     ('. Until then: mind the long-distance bill, be kind', GREY)],
    [('to your sysop, keep your ratio honest, and hang up gently.', GREY)],
    [('Somebody else is waiting for the line.', GREY)],
]
# The telephone of the cover, small, on the letters' baseline: its
# handset set down in the cradle (the cups at its ends), the body widening
# to the desk, the dial a white ring round a grey centre, a shadow on the
# desk.  Lit from the upper left: light red on the lit edges, red in
# shade, a dark grey shadow down and right.
HEADING_AT = 17                 # SO LONG! and the telephone, centred as one


PHONE_AT = (HEADING_AT + 37, 1)
PHONE = (['  ▄▄▄▄▄▄▄▄▄  ',
          ' ▄█▀▀▀▀▀▀▀█▄ ',
          '   ▐█▄▄▄█▌   ',
          '  ▐█▀█▄█▀█▌ ',
          ' ▀▀▀▀▀▀▀▀▀▀▄▄'],
         ['  aaaaaaaaa  ',
          ' aarrrrrrrrr ',
          '   aRwwwRr   ',
          '  aRqwgwqRr ',
          ' asssssssssk' + 'k'])
PHONE_INKS = {'a': LIGHT_RED, 'r': RED, 'R': (RED, BLACK), 'w': (WHITE, RED), 'q': (WHITE, RED),
              'g': (WHITE, GREY), 's': (RED, DARK_GREY), 'k': DARK_GREY}


PROMPT = [('═══[ ', LIGHT_RED), ('Please strike a key to return to DOS', WHITE),
          (' ]═══', LIGHT_RED)]


def draw():
    c = Canvas()
    end = house.inline(c, 'SO LONG!', HEADING_AT, 2, house.DIAL_INLINE)
    c.put(end - 1, 3, '▀', CYAN)               # the stem of the ! stops short of its dot
    n = HEADING_AT + fonts.load('house_inline').width('SO LO') + 1
    c.put(n + 1, 3, '▀', CYAN)                 # the N's diagonal in half cells, not a stair
    c.put(n + 2, 3, '▄', CYAN)
    c.runs(21, 6, [('DialPaper ', CYAN), ('Volume 2, Number 6, June 1992', GREY)])
    for i, runs in enumerate(REMARK):
        c.runs(8, 9 + i, runs)
    c.runs(33, 16, [('── ', YELLOW), ('Dale, Marla, Ray, Gil, Nora & Tess', YELLOW)])
    c.text(8, 19, 'The Paper Route BBS ∙ 555-0142 ∙ 555-0143 ∙ KiteNet conf. 42', CYAN)
    c.runs(16, 24, PROMPT)
    c.cell_sprite(*PHONE_AT, *PHONE, PHONE_INKS)
    c.text(68, 21, 'sable/lumen', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, POSITIONS, BLACK_CLEAR, end_row=25).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
