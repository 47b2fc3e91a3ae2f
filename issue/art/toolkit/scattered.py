"""Screens that assemble themselves while the console writes them.

positions(): every drawn cell on its own, ESC[row;colH and one character,
phase by phase, in an order shuffled with a fixed seed (the title).

movements(): every cell, in short runs dropped in bursts around an anchor
kept with ESC[s, the cursor travelling by relative moves (ESC[nA/B/C/D) or
back by ESC[u; to land on the exact size and number of sequences, a few
trips are then taken by ESC[r;cH instead (picture K).

Both write each cell exactly as given (no equal form is substituted) and
set attributes by what changes (sgr.incremental).
"""
import random

from . import sgr
from .cells import COLUMNS, LAST_CELL, ROWS, cp437, is_blank
from .encode import BLACK_CLEAR, EncodingError
from .sgr import ESC, Attr


def _attr(cell):
    return Attr(cell.fg, cell.bg, cell.blink)


def positions(grid, phases, seed, opening=BLACK_CLEAR):
    """Every cell that is not black, phase by phase, each phase's cells in
    an order drawn from random.Random(seed); then ESC[0m."""
    drawn = sorted(((phases[col, row], (row + 1, col + 1))
                    for row in range(ROWS) for col in range(COLUMNS)
                    if not is_blank(grid[col, row])))
    rng = random.Random(seed)
    keyed = sorted((phase, rng.random(), key) for phase, key in drawn)
    out = [opening.data]
    cur = opening.attr
    for _, _, (row, col) in keyed:
        cell = grid[col - 1, row - 1]
        out.append(sgr.incremental(cur, _attr(cell)))
        cur = _attr(cell)
        out.append(ESC + b'%d;%dH' % (row, col) + cp437(cell.ch))
    out.append(ESC + b'0m')
    return b''.join(out), len(keyed)


# -- movements ---------------------------------------------------------------

class _Trip:
    """One trip of the cursor to column x, row y; kind says which form it
    took: rel(ative), back (ESC[u, then relative), abs(olute) or end."""

    def __init__(self, kind, seqs, x, y):
        self.kind, self.seqs, self.x, self.y = kind, seqs, x, y


def _relative(n, up, down):
    if n == 0:
        return []
    return [ESC + b'%d' % abs(n) + (down if n > 0 else up)]


def _rel_move(fx, fy, tx, ty):
    return _relative(ty - fy, b'A', b'B') + _relative(tx - fx, b'D', b'C')


def _cup(x, y):
    return ESC + b'%d;%dH' % (y + 1, x + 1)


def _runs(grid, phases, rng, mean_len):
    """Every row cut into runs of cells of one phase."""
    runs = []
    for y in range(ROWS):
        x = 0
        end = COLUMNS if y < ROWS - 1 else COLUMNS - 1
        while x < end:
            n = 1
            limit = max(1, int(rng.expovariate(1 / mean_len) + 1))
            while x + n < end and n < limit and phases[x + n, y] == phases[x, y]:
                n += 1
            runs.append((phases[x, y], x, y, n))
            x += n
    return runs


def _assemble(grid, phases, seed, mean_len, burst, reach, spark):
    """The screen in scattered bursts: a list of bytes and _Trips."""
    rng = random.Random(seed)
    runs = _runs(grid, phases, rng, mean_len)
    out = [ESC + b'2J', ESC + b'2J']
    cur = None
    cx = cy = 0

    def write(run):
        nonlocal cur, cx, cy
        _, x, y, n = run
        for i in range(n):
            cell = grid[x + i, y]
            if cur != _attr(cell):
                out.append(sgr.incremental(cur, _attr(cell)))
                cur = _attr(cell)
            out.append(cp437(cell.ch))
        cx, cy = x + n, y
        if cx == COLUMNS:
            cx, cy = 0, y + 1
        if (cx, cy) == LAST_CELL:            # paint the last cell, unwritten
            out.append(ESC + b'K')

    def go(run, anchor):
        nonlocal cx, cy
        _, x, y, _ = run
        if (cx, cy) == (x, y):
            return
        plain = _rel_move(cx, cy, x, y)
        options = [(len(plain), sum(map(len, plain)), 'rel', plain)]
        if anchor is not None and anchor != (cx, cy):
            back = [ESC + b'u'] + _rel_move(anchor[0], anchor[1], x, y)
            options.append((len(back), sum(map(len, back)), 'back', back))
        _, _, kind, seqs = min(options, key=lambda o: (o[1], o[0], o[2]))
        out.append(_Trip(kind, seqs, x, y))
        cx, cy = x, y

    for phase in sorted({r[0] for r in runs}):
        left = [r for r in runs if r[0] == phase]
        rng.shuffle(left)
        while left:
            first = left.pop()
            if cur is None:                  # the first attributes, then off
                cur = _attr(grid[first[1], first[2]])
                out.append(sgr.incremental(None, cur))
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
                used |= isinstance(out[-1], _Trip) and out[-1].kind == 'back'
                write(nxt)
            if not used:
                del out[save_at]
    out.append(_Trip('end', [_cup(0, 23)], 0, 23))
    out.append(ESC + b'0m')
    return out


def _count(items):
    seqs = size = 0
    for i in items:
        if isinstance(i, _Trip):
            seqs += len(i.seqs)
            size += sum(map(len, i.seqs))
        else:
            seqs += i.count(b'\x1b')
            size += len(i)
    return seqs, size


def _land_exactly(items, size, sequences):
    """Turn a few relative trips into ESC[r;cH so that the sequence count
    and the size come out exactly; the number turned, or None."""
    seqs, nbytes = _count(items)
    extra = seqs - sequences
    if extra < 0:
        return None
    pairs = [m for m in items if isinstance(m, _Trip) and m.kind == 'rel' and len(m.seqs) == 2]
    singles = [m for m in items if isinstance(m, _Trip) and m.kind == 'rel' and len(m.seqs) == 1]

    def delta(m):
        return len(_cup(m.x, m.y)) - sum(map(len, m.seqs))
    rng = random.Random(extra * 7919 + nbytes)
    short = size - nbytes > 0                  # then prefer trips that grow
    pairs.sort(key=lambda m: (-delta(m) if short else delta(m), rng.random()))
    chosen = pairs[:extra]
    need = size - nbytes - sum(map(delta, chosen))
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
        m.kind, m.seqs = 'abs', [_cup(m.x, m.y)]
    return len(chosen)


def _flatten(items):
    return b''.join(b''.join(i.seqs) if isinstance(i, _Trip) else i for i in items)


def movements(grid, phases, arrangement, size, sequences):
    """Every cell but the last, in bursts as arranged: (seed, mean run
    length, runs per burst, reach of a burst, share of bursts that are
    sparks along a row and a column).  Exactly size bytes holding exactly
    `sequences` control sequences, or an EncodingError (search() finds an
    arrangement that lands)."""
    items = _assemble(grid, phases, *arrangement)
    if _land_exactly(items, size, sequences) is None:
        seqs, nbytes = _count(items)
        raise EncodingError('this arrangement gives %d bytes and %d sequences before landing, '
                            'which cannot come to %d and %d: search for another'
                            % (nbytes, seqs, size, sequences))
    return _flatten(items)


def search(grid, phases, size, sequences):
    """Arrangements that land, fewest absolute trips and most returns by
    ESC[u first (takes a minute or so)."""
    found = []
    for mean_len in (1.0, 1.05, 1.1, 1.15, 1.2):
        for burst in (3, 4, 5, 6):
            for reach in (8, 10, 12):
                for spark in (0.6, 0.8, 1.0):
                    for seed in range(1, 7):
                        arrangement = (seed, mean_len, burst, reach, spark)
                        items = _assemble(grid, phases, *arrangement)
                        if not 0 <= _count(items)[0] - sequences <= 12:
                            continue
                        backs = sum(isinstance(m, _Trip) and m.kind == 'back' for m in items)
                        absolute = _land_exactly(items, size, sequences)
                        if absolute is not None:
                            found.append((absolute, -backs, arrangement))
    return [(arrangement, absolute, -backs) for absolute, backs, arrangement in sorted(found)[:10]]
