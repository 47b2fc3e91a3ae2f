#!/usr/bin/python3
"""The Writer's Block menu (w/menu.ans), by Sable of Lumen.

A quill standing in an inkwell at the right, its feather rising most of
the height of the screen, lit from the upper left: the vane white along
its lit edge and grey across, the shaft bright through it, the barbs
parting on the shadow side; the bottle blue glass with a glint.  WB in
double-line initials; the tale, the soapbox and the mouse.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLACK, BLUE, DARK_GREY, GREY, LIGHT_BLUE, WHITE  # noqa: E402
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('w/menu.ans', Sauce("Writer's Block menu", 'Sable', 'Lumen', '19920601'))

ITEMS = [Item('A', 'INKWATER, Chapter Six: "The Tin Heron"',
              'by Corinne Teague: a flooded ford, a map that betrays her'),
         Item('B', 'Pennies at the Door',
              'Nora Quill: should a board charge its callers?'),
         Item('C', 'Squeak Clean', 'the bath, the shared IRQ, the driver up high')]
LIST = Style(LIGHT_BLUE, LIGHT_BLUE, WHITE, GREY)

# The quill, in half-block pixels: the feather curves from its tip at the
# upper right down to where the bare shaft goes into the ink.  Row by row
# the vane is lit white on its left edge and grey across, the shaft a
# bright line through it, the right vane notched dark where the barbs part.
TIP, BASE, NIB = (78, 6), (72, 29), (70, 37)
WIDEST = 3.0
NOTCHES = {11, 14, 17, 20, 23}
# The inkwell, cells typed as rows: its mouth a grey rim (D) round the
# black ink, the far edge of the rim drawn above it, the quill (W) going
# into the ink; the shoulders step out to the glass, blue (s), lit light
# blue down its left side with a glint (b), and falling into shadow down
# its right, ▓ and ▒ of the blue over black (k).  N is the near rim on the
# glass.
BOTTLE = [
    '  ▄▀▀▀▄   ',
    ' ▄▀▀▀▀▀▄▄ ',
    '▌ ▒     ▓▒',
    '▌ ▒     ▓▒',
    '▀▀▀▀▀▀▀▀▀▀',
]
BOTTLE_INKS = [
    '  DDDWD   ',
    ' sNNNNNss ',
    'bbbbbbbbkk',
    'bbbbbbbbkk',
    'ssssssssss',
]
BOTTLE_COLOURS = {'D': GREY, 'W': WHITE, 's': BLUE, 'N': (GREY, BLUE),
                  'b': (LIGHT_BLUE, BLUE), 'k': BLUE}


def quill(c):
    (x0, y0), (x1, y1) = TIP, BASE
    for y in range(y0, y1 + 1):
        t = (y - y0) / (y1 - y0)
        centre = x0 + (x1 - x0) * t - 1.2 * t * (1 - t)     # bowed a little to the left
        half = WIDEST * min(1.0, 3.0 * t) * (1.0 - 0.6 * t)
        left, right, shaft = round(centre - half), round(centre + half), round(centre)
        for x in range(left, right + 1):
            ink = WHITE if x in (left, shaft) else GREY
            if y in NOTCHES and x == right:
                ink = BLACK
            c.pixel(x, y, ink)
    c.line([BASE, NIB], WHITE, 0.8)


def draw():
    c = Canvas()
    quill(c)
    c.cell_sprite(65, 18, BOTTLE, BOTTLE_INKS, BOTTLE_COLOURS)
    fonts.cells(c, fonts.load('menus'), 'WB', 4, 2, [WHITE, LIGHT_BLUE, BLUE])
    c.text(18, 3, "Writer's Block", WHITE)
    items(c, 4, 7, ITEMS, LIST)
    item(c, 4, 17, Item(*RETURN), LIST)
    c.text(62, 23, 'sable/lumen', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, builder(draw))
