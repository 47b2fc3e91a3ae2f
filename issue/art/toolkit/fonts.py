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

from .cells import FULL, LOWER, UPPER
from .colours import BLACK
from .paint import parts

FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'fonts')
EMPTY = '.'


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


def letter(canvas, font, text, x, y, paint, gap=1, highlight=None, shadow=None,
           shadow_offset=(1, 1), cell_shadow=None, counters=True):
    """Set text in a pixel font on the canvas, its top-left pixel at x, y:
    shadow (an ink) first, offset down and right, where no letter covers
    it (with counters=False not in the holes the letters enclose either, so
    that a narrow counter stays open); then the letters in paint; then highlight on every pixel whose
    upper neighbour is empty (the lit top edge).  cell_shadow (character,
    colour or function of the row giving it) puts the shadow on whole
    cells instead, one cell down and right of the letters' cells: in the
    letters' own colour it costs no colour change.  Returns the x after."""
    if font.kind != 'pixels':
        raise ValueError('font %s is not a pixel font' % font.name)
    inked = {(px, py) for px, py, _ in font.layout(text, gap)}
    if cell_shadow is not None:
        ch, colour = cell_shadow
        covered = {(x + px, (y + py) // 2) for px, py in inked}
        for col, row in covered:
            if (col + 1, row + 1) not in covered:
                canvas.put(col + 1, row + 1, ch, colour(row + 1) if callable(colour) else colour)
    if shadow is not None:
        sx, sy = shadow_offset
        holes = set() if counters else inside(font, text, gap)
        for px, py in sorted(inked):
            at = (px + sx, py + sy)
            if at not in inked and at not in holes and \
                    not _crowded(at, y, inked, shadow, paint, highlight, x):
                canvas.pixel(x + at[0], y + at[1], shadow)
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


def cells(canvas, font, text, col, row, fg, bg=BLACK, gap=1, shadow=None, fill=None):
    """Set text in a cell font: fg is a colour or a list (one per row);
    fill (char, colour) goes in the cells the letters enclose; shadow
    (char, colour) is put one cell down and right of every drawn or filled
    cell where the letters leave it empty.  Returns the column after it."""
    if font.kind != 'cells':
        raise ValueError('font %s is not a cell font' % font.name)
    drawn = font.layout(text, gap)
    if fill is not None:
        ch, colour = fill
        for x, y in sorted(inside(font, text, gap)):
            canvas.put(col + x, row + y, ch, colour, bg)
            drawn.append((x, y, None))
    taken = {(x, y) for x, y, _ in drawn}
    if shadow is not None:
        ch, colour = shadow
        for x, y, _ in drawn:
            if (x + 1, y + 1) not in taken:
                canvas.put(col + x + 1, row + y + 1, ch, colour, bg)
    for x, y, c in drawn:
        if c is not None:
            canvas.put(col + x, row + y, c, fg[y] if isinstance(fg, (list, tuple)) else fg, bg)
    return col + font.width(text, gap)
