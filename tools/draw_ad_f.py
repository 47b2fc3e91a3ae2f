#!/usr/bin/env python3
"""Draws NewsStand ad F, Byte Bayou, and writes issue/content/b/f.ans.

An alligator hauled out on a mud bank among cypress knees, by Rook of
Cobalt Union.  The picture is a grid of cells: the beast and the swamp
are drawn in half-block pixels (two to a cell, top and bottom), the
lettering and the copy as text.  The screen is written row by row, with
LF between rows; picture F is the one ad whose cursor ends on row 25: the reader's own
newline then scrolls it up a row, so its row 1 is left empty.

The small canvas and encoder at the top (Canvas, encode, finish) are also
used by the other tools/draw_ad_*.py generators.

    tools/draw_ad_f.py           write the file (with its SAUCE record)
    tools/draw_ad_f.py --check   replay the bytes and compare, write nothing
"""
import os
import re
import sys

from sauce import with_sauce

W, H = 80, 25
ESC = b'\x1b['
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       '..', 'issue', 'content', 'b')

# colours: 0-7 the dim eight, 8-15 their bright twins (bright = +8)
BLK, RED, GRN, BRN, BLU, MAG, CYN, GRY = range(8)
DGY, LRD, LGN, YEL, LBL, LMG, LCY, WHT = range(8, 16)


class Canvas:
    """80x25 cells.  A cell is text, (character, foreground 0-15, background
    0-7), or a pair of half-block pixels, (PX, top colour, bottom colour):
    the encoder picks for each pair whichever of █ ▀ ▄ or a space costs the
    fewest colour changes."""

    def __init__(self):
        self.cells = [[(' ', GRY, BLK)] * W for _ in range(H)]

    def text(self, x, y, s, fg, bg=BLK):
        for i, c in enumerate(s):
            if 0 <= x + i < W and 0 <= y < H:
                self.cells[y][x + i] = (c, fg, bg)

    def pixel(self, x, py, colour):
        """Colour the top (py even) or bottom half of a cell."""
        if not (0 <= x < W and 0 <= py < 2 * H):
            return
        y = py // 2
        top, bot = look(self.cells[y][x])
        if top is None:                    # text under a pixel gives way
            top = bot = self.cells[y][x][2]
        if py % 2:
            bot = colour
        else:
            top = colour
        if top > 7 and bot > 7 and top != bot:
            bot &= 7                       # two bright halves: dim the lower
        self.cells[y][x] = (PX, top, bot)

    def shade(self, x0, y0, x1, y1, ch='▓'):
        """Cells of one solid colour in the box become a shade of it."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                t, b = look(self.cells[y][x])
                if t is not None and t == b and t != BLK:
                    self.cells[y][x] = (ch, t, BLK)

    def poly(self, pts, colour):
        """Fill a polygon given in pixels (x, py), sampled at pixel centres."""
        ys = [p[1] for p in pts]
        for py in range(int(min(ys)), int(max(ys)) + 2):
            yc = py + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(a + 0.5), int(b + 0.5)):
                    self.pixel(x, py, colour)

    def disc(self, cx, cy, r, colour):
        for py in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (py + 0.5 - cy) ** 2 <= r * r:
                    self.pixel(x, py, colour)

    def sprite(self, x0, py0, rows, palette):
        """Pixels from strings: one character a pixel, '.' transparent."""
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c != '.':
                    self.pixel(x0 + dx, py0 + dy, palette[c])


PX = '\0'
LOW = {'☻': 0x02, '♦': 0x04, '☼': 0x0F, '►': 0x10, '◄': 0x11}   # glyphs below 0x20


def cp437(c):
    return bytes([LOW[c]]) if c in LOW else c.encode('cp437')


def look(cell):
    """What a cell shows: (top, bottom) colours for blocks and spaces,
    (None, cell) for any other character."""
    c, fg, bg = cell
    if c == PX:
        return fg, bg
    if c == '█':
        return fg, fg
    if c == ' ':
        return bg, bg
    if c == '▀':
        return fg, bg
    if c == '▄':
        return bg, fg
    return None, cell


def options(cell):
    """The ways to write a cell: (character, fg or None, bg or None)."""
    c, fg, bg = cell
    if c != PX and bg > 7:                 # blinking: as designed
        return [cell]
    if c == PX or c in ' █▀▄':
        t, b = look(cell)
        opts = []
        if t == b:
            opts.append(('█', t, None))
            if t < 8:
                opts.append((' ', None, t))
        else:
            if b < 8:
                opts.append(('▀', t, b))
            if t < 8:
                opts.append(('▄', b, t))
        return opts
    return [(c, fg, bg)]


def sgr(cur, fg, bg):
    """The shortest ESC[...m from attribute cur (None: unknown) to fg on bg.
    A background of 8-15 is background bg-8 with the blink bit set."""
    if cur is not None and cur == (fg, bg):
        return b''
    bright, blink = fg > 7, bg > 7
    ps = []
    if cur is None or (cur[0] > 7 and not bright) or (cur[1] > 7 and not blink):
        ps.append('0')
        cur = (GRY, BLK)
    if bright and cur[0] < 8:
        ps.append('1')
    if blink and cur[1] < 8:
        ps.append('5')
    if fg & 7 != cur[0] & 7:
        ps.append(str(30 + (fg & 7)))
    if bg & 7 != cur[1] & 7:
        ps.append(str(40 + (bg & 7)))
    if ps == ['0']:
        return ESC + b'0m'
    return ESC + ';'.join(ps).encode() + b'm'


def blank(cell):
    return look(cell) == (BLK, BLK)


def encode_row(row, end, best):
    """Extend every way of writing the screen so far (attribute -> (size,
    chain of chunks)) by the cells row[0:end]: a search over the ways to
    write each cell and to cross each blank gap."""
    tokens = []
    x = 0
    while x < end:
        if blank(row[x]):
            n = 1
            while blank(row[x + n]):
                n += 1
            tokens.append(('gap', n))
            x += n
        else:
            tokens.append(('cell', options(row[x])))
            x += 1
    for kind, val in tokens:
        nxt = {}
        for a, (n, chain) in best.items():
            if kind == 'gap':
                skip = ESC + b'%dC' % val if val > 1 else ESC + b'C'
                ways = [(a, skip)]
                if a is not None:
                    want = (a[0], BLK)
                    ways.append((want, sgr(a, *want) + b' ' * val))
            else:
                ways = []
                for c, fg, bg in val:
                    f = fg if fg is not None else (a[0] if a else GRY)
                    g = bg if bg is not None else (a[1] if a else BLK)
                    ways.append(((f, g), sgr(a, f, g) + cp437(c)))
            for st, chunk in ways:
                m = n + len(chunk)
                if st not in nxt or m < nxt[st][0]:
                    nxt[st] = (m, (chain, chunk))
        best = nxt
    return best


def unchain(chain):
    parts = []
    while chain is not None:
        chain, chunk = chain
        parts.append(chunk)
    return b''.join(reversed(parts))


def encode(cv, last_row, start=None):
    """ESC[2J ESC[2J, then rows 1..last_row written left to right with LF
    between them (none after the last, none after a row that fills all 80
    columns, which wraps by itself); the cheapest such bytes."""
    head = ESC + b'2J' + ESC + b'2J'
    best = {start: (len(head), (None, head))}
    for y in range(last_row):
        row = cv.cells[y]
        end = W
        while end and blank(row[end - 1]):
            end -= 1
        if y == H - 1:
            assert end < W, 'the last cell of row 25'
        best = encode_row(row, end, best)
        if y < last_row - 1 and end < W:
            best = {a: (n + 1, (c, b'\n')) for a, (n, c) in best.items()}
    a = min(best, key=lambda k: best[k][0])
    return unchain(best[a][1]), a


def replay(data):
    """Cells and cursor after the bytes run on an 80x25 console."""
    cells = [[(' ', GRY, BLK)] * W for _ in range(H)]
    x = y = 0
    fg, bg = GRY, BLK
    saved = (0, 0)
    trouble = []
    i = 0
    while i < len(data):
        m = re.match(rb'\x1b\[([0-9;]*)([A-Za-z])', data[i:])
        if m:
            ps, f = m.group(1).decode(), m.group(2)
            nums = [int(v) if v else 0 for v in ps.split(';')] if ps else []
            n = nums[0] if nums and nums[0] else 1
            if f == b'J':
                cells = [[(' ', GRY, bg & 7)] * W for _ in range(H)]
                x = y = 0
            elif f == b'H':
                y = (nums[0] if nums and nums[0] else 1) - 1
                x = (nums[1] if len(nums) > 1 and nums[1] else 1) - 1
            elif f == b'C':
                x = min(W - 1, x + n)
            elif f == b'D':
                x = max(0, x - n)
            elif f == b'A':
                y = max(0, y - n)
            elif f == b'B':
                y = min(H - 1, y + n)
            elif f == b's':
                saved = (x, y)
            elif f == b'u':
                x, y = saved
            elif f == b'm':
                for q in nums or [0]:
                    if q == 0:
                        fg, bg = GRY, BLK
                    elif q == 1:
                        fg |= 8
                    elif q == 5:
                        bg |= 8
                    elif 30 <= q <= 37:
                        fg = (fg & 8) | (q - 30)
                    elif 40 <= q <= 47:
                        bg = (bg & 8) | (q - 40)
            else:
                trouble.append('unknown sequence %r' % m.group(0))
            i += m.end()
            continue
        b = data[i]
        if b == 0x0A:
            x = 0
            y += 1
            if y == H:
                trouble.append('LF scrolls at byte %d' % i)
                y = H - 1
        elif (b < 0x20 and b not in LOW.values()) or b == 0x7F:
            trouble.append('control byte %d at %d' % (b, i))
        else:
            if (x, y) == (W - 1, H - 1):
                trouble.append('writes the last cell of row 25')
            glyph = {v: k for k, v in LOW.items()}.get(b) or bytes([b]).decode('cp437')
            cells[y][x] = (glyph, fg, bg)
            x += 1
            if x == W:
                x = 0
                y += 1
                if y == H:
                    trouble.append('wraps off the screen at byte %d' % i)
                    y = H - 1
        i += 1
    return cells, (x, y), trouble


def compare(cv, data):
    """Problems: cells that show otherwise than the design, and whatever
    the replay met."""
    cells, cursor, trouble = replay(data)
    for y in range(H):
        for x in range(W):
            a, b = look(cells[y][x]), look(cv.cells[y][x])
            if a != b:
                trouble.append('cell %d,%d is %r, not %r' % (x + 1, y + 1, a, b))
    return cursor, trouble


def finish(name, data, target, meta, cv, end_row):
    """Check size, content and cursor; write the file unless --check."""
    cursor, trouble = compare(cv, data)
    if cursor[1] != end_row:
        trouble.append('cursor ends on row %d, not %d' % (cursor[1] + 1, end_row + 1))
    if len(data) != target:
        trouble.append('%d bytes, not %d (%+d)' % (len(data), target, target - len(data)))
    for t in trouble:
        print(name + ':', t)
    if '--preview' in sys.argv:
        import subprocess
        tmp = '/tmp/ad_' + name
        with open(tmp, 'wb') as f:
            f.write(data)
        subprocess.run(['ansilove', '-q', '-o', tmp + '.png', tmp])
        print('preview', tmp + '.png', len(data), 'bytes')
        return not trouble
    if '--check' not in sys.argv and not trouble:
        with open(os.path.join(CONTENT, name), 'wb') as f:
            f.write(with_sauce(data, *meta))
        print('wrote', name, len(data), 'bytes')
    return not trouble


# ------------------------------------------------------------ Byte Bayou

TARGET = 1471

# The gator, facing left, drawn from its outline: for every column the
# top and bottom of the beast in pixels (two to a cell row).
def outline(x):
    """Top and bottom (in pixels, from the gator's own top) at column x."""
    if x < 14:                                  # the long flat snout
        t = 3.4 - 1.0 * x / 14
        return t, 7.6 + 0.2 * x / 14
    if x < 20:                                  # the head, eye bump above
        return 2.0, 7.2
    if x < 23:                                  # the neck
        return 2.6, 7.6
    if x < 50:                                  # the body, deep in the belly
        u = (x - 23) / 27
        return 2.0, 8.2 + 1.6 * (1 - (2 * u - 1) ** 2)
    u = (x - 50) / 26                           # the tail, tapering out
    mid = 4.2 - 1.6 * u * u                     # and lifting at the tip
    half = 3.0 * (1 - u) + 0.5
    return mid - half * 0.6, mid + half * 0.75


LEGS = [  # near front, far front, far hind, near hind: (x, rows)
    (19, [".GGG.", ".GGG.", "GGG..", "GG...", "wGw.."]),
    (25, ["GGG", ".GG", ".GG", "wGw"]),
    (39, ["GGG", "GGG.", ".GGG", ".wGw"]),
    (44, ["GGGG.", ".GGGG", "..GGG", "..GGG", ".wGwG"]),
]


def draw_gator(cv, x0, py0):
    for x in range(77):
        t, b = outline(x)
        for py in range(12):
            if t <= py + 0.5 < b:
                c = GRN
                if py + 0.5 < t + 1 and 20 <= x < 52:
                    c = LGN                     # the lit ridge
                elif 16 <= x < 49 and py + 0.5 >= b - 1.6:
                    c = BRN                     # the pale belly
                cv.pixel(x0 + x, py0 + py, c)
        if 22 <= x < 70 and x % 2 == 0:         # the scutes along the back
            cv.pixel(x0 + x, py0 + int(t + 0.5) - 1,
                     LGN if 20 <= x < 52 else GRN)
    cv.sprite(x0 + 14, py0, ["..GG..", ".GYkG.", "GGGGGG"],
              {'G': GRN, 'Y': YEL, 'k': BLK})   # the eye
    cv.pixel(x0 + 1, py0 + 2, GRN)              # the nostril knob
    for x in range(1, 15):                      # the grin, teeth both ways
        cv.pixel(x0 + x, py0 + 5, WHT if x % 2 else GRN)
        cv.pixel(x0 + x, py0 + 6, WHT if x % 2 == 0 else GRN)
    for x in range(24, 56):                     # scales along the flank
        cv.text(x0 + x, (py0 + 4) // 2, '░', LGN, GRN)
    for lx, rows in LEGS:
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c != '.':
                    cv.pixel(x0 + lx + dx, py0 + 8 + dy,
                             GRN)


# The lettering: a heavy, rounded face, six pixels tall, set in italics.
FONT = {
    'B': ["#####.", "##..##", "#####.", "##..##", "##..##", "#####."],
    'Y': ["##..##", "##..##", ".####.", "..##..", "..##..", "..##.."],
    'T': ["######", "..##..", "..##..", "..##..", "..##..", "..##.."],
    'E': ["######", "##....", "#####.", "##....", "##....", "######"],
    'A': [".####.", "##..##", "##..##", "######", "##..##", "##..##"],
    'O': [".####.", "##..##", "##..##", "##..##", "##..##", ".####."],
    'U': ["##..##", "##..##", "##..##", "##..##", "##..##", ".####."],
}


def draw_title(cv, x0, y0, word):
    shades = [YEL, YEL, LGN, LGN, GRN, GRN]
    x = x0
    for ch in word:
        if ch == ' ':
            x += 4
            continue
        for r, line in enumerate(FONT[ch]):
            slant = 0
            for dx, c in enumerate(line):
                if c == '#':
                    cv.pixel(x + dx + slant, 2 * y0 + r, shades[r])
        x += 7


def draw_swamp(cv):
    # the moon, fireflies over the water
    cv.sprite(70, 10, [".yyy.", "yyyyy", "yyyyy", ".yyy."], {'y': YEL})
    # the mud bank he lies on, the black water below it
    for x in range(1, 66):
        cv.pixel(x, 27, BRN)
    cv.text(0, 14, "▄▄▀▀▄▄   ▄▀▀▄▄  ▄▄▀▀▄   ▄▄▀▀▄▄  ▄▀▀▄   ▄▄▀▀▄▄   ▄▀▀▄▄  ▄▄▀▀▄   ▄▄▀▀▄▄  ▄", BLU)


def draw_copy(cv):
    cv.text(22, 4, "Cajun cooking and a bayou full of files", CYN)
    cv.text(2, 15, 'Sysop Andre "Gator" Fontaine', LGN)
    cv.text(32, 15, "Dial 555-0152", YEL)
    cv.text(47, 15, "2400/9600 baud, 24 hours", GRY)
    lines = ["340 megs on-line: DOS utilities, GIFs, games, Cajun recipes",
             "KiteNet mail, DialPaper conf 42, 40 local bases",
             "Doors: Gumbo Wars, Pirogue Panic, Crawdad King, Swamp Trader",
             "New callers: 60 minutes a day, downloads from the first call"]
    for i, t in enumerate(lines):
        cv.text(3, 17 + i, "■", GRN)
        cv.text(5, 17 + i, t, CYN)
    cv.text(3, 22, '"I grew up on the bayou. Now it rings your phone."', YEL)
    cv.text(55, 22, "-- the Gator", YEL)
    cv.text(2, 24, "Byte Bayou, a local call in the 319", LGN)
    cv.text(70, 24, "rook/cu", DGY)


def build():
    cv = Canvas()
    draw_title(cv, 6, 1, "BYTE BAYOU")
    draw_swamp(cv)
    draw_gator(cv, 3, 14)
    cv.shade(0, 3, W - 1, 3)                    # the lettering's foot
    cv.shade(69, 8, W - 1, 11)                  # the tail tip in shadow
    cv.shade(0, 11, 68, 12)                     # the legs in shadow
    draw_copy(cv)
    return cv


def main():
    cv = build()
    data, _ = encode(cv, H)
    data += ESC + b'0m'
    finish('f.ans', data, TARGET,
           ('Byte Bayou', 'Rook', 'Cobalt Union', '19920611'), cv, H - 1)


if __name__ == '__main__':
    main()
