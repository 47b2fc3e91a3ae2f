#!/usr/bin/python3
"""The first farewell screen, farewell/poem.ans: "Carrier", Wendell Farrow's
poem, set as a page of plain text by Sable of Lumen.  No drawing: the
care is in the type, as far as its bytes allow.  The title in light cyan
over a short rule, the three stanzas in plain grey stepping down and
across the page with the lines between them open, the poet's signature
in yellow under the last one's right edge.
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

# The stanzas step across the page, each set in from the one before, so
# that the poem reads down and across the whole screen; the signature
# ends under the last line's right edge.
STANZAS = [
    (MARGIN, ['The house is dark, the tea gone cold,',
              'one window in the town awake;',
              'I dial the board I always dial',
              'and hear the modem clear its throat:',
              'a hiss, a whistle, then a chord',
              'that says a far machine is up.']),
    (21, ['The screen comes up in cyan and blue,',
          'a welcome made of blocks and lines,',
          "and names I've never heard aloud",
          'hang words like coats on pegs.',
          'I read them slow, I answer some.',
          'The corner clock counts down',
          'my minutes, as crickets do.']),
    (41, ["Time's up. I type goodnight,",
          'press G and feel the carrier go;',
          'the line goes still as snow.',
          'The glow hangs in the glass,',
          'the ghost of a menu, fading;',
          "I sit with it till it's gone."]),
]
SIGNATURE = '─── Wendell Farrow'


def draw():
    c = Canvas()
    c.text(MARGIN, 0, 'Carrier', LIGHT_CYAN)
    c.text(MARGIN, 1, '─' * len('Carrier'), DARK_GREY)
    row = 2
    for indent, stanza in STANZAS:
        for line in stanza:
            c.text(indent, row, line, GREY)
            row += 1
        row += 1
    indent, last = STANZAS[-1]
    right = indent + max(len(line) for line in last)
    c.text(right - len(SIGNATURE), row - 1, SIGNATURE, YELLOW)
    return c


def build(size):
    grid = draw().cells()
    return encode(grid, size, LINES, ONE_CLEAR, end_row=24).data, grid


if __name__ == '__main__':
    run(PICTURE, build)
