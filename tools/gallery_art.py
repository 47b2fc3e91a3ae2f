#!/usr/bin/env python3
"""Shared drawing board for the ANSI Gallery pictures (f/gallery/a, b, d).

A picture is designed on an 80 x 50 grid of half-cell "pixels" (each text
cell holds two, one above the other) and then touched up cell by cell.  A
pixel is a colour 0-15 or a mix (c1, c2, share) of two colours, which bakes
into the shade characters ░▒▓.  The finished 80 x 25 grid of cells is
written out row by row with LF, as few colour changes as a small search
over the equivalent ways of drawing each cell can find, and ESC[nC over
the black.  A console model then replays the bytes and checks that the
screen equals the design and that the picture keeps the screen rules.
"""
import re

from sauce import with_sauce

W, H = 80, 25
BLK, BLU, GRN, CYN, RED, MAG, BRN, LGR = 0, 1, 2, 3, 4, 5, 6, 7
DGR, LBL, LGN, LCY, LRD, LMG, YEL, WHT = 8, 9, 10, 11, 12, 13, 14, 15
# ANSI colour numbers (30 + n) of the PC colours above, which are in the
# order of the PC palette (blue is 1, red is 4)
ANSI = [0, 4, 2, 6, 1, 5, 3, 7]
ESC = b'\x1b['

FULL, TOP, BOT, LEFT, RIGHT = '█', '▀', '▄', '▌', '▐'
SHADES = {1: '░', 2: '▒', 3: '▓'}


class Board:
    def __init__(self):
        self.px = [[BLK] * W for _ in range(2 * H)]
        self.cells = None

    # ------------------------------------------------------------ pixels
    def dot(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < 2 * (H - 1):     # row 25 stays clear
            self.px[y][x] = c

    def get(self, x, y):
        if 0 <= x < W and 0 <= y < 2 * H:
            return self.px[y][x]
        return BLK

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def span(self, y, x0, x1, c):
        for x in range(int(round(x0)), int(round(x1)) + 1):
            self.dot(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c, pred=None):
        """A filled ellipse; pred(x, y, nx, ny) may choose the colour from
        the position (nx, ny in -1..1 across the ellipse)."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                nx, ny = (x - cx) / rx, (y - cy) / ry
                if nx * nx + ny * ny <= 1.0:
                    self.dot(x, y, pred(x, y, nx, ny) if pred else c)

    def poly(self, pts, c, pred=None):
        """A filled polygon (scanline, pixel centres)."""
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.dot(x, y, pred(x, y) if pred else c)

    def line(self, x0, y0, x1, y1, c):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c)

    # ------------------------------------------------------------- cells
    def bake(self):
        """Turn the pixels into cells (ch, fg, bg); fg 0-15, bg 0-7."""
        self.cells = [[bake_cell(self.px[2 * y][x], self.px[2 * y + 1][x])
                       for x in range(W)] for y in range(H)]
        return self

    def put(self, x, y, text, fg, bg=None):
        """Write text over the baked cells at column x, row y (0-based);
        bg None keeps each cell's background."""
        for i, ch in enumerate(text):
            if 0 <= x + i < W and 0 <= y < H:
                b = self.cells[y][x + i][2] if bg is None else bg
                assert b < 8 and fg < 16, 'a background is one of colours 0-7'
                self.cells[y][x + i] = (ch, fg, b)

    def cell(self, x, y):
        return self.cells[y][x]


def solid(p):
    """The dominant plain colour of a pixel."""
    if isinstance(p, tuple):
        c1, c2, share = p
        return c1 if share >= 2 else c2
    return p


def bake_cell(t, b):
    if t == b and isinstance(t, tuple):
        c1, c2, share = t            # share: quarters of c1 (1, 2 or 3)
        if c2 < 8:
            return (SHADES[share], c1, c2)
        if c1 < 8:
            return (SHADES[4 - share], c2, c1)
        return (FULL, c1 if share >= 2 else c2, BLK)
    t, b = solid(t), solid(b)
    if t == b:
        return (' ', LGR, t) if t < 8 else (FULL, t, BLK)
    if b < 8:
        return (TOP, t, b)
    if t < 8:
        return (BOT, b, t)
    return (TOP, t, b - 8)          # two bright colours: the lower one dims


# --------------------------------------------------------------- output

def options(cell):
    """Equivalent ways to draw a cell: (byte, fg or None, bg or None)."""
    ch, fg, bg = cell
    byte = ch.encode('cp437')
    if ch == ' ':
        return [(b' ', None, bg)] + ([(FULL.encode('cp437'), bg, None)] if bg else [])
    if ch == FULL:
        out = [(byte, fg, None)]
        if fg < 8:
            out.append((b' ', None, fg))
        return out
    out = [(byte, fg, bg)]
    pairs = {TOP: BOT, BOT: TOP, LEFT: RIGHT, RIGHT: LEFT}
    if ch in pairs and fg < 8:
        out.append((pairs[ch].encode('cp437'), bg, fg))
    return out


def sgr(cur, new):
    """The shortest ESC[...m from attribute cur (None: unknown) to new."""
    fg, bg = new

    def params(base, reset):
        ps = [0] if reset else []
        bf, bb = base
        if fg > 7 and (reset or bf <= 7):
            ps.append(1)
        if fg & 7 != bf & 7:
            ps.append(30 + ANSI[fg & 7])
        if bg != bb:
            ps.append(40 + ANSI[bg])
        return ps
    cands = [params((LGR, BLK), True)]
    if cur is not None and not (cur[0] > 7 and fg <= 7):
        cands.append(params(cur, False))
    best = min(cands, key=lambda ps: len(';'.join(map(str, ps))))
    return ESC + ';'.join(map(str, best)).encode() + b'm'


def right(n):
    return ESC + (b'%dC' % n if n > 1 else b'C')


def encode(cells, opening, last_row=None):
    """The bytes of a picture: the opening, then rows drawn with LF, the
    colours found by a shortest-path search, black runs skipped, and a
    final ESC[0m.  The last row drawn must not be row 25."""
    rows = [r for r in range(H) if any(c != (' ', c[1], BLK) for c in cells[r])]
    last = max(rows) if last_row is None else last_row
    assert last < H - 1, 'a picture here stays off row 25'
    # tokens: ('cell', options) or ('gap', n) or ('lf',)
    tokens = []
    for y in range(last + 1):
        row = cells[y]
        end = max([x + 1 for x in range(W) if row[x][0] != ' ' or row[x][2] != BLK],
                  default=0)
        x = 0
        while x < end:
            if row[x][0] == ' ' and row[x][2] == BLK:
                n = 1
                while row[x + n][0] == ' ' and row[x + n][2] == BLK:
                    n += 1
                tokens.append(('gap', n))
                x += n
            else:
                tokens.append(('cell', options(row[x])))
                x += 1
        if y < last and end < W:
            tokens.append(('lf',))
    # states: (fg, bg) or None (unknown); dp maps state -> (cost, back)
    dp = {None: (0, None)}
    trail = []
    for tok in tokens:
        nxt = {}

        def offer(state, cost, prev, out):
            if state not in nxt or cost < nxt[state][0]:
                nxt[state] = (cost, (prev, out))
        for s, (cost, _) in dp.items():
            if s is None and tok[0] != 'cell':
                # the colours are set before anything else, black ground
                for fg in range(16):
                    t = (fg, BLK)
                    q = sgr(None, t)
                    skip = b'\n' if tok[0] == 'lf' else right(tok[1])
                    offer(t, cost + len(q) + len(skip), s, q + skip)
                continue
            if tok[0] == 'lf':
                offer(s, cost + 1, s, b'\n')
            elif tok[0] == 'gap':
                n = tok[1]
                offer(s, cost + len(right(n)), s, right(n))
                if s is not None and s[1] == BLK:
                    offer(s, cost + n, s, b' ' * n)
                else:
                    t = (s[0] if s else LGR, BLK)
                    q = sgr(s, t)
                    offer(t, cost + len(q) + n, s, q + b' ' * n)
            else:
                for byte, fg, bg in tok[1]:
                    ok = s is not None and (fg is None or s[0] == fg) and \
                        (bg is None or s[1] == bg)
                    if ok:
                        offer(s, cost + 1, s, byte)
                    else:
                        t = (fg if fg is not None else (s[0] if s else LGR),
                             bg if bg is not None else (s[1] if s else BLK))
                        q = sgr(s, t)
                        offer(t, cost + len(q) + 1, s, q + byte)
        trail.append(nxt)
        dp = {s: (v[0], None) for s, v in nxt.items()}
    # walk back
    state = min(dp, key=lambda s: dp[s][0] + (0 if s == (LGR, BLK) else 4))
    end_state = state
    parts = []
    for nxt in reversed(trail):
        prev, out = nxt[state][1]
        parts.append(out)
        state = prev
    body = b''.join(reversed(parts))
    tail = b'' if end_state == (LGR, BLK) else ESC + b'0m'
    if last == H - 2 and max(x for x in range(W) if cells[last][x][0] != ' '
                             or cells[last][x][2] != BLK) == W - 1:
        tail = ESC + b'A' + tail        # the wrap took the cursor to row 25
    return opening + body + tail


# ---------------------------------------------------------- the checks

def replay(data):
    """Run the bytes on an 80 x 25 PC console: cells (ch, fg, bg), the
    final cursor (x, y) and the trouble met."""
    cells = [[(' ', LGR, BLK)] * W for _ in range(H)]
    x = y = 0
    fg, bg = LGR, BLK
    known = False                # the colours the screen before left
    trouble = []
    i, prev = 0, None
    while i < len(data):
        b = data[i]
        if b == 0x1B:
            m = re.match(rb'\x1b\[([0-9;]*)([A-Za-z])', data[i:])
            if not m:
                trouble.append('bad ESC at %d' % i)
                break
            seq, ps, f = m.group(0), m.group(1), m.group(2)
            if seq == prev and f != b'J':
                trouble.append('repeated %r at %d' % (seq, i))
            prev = seq
            if f == b'J':
                cells = [[(' ', fg, bg)] * W for _ in range(H)]
                x = y = 0
            elif f == b'C':
                n = int(ps or 1)
                if x + n > W - 1:
                    trouble.append('ESC[C past the edge at %d' % i)
                x = min(W - 1, x + n)
            elif f == b'A':
                y = max(0, y - int(ps or 1))
            elif f == b'H':
                r, c = (ps.split(b';') + [b'1'])[:2]
                y, x = int(r or 1) - 1, int(c or 1) - 1
            elif f == b'm':
                before = (fg, bg)
                for q in [int(v or 0) for v in ps.split(b';')]:
                    if q == 0:
                        fg, bg = LGR, BLK
                    elif q == 1:
                        fg |= 8
                    elif 30 <= q <= 37:
                        fg = (fg & 8) | ANSI.index(q - 30)
                    elif 40 <= q <= 47:
                        bg = ANSI.index(q - 40)
                    else:
                        trouble.append('attribute %d at %d' % (q, i))
                if known and (fg, bg) == before and ps != b'0':
                    trouble.append('colour change that changes nothing at %d' % i)
                known = True
            else:
                trouble.append('unexpected %r at %d' % (seq, i))
            i += m.end()
            continue
        prev = None
        if b == 0x0A:
            x, y = 0, y + 1
            if y == H:
                trouble.append('LF scrolls at %d' % i)
                y = H - 1
        elif b < 0x20 and b not in (0x02, 0x04, 0x0F, 0x10, 0x11):
            trouble.append('control byte %d at %d' % (b, i))
        else:
            if (x, y) == (W - 1, H - 1):
                trouble.append('wrote the last cell at %d' % i)
            cells[y][x] = (bytes([b]).decode('cp437'), fg, bg)
            x += 1
            if x == W:
                x, y = 0, y + 1
                if y == H:
                    trouble.append('scrolled at %d' % i)
                    y = H - 1
        i += 1
    return cells, (x, y), trouble


def looks(cell):
    """What a cell shows: spaces and full blocks by their one colour."""
    ch, fg, bg = cell
    if ch == ' ':
        return ('solid', bg)
    if ch == FULL:
        return ('solid', fg)
    if ch in (BOT, RIGHT) and fg < 8:
        return ({BOT: TOP, RIGHT: LEFT}[ch], bg, fg)
    return (ch, fg, bg)


def verify(cells, data, opening):
    got, (x, y), trouble = replay(data)
    for yy in range(H):
        for xx in range(W):
            if looks(got[yy][xx]) != looks(cells[yy][xx]):
                trouble.append('cell %d,%d differs: %r %r' % (
                    xx + 1, yy + 1, got[yy][xx], cells[yy][xx]))
    if y >= H - 1:
        trouble.append('ends on row 25')
    if not data.startswith(opening):
        trouble.append('opening differs')
    for b, name in ((0x0D, 'CR'), (0x09, 'TAB'), (0x1A, 'EOF'), (0, 'NUL'),
                    (0x07, 'BEL'), (0x08, 'BS'), (0x0C, 'FF')):
        if b in data:
            trouble.append('holds a %s byte' % name)
    return trouble


def finish(board, path, opening, target, meta):
    """Encode, check and write a picture; returns (size, trouble)."""
    data = encode(board.cells, opening)
    trouble = verify(board.cells, data, opening)
    print('%s: %d of %d bytes (%+d to go)' % (path.split('issue/content/')[-1],
                                               len(data), target, target - len(data)))
    for t in trouble[:20]:
        print('PROBLEM:', t)
    with open(path, 'wb') as f:
        f.write(with_sauce(data, *meta))
    return len(data), trouble
