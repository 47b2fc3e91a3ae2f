#!/usr/bin/python3
"""NewsStand News, the faster modem (n/notice/01.ans), by Mica of Cobalt Union.

The Paper Route's new modem, its lights lit and named, and 14,400 in the
notice pages' large figures under the headline, white along their top and
brown at their foot; the two nodes in a table, the thanks below.  Opens with a clear, a black background and a
second clear, is drawn by cursor positioning and leaves the cursor on row
23 for the reader's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, CYAN, DARK_GREY, GREY, LIGHT_CYAN,  # noqa: E402
                             LIGHT_GREEN, LIGHT_RED, WHITE, YELLOW)
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('n/notice/01.ans', Sauce('The Paper Route shifts up', 'Mica', 'Cobalt Union',
                                           '19920614'), end_row=23)

# The modem seen from above and in front, the light from the upper left:
# its top lightest toward the front edge, its front grey with the lights in a row and their names
# under them, its right side dark; in half-block pixels from (MODEM_X,
# MODEM_Y).  The carrier is up: high speed, carrier detect, off hook,
# and data going both ways.
MODEM_X, MODEM_Y = 2, 6
FRONT = (0, 4, 21, 8)
SIDE = [(22, 0), (23, 1), (23, 7), (21, 8), (21, 4)]
LIGHTS = [('HS', LIGHT_RED), ('CD', LIGHT_GREEN), ('OH', LIGHT_GREEN), ('RD', YELLOW),
          ('SD', YELLOW), ('TR', YELLOW)]


def shifted(points):
    return [(MODEM_X + x, MODEM_Y + y) for x, y in points]


def modem(c):
    # the top, cell by cell: one surface, plain light grey at the back and
    # whiter along its front edge; its left end slants back in one slope of
    # half cells down to the front's corner
    c.put(MODEM_X + 2, 3, '▄', GREY)
    c.text(MODEM_X + 3, 3, '█' * 19, GREY)
    c.put(MODEM_X + 1, 4, '▐', GREY)
    c.text(MODEM_X + 2, 4, '▓' * 20, WHITE, GREY)
    c.polygon(shifted(SIDE), DARK_GREY)
    x0, y0, x1, y1 = FRONT
    c.rectangle((MODEM_X + x0, MODEM_Y + y0, MODEM_X + x1, MODEM_Y + y1), GREY)
    row = (MODEM_Y + 4) // 2
    for i, (name, colour) in enumerate(LIGHTS):
        col = MODEM_X + 2 + 3 * i
        c.put(col, row, '■', colour, GREY)
        c.text(col - 1, row + 1, name, BLACK, GREY)


def draw():
    c = Canvas()
    c.text(2, 0, 'NewsStand News ■ board news', CYAN)
    c.text(71, 0, 'mica/cu', CYAN)
    modem(c)
    c.text(30, 3, 'THE PAPER ROUTE SHIFTS UP TO', WHITE)
    fonts.letter(c, fonts.load('notices_big'), '14,400', 30, 10, [WHITE, WHITE, YELLOW, YELLOW,
                                                                YELLOW, YELLOW, BROWN])
    c.runs(7, 9, [('Late this month node 1 of ', GREY), ('The Paper Route BBS', LIGHT_CYAN),
                  (' gets a 14,400 bps', GREY)])
    c.text(7, 10, 'v.32bis modem, six times the old speed. Dale tells the story', GREY)
    c.text(7, 11, 'in Views and News.', GREY)
    c.runs(19, 13, [('Node', WHITE), ('   Number     ', WHITE), ('Speed', WHITE)])
    c.runs(19, 14, [(' 1 ', YELLOW), ('    555-0142   ', GREY), ('14,400 bps v.32bis', YELLOW)])
    c.runs(19, 15, [(' 2 ', GREY), ('    555-0143   ', GREY), ('2,400 bps, as before', GREY)])
    c.text(7, 17, 'Node 1 still answers 9600, 2400 and 1200 callers: nobody is shut out.', GREY)
    c.text(7, 18, 'The board fund paid half and 34 callers paid the rest. Thank you!', GREY)
    c.text(40, 20, 'Dale Ostrander & Marla Venn', LIGHT_CYAN)
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
