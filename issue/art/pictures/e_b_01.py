#!/usr/bin/python3
"""THE DISK IN ROOM 410, part two's title page (e/b/01.ans), by Sable of Lumen.

Part one's headline in the report's letter, turned for the second part:
only the hearing room's number is drawn now, the rest typed before it, in
the Capitol's cold cyan going to cyan over a blue shadow, and the Capitol
Annex stands beside the number, a pediment on four columns in the same
light.  Under it part two's first page as it reads; the rule under the
subtitle gave its bytes to the lettering, as on part one.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from e_a_01 import headline  # noqa: E402
from toolkit import page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLUE, CYAN, GREY, LIGHT_CYAN, LIGHT_RED, WHITE  # noqa: E402
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('e/b/01.ans', Sauce('The Disk in Room 410, part two', 'Sable', 'Lumen',
                                      '19920601'), end_row=23)

TEXT = [
    (0, 2, [('SPECIAL REPORT ', LIGHT_RED), ('─── ', BLUE), ('PART TWO OF TWO', CYAN)]),
    (6, 2, [('A hearing on the fourth floor, a ruling, and where things stand in June', WHITE)]),
    (7, 2, [('by Marla Venn, editor, with Gil Pettibone', LIGHT_CYAN)]),
    (9, 2, [('In part one, we told how the state Department of Revenue and Commerce', GREY)]),
    (10, 2, [("audited Foxglove Software of Orrin's Mill, carried off a disk holding the", GREY)]),
    (11, 2, [('names of its 4,100 registered users, billed it $28,250.10 in tax on copies', GREY)]),
    (12, 2, [('of its TallyHo bookkeeping program that nobody had paid for, and told', GREY)]),
    (13, 2, [('fourteen sysops they were software dealers.', GREY)]),
    (15, 2, [('Part two: thirty-one users who found the state in their mailboxes, a', GREY)]),
    (16, 2, [('legislator who did not like it, seven hours in Room 410 of the Capitol', GREY)]),
    (17, 2, [('Annex, a ruling, an appeal, and a disk that came home in the mail.', GREY)]),
    (19, 2, [('─── ', BLUE), ('the questionnaires, next page', CYAN)]),
]

BANDS = [WHITE, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, CYAN, CYAN]

# The Capitol Annex beside the room number: a pediment on four columns
# and a step, in the letters' own light and shadow.  W white, L light
# cyan, C cyan, B blue, a pixel each.
ANNEX = [
    ".....W.....",
    "...LLLLL...",
    "LLLLLLLLLLL",
    ".L..L.L..L.",
    ".L..L.L..L.",
    ".C..C.C..C.",
    "CCCCCCCCCCC",
    ".BBBBBBBBBBB",
]
ANNEX_INKS = {'W': WHITE, 'L': LIGHT_CYAN, 'C': CYAN, 'B': BLUE}



def draw():
    c = Canvas()
    x = headline(c, ('THE DISK IN ROOM', '410'), ('410',), BANDS, BLUE, LIGHT_CYAN)
    c.sprite(x + 1, 3, ANNEX, ANNEX_INKS)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
