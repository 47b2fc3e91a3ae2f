#!/usr/bin/python3
"""Announcements, the DialPaper Caller Census (a/notice/02.ans), by Mica of
Cobalt Union.

CENSUS in letters of its own across the top, THE DIALPAPER CALLER set
against it and the slogan beside it; the census's questions on the sheet
of a clipboard in brown ink, the board and its clip lit from the upper
left, the sheet's shadow on the board; beside it why we count and whether
it is anonymous; under it how to take part.
Opens with a clear, a black background and a second clear, is drawn by
cursor positioning and leaves the cursor on row 23 for the reader's key
line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, DARK_GREY, GREEN, GREY, LIGHT_CYAN,  # noqa: E402
                             LIGHT_GREEN, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('a/notice/02.ans', Sauce('The DialPaper Caller Census', 'Mica', 'Cobalt Union',
                                           '19920614'), end_row=23)

QUESTIONS = ['How long have you been calling?', 'What speed is your modem?',
             'How many boards do you call?', 'Which board do you call first?',
             'Do you read KiteNet mail?', 'Doors, files or messages?',
             'Do you run a board, or want to?', 'What should DialPaper cover?']
# The clipboard: its board (columns and rows, inclusive), the sheet on it
# and the clip over the sheet's head (its columns).  The light comes from
# the upper left: the board's top edge catches it in yellow and its left
# edge in a pale line; the sheet throws its shadow a cell right and half a
# row down on the board, the clip's jaw a dark grey one on the sheet.  The
# board's margins are even: two cells at the sides, as much at the bottom
# (the shadow, then the board's edge).  The questions are in brown ink on
# the grey sheet.
BOARD = (2, 6, 40, 18)
SHEET = (4, 7, 38, 16)
CLIP = (19, 29)
GAP = 2                   # between CENSUS's letters: room for the shadow


def clipboard(c):
    left, top, right, bottom = BOARD
    sl, st, sr, sb = SHEET
    # the top edge catches the light, round the corner into the left edge
    c.put(left, top, '▄', YELLOW)
    c.text(left + 1, top, '▀' * (right - left - 1), YELLOW, BROWN)
    c.put(right, top, '▄', BROWN)
    # each row of board and sheet in as few colour pairs as it can: the lit
    # edge on the board, the sheet in brown on grey, its shadow on the board
    # in brown on black, a dim board rather than a slot cut into it
    for row in range(top + 1, bottom):
        c.text(left, row, '▌ ', GREY, BROWN)
        if row < bottom - 1:
            c.text(left + 2, row, ' ' * (sr - sl + 1), BROWN, GREY)
        else:
            c.put(left + 2, row, '█', BROWN)
            c.text(sl + 1, row, '▒' * (sr - sl + 1), BROWN)
        c.text(sr + 1, row, '▒█' if row > st else '██', BROWN)
    c.text(left + 1, bottom, '▀' * (right - left - 1), BROWN)      # corners rounded
    c0, c1 = CLIP
    # the clip: a ring, open in the middle, on a plate lit along its top
    # with its foot in shadow on the sheet
    c.text(c0 + 3, top - 1, '▄' + '▀' * (c1 - c0 - 7) + '▄', WHITE)
    c.text(c0, top, '▀' * (c1 - c0 + 1), WHITE, GREY)
    c.text(c0 + 1, st, '▀' * (c1 - c0 - 1), DARK_GREY, GREY)
    col, row = sl + 1, st
    c.text(col, row, 'WHAT IT ASKS', BLACK, GREY)
    for i, question in enumerate(QUESTIONS):
        c.text(col, row + 1 + i, '%d %s' % (i + 1, question), BROWN, GREY)
    c.text(col, row + 9, '...and 16 more. About ten minutes.', BROWN, GREY)


def lettering(c, text, x, y):
    """CENSUS in its own letters, lit from above: white along the top, then
    light green, with a green shadow a pixel down and right.  The shadow
    falls beside each letter's upright strokes and under the letter, never
    between its arms (at six pixels an E would fill in) nor beside the white
    band: each cell of shadow apart from a stroke costs a colour change.
    The letters' colours lie on the shadow's green where they can."""
    font = fonts.load('census')
    inked = fonts.slanted(font, text, GAP)
    left, boxes = 0, []
    for ch in text:
        width = len(font.glyph(ch)[0])
        boxes.append(range(left, left + width))
        left += width + GAP
    inside = {px for box in boxes for px in box}
    for px, py in sorted(inked):
        sx, sy = px + 1, py + 1
        beside = sx not in inside and (px, sy) in inked      # a stroke going on down
        if sy >= 2 and (sx, sy) not in inked and (beside or sy == font.height):
            c.pixel(x + sx, y + sy, GREEN)
    fonts.letter(c, font, text, x, y, [WHITE, WHITE] + [LIGHT_GREEN] * 4, gap=GAP)


def draw():
    c = Canvas()
    c.text(2, 0, 'Announcements ■ sponsored by DialPaper Magazine', GREEN)
    c.text(71, 0, 'mica/cu', GREEN)
    for row, words in enumerate(['THE', 'DIALPAPER', 'CALLER'], 1):
        c.text(11 - len(words), row, words, WHITE)
    lettering(c, 'CENSUS', 12, 2)
    c.text(61, 1, 'Stand up and', YELLOW)
    c.text(61, 2, 'be counted', YELLOW)
    c.text(61, 3, '(but not by name)', GREEN)
    clipboard(c)
    right = 43
    c.text(right, 6, 'WHY COUNT?', LIGHT_GREEN)
    for i, line in enumerate(['Nobody knows how many of us dial', 'in around Larkspur Bend. The',
                              'census gives sysops numbers to', 'plan by, and tells us what you']):
        c.text(right, 7 + i, line, GREY)
    c.runs(right, 11, [('want to read. Results: ', GREY), ('August', WHITE), ('.', GREY)])
    c.text(right, 13, 'IS IT ANONYMOUS?', LIGHT_GREEN)
    c.runs(right, 14, [('Yes.', WHITE), (' The door keeps no name,', GREY)])
    c.text(right, 15, 'handle or phone number with your', GREY)
    c.runs(right, 16, [('answers. It notes only ', GREY), ('that', WHITE), (' you', GREY)])
    c.text(right, 17, 'answered, so nobody votes twice.', GREY)
    c.text(2, 19, 'HOW TO TAKE PART', LIGHT_GREEN)
    c.runs(4, 20, [('1 Call ', GREY), ('The Paper Route BBS', LIGHT_CYAN),
                   (' at 555-0142 or 555-0143.', GREY)])
    c.runs(4, 21, [('2 At the Main Menu press ', GREY), ('D', WHITE),
                   (' for Doors, then ', GREY), ('7', WHITE), (', CENSUS.', GREY)])
    c.runs(4, 22, [('3 Answer, then press ', GREY), ('S', WHITE), (' to send.', GREY)])
    c.runs(4, 23, [('Open June 8 to July 5, 1992.', LIGHT_GREEN),
                   ('  Questions? Ask Ray Castellan.', GREEN)])
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
