"""An 80x25 canvas of cells for the gallery pictures C and E, and the byte
writer that turns it into a screen.

A cell is (character, foreground 0-15, background 0-7), in ANSI colour order
(0 black, 1 red, 2 green, 3 brown, 4 blue, 5 magenta, 6 cyan, 7 grey; +8 is
the bright half).  Pictures are designed on a pixel layer of 80 x 50 square
half-cell pixels (a cell holds two: top and bottom, drawn with the half
blocks) and on cells put straight on the grid (shading, lettering, tags).

The writer goes row by row, skips black runs with ESC[nC, ends rows with LF,
and picks for every cell the cheapest of its equivalent spellings (a full
block or a coloured space, the upper or the lower half block, a light shade
or the dark shade with the colours swapped) by a shortest-path search over
the console's attribute, so that no colour change is made that the picture
does not need.  Cells may be held back for later passes, which come back for
them by the shortest cursor moves (ESC[r;cH, ESC[nA/B/C/D or LF) once the
first pass is done.  A console model replays the bytes and checks that the
screen shows exactly the design, that the last cell of row 25 is never
written and that the cursor does not end on row 25.
"""
import re

from sauce import with_sauce  # noqa: F401 (the pictures sign with hc.with_sauce)

W, H = 80, 25
ESC = b'\x1b['
FULL, TOP, BOT, LEFT, RIGHT = '█', '▀', '▄', '▌', '▐'
LIGHT, MED, DARK = '░', '▒', '▓'


class Canvas:
    def __init__(self):
        self.ch = [[' '] * W for _ in range(H)]
        self.fg = [[7] * W for _ in range(H)]
        self.bg = [[0] * W for _ in range(H)]

    def put(self, x, y, text, fg, bg=0):
        for i, c in enumerate(text):
            if 0 <= x + i < W and 0 <= y < H:
                self.ch[y][x + i] = c
                self.fg[y][x + i] = fg
                self.bg[y][x + i] = bg

    def get(self, x, y):
        return self.ch[y][x], self.fg[y][x], self.bg[y][x]

    def pixels(self, px, only=None):
        """Lay an 80 x 50 pixel image (colours 0-15, None = leave the cell)
        onto the cells with half blocks.  A cell whose two pixels both want
        a bright colour cannot show both: the bottom one is dimmed."""
        for y in range(H):
            for x in range(W):
                t, b = px[2 * y][x], px[2 * y + 1][x]
                if t is None and b is None:
                    continue
                if t is None or b is None:
                    # half of the cell is left as it was: keep its colour
                    # where the old cell was a solid, else treat it as black
                    old = solid_of(*self.get(x, y))
                    old = 0 if old is None else old
                    t = old if t is None else t
                    b = old if b is None else b
                self.set_pair(x, y, t, b)

    keep = (15,)        # when both halves are bright, these stay bright

    def set_pair(self, x, y, t, b):
        if t == b:
            self.put(x, y, FULL if t else ' ', t, 0)
        elif b < 8:
            self.put(x, y, TOP, t, b)
        elif t < 8:
            self.put(x, y, BOT, b, t)
        elif b in self.keep and t not in self.keep:
            self.put(x, y, BOT, b, t - 8)
        else:
            self.put(x, y, TOP, t, b - 8)


def solid_of(ch, fg, bg):
    """The one colour a cell shows, or None if it shows two."""
    if ch == ' ':
        return bg
    if ch == FULL:
        return fg
    if ch in (TOP, BOT, LEFT, RIGHT, LIGHT, MED, DARK) and fg == bg:
        return fg
    return None


def look(ch, fg, bg):
    """What a cell shows, in a form where equal looks compare equal."""
    s = solid_of(ch, fg, bg)
    if s is not None:
        return ('solid', s)
    if ch == TOP:
        return ('half-v', fg, bg)
    if ch == BOT:
        return ('half-v', bg, fg)
    if ch == LEFT:
        return ('half-h', fg, bg)
    if ch == RIGHT:
        return ('half-h', bg, fg)
    if ch == LIGHT:
        return ('shade', 1, fg, bg)
    if ch == DARK:
        return ('shade', 1, bg, fg)
    if ch == MED:
        return ('shade', 2) + tuple(sorted((fg, bg)))
    return ('glyph', ch, fg, bg)


def spellings(ch, fg, bg):
    """Every (character, fg or None, bg or None) that shows the same cell;
    None means that colour does not show."""
    s = solid_of(ch, fg, bg)
    if s is not None:
        out = [(FULL, s, None)]
        if s < 8:
            out.append((' ', None, s))
        return out
    out = [(ch, fg, bg)]
    swap = {TOP: BOT, BOT: TOP, LEFT: RIGHT, RIGHT: LEFT, LIGHT: DARK,
            DARK: LIGHT, MED: MED}
    if ch in swap and fg < 8:
        out.append((swap[ch], bg, fg))
    return out


# ------------------------------------------------------------ the writer

def sgr(params):
    return ESC + ';'.join(str(p) for p in params).encode() + b'm'


def change(state, fg, bg):
    """The attribute changes that turn state (fg, bg) or None (unknown) into
    one that shows fg and bg (None: either); yields (bytes, new state)."""
    if state is not None:
        sf, sb = state
        if (fg is None or fg == sf) and (bg is None or bg == sb):
            yield b'', state
            return
        if not (fg is not None and fg < 8 <= sf):
            ps = []
            nf, nb = sf, sb
            if fg is not None:
                if fg >= 8 and sf < 8:
                    ps.append(1)
                if fg % 8 != sf % 8:
                    ps.append(30 + fg % 8)
                nf = fg
            if bg is not None and bg != sb:
                ps.append(40 + bg)
                nb = bg
            yield sgr(ps), (nf, nb)
    ps = [0]
    nf = 7 if fg is None else fg
    nb = 0 if bg is None else bg
    if nf >= 8:
        ps.append(1)
    if nf % 8 != 7:
        ps.append(30 + nf % 8)
    if nb != 0:
        ps.append(40 + nb)
    yield sgr(ps), (nf, nb)


def tokens(canvas, later=frozenset()):
    """The picture as a list of tokens: ('cell', cell) to write, ('blank', n)
    and ('skip', n) runs to step over (a blank run may also be written as
    spaces), ('lf',) and ('move', bytes).  The first pass goes row by row;
    the cells in later (a set, or a dict of cell to pass number 1, 2, ...)
    are left for the passes that come back for them by the shortest cursor
    moves once the first is done."""
    out = []
    x = y = 0                                  # where the cursor is
    for y in range(H):
        last = W - 1 if y == H - 1 else W
        row = [canvas.get(x, y) for x in range(last)]
        blank = [look(*c) == ('solid', 0) or (x, y) in later
                 for x, c in enumerate(row)]
        end = len(row)
        while end and blank[end - 1]:
            end -= 1
        x = 0
        while x < end:
            if blank[x]:
                n = 0
                waiting = False
                while blank[x + n]:
                    waiting |= (x + n, y) in later
                    n += 1
                out.append(('skip' if waiting else 'blank', n))
                x += n
            else:
                out.append(('cell', row[x]))
                x += 1
        if y < H - 1 and end < W:       # a cell in column 80 wraps itself
            out.append(('lf',))
    cx, cy = end, H - 1
    passes = later if isinstance(later, dict) else dict.fromkeys(later, 1)
    for number in sorted(set(passes.values())):
        for y in range(H):
            xs = sorted(x for (x, yy), n in passes.items()
                        if yy == y and n == number and
                        not (y == H - 1 and x == W - 1))
            i = 0
            while i < len(xs):
                j = i
                while j + 1 < len(xs) and xs[j + 1] == xs[j] + 1:
                    j += 1
                out.append(('move', move(cx, cy, xs[i], y)))
                for x in xs[i:j + 1]:
                    out.append(('cell', canvas.get(x, y)))
                cx, cy = xs[j] + 1, y
                if cx == W:
                    cx, cy = 0, y + 1
                i = j + 1
    return out


def move(cx, cy, tx, ty):
    """The shortest sequence that takes the cursor from cx, cy to tx, ty."""
    if (cx, cy) == (tx, ty):
        return b''
    options = [ESC + (b'%dH' % (ty + 1) if tx == 0 else
                      b'%d;%dH' % (ty + 1, tx + 1))]
    vert = b''
    if ty < cy:
        vert = ESC + b'%dA' % (cy - ty)
    elif ty > cy:
        vert = ESC + b'%dB' % (ty - cy)
    horiz = b''
    if tx > cx:
        horiz = ESC + b'%dC' % (tx - cx)
    elif tx < cx:
        horiz = ESC + b'%dD' % (cx - tx)
    options.append(vert + horiz)
    if ty > cy:
        options.append(b'\n' * (ty - cy) + (ESC + b'%dC' % tx if tx else b''))
    return min(options, key=len)


def write(canvas, opening=ESC + b'2J' + ESC + b'2J', ending=None,
          later=frozenset()):
    """The bytes of the picture: shortest over the attribute choices."""
    toks = tokens(canvas, later)
    # best[state] = (cost, back-pointer); states are (fg, bg) or None
    best = {None: (0, None)}
    trail = []
    for tok in toks:
        nxt = {}
        if tok[0] in ('lf', 'move', 'skip'):
            if tok[0] == 'lf':
                piece = b'\n'
            elif tok[0] == 'move':
                piece = tok[1]
            else:
                piece = ESC + b'%dC' % tok[1]
            for s, (c, _) in best.items():
                nxt[s] = (c + len(piece), (s, piece))
        elif tok[0] == 'blank':
            n = tok[1]
            skip = ESC + b'%dC' % n
            for s, (c, _) in best.items():
                options = [(skip, s)]
                for seq, t in change(s, None, 0):
                    options.append((seq + b' ' * n, t))
                for seq, t in options:
                    cost = c + len(seq)
                    if t not in nxt or cost < nxt[t][0]:
                        nxt[t] = (cost, (s, seq))
        else:
            for s, (c, _) in best.items():
                for ch, fg, bg in spellings(*tok[1]):
                    glyph = ch.encode('cp437')
                    for seq, t in change(s, fg, bg):
                        cost = c + len(seq) + 1
                        if t not in nxt or cost < nxt[t][0]:
                            nxt[t] = (cost, (s, seq + glyph))
        trail.append(nxt)
        best = nxt
    state = min(best, key=lambda s: best[s][0])
    parts = []
    for layer in reversed(trail):
        prev, piece = layer[state][1]
        parts.append(piece)
        state = prev
    body = b''.join(reversed(parts))
    if ending is None:
        ending = ESC + b'24;1H' + ESC + b'0m'
    return opening + body + ending




# ------------------------------------------------------- the console model

def replay(data):
    """Run the bytes on an 80x25 console: the looks of the cells, the
    cursor at the end and the problems met."""
    cells = [[('solid', 0)] * W for _ in range(H)]
    x = y = 0
    fg, bg = 7, 0
    trouble = []
    i = 0
    while i < len(data):
        b = data[i]
        if b == 0x1B:
            m = re.match(rb'\x1b\[([0-9;]*)([A-Za-z])', data[i:])
            if not m:
                trouble.append('bad escape at %d' % i)
                break
            ps, f = m.group(1), m.group(2)
            nums = [int(v) if v else 0 for v in ps.split(b';')] if ps else []
            n = nums[0] if nums and nums[0] else 1
            before = (x, y)
            if f == b'J':
                cells = [[('solid', 0)] * W for _ in range(H)]
                x = y = 0
            elif f == b'H':
                y = (nums[0] if nums and nums[0] else 1) - 1
                x = (nums[1] if len(nums) > 1 and nums[1] else 1) - 1
            elif f == b'A':
                y = max(0, y - n)
            elif f == b'B':
                y = min(H - 1, y + n)
            elif f == b'C':
                x = min(W - 1, x + n)
            elif f == b'D':
                x = max(0, x - n)
            elif f == b'm':
                for q in nums or [0]:
                    if q == 0:
                        fg, bg = 7, 0
                    elif q == 1:
                        fg |= 8
                    elif 30 <= q <= 37:
                        fg = (fg & 8) | (q - 30)
                    elif 40 <= q <= 47:
                        bg = q - 40
                    else:
                        trouble.append('attribute %d at %d' % (q, i))
            else:
                trouble.append('sequence %r at %d' % (m.group(0), i))
            if f in b'ABCDH' and (x, y) == before:
                trouble.append('a move that goes nowhere at %d' % i)
            i += m.end()
            continue
        if b == 0x0A:
            x = 0
            y += 1
            if y == H:
                trouble.append('scrolled by LF at %d' % i)
                y = H - 1
            i += 1
            continue
        if b < 0x20:
            trouble.append('control byte %d at %d' % (b, i))
        if (x, y) == (W - 1, H - 1):
            trouble.append('wrote the last cell at %d' % i)
        cells[y][x] = look(bytes([b]).decode('cp437'), fg, bg)
        x += 1
        if x == W:
            x = 0
            y += 1
            if y == H:
                trouble.append('scrolled at %d' % i)
                y = H - 1
        i += 1
    return cells, (x, y), trouble


def verify(canvas, data):
    """Problems with the bytes: a cell that does not show the design, the
    cursor left on row 25, a wrong opening, a colour set twice running."""
    cells, (x, y), trouble = replay(data)
    for yy in range(H):
        for xx in range(W):
            if yy == H - 1 and xx == W - 1:
                continue
            want = look(*canvas.get(xx, yy))
            if cells[yy][xx] != want:
                trouble.append('cell %d,%d shows %r, not %r' %
                               (xx + 1, yy + 1, cells[yy][xx], want))
    if y == H - 1:
        trouble.append('ends on row 25')
    if not data.startswith(ESC + b'2J' + ESC + b'2J'):
        trouble.append('does not open with two clears')
    seqs = re.findall(rb'\x1b\[[0-9;]*[A-Za-z]', data)
    for a, b in zip(seqs, seqs[1:]):
        if a == b and a.endswith(b'm'):
            trouble.append('the same colour twice in a row: %r' % a)
    return trouble
