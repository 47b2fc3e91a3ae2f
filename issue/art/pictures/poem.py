#!/usr/bin/python3
"""The first farewell screen, farewell/poem.ans: "Carrier", Wendell Farrow's
poem, set as a page of plain text by Sable of Lumen.  No drawing: the
care is in the type, as far as its bytes allow.  The title in light cyan
over a short rule, the three stanzas in plain grey with the lines between
them open, the poet's signature in yellow, set in from the margin.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import DARK_GREY, GREY, LIGHT_CYAN, YELLOW  # noqa: E402
from toolkit.encode import ESC, LINES, Opening, encode  # noqa: E402
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('farewell/poem.ans', Sauce('Carrier, a poem by Wendell Farrow', 'Sable', 'Lumen',
                                             '19920601'))
ONE_CLEAR = Opening(ESC + b'2J', None)
MARGIN = 2

STANZAS = [
    ['The house is dark, the tea gone cold,',
     'one window in the town awake;',
     'I dial the board I always dial',
     'and hear the modem clear its throat:',
     'a hiss, a whistle, then the chord',
     'that says a far machine is up.'],
    ['The screen comes up in cyan and blue,',
     'a welcome made of blocks and lines,',
     "and names I've never heard aloud",
     'hang words like coats on pegs for me.',
     'I read them slow, I answer some.',
     'The clock in the corner counts',
     'my minutes down, as crickets do.'],
    ["Time's up. I type my last goodnight,",
     'press G and feel the carrier go;',
     'the line goes still as fallen snow.',
     'The glow hangs on inside the glass,',
     'the ghost of a menu, fading,',
     "and I sit with it till it's gone."],
]


def draw():
    c = Canvas()
    c.text(MARGIN, 0, 'Carrier', LIGHT_CYAN)
    c.text(MARGIN, 1, '─' * len('Carrier'), DARK_GREY)
    row = 2
    for stanza in STANZAS:
        for line in stanza:
            c.text(MARGIN, row, line, GREY)
            row += 1
        row += 1
    c.text(MARGIN + 19, row - 1, '─── Wendell Farrow', YELLOW)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, LINES, ONE_CLEAR, end_row=24).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
