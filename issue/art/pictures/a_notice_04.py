#!/usr/bin/python3
"""Announcements, the magazine's conference on KiteNet (a/notice/04.ans), by
Mica of Cobalt Union.

A diamond kite up in the top rows, its sail lit from the upper left, its
spars crossing on it, its tail of bows hanging down the left margin;
beside it, what conference 42 is and how a board carries it.  Opens with a clear, a black background and a second
clear, is drawn by cursor positioning and leaves the cursor on row 23 for
the reader's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, CYAN, GREY, LIGHT_MAGENTA, MAGENTA,  # noqa: E402
                             WHITE)
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('a/notice/04.ans', Sauce('Conference 42', 'Mica', 'Cobalt Union', '19920614'),
                  end_row=23)

# The kite, cell by cell from KITE_AT.  Its spars cross at the spine column
# and the spar row; the sail is lit from the upper left.  Above the cross
# spar it takes the light: light magenta over magenta, solid at the lit
# corner, the spars light lines on it.  Below, it turns away: magenta, dotted
# black toward the lower right, the spine a dark line.  The edges are half
# blocks, lit above the spar.
KITE_AT = (5, 1)
KITE = [
    "......^......",
    "....^B|D^....",
    "..^BBB|DDD^..",
    "^-----+-----^",
    "vMMMMM:dddddv",
    ".vMMMM:ddddv.",
    "..vMMM:dddv..",
    "...vMM:ddv...",
    "....vM:dv....",
    ".....v:v.....",
    "......t......",
]
LIGHT = {'B': '█', 'D': '▓', '|': '│', '-': '─', '+': '┼'}      # light magenta on magenta
SHADE = {'M': ' ', 'd': '░', ':': '│', 'v': '▄'}                 # black on magenta
# The tail, hanging from the kite's foot: a grey string of half blocks that
# sways left and back, half a column a row, every piece meeting the next at
# a corner and each bow tied on where it crosses a column's edge (columns
# and rows from KITE_AT).
TAIL = [(6, 11, '▌'), (6, 12, '▌'), (5, 13, '►◄'), (5, 14, '▐'), (5, 15, '▌'), (4, 16, '►◄'),
        (5, 17, '▌'), (5, 18, '▐'), (5, 19, '►◄'), (6, 20, '▌')]
BULLETS = ['Letters to the editor, printed or not', "Arguing about last month's articles",
           'Tips and news from your board', 'ANSI art trying out for the next cover']


def kite(c):
    kx, ky = KITE_AT
    for row, line in enumerate(KITE):
        for col, key in enumerate(line):
            if key in LIGHT:
                c.put(kx + col, ky + row, LIGHT[key], LIGHT_MAGENTA, MAGENTA)
            elif key in SHADE:
                c.put(kx + col, ky + row, SHADE[key], BLACK, MAGENTA)
            elif key == '^':
                c.put(kx + col, ky + row, '▄', LIGHT_MAGENTA)
            elif key == 't':                    # the foot, the tail tied on under it
                c.put(kx + col, ky + row, '▀', MAGENTA, GREY)
    for col, row, cells in TAIL:
        c.text(kx + col, ky + row, cells, LIGHT_MAGENTA if cells == '►◄' else GREY)


def draw():
    c = Canvas()
    kite(c)
    c.text(2, 0, 'Announcements ■ on the network', MAGENTA)
    c.text(71, 0, 'mica/cu', MAGENTA)
    c.runs(26, 3, [('KiteNet Conference 42 ─── ', LIGHT_MAGENTA), ('"DialPaper"', WHITE)])
    c.text(26, 5, "The magazine's own corner of the net:", GREY)
    for i, text in enumerate(BULLETS):
        c.runs(28, 7 + i, [('■ ', MAGENTA), (text, CYAN)])
    c.runs(26, 12, [('Moderator: ', GREY), ('Nora Quill', WHITE),
                    ('. Civil, on topic, no file ads.', GREY)])
    c.runs(26, 15, [('HOW A BOARD CARRIES IT ', LIGHT_MAGENTA), ('─' * 29, MAGENTA)])
    c.text(26, 16, 'Ask your KiteNet hub to add conference 42 (echo tag', GREY)
    c.runs(26, 17, [('DIALPAPER', WHITE), (') to your nightly feed and set it up as a', GREY)])
    c.text(26, 18, 'public echo area. No fee: it rides the usual packet.', GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
