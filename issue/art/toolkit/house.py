"""The magazine's own logo, DiAL PAPER, in the two sizes its screens set it
(the house lettering, Sable's): one family, so that the title, the cover,
the masthead, the sign for boards and the farewells show one logo.

    large    half-block letters nine pixels tall (fonts/house.font): the
             title.  Lit from above in bands of a ramp, a shadow a pixel
             down and right.
    inline   the same letters a cell to a stroke (fonts/house_inline.font):
             each stroke a coloured cell with a double line along it, the
             background darker down the letter; the cover, the masthead,
             the sign, and the farewells' words in the same letters.

DiAL is always in the blues and PAPER in the paper greys; the dots of i
and ! are the lamp, always yellow.  The words of other screens may take other ramps.
"""
from typing import NamedTuple

from . import fonts
from .colours import BLACK, BLUE, CYAN, DARK_GREY, GREY, LIGHT_BLUE, LIGHT_CYAN, WHITE, YELLOW
from .paint import Bands, mix

LAMP = YELLOW
SHADOW = BLUE                 # the one shadow colour of both words
GAP = 2                       # columns between large letters (room for the shadow)


class Inline(NamedTuple):
    """The colours of inline letters, per row: lines (fg) over strokes (bg)."""
    lines: tuple
    strokes: tuple


# Large: the ink of each band (cell row), the top one the highlight.
DIAL_BANDS = (WHITE, LIGHT_CYAN, mix(LIGHT_CYAN, CYAN, 3), mix(LIGHT_BLUE, CYAN, 2), LIGHT_BLUE)
PAPER_BANDS = (WHITE, WHITE, mix(WHITE, GREY, 3), mix(WHITE, GREY, 1), GREY)

DIAL_INLINE = Inline((WHITE, LIGHT_CYAN, LIGHT_BLUE), (CYAN, CYAN, CYAN))
PAPER_INLINE = Inline((WHITE, WHITE, DARK_GREY), (GREY, GREY, GREY))


def _offsets(font, text, gap):
    """The column (or pixel x) each character of the text starts at."""
    x, out = 0, []
    for ch in text:
        out.append(x)
        x += len(font.glyph(ch)[0]) + gap
    return out


def large(canvas, text, x, y, bands, shadow=SHADOW):
    """Large letters from pixel x, y (y odd puts the highlight on the lower
    half of a cell); returns the x after them."""
    font = fonts.load('house')
    end = fonts.letter(canvas, font, text, x, y, Bands(bands, y), gap=GAP, shadow=shadow,
                       open_counters=True)
    for ch, dx in zip(text, _offsets(font, text, GAP)):
        if ch == 'i':
            canvas.rectangle((x + dx, y, x + dx + 2, y + 1), LAMP)
    return end


def inline(canvas, text, col, row, colours, gap=1, shadow=SHADOW):
    """Inline letters from cell col, row, casting their shadow half a cell
    down and right (None: no shadow, where the row under them is taken);
    returns the column after them."""
    font = fonts.load('house_inline')
    end = fonts.cells(canvas, font, text, col, row, list(colours.lines), list(colours.strokes),
                      gap=gap, drop=shadow)
    for ch, dx in zip(text, _offsets(font, text, gap)):
        if ch == 'i':
            canvas.put(col + dx, row, '▄', LAMP, BLACK)
        elif ch == '!':
            canvas.put(col + dx, row + 2, '▀', LAMP, BLACK)
    return end


def logo_width(gap=1):
    font = fonts.load('house_inline')
    return font.width('DiAL', gap) + gap + font.width('PAPER', gap)


def logo(canvas, col, row, gap=1, shadow=SHADOW):
    """DiALPAPER in inline letters, one word in two colours; returns the
    column after it."""
    end = inline(canvas, 'DiAL', col, row, DIAL_INLINE, gap, shadow)
    return inline(canvas, 'PAPER', end + gap, row, PAPER_INLINE, gap, shadow)
