"""Fonts as data files (issue/art/fonts/NAME.font), and lettering with them.

A font file is plain text (UTF-8):

    # a comment
    kind pixels          pixels: '#' is ink, on the half-block grid
                         cells: each character a cell, in code page 437
    height 7             rows of every glyph: one baseline for all
    space 3              the width of a space
    glyph A              then `height` rows; '.' is empty in both kinds
    .###.
    #...#
    ...

Every glyph has the font's height, so letters set side by side share their
top line and their baseline; they are set with `gap` empty columns between
them (one by default), so that they never touch.
"""
import os

from .cells import FULL, LEFT, LOWER, UPPER, is_blank
from .colours import BLACK
from .paint import parts

FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'fonts')
EMPTY = '.'

# Every box-drawing shape of code page 437 in its four line styles: lines
# across and down both double, both single, double across and single down,
# single across and double down.  A cell font drawn in one style can be set
# in any other (cells(lines=...)).
BOX_SHAPES = ['═─═─', '║││║', '╔┌╒╓', '╗┐╕╖', '╚└╘╙', '╝┘╛╜',
              '╠├╞╟', '╣┤╡╢', '╦┬╤╥', '╩┴╧╨', '╬┼╪╫']
LINE_STYLES = {('double', 'double'): 0, ('single', 'single'): 1,
               ('double', 'single'): 2, ('single', 'double'): 3}
_BOX_SHAPE = {ch: shape for shape in BOX_SHAPES for ch in shape}
# The shapes with a line going up or down: the cells of a letter's stems.
_DOWNSTROKES = {ch for shape in BOX_SHAPES if shape[0] != '═' for ch in shape}


def restyle(ch, lines):
    """The box-drawing character ch in the line style lines, a pair
    (across, down) of 'double' or 'single'; any other character as it is."""
    shape = _BOX_SHAPE.get(ch)
    return shape[LINE_STYLES[lines]] if shape else ch


class Font:
    def __init__(self, name, kind, height, space, glyphs):
        self.name, self.kind, self.height, self.space = name, kind, height, space
        self.glyphs = glyphs        # char -> list of rows, all one width

    def glyph(self, ch):
        if ch == ' ':
            return [EMPTY * self.space] * self.height
        if ch not in self.glyphs:
            raise KeyError('font %s has no %r' % (self.name, ch))
        return self.glyphs[ch]

    def width(self, text, gap=1):
        return sum(len(self.glyph(ch)[0]) for ch in text) + gap * (len(text) - 1)

    def layout(self, text, gap=1):
        """(x, y, character) of every inked pixel or drawn cell of the text
        set from (0, 0)."""
        out, x = [], 0
        for ch in text:
            rows = self.glyph(ch)
            for y, line in enumerate(rows):
                for dx, c in enumerate(line):
                    if c != EMPTY:
                        out.append((x + dx, y, c))
            x += len(rows[0]) + gap
        return out


def load(name):
    path = os.path.join(FONTS, name + '.font')
    with open(path, encoding='utf-8') as f:
        lines = [line.rstrip('\n') for line in f]
    settings, glyphs, current = {}, {}, None
    for number, line in enumerate(lines, 1):
        where = '%s:%d' % (path, number)
        if current is not None and len(glyphs[current]) < settings['height']:
            glyphs[current].append(line)
            continue
        if not line.strip() or line.startswith('#'):
            continue
        word, _, value = line.partition(' ')
        if word == 'glyph':
            if len(value) != 1:
                raise ValueError('%s: a glyph is named by one character' % where)
            current = value
            glyphs[current] = []
        elif word in ('kind', 'height', 'space'):
            settings[word] = value if word == 'kind' else int(value)
        else:
            raise ValueError('%s: %r is not a font setting' % (where, word))
    for ch, rows in glyphs.items():
        if len(rows) != settings['height']:
            raise ValueError('%s: glyph %r has %d rows, not %d' % (path, ch, len(rows), settings['height']))
        width = max(map(len, rows))
        if any(len(r) != width for r in rows):
            raise ValueError('%s: the rows of glyph %r differ in width' % (path, ch))
    if settings.get('kind') not in ('pixels', 'cells'):
        raise ValueError('%s: kind must be pixels or cells' % path)
    return Font(name, settings['kind'], settings['height'], settings.get('space', 2), glyphs)


def _ink_at(paint, x, y, row):
    """An ink given as one ink, a list (one per glyph row) or a gradient."""
    if isinstance(paint, (list, tuple)):
        return paint[row]
    if callable(paint):
        return paint(x + 0.5, y + 0.5)
    return paint


def _crowded(at, y, inked, shadow, paint, highlight, x):
    """Whether a shadow pixel would share its cell with a letter pixel that
    no cell can show beside it: a shade, or a second bright colour.  The
    letter keeps its cell; the shadow gives way there."""
    px, py = at
    partner = (px, ((y + py) ^ 1) - y)          # the other half of its cell
    if partner not in inked:
        return False
    row = partner[1]
    ink = highlight if highlight is not None and (px, row - 1) not in inked else None
    if ink is None:
        ink = _ink_at(paint, x + px, y + row, row)
    a, b, quarters = parts(ink)
    return quarters != 4 or (a >= 8 and parts(shadow)[0] >= 8)


def slanted(font, text, gap=1, slant=0.0):
    """The inked pixels of the text set from (0, 0), each pixel row pushed
    right by slant columns for every row it lies above the baseline (whole
    columns, rounded down: at 0.5 the two pixel rows of a cell move
    together when the baseline ends a cell): an italic.  The whole line
    leans as one, so the gaps stay open."""
    return {(px + int((font.height - 1 - py) * slant), py)
            for px, py, _ in font.layout(text, gap)}


def floor_shadow(font, text, gap=1, slant=0.0, dx=1):
    """The shadow the text casts on the ground, lit from above and to the
    left: every pixel of its bottom row, one pixel down and dx right, where
    no letter covers it.  One row of one colour, the cheapest shadow to
    write; the pixels are set from (0, 0), as slanted() sets the letters."""
    inked = slanted(font, text, gap, slant)
    bottom = font.height - 1
    return {(px + dx, bottom + 1) for px, py in inked if py == bottom} - inked


def letter(canvas, font, text, x, y, paint, gap=1, highlight=None, shadow=None,
           shadow_offset=(1, 1), cell_shadow=None, open_counters=False, foot=None,
           slant=0.0, box_shadow=None, extrude=None, give_way=False):
    """Set text in a pixel font on the canvas, its top-left pixel at x, y:
    shadow (an ink) first, offset down and right, where no letter covers
    it (and, with open_counters, not in the holes the letters enclose, so
    that small counters stay open); then the letters in paint; then
    highlight on every pixel whose upper neighbour is empty (the lit top
    edge).  cell_shadow (character, colour or function of the row giving
    it) puts the shadow on whole cells instead, one cell down and right of
    the letters' cells: in the letters' own colour it costs no colour
    change.  box_shadow (the same) shades only the column right of each
    letter's cells and the row under them, so the shadow never falls into
    a counter; it takes the gap after each letter, so give it a gap of two.
    foot (an ink) is the shadow the letters drop on the ground only: a
    pixel under each pixel of their bottom row, one to the right, where no
    letter is; it keeps the gaps between the letters open and costs a row,
    not a colour change in every row.  extrude (an ink): the letters stand
    out of the screen toward shadow_offset, a solid block: their shadow,
    and every half cell that the letters and their shadow leave black in a
    cell they touch, in that ink; each cell of the lettering then holds two
    colours only, and a title is written in one attribute (give it a gap of
    two, so that a column of black stays between the letters).  slant: an
    italic (see slanted).  give_way: a shadow pixel that would share its
    cell with a letter pixel no cell can show beside it is left out, so
    the letter keeps its cell.  Returns the x after."""
    if font.kind != 'pixels':
        raise ValueError('font %s is not a pixel font' % font.name)
    inked = slanted(font, text, gap, slant)
    if box_shadow is not None:
        ch, colour = box_shadow
        top, bottom = y // 2, (y + font.height - 1) // 2
        left = x
        for c in text:
            width = len(font.glyph(c)[0])
            cells = [(left + width, row) for row in range(top + 1, bottom + 2)]
            cells += [(col, bottom + 1) for col in range(left + 1, left + width)]
            for col, row in cells:
                canvas.put(col, row, ch, colour(row) if callable(colour) else colour)
            left += width + gap
    if cell_shadow is not None:
        ch, colour = cell_shadow
        covered = {(x + px, (y + py) // 2) for px, py in inked}
        for col, row in covered:
            if (col + 1, row + 1) not in covered:
                canvas.put(col + 1, row + 1, ch, colour(row + 1) if callable(colour) else colour)
    if extrude is not None:
        sx, sy = shadow_offset
        cast = {(px + sx, py + sy) for px, py in inked}
        for col, row in sorted({(x + px, (y + py) // 2) for px, py in inked | cast}):
            for py in (2 * row, 2 * row + 1):
                if (col - x, py - y) not in inked:
                    canvas.pixel(col, py, extrude)
    if shadow is not None:
        sx, sy = shadow_offset
        blocked = inked | (inside(font, text, gap) if open_counters else set())
        for px, py in sorted(inked):
            at = (px + sx, py + sy)
            if at not in blocked and not (give_way and _crowded(at, y, inked, shadow, paint,
                                                                highlight, x)):
                canvas.pixel(x + px + sx, y + py + sy, shadow)
    if foot is not None:
        for px, py in sorted(inked):
            if py == font.height - 1 and (px + 1, py + 1) not in inked:
                canvas.pixel(x + px + 1, y + py + 1, foot)
    for px, py in sorted(inked):
        ink = highlight if highlight is not None and (px, py - 1) not in inked else None
        if ink is None:
            ink = _ink_at(paint, x + px, y + py, py)
        canvas.pixel(x + px, y + py, ink)
    return x + font.width(text, gap)


def blocks(canvas, font, text, col, row, fg, bg=BLACK, gap=1, top=0, pad=0):
    """Set text in a pixel font straight onto cells as half blocks in one
    pair of colours, a band of bg around it: the font's pixel row 0 lands
    `top` pixels down the band, `pad` columns of band on each side.
    Returns the band's (columns, rows) size."""
    if font.kind != 'pixels':
        raise ValueError('font %s is not a pixel font' % font.name)
    inked = {(px, py) for px, py, _ in font.layout(text, gap)}
    width = font.width(text, gap) + 2 * pad
    rows = (top + font.height + 1) // 2
    for r in range(rows):
        for c in range(width):
            up = (c - pad, 2 * r - top) in inked
            down = (c - pad, 2 * r + 1 - top) in inked
            ch = FULL if up and down else UPPER if up else LOWER if down else ' '
            canvas.put(col + c, row + r, ch, fg, bg)
    return width, rows


def inside(font, text, gap=1):
    """The empty cells the letters enclose (their counters closed on every
    side): what an outline font fills."""
    drawn = {(x, y) for x, y, _ in font.layout(text, gap)}
    width, height = font.width(text, gap), font.height
    outside, todo = set(), [(x, y) for x in range(-1, width + 1) for y in (-1, height)]
    todo += [(x, y) for y in range(height) for x in (-1, width)]
    while todo:
        x, y = todo.pop()
        if (x, y) in outside or (x, y) in drawn or not (-1 <= x <= width and -1 <= y <= height):
            continue
        outside.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return {(x, y) for x in range(width) for y in range(height)} - drawn - outside


def _per_row(colour, y):
    return colour[y] if isinstance(colour, (list, tuple)) else colour


def half_shadow(cells):
    """The shadow a set of whole cells casts half a cell down and to the
    right, as half blocks: (col, row) -> ▌ right of a stem, ▀ under a
    bottom edge and at the corner.  The cell just right of a top edge and
    the one just under a bottom-left corner would show only a quarter of
    shadow: they are left empty, so the shadow begins a cell along."""
    out = {}
    around = {(x + dx, y + dy) for x, y in cells for dx, dy in ((1, 0), (0, 1), (1, 1))}
    for x, y in around - set(cells):
        upper_left, upper, left = (x - 1, y - 1) in cells, (x, y - 1) in cells, (x - 1, y) in cells
        if upper_left and left and not upper:
            out[x, y] = LEFT
        elif upper_left or (upper and left):
            out[x, y] = UPPER
    return out


def cells(canvas, font, text, col, row, fg, bg=BLACK, gap=1, shadow=None, fill=None,
          lines=None, stems=None, drop=None):
    """Set text in a cell font: fg and bg are each a colour or a list (one
    per row: a background ramp down inline letters); fill (char, colour)
    goes in the cells the letters enclose; shadow (char, colour) is put one
    cell down and right of every drawn or filled cell where the letters
    leave it empty; lines (across, down) sets the box drawing in that line
    style; stems, a background for the cells with a line up or down in
    them, sets thick stems against hairlines across; drop, a colour, is the
    shadow the letters cast half a cell down and right (half_shadow), on
    the row under them only (so never inside a letter), on cells nothing
    is drawn on yet.  Returns the column after
    it."""
    if font.kind != 'cells':
        raise ValueError('font %s is not a cell font' % font.name)
    drawn = font.layout(text, gap)
    if lines is not None:
        drawn = [(x, y, restyle(c, lines)) for x, y, c in drawn]
    if fill is not None:
        ch, colour = fill
        for x, y in sorted(inside(font, text, gap)):
            canvas.put(col + x, row + y, ch, colour, _per_row(bg, y))
            drawn.append((x, y, None))
    taken = {(x, y) for x, y, _ in drawn}
    if shadow is not None:
        ch, colour = shadow
        for x, y, _ in drawn:
            if (x + 1, y + 1) not in taken:
                canvas.put(col + x + 1, row + y + 1, ch, colour,
                           BLACK if isinstance(bg, (list, tuple)) else bg)
    if drop is not None:
        for (x, y), ch in sorted(half_shadow(taken).items()):
            there = canvas.hand.get((col + x, row + y))
            if y >= font.height and (there is None or is_blank(there[0])):
                canvas.put(col + x, row + y, ch, drop)
    for x, y, c in drawn:
        if c is not None:
            back = stems if stems is not None and c in _DOWNSTROKES else _per_row(bg, y)
            canvas.put(col + x, row + y, c, _per_row(fg, y), back)
    return col + font.width(text, gap)


def banner(canvas, font, text, x, y, paint, shadow, gap=1, slant=0.0):
    """Lettering for a page that pays for every colour change: the text in
    paint (one ink a glyph row: bands lit from above) over its floor_shadow
    in the shadow ink.  Returns the x after."""
    for px, py in floor_shadow(font, text, gap, slant):
        canvas.pixel(x + px, y + py, shadow)
    return letter(canvas, font, text, x, y, paint, gap, slant=slant)


def keyed(canvas, font, text, col, row, legend, gap=1):
    """Set text in a cell font whose characters are keys, not glyphs: legend
    maps each key to the cell it stands for, (character, fg, bg), so that a
    letter can mix its colours cell by cell (a lit top edge, a dark side,
    rivets) where fg and bg lists give a whole row one pair (Canvas.keyed).
    Returns the column after it."""
    if font.kind != 'cells':
        raise ValueError('font %s is not a cell font' % font.name)
    for x, y, key in font.layout(text, gap):
        if key not in legend:
            raise KeyError('font %s: no cell for key %r' % (font.name, key))
        canvas.put(col + x, row + y, *legend[key])
    return col + font.width(text, gap)
