#!/usr/bin/python3
"""LATE AGAIN! / ENCORE EN RETARD !, the bilingual excuses' title page
(h/c/01.ans), by Sable of Lumen.

English on the left, French on the right of the divider, as the page has
always been set (the spelling check reads its columns so).  LATE AGAIN! is
lettered over the English column in a small font of its own, bright cyan
over dark like the column's text; the French title sits on its baseline
on a tag of the French column's brown.  The two tardy slips stand apart
to hang the classroom clock between them, nine o'clock, under the foot of
the divider.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, CYAN, GREY, LIGHT_BLUE, LIGHT_CYAN, LIGHT_MAGENTA,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('h/c/01.ans', Sauce('Late Again! / Encore en retard !', 'Sable', 'Lumen',
                                      '19920606'), end_row=23)

DIVIDER = LIGHT_BLUE

# The English and French lines keep their columns, the French from column
# 41: the spelling check reads them so.
TEXT = [
    (3, 2, [('Excuses for Arriving Late to Class   ', LIGHT_CYAN), ('║ ', DIVIDER),
            ('Excuses pour les retards en classe', LIGHT_CYAN)]),
    (4, 2, [('──────────────────────────────────── ║ ─────────────────────────────────────', DIVIDER)]),
    (5, 2, [('by ', CYAN), ('Roz Tremblay', WHITE), (', eleventh grade      ', CYAN),
            ('║ ', DIVIDER), ('par ', GREY), ('Roz Tremblay', WHITE),
            (', classe de première', GREY)]),
    (7, 2, [('Madame Girard gives extra credit for ', LIGHT_CYAN), ('║ ', DIVIDER),
            ('Madame Girard donne des points bonus', YELLOW)]),
    (8, 2, [('anything we translate into French.   ', LIGHT_CYAN), ('║ ', DIVIDER),
            ('pour toute traduction en français.', YELLOW)]),
    (9, 2, [('So I asked the callers of The Paper  ', LIGHT_CYAN), ('║ ', DIVIDER),
            ("J'ai donc demandé aux habitués du BBS", YELLOW)]),
    (10, 2, [('Route BBS for the best excuses they  ', LIGHT_CYAN), ('║ ', DIVIDER),
             ('Paper Route les meilleures excuses', YELLOW)]),
    (11, 2, [('ever gave a teacher. Here they are   ', LIGHT_CYAN), ('║ ', DIVIDER),
             ("qu'ils aient jamais données à un", YELLOW)]),
    (12, 2, [('in two languages, so you can be late ', LIGHT_CYAN), ('║ ', DIVIDER),
             ('professeur. Les voici en deux', YELLOW)]),
    (13, 2, [('in two countries. Not one of them    ', LIGHT_CYAN), ('║ ', DIVIDER),
             ('langues, pour arriver en retard dans', YELLOW)]),
    (14, 2, [('has ever worked.                     ', LIGHT_CYAN), ('║ ', DIVIDER),
             ("deux pays. Pas une n'a jamais marché.", YELLOW)]),
    (16, 0, [('┌────────────────────────────────┐', LIGHT_MAGENTA)]),
    (16, 43, [('┌─────────────────────────────────┐', LIGHT_MAGENTA)]),
    (17, 0, [('│ ', LIGHT_MAGENTA), ('TARDY SLIP             No. 0629', WHITE),
             ('│', LIGHT_MAGENTA)]),
    (17, 43, [('│ ', LIGHT_MAGENTA), ('BILLET DE RETARD         No 0629', WHITE),
              ('│', LIGHT_MAGENTA)]),
    (18, 0, [('│ ', LIGHT_MAGENTA), ('Name: Roz Tremblay, French III ', LIGHT_CYAN),
             ('│', LIGHT_MAGENTA)]),
    (18, 43, [('│ ', LIGHT_MAGENTA), ('Nom : Roz Tremblay, français III', YELLOW),
              ('│', LIGHT_MAGENTA)]),
    (19, 0, [('│ ', LIGHT_MAGENTA), ('Reason: see the next six pages ', LIGHT_CYAN),
             ('│', LIGHT_MAGENTA)]),
    (19, 43, [('│ ', LIGHT_MAGENTA), ('Motif : voir les pages suivantes', YELLOW),
              ('│', LIGHT_MAGENTA)]),
    (20, 0, [('└────────────────────────────────┘', LIGHT_MAGENTA)]),
    (20, 43, [('└─────────────────────────────────┘', LIGHT_MAGENTA)]),
    (21, 2, [('Late? Turn the page.                   ', CYAN),
             ('En retard ? Tournez la page.', GREY)]),
]

TARDY = fonts.load('tardy')
# The classroom clock at nine: a round white face lit from the upper left,
# its rim turning grey at the lower right, its hands black; a column of
# black keeps it clear of either slip.
CLOCK = ['..WWW..',
         '.WWhWW.',
         'WWWhWWW',
         'WWWhWWW',
         'WhhhWWg',
         'WWWWWWg',
         '.WWWWg.',
         '..ggg..']
CLOCK_INKS = {'g': GREY, 'W': WHITE, 'h': BLACK}


def chalked(c, text, col, row, inks):
    """Lettering in the tardy font straight onto cells, a colour a row."""
    inked = {(x, y) for x, y, _ in TARDY.layout(text)}
    for r, ink in enumerate(inks):
        for x in range(TARDY.width(text)):
            up, down = (x, 2 * r) in inked, (x, 2 * r + 1) in inked
            if up or down:
                c.put(col + x, row + r, '█' if up and down else '▀' if up else '▄', ink)


def draw():
    c = Canvas()
    chalked(c, 'LATE AGAIN!', 1, 1, [LIGHT_CYAN, CYAN])
    c.text(41, 2, ' ENCORE EN RETARD ! ', YELLOW, BROWN)
    c.sprite(35, 32, CLOCK, CLOCK_INKS)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
