#!/usr/bin/python3
"""Announcements, what DialPaper is for (a/notice/01.ans), by Mica of Cobalt
Union.

WHAT DIALPAPER IS FOR, the name drawn in the notice pages' large letters,
over the magazine's statement of purpose; under it what to write for us
and how to send it, in two columns.  Opens with a clear, a black
background and a second clear, is drawn by cursor positioning and leaves
the cursor on row 23 for the reader's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, DARK_GREY, GREY, LIGHT_BLUE, LIGHT_CYAN,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('a/notice/01.ans', Sauce('What DialPaper is for', 'Mica', 'Cobalt Union',
                                           '19920614'), end_row=23)

PURPOSE = [
    [('DialPaper', LIGHT_CYAN), (' is the monthly magazine of the Larkspur Bend bulletin-board', GREY)],
    [('scene, ', GREY), ('written by callers, for callers', WHITE), ('. We cover the boards you dial', GREY)],
    [('every night: who runs them, what\'s new in the file bases, which door', GREY)],
    [('game is eating your time limit, and what the sysops argue about on', GREY)],
    [('KiteNet', LIGHT_CYAN), ('. No advertiser tells us what to print; nobody here gets paid.', GREY)],
    [('If it happens on a local board, it belongs in these pages, and the best', GREY)],
    [('person to write it up is whoever was online when it happened: ', GREY), ('you', WHITE),
     ('.', GREY)],
]
WANTED = [('Articles', 'board profiles, how-tos,'), ('', 'modem war stories, opinion'),
          ('Reviews ', 'shareware, door games,'), ('', 'terminals, modems, gadgets'),
          ('ANSI art', '80 by 25, any palette'), ('Letters ', 'praise, gripes, tall tales'),
          ('News    ', 'new boards, rumors, tips')]


def draw():
    c = Canvas()
    c.text(2, 0, 'Announcements ■ DialPaper Magazine ■ Volume 2, Number 6 ■ June 1992', CYAN)
    c.text(73, 0, 'mica/cu', CYAN)
    font = fonts.load('notices_big')
    x = 9
    c.text(3, 2, 'WHAT', YELLOW)
    fonts.letter(c, font, 'DIALPAPER', x, 2, [WHITE, WHITE, LIGHT_BLUE, LIGHT_BLUE, LIGHT_BLUE, BLUE, BLUE],
                 foot=DARK_GREY)
    c.text(x + font.width('DIALPAPER') + 2, 2, 'IS FOR', YELLOW)
    for i, runs in enumerate(PURPOSE):
        c.runs(5, 6 + i, runs)
    c.text(1, 5, '─' * 78, BLUE)
    c.runs(1, 13, [('──┤ ', BLUE), ('WRITE FOR US', YELLOW), (' ├' + '─' * 23 + '┬──┤ ', BLUE),
                   ('HOW TO SEND IT', YELLOW), (' ├' + '─' * 16, BLUE)])
    for row in range(14, 22):
        c.put(42, row, '│', BLUE)
    for i, (kind, what) in enumerate(WANTED):
        if kind:
            c.runs(4, 14 + i, [('■ ', LIGHT_CYAN), (kind, WHITE)])
        c.text(15, 14 + i, what, GREY)
    c.text(4, 21, 'Plain text, 78 columns or fewer.', CYAN)
    c.text(45, 14, 'BY MODEM', YELLOW)
    c.runs(45, 15, [('Upload to ', GREY), ('The Paper Route BBS', LIGHT_CYAN)])
    c.text(45, 16, '555-0142 or 555-0143, file', GREY)
    c.text(45, 17, 'area 9 "Submissions".', GREY)
    c.runs(45, 18, [('BY MAIL ', YELLOW), ('(disks or paper)', GREY)])
    c.text(45, 19, 'DialPaper Magazine', GREY)
    c.text(45, 20, 'P.O. Box 1192, Larkspur Bend', GREY)
    c.runs(55, 21, [('Marla Venn, ', CYAN), ('editor', LIGHT_CYAN)])
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
