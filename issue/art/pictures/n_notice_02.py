#!/usr/bin/python3
"""NewsStand News, the dedication (n/notice/02.ans), by Mica of Cobalt Union.

A gas street lamp on its post, still burning, over the dedication to
Everett "Lamplighter" Dunsmore: the one drawn thing on a page of a few
quiet lines, from its cap down to a plinth just above the words.  The
flame is the only light: the glass burns yellow at its heart and browner
toward its edges, lights the underside of the cap's brim, and catches the
left side of the iron post.  Like every notice page it opens with a clear, a black background
and a second clear, is drawn by cursor positioning and leaves the cursor
on row 23 for the reader's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BROWN, DARK_GREY, GREY, WHITE, YELLOW  # noqa: E402
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('n/notice/02.ans', Sauce('The dedication', 'Mica', 'Cobalt Union', '19920614'),
                  end_row=23)

# The lamp cell by cell, its left edge at LAMP_COL: D dark grey iron, B
# the brim over the glass's light, G the glass, yellow light on brown,
# brightest at the flame, P the post, iron with its lit side in grey.
LAMP_COL, LAMP_ROW = 36, 3
LAMP = [
    ("  ▄███▄  ", "  DDDDD  "),
    (" ▀▀▀▀▀▀▀ ", " BBBBBBB "),
    (" ▐▓███▓▌ ", " GGGGGGG "),
    (" ▐▒▓█▓▒▌ ", " GGGGGGG "),
    ("  ▀▀█▀▀  ", "  DDDDD  "),
    ("    ▐    ", "    P    "),
    ("    ▐    ", "    P    "),
    ("    ▐    ", "    P    "),
    ("   █▐█   ", "   DPD   "),
]
INKS = {'D': DARK_GREY, 'B': (DARK_GREY, BROWN), 'G': (YELLOW, BROWN), 'P': (DARK_GREY, GREY)}

LINES_OF_TEXT = [
    (14, 'This issue is dedicated to', GREY),
    (16, 'Everett "Lamplighter" Dunsmore', WHITE),
    (17, 'sysop of The Lamplighter BBS, 1984 to 1992', GREY),
    (19, 'who kept his board running on one phone line for eight long years,', GREY),
    (20, "answered each new caller's first question himself,", GREY),
    (21, 'and never charged anybody one thin dime.', GREY),
    (23, 'The light is out now, Everett. We still know the way there.', BROWN),
]


def draw():
    c = Canvas()
    c.cell_sprite(LAMP_COL, LAMP_ROW, [g for g, _ in LAMP], [k for _, k in LAMP], INKS)
    c.text(2, 0, 'NewsStand News ■ dedication', BROWN)
    c.text(71, 0, 'mica/cu', BROWN)
    for row, text, colour in LINES_OF_TEXT:
        c.text((80 - len(text)) // 2, row - 1, text, colour)
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
