#!/usr/bin/python3
"""LATE AGAIN! / ENCORE EN RETARD !, the bilingual excuses' title page
(h/c/01.ans), by Sable of Lumen.

English on the left, French on the right of the divider, as the page has
always been set (the spelling check reads its columns so).  Each column's
title is a tag of the column's own colour, cyan and brown, rounded at its
ends, in place of the typed caps between shade blocks.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, BROWN, CYAN, GREY, LIGHT_CYAN, LIGHT_MAGENTA,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('h/c/01.ans', Sauce('Late Again! / Encore en retard !', 'Sable', 'Lumen',
                                      '19920606'), end_row=23)

DIVIDER = BLUE

TEXT = [
    (2, 2, [('Excuses for Arriving Late to Class   ', LIGHT_CYAN), ('║ ', DIVIDER),
            ('Excuses pour les retards en classe', LIGHT_CYAN)]),
    (3, 2, [('──────────────────────────────────── ║ ─────────────────────────────────────', DIVIDER)]),
    (4, 2, [('by ', CYAN), ('Roz Tremblay', WHITE), (', eleventh grade      ', CYAN),
            ('║ ', DIVIDER), ('par ', GREY), ('Roz Tremblay', WHITE),
            (', classe de première', GREY)]),
    (5, 39, [('║', DIVIDER)]),
    (6, 2, [('Madame Girard gives extra credit for ', LIGHT_CYAN), ('║ ', DIVIDER),
            ('Madame Girard donne des points bonus', YELLOW)]),
    (7, 2, [('anything we translate into French.   ', LIGHT_CYAN), ('║ ', DIVIDER),
            ('pour toute traduction en français.', YELLOW)]),
    (8, 2, [('So I asked the callers of The Paper  ', LIGHT_CYAN), ('║ ', DIVIDER),
            ("J'ai donc demandé aux habitués du BBS", YELLOW)]),
    (9, 2, [('Route BBS for the best excuses they  ', LIGHT_CYAN), ('║ ', DIVIDER),
            ('Paper Route les meilleures excuses', YELLOW)]),
    (10, 2, [('ever gave a teacher. Here they are   ', LIGHT_CYAN), ('║ ', DIVIDER),
             ("qu'ils aient jamais données à un", YELLOW)]),
    (11, 2, [('in two languages, so you can be late ', LIGHT_CYAN), ('║ ', DIVIDER),
             ('professeur. Les voici en deux', YELLOW)]),
    (12, 2, [('in two countries. Not one of them    ', LIGHT_CYAN), ('║ ', DIVIDER),
             ('langues, pour arriver en retard dans', YELLOW)]),
    (13, 2, [('has ever worked.                     ', LIGHT_CYAN), ('║ ', DIVIDER),
             ("deux pays. Pas une n'a jamais marché.", YELLOW)]),
    (15, 2, [('┌────────────────────────────────┐     ┌─────────────────────────────────┐', LIGHT_MAGENTA)]),
    (16, 2, [('│ ', LIGHT_MAGENTA), ('TARDY SLIP             No. 0629', WHITE),
             ('│     │ ', LIGHT_MAGENTA), ('BILLET DE RETARD         No 0629', WHITE),
             ('│', LIGHT_MAGENTA)]),
    (17, 2, [('│ ', LIGHT_MAGENTA), ('Name: Roz Tremblay, French III ', LIGHT_CYAN),
             ('│     │ ', LIGHT_MAGENTA), ('Nom : Roz Tremblay, français III', YELLOW),
             ('│', LIGHT_MAGENTA)]),
    (18, 2, [('│ ', LIGHT_MAGENTA), ('Reason: see the next six pages ', LIGHT_CYAN),
             ('│     │ ', LIGHT_MAGENTA), ('Motif : voir les pages suivantes', YELLOW),
             ('│', LIGHT_MAGENTA)]),
    (19, 2, [('└────────────────────────────────┘     └─────────────────────────────────┘', LIGHT_MAGENTA)]),
    (21, 2, [('Late? Turn the page.                   ', CYAN),
             ('En retard ? Tournez la page.', GREY)]),
]

# Each column's title on a tag of its own colour, rounded at the ends.
TAGS = [(2, 'LATE AGAIN!', WHITE, CYAN), (41, 'ENCORE EN RETARD !', YELLOW, BROWN)]


def draw():
    c = Canvas()
    for col, title, ink, tag in TAGS:
        c.put(col, 1, '▐', tag)
        end = c.text(col + 1, 1, ' %s ' % title, ink, tag)
        c.put(end, 1, '▌', tag)
    c.put(39, 1, '║', DIVIDER)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
