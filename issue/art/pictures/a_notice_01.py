#!/usr/bin/python3
"""Announcements, what DialPaper is for (a/notice/01.ans), by Mica of Cobalt
Union.

WHAT DiALPAPER IS FOR: the name in the house's large letters (the title's,
with its lamp over the i and its blue shadow a pixel down and right), WHAT
tucked in at its top left over a short rule and IS FOR at its foot on the
right after a long one, over the magazine's statement of purpose; under it
what to write for us and how to send it, in two columns.  Opens with a
clear, a black background and a second clear, is drawn by cursor
positioning and leaves the cursor on row 23 for the reader's key line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, house  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, CYAN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_CYAN, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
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


# DiALPAPER in the house's large letters, lit from above: white along the
# top, then down each word's ramp, DiAL's blues and PAPER's greys.  The
# shaded band of each lies on the shadow's blue, so the shadow beside it
# costs no colour change: the page's words leave the lettering few bytes.
DIAL_BANDS = (WHITE, LIGHT_CYAN, mix(LIGHT_CYAN, BLUE, 3), LIGHT_BLUE, LIGHT_BLUE)
PAPER_BANDS = (WHITE, WHITE, GREY, mix(GREY, BLUE, 3), DARK_GREY)
# The R's leg finished by hand: under the bowl the crotch stays black, and
# the leg steps down and out a pixel a row, its blue shadow below and right
# (columns from the R's stem, rows from its bowl's foot).
R_LEG = [(2, 0, '▀', GREY, BLACK), (3, 0, '▀', GREY, BLACK), (4, 0, '█', GREY, BLUE),
         (5, 0, '▄', GREY, BLUE), (6, 0, '▀', BLUE, BLACK),
         (3, 1, ' ', BLACK, BLACK), (4, 1, ' ', BLACK, BLACK), (5, 1, '▀', DARK_GREY, BLUE),
         (6, 1, '▀', DARK_GREY, BLUE), (7, 1, '▄', BLUE, BLACK)]
LOGO_AT = (6, 4)                     # a black row between it and the header


def stroke_tops_under_corners(word, x, y):
    """The pixels where a bowl's cut top-right corner turns into its
    upright stroke (D, A, P and R): the first pixel of the stroke, with the
    corner's step up and to its left and nothing over it."""
    inked = {(px, py) for px, py, _ in fonts.load('house').layout(word, house.GAP)}
    return [(x + px, y + py) for px, py in sorted(inked)
            if (px - 1, py - 1) in inked and (px, py + 1) in inked
            and not {(px, py - 1), (px + 1, py), (px + 1, py + 1)} & inked]


def lettering(c):
    """DiALPAPER, its shadow beside each rounded bowl starting a pixel lower,
    on the edge of a cell: it tapers off toward the curve, and a cell half
    in shadow there would cost two colour changes in a row of bright
    letters (a notice page's words leave the lettering few bytes)."""
    x, y = LOGO_AT
    end = house.large(c, 'DiAL', x, y, DIAL_BANDS)
    paper = end + house.GAP
    house.large(c, 'PAPER', paper, y, PAPER_BANDS)
    for px, py in stroke_tops_under_corners('DiAL', x, y) + stroke_tops_under_corners(
            'PAPER', paper, y):
        c.pixel(px + 1, py + 1, BLACK)
    r = paper + fonts.load('house').width('PAPE', house.GAP) + house.GAP
    row = (y + 6) // 2     # the cell row of the R's bowl foot and its leg's start
    for col, dy, ch, fg, bg in R_LEG:
        c.put(r + col, row + dy, ch, fg, bg)


def draw():
    c = Canvas()
    c.text(2, 0, 'Announcements ■ DialPaper Magazine ■ Volume 2, Number 6 ■ June 1992', CYAN)
    c.text(73, 0, 'mica/cu', CYAN)
    c.text(1, 2, 'WHAT', YELLOW)
    c.text(1, 3, '─' * 4, BLUE)            # under WHAT, as IS FOR has its rule
    lettering(c)
    c.runs(54, 7, [('─' * 18 + ' ', BLUE), ('IS FOR', YELLOW)])   # from the last P's stem
    for i, runs in enumerate(PURPOSE):
        c.runs(5, 8 + i, runs)
    c.text(4, 15, 'WRITE FOR US', YELLOW)
    c.text(45, 15, 'HOW TO SEND IT', YELLOW)
    for i, (kind, what) in enumerate(WANTED):
        if kind:
            c.text(4, 16 + i, "■ " + kind, WHITE)
        c.text(15, 16 + i, what, GREY)
    c.text(4, 23, 'Plain text, 78 columns or fewer.', CYAN)
    c.text(45, 16, 'BY MODEM', YELLOW)
    c.runs(45, 17, [('Upload to ', GREY), ('The Paper Route BBS', LIGHT_CYAN)])
    c.text(45, 18, '555-0142 or 555-0143, file', GREY)
    c.text(45, 19, 'area 9 "Submissions".', GREY)
    c.runs(45, 20, [('BY MAIL ', YELLOW), ('(disks or paper)', GREY)])
    c.text(45, 21, 'DialPaper Magazine', GREY)
    c.text(45, 22, 'P.O. Box 1192, Larkspur Bend', GREY)
    c.runs(55, 23, [('Marla Venn, ', CYAN), ('editor', LIGHT_CYAN)])
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
