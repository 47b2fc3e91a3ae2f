"""The one canvas: shapes on the 80x50 half-block grid, cells on top.

Shapes are drawn with Pillow's ImageDraw on an image `scale` times finer
than the half-block pixels (a cell is scale wide and 2 * scale tall), in
inks (paint.py).  cells() then fits every cell to what was painted on it:
of a space, █ ▀ ▄ ▌ ▐ ░ ▒ ▓ and two VGA colours it takes the one closest
to the cell's pixels, so that an edge crossing a cell becomes a half block
or a mid tone, not a stair.  Coordinates of shapes are in half-block
pixels: x 0-80 (one a column), y 0-50 (two a row); fractions are fine.

Cells put by hand (put, text, frame, block letters) lie over the fitted
picture and are taken as they are: the finishing touches.  Each carries
the phase it was put in (for the scattered encoders: the order in which
parts of a screen appear).
"""
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import paint
from .cells import COLUMNS, FULL, LEFT, LOWER, ROWS, SHADES, UPPER, Cell, Grid, is_blank
from .colours import BLACK, GREY, RGB

PIXEL_ROWS = 2 * ROWS

# Box-drawing sets: corners top-left, top-right, bottom-left, bottom-right,
# then the horizontal and the vertical line.
SINGLE = '┌┐└┘─│'
DOUBLE = '╔╗╚╝═║'
DOUBLE_TOP = '╒╕╘╛═│'     # double rules across, single down the sides


def smooth(points, closed=True, steps=8):
    """A curve through the points (Catmull-Rom), as many points as a
    polygon or line needs to look round: sketch a shape by a few points."""
    n = len(points)
    out = []
    segments = n if closed else n - 1
    for i in range(segments):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2
                                    + (-a + 3 * b - 3 * c + d) * t3)
                             for a, b, c, d in zip(p0, p1, p2, p3)))
    if not closed:
        out.append(points[-1])
    return out


class Mask:
    """A shape to fill, rim or outline: the same shapes as the canvas."""

    def __init__(self, scale=4):
        self.scale = scale
        self.image = Image.new('L', (COLUMNS * scale, PIXEL_ROWS * scale), 0)
        self._draw = ImageDraw.Draw(self.image)

    def _xy(self, points):
        s = self.scale
        return [(x * s, y * s) for x, y in points]

    def _box(self, box):
        s = self.scale
        x0, y0, x1, y1 = box
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    def polygon(self, points):
        self._draw.polygon(self._xy(points), fill=255)
        return self

    def ellipse(self, box):
        self._draw.ellipse(self._box(box), fill=255)
        return self

    def rectangle(self, box):
        self._draw.rectangle(self._box(box), fill=255)
        return self

    def rounded(self, box, radius):
        self._draw.rounded_rectangle(self._box(box), radius=radius * self.scale, fill=255)
        return self

    def line(self, points, width=1.0):
        self._draw.line(self._xy(points), fill=255, width=max(1, round(width * self.scale)),
                        joint='curve')
        return self

    def cut(self, other):
        """This shape without the other."""
        self.image = ImageChops.subtract(self.image, other.image)
        self._draw = ImageDraw.Draw(self.image)
        return self

    def join(self, other):
        self.image = ImageChops.lighter(self.image, other.image)
        self._draw = ImageDraw.Draw(self.image)
        return self

    def shifted(self, dx, dy):
        """The shape moved by dx, dy pixels (what leaves the frame is lost)."""
        out = Mask(self.scale)
        out.image.paste(self.image, (round(dx * self.scale), round(dy * self.scale)))
        return out

    def copy(self):
        out = Mask(self.scale)
        out.image = self.image.copy()
        out._draw = ImageDraw.Draw(out.image)
        return out


class Across:
    """A gradient across a shape, column by column: t runs from 0 on its top
    edge to 1 on its bottom edge, whatever their slope, so the bands of the
    ramp follow the form (the shading of a body lit from above).  sideways:
    row by row instead, from its left edge to its right (a river's banks)."""

    def __init__(self, ramp, mask, bias=0.0, sideways=False):
        self.ramp, self.scale, self.bias, self.sideways = ramp, mask.scale, bias, sideways
        width, height = mask.image.size
        m = mask.image.load()
        self.span = {}
        for a in range(height if sideways else width):
            inked = [b for b in range(width if sideways else height)
                     if (m[b, a] if sideways else m[a, b]) >= 128]
            if inked:
                self.span[a] = (inked[0], inked[-1] + 1)

    def __call__(self, x, y):
        along, across = (y, x) if self.sideways else (x, y)
        a = min(int(along * self.scale), max(self.span))
        start, end = self.span.get(a, (0, 1))
        t = (across * self.scale - start) / max(end - start, 1)
        return self.ramp.tone(t + self.bias)


class Canvas:
    def __init__(self, background=BLACK, scale=4, shade_bias=0.5):
        if scale % 2:
            raise ValueError('the scale must be even (a cell splits down the middle)')
        self.scale = scale
        # An 'I' image: every pixel an ink, a colour or a mix (paint.py).
        self.image = Image.new('I', (COLUMNS * scale, PIXEL_ROWS * scale), background)
        self._draw = ImageDraw.Draw(self.image)
        self.shade_bias = shade_bias
        self.hand = {}           # (col, row) -> (Cell, phase)
        self.painted = {}        # (col, row) -> the phase that last painted on it
        self.back = {}           # (col, row) -> (Cell, phase), shown where nothing is drawn
        self.phase = 0

    def mask(self):
        return Mask(self.scale)

    # -- shapes --------------------------------------------------------------
    def fill(self, mask, ink):
        """Paint a mask with an ink, or a gradient (a function of x, y in
        pixels giving an ink)."""
        self._note_phase(mask)
        if not callable(ink):
            self.image.paste(ink, None, mask.image.point(lambda v: 255 if v >= 128 else 0))
            return
        box = mask.image.getbbox()
        if not box:
            return
        s = self.scale
        m = mask.image.load()
        px = self.image.load()
        for y in range(box[1], box[3]):
            for x in range(box[0], box[2]):
                if m[x, y] >= 128:
                    px[x, y] = ink((x + 0.5) / s, (y + 0.5) / s)

    def _note_phase(self, mask):
        """The cells the mask paints on belong to the phase drawing now."""
        inked = mask.image.point(lambda v: 255 if v >= 128 else 0)
        touched = inked.resize((COLUMNS, ROWS), Image.BOX).load()
        for row in range(ROWS):
            for col in range(COLUMNS):
                if touched[col, row]:
                    self.painted[col, row] = self.phase

    def pixels(self, mask, ink, edge=None, low=0.3, high=0.7):
        """Paint a mask in whole half-block pixels, the way a pixel artist
        does: a pixel it covers (high or more of it) takes the ink, one it
        crosses (low to high) the edge ink, a mid tone that softens the
        stairs, and the rest stays as it is.  Whole pixels fit cells
        exactly as ▀ ▄ █, never as a blur."""
        s = self.scale
        m = mask.image.load()
        box = mask.image.getbbox()
        if not box:
            return
        for py in range(box[1] // s, -(-box[3] // s)):
            for px in range(box[0] // s, -(-box[2] // s)):
                covered = sum(m[px * s + i, py * s + j] >= 128
                              for i in range(s) for j in range(s)) / (s * s)
                x, y = px + 0.5, py + 0.5
                paint = ink if covered >= high else edge if covered >= low else None
                if paint is not None:
                    self._draw.rectangle([px * s, py * s, px * s + s - 1, py * s + s - 1],
                                         fill=paint(x, y) if callable(paint) else paint)
        self._note_phase(mask)

    def polygon(self, points, ink):
        self.fill(self.mask().polygon(points), ink)

    def ellipse(self, box, ink):
        self.fill(self.mask().ellipse(box), ink)

    def rectangle(self, box, ink):
        self.fill(self.mask().rectangle(box), ink)

    def rounded(self, box, radius, ink):
        self.fill(self.mask().rounded(box, radius), ink)

    def line(self, points, ink, width=1.0):
        self.fill(self.mask().line(points, width), ink)

    def pixel(self, x, y, ink):
        """One half-block pixel."""
        self.rectangle((x, y, x + 1, y + 1), ink)

    def sprite(self, x, y, rows, inks):
        """Pixels from rows of characters, one a pixel; a character not in
        inks (such as '.') leaves the pixel as it is."""
        for dy, line in enumerate(rows):
            for dx, ch in enumerate(line):
                if ch in inks:
                    self.pixel(x + dx, y + dy, inks[ch])

    def rim(self, mask, ink, dx, dy, width=1.0):
        """The band of the shape along its side toward (dx, dy): a light edge
        on the lit side, a dark one on the shadow side."""
        inner = mask.shifted(-dx * width, -dy * width)
        self.fill(mask.copy().cut(inner), ink)

    def outline(self, mask, ink, width=1.0):
        """A line around the outside of the shape."""
        size = 2 * round(width * self.scale) + 1
        grown = Mask(self.scale)
        grown.image = mask.image.filter(ImageFilter.MaxFilter(size))
        self.fill(grown.cut(mask), ink)

    # -- cells by hand ---------------------------------------------------------
    def put(self, col, row, ch, fg, bg=BLACK, blink=False):
        if 0 <= col < COLUMNS and 0 <= row < ROWS:
            self.hand[col, row] = (Cell(ch, fg, bg, blink), self.phase)

    def text(self, col, row, text, fg, bg=BLACK, blink=False):
        for i, ch in enumerate(text):
            self.put(col + i, row, ch, fg, bg, blink)
        return col + len(text)

    def runs(self, col, row, runs, bg=BLACK):
        """Text in runs of (text, colour) or (text, colour, blink) side by side."""
        for text, fg, *blink in runs:
            col = self.text(col, row, text, fg, bg, *blink)
        return col

    def cell_sprite(self, col, row, glyphs, inks, colours):
        """Cells typed as rows: glyphs gives each cell's character, inks
        (rows of the same shape) a letter for its colours, colours maps
        the letter to fg or (fg, bg).  A space in inks leaves the cell as
        it is (a space in glyphs with a letter is a space in that colour)."""
        for dy, (line, keys) in enumerate(zip(glyphs, inks)):
            if len(line) != len(keys):
                raise ValueError('row %d: %d glyphs, %d inks' % (dy, len(line), len(keys)))
            for dx, (ch, key) in enumerate(zip(line, keys)):
                if key == ' ':
                    continue
                ink = colours[key]
                fg, bg = ink if isinstance(ink, tuple) else (ink, BLACK)
                self.put(col + dx, row + dy, ch, fg, bg)

    def keyed(self, col, row, rows, legend):
        """Cells typed as rows of keys, each naming its cell in the legend,
        (character, fg, bg): a drawing finished cell by cell in a few
        materials.  '.' leaves the cell as it is; a key missing from the
        legend is an error."""
        for dy, line in enumerate(rows):
            for dx, key in enumerate(line):
                if key == '.':
                    continue
                if key not in legend:
                    raise KeyError('row %d: no cell for key %r' % (dy, key))
                self.put(col + dx, row + dy, *legend[key])

    def frame(self, box, fg, bg=BLACK, style=DOUBLE):
        """A box-drawing frame on the cells of box (columns and rows, inclusive)."""
        left, top, right, bottom = box
        tl, tr, bl, br, across, down = style
        self.text(left, top, tl + across * (right - left - 1) + tr, fg, bg)
        self.text(left, bottom, bl + across * (right - left - 1) + br, fg, bg)
        for row in range(top + 1, bottom):
            self.put(left, row, down, fg, bg)
            self.put(right, row, down, fg, bg)

    def behind(self, col, row, text, fg, bg=BLACK):
        """Text behind the picture: each cell shows only where neither the
        fitted picture nor a cell by hand covers it (a wire passing behind
        a sign, stars behind a planet)."""
        for i, ch in enumerate(text):
            if 0 <= col + i < COLUMNS and 0 <= row < ROWS:
                self.back[col + i, row] = (Cell(ch, fg, bg), self.phase)

    def unput(self, col, row):
        self.hand.pop((col, row), None)

    # -- the cells -------------------------------------------------------------
    def cells(self):
        """The grid: cells by hand where there are any, else the best fit."""
        grid = Grid()
        fitted, misfits = self._fit()
        for row in range(ROWS):
            for col in range(COLUMNS):
                cell = fitted[row * COLUMNS + col]
                if (col, row) in self.hand:
                    cell = self.hand[col, row][0]
                elif (col, row) in self.back and is_blank(cell):
                    cell = self.back[col, row][0]
                grid[col, row] = cell
        # Cells painted as two plain halves that no cell can show (two bright
        # colours, say): the artist's to repaint.  --draft lists them.
        grid.misfits = [pos for pos in misfits if pos not in self.hand]
        return grid

    def phases(self):
        """(col, row) -> phase for every cell: hand cells their own, those
        behind where they show theirs, the fitted ones the phase that
        painted on them last (0 if none did)."""
        grid = self.cells() if self.back else None
        out = {}
        for r in range(ROWS):
            for c in range(COLUMNS):
                if (c, r) in self.hand:
                    out[c, r] = self.hand[c, r][1]
                elif (c, r) in self.back and grid[c, r] == self.back[c, r][0]:
                    out[c, r] = self.back[c, r][1]
                else:
                    out[c, r] = self.painted.get((c, r), 0)
        return out

    def _fit(self):
        s, half = self.scale, self.scale // 2
        width = COLUMNS * s
        data = list(self.image.getdata())
        fitter = _Fitter(self.shade_bias)
        out, misfits = [], []
        for row in range(ROWS):
            for col in range(COLUMNS):
                quads = [{}, {}, {}, {}]          # top-left, top-right, bottom-left, bottom-right
                x0 = col * s
                for dy in range(2 * s):
                    base = (row * 2 * s + dy) * width + x0
                    q = 0 if dy < s else 2
                    for dx in range(s):
                        ink = data[base + dx]
                        h = quads[q + (dx >= half)]
                        h[ink] = h.get(ink, 0) + 1
                cell, error = fitter.fit(quads)
                out.append(cell)
                halves = (set(quads[0]) | set(quads[1]), set(quads[2]) | set(quads[3]))
                if error and all(len(h) == 1 for h in halves):
                    misfits.append((col, row))
        return out, misfits


# The glyph shapes: which colour (0 foreground, 1 background) each quadrant
# shows, quadrants in the order top-left, top-right, bottom-left, bottom-right.
_TWO_COLOUR = [(UPPER, (0, 0, 1, 1)), (LEFT, (0, 1, 0, 1))]


class _Fitter:
    def __init__(self, shade_bias):
        self.shade_bias = shade_bias
        self.distance = {}

    def _d2(self, ink, colour_rgb):
        key = (ink, colour_rgb)
        d = self.distance.get(key)
        if d is None:
            a = paint.rgb(ink)
            d = sum((x - y) ** 2 for x, y in zip(a, colour_rgb))
            self.distance[key] = d
        return d

    def _error(self, quad, colour_rgb):
        return sum(n * self._d2(ink, colour_rgb) for ink, n in quad.items())

    def fit(self, quads):
        inks = set().union(*quads)
        if len(inks) == 1:
            (ink,) = inks
            return _cell_of_ink(ink), 0
        colours = set()
        shaded = 0                       # pixels painted with a shade ink
        for ink in inks:
            a, b, q = paint.parts(ink)
            colours.update((a, b))
            if q != 4:
                shaded = max(shaded, sum(quad.get(ink, 0) for quad in quads))
        colours = sorted(colours)
        best = None

        def consider(error, cell):
            nonlocal best
            if best is None or error < best[0]:
                best = (error, cell)

        for c in colours:
            consider(sum(self._error(q, RGB[c]) for q in quads), _solid(c))
        for ch, pattern in _TWO_COLOUR:
            for a in colours:
                for b in colours:
                    if a == b or (a >= 8 and b >= 8):
                        continue
                    rgbs = (RGB[a], RGB[b])
                    error = sum(self._error(q, rgbs[p]) for q, p in zip(quads, pattern))
                    consider(error, _two(ch, a, b))
        # A shade where the cell was painted in one is the tone itself; elsewhere
        # it is a mid tone for an edge, wanted only when a half block is worse.
        pixels = sum(sum(quad.values()) for quad in quads)
        bias = 1.0 if 2 * shaded > pixels else 1.0 + self.shade_bias
        for a in colours:
            for b in colours:
                if a == b or b >= 8:
                    continue
                for q in (1, 2, 3):
                    ink = paint.mix(a, b, q)
                    error = sum(self._error(quad, paint.rgb(ink)) for quad in quads)
                    consider(error * bias, Cell(SHADES[q - 1], a, b))
        return best[1], best[0]


def _solid(c):
    return Cell(' ', GREY, c) if c < 8 else Cell(FULL, c, BLACK)


def _two(ch, a, b):
    """ch (▀ or ▌) with a in its ink part and b in the other."""
    if b < 8:
        return Cell(ch, a, b)
    return Cell(LOWER if ch == UPPER else '▐', b, a)


def _cell_of_ink(ink):
    a, b, q = paint.parts(ink)
    if q == 4:
        return _solid(a)
    return Cell(SHADES[q - 1], a, b) if b < 8 else Cell(SHADES[3 - q], b, a)
