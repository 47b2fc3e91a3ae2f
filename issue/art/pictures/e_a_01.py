#!/usr/bin/python3
"""THE DISK IN ROOM 410, part one's title page (e/a/01.ans), by Sable of Lumen.

The report's headline in a tall square letter of its own, strokes a pixel
wide, the I and the 1 set on slab feet like a typewriter's: the disk and
the room's number drawn, the words between them typed small.  The grey
of a typed file, lit from above: a white top edge, grey going to dark
grey; after the number, the floppy itself in the same grey, its shutter
open and its label white.  Part two (e_b_01.py)
turns the same headline.  Under it part one's first page as it reads; the
rule under the subtitle gave its bytes to the lettering.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, page  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, CYAN, DARK_GREY, GREY, LIGHT_CYAN, LIGHT_RED,  # noqa: E402
                             WHITE)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('e/a/01.ans', Sauce('The Disk in Room 410, part one', 'Sable', 'Lumen',
                                      '19920601'), end_row=23)

TEXT = [
    (0, 2, [('SPECIAL REPORT ', LIGHT_RED), ('─── ', BLUE), ('PART ONE OF TWO', CYAN)]),
    (6, 2, [('A shareware shop, a tax auditor and a floppy that went to the capital', WHITE)]),
    (7, 2, [('by Marla Venn, editor', LIGHT_CYAN)]),
    (9, 2, [('On the third of October last year, a state tax auditor walked down the', GREY)]),
    (10, 2, [("stairs of a shareware office in Orrin's Mill with a floppy disk in his", GREY)]),
    (11, 2, [('coat pocket. On it were the names of 4,100 people who had paid for a', GREY)]),
    (12, 2, [('bookkeeping program. Five weeks later the firm got a tax bill for', GREY)]),
    (13, 2, [('$28,250.10, and fourteen sysops got letters telling them they were', GREY)]),
    (14, 2, [('software dealers.', GREY)]),
    (16, 2, [('In two parts, DialPaper tells the story of Foxglove Software and the', GREY)]),
    (17, 2, [('state Department of Revenue and Commerce: who said what, and why every', GREY)]),
    (18, 2, [('sysop should care. Part one: the letter, the audit, the disk, and the', GREY)]),
    (19, 2, [('night sixty-three people packed a Grange hall.', GREY)]),
    (21, 2, [('─── ', BLUE), ('the office over the hardware store, next page', CYAN)]),
]

# The grey of a typed file: a white top edge, grey going to dark grey.
BANDS = [WHITE, GREY, GREY, GREY, GREY, DARK_GREY, DARK_GREY]


def headline(c, words, drawn, bands, shadow, small):
    """The headline on rows 1 to 5, the words of drawn in the report's
    letter, the others typed small between them on the row whose band is
    small's colour, over a floor shadow in shadow (None: none).  Returns
    the column after it."""
    font = fonts.load('room410')
    x = 2
    for word in words:
        if word in drawn:
            if shadow is None:
                x = fonts.letter(c, font, word, x, 3, bands) + 2
            else:
                x = fonts.banner(c, font, word, x, 3, bands, shadow) + 2
        else:
            x = c.text(x, 3, word, small) + 1
    return x


# The disk itself after the room's number, in the letters' grey: the case
# solid, its top-right corner cut, the metal shutter a shade darker with
# the slot open, the label white.
DISK = [('█▒▒░▒▒█▄', GREY),
        ('█▒▒░▒▒██', GREY),
        ('████████', GREY),
        ('█▄▄▄▄▄▄█', (WHITE, GREY))]


def draw():
    c = Canvas()
    end = headline(c, ('THE', 'DISK', 'IN ROOM', '410'), ('DISK', '410'), BANDS, None, GREY)
    for row, (cells, ink) in enumerate(DISK, 1):
        fg, bg = ink if isinstance(ink, tuple) else (ink, BLACK)
        for i, ch in enumerate(cells):
            c.put(end + 1 + i, row, ch, bg if ch == '█' and bg != BLACK else fg, bg)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT)
