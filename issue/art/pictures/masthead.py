#!/usr/bin/python3
"""The masthead, main/masthead.ans, by Sable of Lumen: the motto over the
house logo between double rules (the town in the one over it, the issue
in the one under it), its letters raised off the page by their shadow
down and to the right, the staff, how to reach us, the rights and the
terms for passing the magazine on.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, house  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, CYAN, DARK_GREY, GREY, LIGHT_BLUE, LIGHT_CYAN,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.encode import BLACK_CLEAR, POSITIONS, encode  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('main/masthead.ans', Sauce('DialPaper masthead', 'Sable', 'Lumen', '19920601'))

# (title, name, the column the pair centres on), two rows of three.
STAFF = [[('PUBLISHER', 'Dale Ostrander', 14), ('EDITOR', 'Marla Venn', 40),
          ('TECHNICAL EDITOR', 'Ray "Bitrot" Castellan', 66)],
         [('RESIDENT WRITER', 'Gil Pettibone', 14), ('CONTRIBUTING EDITOR', 'Nora Quill', 40),
          ('ART DIRECTOR', 'Tess "Sable" Amberlin', 66)]]


def centred(c, row, text, colour, centre=40):
    c.text(centre - len(text) // 2, row, text, colour)


def raised(c, col, row, gap=1):
    """The logo's shadow inside its own rows too, so that the letters stand
    off the page as raised tiles: half a cell down and right of every
    stroke, in the gaps and the counters (house.logo casts the row under
    the letters)."""
    font = fonts.load('house_inline')
    taken, x = set(), 0
    for word in ('DiAL', 'PAPER'):
        taken |= {(x + dx, dy) for dx, dy, _ in font.layout(word, gap)}
        x += font.width(word, gap) + gap
    for (dx, dy), ch in sorted(fonts.half_shadow(taken).items()):
        if dy < font.height and (col + dx, row + dy) not in c.hand:
            c.put(col + dx, row + dy, ch, house.SHADOW)


def draw():
    c = Canvas()
    c.runs(15, 0, [('──── ', BLUE), ('All the news that fits in eighty columns', CYAN),
                   (' ────', BLUE)])
    width = house.logo_width()
    left = (80 - width) // 2 - 2
    right = left + width + 3
    c.text(left, 2, '═' * (right - left + 1), LIGHT_BLUE)     # rules over and under the name
    c.text(left, 8, '═' * (right - left + 1), BLUE)
    centred(c, 2, ' Published monthly in Larkspur Bend ', GREY)
    centred(c, 8, ' Volume 2 ∙ Number 6 ∙ June 1992 ', CYAN)
    house.logo(c, left + 2, 4)
    raised(c, left + 2, 4)
    c.put(left + 2 + fonts.load('house_inline').width('D') + 1, 4, '▀', house.LAMP)  # clear of its stem
    for r, people in enumerate(STAFF):
        for title, name, centre in people:
            centred(c, 11 + 3 * r, title, CYAN, centre)
            centred(c, 12 + 3 * r, name, WHITE, centre)
    c.text(29, 17, '─' * 23, BLUE)                        # the rule over how to reach us
    centred(c, 17, ' How to reach us ', LIGHT_CYAN)
    c.runs(7, 18, [('The Paper Route BBS', YELLOW), ('   node 1 ', GREY), ('555-0142', WHITE),
                   ('   node 2 ', GREY), ('555-0143', WHITE), ('   24 hours', GREY)])
    c.text(5, 19, 'Sysops Dale Ostrander & Marla Venn ∙ 2400 baud, 14,400 v.32bis in June', GREY)
    c.runs(4, 20, [('On ', GREY), ('KiteNet', LIGHT_CYAN),
                   (', write to the editors in the ', GREY), ('DialPaper', LIGHT_CYAN),
                   (' conference, number 42.', GREY)])
    c.text(12, 21, 'By mail: DialPaper Magazine, P.O. Box 1192, Larkspur Bend', GREY)
    c.runs(5, 23, [('DialPaper Magazine is ', GREY), ('(c) 1992 by Dale Ostrander', WHITE),
                   ('. All rights reserved.', GREY)])
    centred(c, 24, 'Pass copies on freely, unchanged, and never for a charge of any kind.',
            DARK_GREY)
    c.text(right + 3, 8, 'sable/lumen', DARK_GREY)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, POSITIONS, BLACK_CLEAR).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
