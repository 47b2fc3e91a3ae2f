"""Cells of the 80x25 screen, and what a cell looks like.

A Cell is a character (as Unicode, written in code page 437) with a
foreground 0-15, a background 0-7 and the blink bit: exactly what the
console keeps.  Two cells can look the same on the screen although they
differ (a space ignores its foreground; the full block ignores its
background; the upper half block in white on blue is the lower half block
in blue on white...).  look() names that appearance, so that the encoder
may write whichever of the equal forms costs least, and forms() lists them.
"""
from typing import NamedTuple

from .colours import GREY, BLACK

COLUMNS, ROWS = 80, 25
LAST_CELL = (COLUMNS - 1, ROWS - 1)   # writing it would scroll the screen

FULL, UPPER, LOWER, LEFT, RIGHT = '█', '▀', '▄', '▌', '▐'
SHADES = '░▒▓'                        # a quarter, half, three quarters of ink
BLANKS = ' \u00a0'                    # space, and 0xFF (no-break space)

# The glyphs below 0x20 that the issue shows as characters.
LOW_GLYPHS = {'☻': 0x02, '♦': 0x04, '☼': 0x0F, '►': 0x10, '◄': 0x11}


def cp437(ch):
    """The code page 437 byte of one character."""
    if ch in LOW_GLYPHS:
        return bytes([LOW_GLYPHS[ch]])
    data = ch.encode('cp437')
    if len(data) != 1 or data[0] < 0x20 or data[0] == 0x7F:
        raise ValueError('%r is not a screen glyph' % ch)
    return data


def from_cp437(byte):
    for ch, code in LOW_GLYPHS.items():
        if code == byte:
            return ch
    return bytes([byte]).decode('cp437')


class Cell(NamedTuple):
    ch: str = ' '
    fg: int = GREY
    bg: int = BLACK
    blink: bool = False

    @property
    def attr(self):
        """The console's attribute byte."""
        return self.fg | self.bg << 4 | (0x80 if self.blink else 0)

    @staticmethod
    def of(ch, attr):
        return Cell(ch, attr & 15, attr >> 4 & 7, bool(attr & 0x80))


BLANK = Cell()


def look(cell):
    """What the cell shows, as a key that equal-looking cells share."""
    ch, fg, bg, blink = cell
    if blink:
        return ('exact', cell)
    if ch in BLANKS:
        return ('solid', bg)
    if ch == FULL or (fg == bg and ch in UPPER + LOWER + LEFT + RIGHT + SHADES):
        return ('solid', fg)
    if ch == UPPER:
        return ('halves', fg, bg)
    if ch == LOWER:
        return ('halves', bg, fg)
    if ch == LEFT:
        return ('sides', fg, bg)
    if ch == RIGHT:
        return ('sides', bg, fg)
    if ch in SHADES:
        quarters = SHADES.index(ch) + 1
        return ('mix',) + min((fg, bg, quarters), (bg, fg, 4 - quarters))
    return ('exact', cell)


def forms(key):
    """The ways to write a look: (character, foreground, background) with
    None where that part does not show; blink only for 'exact' looks."""
    kind = key[0]
    if kind == 'exact':
        c = key[1]
        return [(c.ch, c.fg, c.bg, c.blink)]
    if kind == 'solid':
        c = key[1]
        out = [(FULL, c, None, False)]
        if c < 8:
            out.append((' ', None, c, False))
        return out
    if kind == 'halves':
        return _both_ways(UPPER, LOWER, key[1], key[2])
    if kind == 'sides':
        return _both_ways(LEFT, RIGHT, key[1], key[2])
    _, a, b, quarters = key          # a at quarters/4 over b
    return _both_ways(SHADES[quarters - 1], SHADES[3 - quarters], a, b)


def _both_ways(glyph, swapped, first, second):
    """A two-colour glyph showing first in its ink and second around it, and
    its swapped twin; the background must be dim."""
    out = []
    if second < 8:
        out.append((glyph, first, second, False))
    if first < 8:
        out.append((swapped, second, first, False))
    return out


def is_blank(cell):
    """Looks like the cleared screen: black, nothing drawn."""
    return look(cell) == ('solid', BLACK)


class Grid:
    """80x25 cells, addressed (column, row) from 0."""

    def __init__(self, fill=BLANK):
        self.cells = [fill] * (COLUMNS * ROWS)

    def __getitem__(self, pos):
        col, row = pos
        return self.cells[row * COLUMNS + col]

    def __setitem__(self, pos, cell):
        col, row = pos
        if 0 <= col < COLUMNS and 0 <= row < ROWS:
            self.cells[row * COLUMNS + col] = cell

    def rows_text(self):
        return [''.join(self[c, r].ch for c in range(COLUMNS)) for r in range(ROWS)]
