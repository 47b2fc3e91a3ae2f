#!/usr/bin/env python3
"""Draws NewsStand ad K, Thunder Road BBS, and writes issue/content/b/k.ans.

The picture is first designed as an 80x25 grid of (character, colour) cells.
The screen then assembles itself on the caller's console: runs of cells are
dropped in a scattered, fixed-seed order in bursts around an anchor (saved
with ESC[s and returned to with ESC[u), the cursor travelling between them
by relative moves (ESC[nA/B/C/D).  A small console model at the bottom
replays the bytes and checks that the final screen equals the design.
"""
import os
import random
import re
import sys

from sauce import with_sauce

W, H = 80, 25
BLK, RED, GRN, YEL, BLU, MAG, CYN, WHT = range(8)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'b', 'k.ans')


def A(fg, bg=BLK, bright=False, blink=False):
    """A colour: ANSI foreground 0-7, background 0-7, bright, blink."""
    return (fg, bool(bright), bg, bool(blink))


class Picture:
    def __init__(self):
        self.ch = [[' '] * W for _ in range(H)]
        self.at = [[A(WHT)] * W for _ in range(H)]
        self.ph = [[0] * W for _ in range(H)]   # the phase a cell lands in
        self.layer = 0

    def put(self, x, y, text, attr):
        """Write text at 0-based column x, row y (clipped to the screen)."""
        for i, c in enumerate(text):
            if 0 <= x + i < W and 0 <= y < H:
                self.ch[y][x + i] = c
                self.at[y][x + i] = attr
                self.ph[y][x + i] = self.layer

    def fill(self, x0, y0, x1, y1, c, attr):
        for y in range(y0, y1 + 1):
            self.put(x0, y, c * (x1 - x0 + 1), attr)


def value_noise(seed, w, h, cell):
    """Smooth deterministic noise in [0,1] on a w x h grid."""
    r = random.Random(seed)
    gw, gh = w // cell + 2, h // cell + 2
    g = [[r.random() for _ in range(gw)] for _ in range(gh)]

    def at(x, y):
        fx, fy = x / cell, y / cell
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = g[iy][ix] * (1 - tx) + g[iy][ix + 1] * tx
        b = g[iy + 1][ix] * (1 - tx) + g[iy + 1][ix + 1] * tx
        return a * (1 - ty) + b * ty
    return at


# ---------------------------------------------------------------- the design

FONT = {
    'T': ["██████", "  ██  ", "  ██  ", "  ██  ", "  ██  "],
    'H': ["██  ██", "██  ██", "██████", "██  ██", "██  ██"],
    'U': ["██  ██", "██  ██", "██  ██", "██  ██", "▀████▀"],
    'N': ["██▄ ██", "███▄██", "██▀███", "██ ▀██", "██  ██"],
    'D': ["█████▄", "██  ██", "██  ██", "██  ██", "█████▀"],
    'E': ["██████", "██    ", "█████ ", "██    ", "██████"],
    'R': ["█████▄", "██  ██", "█████▀", "██ ▀█▄", "██  ██"],
    'O': ["▄████▄", "██  ██", "██  ██", "██  ██", "▀████▀"],
    'A': ["▄████▄", "██  ██", "██████", "██  ██", "██  ██"],
}

SKY = BLU


def draw_sky(p):
    """Storm clouds over rows 1-10, a red glow low on the horizon."""
    n1 = value_noise(7, W, 24, 9)
    n2 = value_noise(19, W, 24, 4)
    for y in range(10):
        for x in range(W):
            v = 0.65 * n1(x, y * 2.2) + 0.35 * n2(x, y * 2.2)
            v -= max(0, y - 5) * 0.05    # the clouds thin out near the horizon
            if y == 9:
                glow = ['░', '▒', '▓'][int(v * 2.9) % 3] if v > 0.35 else '░'
                p.put(x, y, glow, A(RED, MAG))
            elif y == 8:
                c = '▄' if v < 0.55 else '▒'
                p.put(x, y, c, A(MAG, SKY) if c == '▄' else A(BLK, SKY, True))
            elif v > 0.66:
                p.put(x, y, '▓', A(BLK, SKY, True))
            elif v > 0.55:
                p.put(x, y, '▒', A(BLK, SKY, True))
            elif v > 0.44:
                p.put(x, y, '░', A(BLK, SKY, True))
            elif v > 0.37:
                p.put(x, y, '░', A(WHT, SKY))
            else:
                p.put(x, y, ' ', A(WHT, SKY))


def draw_title(p):
    """THUNDER ROAD in 5-row block letters, a fire gradient, a drop shadow."""
    x = 1
    cells = []
    for word in ("THUNDER", "ROAD"):
        for letter in word:
            for r, line in enumerate(FONT[letter]):
                for dx, c in enumerate(line):
                    if c != ' ':
                        cells.append((x + dx, 1 + r, c))
            x += 7
        x += 2
    solid = {(cx, cy) for cx, cy, _ in cells}
    for cx, cy, c in cells:                      # the shadow first
        sx, sy = cx + 1, cy + 1
        if (sx, sy) not in solid and sx < W:
            p.put(sx, sy, '█', A(BLK, SKY))
    grad = [('█', A(YEL, RED, True)), ('▓', A(YEL, RED, True)),
            ('▒', A(YEL, RED, True)), ('░', A(YEL, RED, True)),
            ('▓', A(RED, BLK))]
    half = [A(YEL, SKY, True), A(YEL, SKY, True), A(YEL, SKY),
            A(RED, SKY, True), A(RED, SKY)]
    for cx, cy, c in cells:
        r = cy - 1
        if c == '█':
            p.put(cx, cy, grad[r][0], grad[r][1])
        else:
            p.put(cx, cy, c, half[r])


def draw_bolt(p):
    """A bolt splitting THUNDER from ROAD and striking the flats; a fork."""
    # (column, half-row) points of the main stroke and of the fork
    main = [(43, 0), (47, 1), (49, 2), (50, 4), (50, 7), (51, 9), (50, 11),
            (52, 12), (54, 13), (53, 15), (54, 16), (55, 17), (55, 19)]
    fork = [(52, 12), (49, 14), (47, 15), (46, 17), (44, 19)]
    lit = set()

    def stroke(pts, colour):
        px = set()
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            steps = max(abs(x1 - x0), abs(y1 - y0)) * 2
            for i in range(steps + 1):
                t = i / steps
                px.add((round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)))
        for y in range(10):
            for x in range(W):
                top, bot = (x, 2 * y) in px, (x, 2 * y + 1) in px
                if not (top or bot):
                    continue
                bg = p.at[y][x][2]
                c = '█' if top and bot else '▀' if top else '▄'
                p.put(x, y, c, (colour[0], colour[1], bg, colour[3]))
                lit.update({(x - 1, y), (x + 1, y)})
    stroke(fork, A(YEL, bright=True, blink=True))
    stroke(main, A(WHT, bright=True))
    for x, y in lit:                         # clouds lit up beside the bolt
        if 0 <= x < W and p.ch[y][x] in ' ░▒▓' and p.at[y][x][2] == SKY:
            p.put(x, y, '░▒'[y % 2], A(CYN, SKY, True))


CAR_LEFT = ["....BBBs",      # the left half of a muscle car seen from behind,
            "...Bgggg",      # in half-rows; the right half is its mirror
            "..BBgggw",
            "BBBBBBBs",
            "ttttBBBs",
            "BBBBBBpp",
            "cccccccc",
            "kkk....."]
CAR = [row + row[::-1] for row in CAR_LEFT]


def road_pixels():
    """Materials of the 80 x 12 half-row pixels of the road scene (rows 11-16)."""
    m = [['G'] * W for _ in range(12)]
    for py in range(12):
        hw = 0.6 + 1.75 * py
        for x in range(W):
            d = abs(x - 39)
            if d < hw - 1.8:
                m[py][x] = 'R'
            elif d < hw:
                m[py][x] = 'L' if py > 4 else 'l'
        z = 9.0 / (py + 1.2)                     # depth along the road
        if (z * 1.6) % 1 < 0.55:
            m[py][39] = 'D'
    for r, line in enumerate(CAR):
        for c, v in enumerate(line):
            if v != '.':
                m[4 + r][42 + c] = v
    return m


SOLID = {'G': BLK, 'R': BLK, 'L': WHT + 8, 'l': WHT, 'D': YEL + 8,
         'B': RED, 'g': BLU, 'w': CYN + 8, 's': WHT + 8, 't': RED + 8,
         'p': WHT + 8, 'c': WHT, 'k': BLK}


def draw_road(p):
    m = road_pixels()
    tex = value_noise(3, W, 12, 3)
    for y in range(6):
        for x in range(W):
            t, b = m[2 * y][x], m[2 * y + 1][x]
            if t == b == 'G':
                v = tex(x, y * 2) + y * 0.05
                c = '▒' if v > 0.6 else '░'
                p.put(x, 10 + y, c, A(YEL, BLK))
                continue
            if t == b == 'R':
                p.put(x, 10 + y, '░' if (x * 7 + y * 3) % 11 == 0 else ' ',
                      A(BLK, BLK, True))
                continue
            ct, cb = SOLID[t], SOLID[b]
            if ct == cb:
                p.put(x, 10 + y, '█', A(ct & 7, BLK, ct > 7))
            elif cb < 8:
                p.put(x, 10 + y, '▀', A(ct & 7, cb, ct > 7))
            elif ct < 8:
                p.put(x, 10 + y, '▄', A(cb & 7, ct, cb > 7))
            else:
                p.put(x, 10 + y, '▀', A(ct & 7, cb & 7, True))


def draw_mesas(p):
    """Black flat-topped hills against the glow on row 10."""
    row = "  ▄▄▄▄▄                   ▄▄███▄▄           ▄▄▄▄▄▄▄                    ▄▄▄  "
    for x, c in enumerate(row):
        if c != ' ':
            p.put(x, 9, c, A(BLK, MAG))


def sign(p, x0, y0, w, lines, frame, face, post):
    p.fill(x0, y0, x0 + w - 1, y0 + len(lines) + 1, ' ', face)
    tl, tr, bl, br, hz, vt = frame
    p.put(x0, y0, tl + hz * (w - 2) + tr, face)
    p.put(x0, y0 + len(lines) + 1, bl + hz * (w - 2) + br, face)
    for i, (text, attr) in enumerate(lines):
        p.put(x0, y0 + 1 + i, vt, face)
        p.put(x0 + w - 1, y0 + 1 + i, vt, face)
        p.put(x0 + 1 + (w - 2 - len(text)) // 2, y0 + 1 + i, text, attr)
    for px in (x0 + 4, x0 + w - 5):
        for y in range(y0 + len(lines) + 2, 16):
            p.put(px, y, '▐', post)
            p.put(px + 1, y, '▌', A(BLK, BLK, True))


def draw_signs(p):
    green = A(WHT, GRN, True)
    sign(p, 1, 8, 21, [("NEXT EXIT »", A(YEL, GRN, True)),
                       ("DIAL 555-0186", green),
                       ("SYSOP BUCK DAWSON", green),
                       ("OPEN 24 HOURS", green)],
         "╔╗╚╝═║", green, A(WHT, BLK))
    plate = A(BLK, WHT)
    sign(p, 58, 8, 21, [("SPEED LIMIT", plate),
                        ("14,400 BPS", A(RED, WHT)),
                        ("300 baud and up", plate),
                        ("v.32bis  v.42bis", plate)],
         "┌┐└┘─│", plate, A(WHT, BLK))


def box(p, x0, y0, w, h, title, frame_at, title_at, lines):
    p.fill(x0, y0, x0 + w - 1, y0 + h - 1, ' ', A(WHT))
    p.put(x0, y0, '╒' + '═' * (w - 2) + '╕', frame_at)
    p.put(x0 + 2, y0, '╡ ', frame_at)
    p.put(x0 + 4, y0, title, title_at)
    p.put(x0 + 4 + len(title), y0, ' ╞', frame_at)
    p.put(x0, y0 + h - 1, '└' + '─' * (w - 2) + '┘', frame_at)
    for y in range(y0 + 1, y0 + h - 1):
        p.put(x0, y, '│', frame_at)
        p.put(x0 + w - 1, y, '│', frame_at)
    p.layer += 1
    for i, segs in enumerate(lines):
        x = x0 + 2
        for text, attr in segs:
            p.put(x, y0 + 1 + i, text, attr)
            x += len(text)
    p.layer -= 1


def draw_panels(p):
    body, key = A(WHT), A(YEL, bright=True)
    box(p, 0, 17, 27, 7, "FILE LANES", A(YEL), key, [
        [("780", key), (" megabytes on-line", body)],
        [("48", key), (" file areas + CD-ROM", body)],
        [("Hot rod & repair texts", body)],
        [("New uploads every night", body)],
        [("No ratios first ", body), ("30", key), (" days", body)]])
    net, dots = A(CYN, bright=True), A(BLU, bright=True)
    box(p, 27, 17, 26, 7, "MESSAGE NETS", A(CYN), net, [
        [("KiteNet", net), (" ...... ", dots), ("30 conf", body)],
        [("RoadNet", net), (" ..... ", dots), ("car talk", body)],
        [("SpokeNet", net), (" .. ", dots), ("two wheels", body)],
        [("GearJam", net), (" ....... ", dots), ("trade", body)],
        [("Mail tossed at 3:00 am", A(CYN))]])
    door, mark = A(MAG, bright=True), A(RED, bright=True)
    box(p, 53, 17, 27, 7, "DOOR GAMES", A(MAG), door, [
        [("» ", mark), ("Asphalt Kings", body)],
        [("» ", mark), ("Drag Strip Duel  ", body),
         ("NEW!", A(YEL, bright=True, blink=True))],
        [("» ", mark), ("Trucker's Gamble", body)],
        [("» ", mark), ("Pit Stop Poker", body)],
        [("» ", mark), ("Bootlegger Run", body)]])


def draw_ribbon(p):
    text = " WHERE THE MODEMS ROAR AND THE FILES RUN HOT "
    x = (W - len(text)) // 2
    p.put(0, 16, '─' * W, A(RED))
    p.put(x - 3, 16, '═≡', A(RED, bright=True))
    p.put(x + len(text) + 1, 16, '≡═', A(RED, bright=True))
    p.put(x - 1, 16, '[', A(RED, bright=True))
    p.put(x + len(text), 16, ']', A(RED, bright=True))
    p.put(x, 16, text, A(WHT, bright=True))
    p.put(W - 9, 16, 'rook/cu', A(RED))        # the artist's tag in the rule


def draw_bar(p):
    bar = A(WHT, RED, True)
    p.put(0, 24, ' ' * W, bar)
    segs = [(" Thunder Road BBS ", A(YEL, RED, True)), ("■", A(BLK, RED)),
            (" call ", bar), ("555-0186", A(YEL, RED, True)), (" tonight ", bar),
            ("■", A(BLK, RED)), (" KiteNet mail ", bar), ("■", A(BLK, RED)),
            (" put the pedal down! ", bar)]
    text_len = sum(len(t) for t, _ in segs)
    x = (W - 1 - text_len) // 2
    for t, a in segs:
        p.put(x, 24, t, a)
        x += len(t)


def build():
    p = Picture()
    p.layer = 0                  # the scenery lands first,
    draw_sky(p)
    draw_mesas(p)
    draw_road(p)
    p.layer = 1                  # then the lightning strikes,
    draw_bolt(p)
    p.layer = 2                  # the name slams in over it,
    draw_title(p)
    p.layer = 3                  # the signs and frames go up,
    draw_signs(p)
    draw_ribbon(p)
    draw_panels(p)               # (their text lands in layer 4)
    p.layer = 4                  # and the small print comes last.
    draw_bar(p)
    return p


# ------------------------------------------------------------ the assembly

TARGET_BYTES = 17979
TARGET_SEQS = 3138
ESC = b'\x1b['
LAST = (W - 1, H - 1)        # never written: ESC[K colours it from column 79


def sgr_to(cur, new):
    """ESC[...m turning attribute cur (None: unknown) into new."""
    fg, br, bg, bl = new
    if cur is not None and (cur[1] and not br or cur[3] and not bl):
        cur = None
    ps = []
    if cur is None:
        ps.append(0)
        cur = A(WHT)
    if br and not cur[1]:
        ps.append(1)
    if bl and not cur[3]:
        ps.append(5)
    if fg != cur[0]:
        ps.append(30 + fg)
    if bg != cur[2]:
        ps.append(40 + bg)
    return [ESC + ';'.join(map(str, ps[i:i + 4])).encode() + b'm'
            for i in range(0, len(ps), 4)]


def attr_for(cur, want):
    """The colour a cell was designed with, and what it takes to get there."""
    return want, ([] if cur == want else sgr_to(cur, want))


def rel(n, up, down):
    if n == 0:
        return []
    k = abs(n)
    return [ESC + b'%d' % k + (down if n > 0 else up)]


def rel_move(fx, fy, tx, ty):
    return rel(ty - fy, b'A', b'B') + rel(tx - fx, b'D', b'C')


def cup(x, y):
    return ESC + b'%d;%dH' % (y + 1, x + 1)


def make_runs(p, rng, mean_len):
    """Cut every row into runs of cells that land in the same phase."""
    runs = []
    for y in range(H):
        x = 0
        end = W if y < H - 1 else W - 1
        while x < end:
            n = 1
            limit = max(1, int(rng.expovariate(1 / mean_len) + 1))
            while (x + n < end and n < limit and p.ph[y][x + n] == p.ph[y][x]):
                n += 1
            runs.append((p.ph[y][x], x, y, n))
            x += n
    return runs


class Move:
    """One trip of the cursor to column tx, row ty; 'kind' says which form
    it took: rel(ative), back (ESC[u, then relative), abs(olute) or end."""
    def __init__(self, kind, seqs, tx, ty):
        self.kind, self.seqs, self.tx, self.ty = kind, seqs, tx, ty


def assemble(p, seed, mean_len, burst, reach, spark):
    """Emit the picture in scattered bursts; returns a list of items:
    bytes (a sequence or text) or Move objects."""
    rng = random.Random(seed)
    runs = make_runs(p, rng, mean_len)
    out = [ESC + b'2J', ESC + b'2J']
    cur = None
    cx = cy = 0

    def write(run):
        nonlocal cur, cx, cy
        _, x, y, n = run
        for i in range(n):
            cur, seqs = attr_for(cur, p.at[y][x + i])
            out.extend(seqs)
            out.append(p.ch[y][x + i].encode('cp437'))
        cx, cy = x + n, y
        if cx == W:
            cx, cy = 0, y + 1
        if (cx, cy) == LAST:                # paint the last cell, unwritten
            out.append(ESC + b'K')

    def go(run, anchor):
        nonlocal cx, cy
        _, x, y, _ = run
        if (cx, cy) == (x, y):
            return
        plain = rel_move(cx, cy, x, y)
        options = [(len(plain), sum(map(len, plain)), 'rel', plain)]
        if anchor is not None and anchor != (cx, cy):
            back = [ESC + b'u'] + rel_move(anchor[0], anchor[1], x, y)
            options.append((len(back), sum(map(len, back)), 'back', back))
        _, _, kind, seqs = min(options, key=lambda o: (o[1], o[0], o[2]))
        out.append(Move(kind, seqs, x, y))
        cx, cy = x, y

    for phase in sorted({r[0] for r in runs}):
        left = [r for r in runs if r[0] == phase]
        rng.shuffle(left)
        while left:
            first = left.pop()
            if cur is None:                  # the first attribute, then off
                cur, seqs = attr_for(None, p.at[first[2]][first[1]])
                out.extend(seqs)
            go(first, None)
            save_at = len(out)
            out.append(ESC + b's')
            anchor = (first[1], first[2])
            write(first)
            used = False
            cross = rng.random() < spark     # a spark along row and column,
            for _ in range(rng.randint(1, burst)):   # or a loose cluster
                near = [r for r in left
                        if abs(r[1] - anchor[0]) <= reach * 2
                        and abs(r[2] - anchor[1]) <= reach
                        and (not cross or r[1] == anchor[0] or r[2] == anchor[1])]
                if not near:
                    break
                nxt = rng.choice(near)
                left.remove(nxt)
                go(nxt, anchor)
                used |= isinstance(out[-1], Move) and out[-1].kind == 'back'
                write(nxt)
            if not used:
                del out[save_at]
    out.append(Move('end', [cup(0, 23)], 0, 23))
    out.append(ESC + b'0m')
    return out


def flatten(items):
    return b''.join(b''.join(i.seqs) if isinstance(i, Move) else i
                    for i in items)


def count(items):
    seqs = nbytes = 0
    for i in items:
        if isinstance(i, Move):
            seqs += len(i.seqs)
            nbytes += sum(map(len, i.seqs))
        else:
            seqs += i.startswith(ESC)
            nbytes += len(i)
    return seqs, nbytes


def land_exactly(items):
    """Turn a few relative trips into absolute ones (ESC[r;cH) so that the
    sequence count and byte count come out exactly; None if they cannot."""
    seqs, nbytes = count(items)
    extra = seqs - TARGET_SEQS
    if extra < 0:
        return None
    pairs = [m for m in items if isinstance(m, Move)
             and m.kind == 'rel' and len(m.seqs) == 2]
    singles = [m for m in items if isinstance(m, Move)
               and m.kind == 'rel' and len(m.seqs) == 1]

    def delta(m):
        return len(cup(m.tx, m.ty)) - sum(map(len, m.seqs))
    rng = random.Random(extra * 7919 + nbytes)
    short = TARGET_BYTES - nbytes > 0          # then prefer trips that grow
    pairs.sort(key=lambda m: (-delta(m) if short else delta(m), rng.random()))
    chosen = pairs[:extra]
    need = TARGET_BYTES - nbytes - sum(map(delta, chosen))
    if need < 0:
        return None
    by_delta = {}
    for m in singles:
        by_delta.setdefault(delta(m), []).append(m)
    for d in by_delta.values():
        rng.shuffle(d)
    for d in sorted(by_delta, reverse=True):
        if d <= 0:
            continue
        while need >= d and by_delta[d]:
            chosen.append(by_delta[d].pop())
            need -= d
    if need:
        return None
    for m in chosen:
        m.kind, m.seqs = 'abs', [cup(m.tx, m.ty)]
    return len(chosen)


# ------------------------------------------------------- the console model

def replay(data):
    """Run the bytes on an 80x25 PC console; returns the cells, the cursor
    and the problems met."""
    ch = [[' '] * W for _ in range(H)]
    at = [[None] * W for _ in range(H)]
    x = y = 0
    attr, saved, trouble = None, (0, 0), []
    save_waiting = False                 # an ESC[s no ESC[u has used yet
    i = 0
    prev = None
    while i < len(data):
        if data[i] == 0x1B:
            m = re.match(rb'\x1b\[([0-9;]*)([A-Za-z])', data[i:])
            seq, ps, f = m.group(0), m.group(1), m.group(2)
            if seq == prev and f != b'J':
                trouble.append('repeated %r at %d' % (seq, i))
            prev = seq
            n = int(ps) if ps and f in b'ABCD' else 1
            before = (x, y)
            if f == b'J':
                ch = [[' '] * W for _ in range(H)]
                at = [[attr] * W for _ in range(H)]
                x = y = 0
            elif f == b'H':
                r, c = (ps.split(b';') + [b'1'])[:2]
                y, x = int(r or 1) - 1, int(c or 1) - 1
            elif f == b'A':
                y = max(0, y - n)
            elif f == b'B':
                y = min(H - 1, y + n)
            elif f == b'C':
                x = min(W - 1, x + n)
            elif f == b'D':
                x = max(0, x - n)
            elif f == b's':
                if save_waiting:
                    trouble.append('ESC[s never used, before %d' % i)
                saved, save_waiting = (x, y), True
            elif f == b'u':
                x, y = saved
                save_waiting = False
            elif f == b'K':
                for k in range(x, W):
                    ch[y][k], at[y][k] = ' ', attr
            elif f == b'm':
                new = list(attr or A(WHT))
                for q in [int(v or 0) for v in ps.split(b';')]:
                    if q == 0:
                        new = list(A(WHT))
                    elif q == 1:
                        new[1] = True
                    elif q == 5:
                        new[3] = True
                    elif 30 <= q <= 37:
                        new[0] = q - 30
                    elif 40 <= q <= 47:
                        new[2] = q - 40
                attr = tuple(new)
            if f in b'ABCDHu' and (x, y) == before:
                trouble.append('move that goes nowhere at %d' % i)
            i += m.end()
            continue
        prev = None
        if data[i] < 0x20:
            trouble.append('control byte %d at %d' % (data[i], i))
        if (x, y) == LAST:
            trouble.append('wrote the last cell at %d' % i)
        ch[y][x] = bytes([data[i]]).decode('cp437')
        at[y][x] = attr
        x += 1
        if x == W:
            x = 0
            y += 1
            if y == H:
                trouble.append('scrolled at %d' % i)
                y = H - 1
        i += 1
    if save_waiting:
        trouble.append('the last ESC[s is never used')
    return ch, at, (x, y), trouble


def verify(p, data):
    ch, at, (x, y), trouble = replay(data)
    for yy in range(H):
        for xx in range(W):
            c = p.ch[yy][xx]
            if ch[yy][xx] != c or at[yy][xx] != p.at[yy][xx]:
                trouble.append('cell %d,%d differs' % (xx + 1, yy + 1))
    if y > H - 2:
        trouble.append('ends on row %d' % (y + 1))
    if not data.startswith(ESC + b'2J' + ESC + b'2J' + ESC) or \
            not re.match(rb'\x1b\[[0-9;]*m', data[8:]):
        trouble.append('does not open with two clears and a colour')
    return trouble


# ------------------------------------------------------------------ main

def plain(p):
    """The design written row by row, for a quick look (--plain)."""
    out, cur = [ESC + b'2J'], None
    for y in range(H):
        out.append(cup(0, y))
        for x in range(W if y < H - 1 else W - 1):
            cur, seqs = attr_for(cur, p.at[y][x])
            out += seqs + [p.ch[y][x].encode('cp437')]
    return b''.join(out + [cup(0, 23), ESC + b'0m'])


# The arrangement: seed, mean run length, runs per burst, burst reach, and
# the share of bursts that are sparks.  Found with --search; change them
# only together with the picture.
ARRANGEMENT = (3, 1.0, 5, 12, 0.8)


def search(p):
    """Print arrangements that land on the target sizes with few absolute
    trips and many returns by ESC[u, best first (takes about a minute)."""
    found = []
    for mean_len in (1.0, 1.05, 1.1, 1.15, 1.2):
        for burst in (3, 4, 5, 6):
            for reach in (8, 10, 12):
                for spark in (0.6, 0.8, 1.0):
                    for seed in range(1, 7):
                        arrangement = (seed, mean_len, burst, reach, spark)
                        items = assemble(p, *arrangement)
                        if not 0 <= count(items)[0] - TARGET_SEQS <= 12:
                            continue
                        backs = sum(isinstance(m, Move) and m.kind == 'back'
                                    for m in items)
                        n_abs = land_exactly(items)
                        if n_abs is not None:
                            found.append((n_abs, -backs, arrangement))
    for n_abs, backs, arrangement in sorted(found)[:10]:
        print(arrangement, n_abs, 'absolute trips,', -backs, 'returns')


if __name__ == '__main__':
    pic = build()
    if '--plain' in sys.argv:
        sys.stdout.buffer.write(plain(pic))
        sys.exit()
    if '--search' in sys.argv:
        search(pic)
        sys.exit()
    items = assemble(pic, *ARRANGEMENT)
    n_abs = land_exactly(items)
    if n_abs is None:
        sys.exit('this arrangement misses the target sizes: run --search')
    data = flatten(items)
    problems = verify(pic, data)
    for t in problems[:20]:
        print('PROBLEM:', t)
    seqs, nbytes = count(items)
    moves = [m for m in items if isinstance(m, Move)]
    print('%d bytes, %d control sequences (%d trips: %d relative, '
          '%d by way of ESC[u, %d absolute)' % (
              len(data), seqs, len(moves),
              sum(m.kind == 'rel' for m in moves),
              sum(m.kind == 'back' for m in moves), n_abs + 1))
    if problems:
        sys.exit(1)
    with open(OUT, 'wb') as f:
        f.write(with_sauce(data, 'Thunder Road', 'Rook', 'Cobalt Union', '19920614'))
    print('wrote', os.path.normpath(OUT), '(and its SAUCE record)')
