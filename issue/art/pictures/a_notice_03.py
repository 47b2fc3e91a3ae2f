#!/usr/bin/python3
"""Announcements, the deadline (a/notice/03.ans), by Mica of Cobalt Union.

A leaf of a wall calendar hung on two rings: JULY 1992 on its red head,
a big red 10 on the white page, DEADLINE on its grey foot.  The light
comes from the upper left: the head's top edge catches it, the leaf
throws its shadow down and to the right, and its lower right corner curls
up, dark on its underside, so the shadow under the foot stops short.  Below it, what the deadline is
for.  Opens with a clear, a black
background and a second clear, is drawn by cursor positioning and leaves
the cursor on row 23 for the reader's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (CYAN, DARK_GREY, GREY, LIGHT_CYAN, LIGHT_RED,  # noqa: E402
                             RED, WHITE, YELLOW)
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('a/notice/03.ans', Sauce('The deadline', 'Mica', 'Cobalt Union', '19920614'),
                  end_row=23)

# The leaf: its columns and the rows of its head, its page and its foot.
LEFT, RIGHT, HEAD, TOP, FOOT = 32, 47, 7, 8, 13
RINGS = (35, 44)


def draw():
    c = Canvas()
    c.text(2, 0, 'Announcements ■ the next issue ■ Volume 2, Number 7', RED)
    c.text(71, 0, 'mica/cu', RED)
    # its red head, lit along its top, and the rings it hangs from
    c.text(LEFT, HEAD - 1, '▀' * (RIGHT - LEFT + 1), LIGHT_RED, RED)
    for col in RINGS:
        c.put(col, HEAD - 2, '▄', GREY)
    c.text(LEFT, HEAD, ' ' * (RIGHT - LEFT + 1), WHITE, RED)
    c.text(LEFT + 4, HEAD, 'JULY 1992', WHITE, RED)
    # the page, white where the light falls and grey toward its foot, and
    # the day in big red figures on it
    c.rectangle((LEFT, 2 * TOP, RIGHT + 1, 2 * FOOT - 1), WHITE)
    c.rectangle((LEFT, 2 * FOOT - 1, RIGHT + 1, 2 * FOOT + 2), GREY)
    font = fonts.load('notices_big')
    fonts.letter(c, font, '10', LEFT + (RIGHT - LEFT + 1 - font.width('10')) // 2, 2 * TOP + 1, RED)
    c.text(LEFT + 4, FOOT, 'DEADLINE', RED, GREY)
    # its shadow, down and to the right, short under the curled corner
    for row in range(HEAD, FOOT + 1):
        c.put(RIGHT + 1, row, '▌', DARK_GREY)
    c.text(LEFT + 2, FOOT + 1, '▀' * (RIGHT - LEFT - 2), DARK_GREY)
    # its lower right corner curls up: the back of the leaf, darker, where
    # the corner was
    c.put(RIGHT - 1, FOOT, '▄', DARK_GREY, GREY)
    c.put(RIGHT, FOOT, '█', DARK_GREY)
    c.text(13, 16, 'Articles and ANSIs for Volume 2, Number 7 (July 1992)', GREY)
    c.runs(24, 17, [('must reach us by ', GREY), ('July 10, 1992', YELLOW), ('.', GREY)])
    c.text(18, 18, 'Anything that comes later waits till August.', GREY)
    c.runs(11, 20, [('Wanted most: ', LIGHT_CYAN), ('board profiles, door game reviews, cover art.', GREY)])
    c.text(14, 21, 'Upload to The Paper Route, or mail to P.O. Box 1192.', CYAN)
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
