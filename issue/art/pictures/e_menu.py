#!/usr/bin/python3
"""The Editorials and Comments menu (e/menu.ans), by Sable of Lumen.

The month's special report is about a disk: the state's auditor took
Foxglove's "REGS 9/91" floppy, so the floppy is drawn at the right, its
label in Kessling's hand, the department's red stamp across it.  EC in
thick and thin strokes like a newspaper's masthead, over a red rule.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLACK, DARK_GREY, GREY, LIGHT_RED, RED, WHITE  # noqa: E402
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('e/menu.ans', Sauce('Editorials and Comments menu', 'Sable', 'Lumen',
                                      '19920601'))

ITEMS = [Item('A', 'Part One: The Audit',
              'A $28,250.10 tax bill, a seized disk and fourteen sysops'),
         Item('B', 'Part Two: The Hearing', 'Room 410, a ruling, and where it stands in June')]
LIST = Style(LIGHT_RED, LIGHT_RED, WHITE, GREY)


# The floppy, cells typed as rows, nearly all in dark grey on grey (M):
# the case dark grey, lit from the upper left along its top and left edges
# (the grey halves there), falling into shadow over its right third (▓,
# dark grey over black: K) to a dark grey edge; the metal shutter grey,
# lit white (W) along its top and left edge, the window in it dark; the
# top right corner cut in one diagonal, as on every 3.5" disk.  The label,
# white along its top, reads as Kessling wrote it in marker, and the
# department's stamp (S) lies across it.
FLOPPY = ['▄▄▄▄▀▀▀▀▀▀▀▀▄▄  ',
          '▐███▌ ██   ▐▓▓▄ ',
          '▐███▌ ██   ▐▓▓▓▌',
          '▐███▄▄▄▄▄▄▄▄▓▓▓▌',
          '▐█▀▀▀▀▀▀▀▀▀▀▀▀▓▌',
          '▐█ REGS 9/91  ▓▌',
          '▐█ SEIZED     ▓▌',
          '▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀ ']
FLOPPY_INKS = ['MMMMWWWWWWWWMK  ',
               'MMMMWMMMMMMMKKK ',
               'MMMMWMMMMMMMKKKK',
               'MMMMMMMMMMMMKKKK',
               'MMWWWWWWWWWWWWKK',
               'MMMMMMMMMMMMMMKK',
               'MMSSSSSSSSMMMMKK',
               'KKKKKKKKKKKKKKK ']
FLOPPY_COLOURS = {'M': (DARK_GREY, GREY), 'W': (WHITE, GREY), 'K': (DARK_GREY, BLACK),
                  'S': (WHITE, RED)}


def draw():
    c = Canvas()
    c.cell_sprite(62, 13, FLOPPY, FLOPPY_INKS, FLOPPY_COLOURS)
    fonts.cells(c, fonts.load('menus'), 'EC', 4, 2, [WHITE, LIGHT_RED, LIGHT_RED], stems=RED)
    c.text(18, 2, 'Editorials and Comments', WHITE)
    c.text(18, 3, "from the editor's desk", GREY)
    c.text(4, 5, '─' * 72, RED)
    c.runs(6, 7, [(' SPECIAL REPORT ', WHITE)], RED)
    c.text(23, 7, 'The Disk in Room 410', WHITE)
    items(c, 6, 10, ITEMS, LIST, step=4)
    item(c, 6, 18, Item(*RETURN), LIST)
    c.text(62, 21, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
