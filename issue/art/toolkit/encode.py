"""Cells to the bytes of a screen, in exactly the size the catalogue gives.

encode() writes every cell that is not black, in reading order, and finds
the shortest faithful way to do it: for each cell whichever of its equal
forms (▀ or ▄ with the colours swapped, █ or a coloured space, ░ or ▓...)
needs the least SGR, over the black by spaces or cursor movement.  Two
layouts:

    LINES      row by row: LF to go down, ESC[nC over the black (a picture)
    POSITIONS  ESC[r;cH to each row's first cell, ESC[nC within a row (a menu)
    PAGE       row by row: LF to go down, spaces over the black and no other
               movement, the attributes left set at the end (an article page,
               whose drawn banner is text to the reader's pager)

Every screen starts with an Opening and ends on a given row, attributes
reset (menus with ESC[23;1H ESC[0m, as the reader expects of them).

The shortest encoding usually falls a few bytes short of the screen's
size.  The gap is closed with the encoding choices an editor of the period
makes anyway: the full SGR in place of the change, ESC[1C for ESC[C, a
short skip written as spaces, ESC[r;1H for ESC[rH, the reset before or
after the last move.  Never with filler: a gap larger than SLACK (or an
encoding over the size) is an error, and the artist adds or takes away
drawing.
"""
from typing import NamedTuple

from . import sgr
from .cells import COLUMNS, LAST_CELL, ROWS, cp437, forms, look
from .colours import BLACK
from .sgr import DEFAULT, ESC, Attr

LINES, POSITIONS, PAGE = 'lines', 'positions', 'page'


class Opening(NamedTuple):
    data: bytes
    attr: object          # the attributes it leaves; None: unknown


# Two clears (most pictures); a clear, grey on black and a second clear,
# so that the screen is black whatever the screen before left (menus).
TWO_CLEARS = Opening(ESC + b'2J' + ESC + b'2J', None)
BLACK_CLEAR = Opening(ESC + b'2J' + ESC + b'0;37;40m' + ESC + b'2J', DEFAULT)
# One clear in whatever attributes the page before left (article pages).
ONE_CLEAR = Opening(ESC + b'2J', None)

MENU_ENDING = ESC + b'23;1H' + ESC + b'0m'
# Notice pages end on row 23 in cyan: the pager's key line, written below
# them, takes the attributes a page leaves.
NOTICE_ENDING = ESC + b'23H' + ESC + b'0;36m'


class EncodingError(Exception):
    pass


def slack(size):
    """The largest gap the encoder closes for a screen of that size."""
    return max(24, size // 100)


def _count(n, letter):
    return ESC + (b'%d' % n if n != 1 else b'') + letter


def _moves(p, q, layout):
    """Ways to bring the cursor from cell p to cell q (reading order, the
    cells between them black): (bytes, spaces) pairs, the spaces written
    after the bytes in whatever attributes are set."""
    if p == q:
        return [(b'', 0)]
    (pr, pc), (qr, qc) = divmod(p, COLUMNS), divmod(q, COLUMNS)
    if layout == PAGE:
        # spaces within a row; across rows, LF and spaces: a text line
        # never runs on past its last drawn cell
        return [(b'', q - p)] if pr == qr else [(b'\n' * (qr - pr), qc)]
    found = [(b'', q - p)]
    if pr == qr:
        found += [(_count(q - p, b'C'), 0), (ESC + b'%dC' % (q - p), 0)]
    else:
        if layout == LINES:
            found += [(b'\n' * (qr - pr), qc)]
            if qc:
                found += [(b'\n' * (qr - pr) + _count(qc, b'C'), 0),
                          (b'\n' * (qr - pr) + ESC + b'%dC' % qc, 0)]
        else:
            found += [(ESC + b'%d;%dH' % (qr + 1, qc + 1), 0)]
            if qc == 0:
                found += [(ESC + b'%dH' % (qr + 1), 0)]
        if qc == pc:
            found += [(_count(qr - pr, b'B'), 0)]
    return found


def _ending_moves(p, row, layout):
    """Ways to end on the row (0-based), the cursor being at cell p."""
    pr = p // COLUMNS
    if pr == row:
        return [b'']
    if layout == PAGE:
        return [b'\n' * (row - pr)] if pr < row else []
    found = [ESC + b'%dH' % (row + 1), ESC + b'%d;1H' % (row + 1)]
    if pr > row:
        found.append(_count(pr - row, b'A'))
    elif layout == LINES:
        found.append(b'\n' * (row - pr))
    return found


def _blank_attr(cur):
    """What spaces over the black are written in on an article page when
    neither the cell before nor the cell after leaves black behind: the
    same foreground on black (after a reset if blink must go off)."""
    if cur is None or cur.blink:
        return DEFAULT
    return Attr(cur.fg, BLACK)


def _detour(cur, new):
    """The SGR bytes a detour through _blank_attr adds."""
    mid = _blank_attr(cur)
    return len(sgr.shortest(cur, mid)) + len(sgr.shortest(mid, new)) - len(sgr.shortest(cur, new))


def _concrete(form, cur):
    """The attributes a form may be written in, given the ones set: a part
    that does not show keeps its value, or takes the reset's."""
    ch, fg, bg, blink = form
    base = cur or DEFAULT
    fgs = [fg] if fg is not None else sorted({base.fg, DEFAULT.fg})
    bgs = [bg] if bg is not None else sorted({base.bg, DEFAULT.bg})
    return [Attr(f, b, blink) for f in fgs for b in bgs]


class _Step(NamedTuple):
    cur: object           # the attributes before
    new: Attr
    ch: str
    moves: list           # from the previous cell's end to this cell
    page: bool            # no movement but spaces: detour to write them on black


def _shortest_path(targets, layout, opening):
    """Dynamic programming over the cells in order; the state is the set of
    attributes.  Returns the steps of the cheapest path."""
    layers = []           # per target: {attr: (cost, prev attr, ch)}
    states = {opening.attr: (0, None, None)}
    cursor = 0
    for index, key in targets:
        moves = _moves(cursor, index, layout)
        plain = min((len(m) for m, s in moves if s == 0), default=None)
        spaced = min((len(m) + s for m, s in moves if s), default=None)
        nxt = {}
        for cur, (cost, _, _) in states.items():
            for form in forms(key):
                for new in _concrete(form, cur):
                    move = plain
                    if spaced is not None and (sgr.blank_ok(cur) or sgr.blank_ok(new)):
                        move = spaced if move is None else min(move, spaced)
                    elif spaced is not None and layout == PAGE:
                        detoured = spaced + _detour(cur, new)
                        move = detoured if move is None else min(move, detoured)
                    if move is None:
                        continue
                    total = cost + move + len(sgr.shortest(cur, new)) + 1
                    if new not in nxt or total < nxt[new][0]:
                        nxt[new] = (total, cur, form[0])
        layers.append(nxt)
        states = nxt
        cursor = index + 1
    steps = []
    attr = min(states, key=lambda a: (states[a][0], a)) if targets else opening.attr
    for layer, (index, _) in zip(reversed(layers), reversed(targets)):
        _, prev, ch = layer[attr]
        steps.append((prev, attr, ch, index))
        attr = prev
    steps.reverse()
    out, cursor = [], 0
    for prev, new, ch, index in steps:
        out.append(_Step(prev, new, ch, _moves(cursor, index, layout), layout == PAGE))
        cursor = index + 1
    return out, cursor


def _step_options(step):
    """Every natural way to write one step, shortest first: (bytes, penalty)."""
    found = {}
    glyph = cp437(step.ch)
    sgrs = sgr.choices(step.cur, step.new)
    short_move = min(len(m) + s for m, s in step.moves)
    for i, code in enumerate(sgrs):
        for move, spaces in step.moves:
            if spaces > 4 and len(move) + spaces > short_move:
                continue          # a long skip is not written as spaces
            orders = []
            if not spaces or sgr.blank_ok(step.cur):
                orders.append(move + b' ' * spaces + code)
            if not spaces or sgr.blank_ok(step.new):
                orders.append(code + move + b' ' * spaces)
            penalty = (i > 0) + (len(move) + spaces > short_move)
            if spaces and step.page and not orders:
                # spaces in neither attribute keep the black: by way of black
                mid = _blank_attr(step.cur)
                orders = [sgr.shortest(step.cur, mid) + move + b' ' * spaces + code
                          for code in sgr.choices(mid, step.new)[i:i + 1]]
            for data in orders:
                data += glyph
                if data not in found or penalty < found[data]:
                    found[data] = penalty
    return sorted(found.items(), key=lambda kv: (len(kv[0]), kv[1]))


def _ending_options(cursor, row, layout, fixed):
    if fixed:
        return [(fixed, 0)]
    if layout == PAGE:
        return [(move, 0) for move in _ending_moves(cursor, row, layout)]
    reset = ESC + b'0m'
    found = {}
    moves = _ending_moves(cursor, row, layout)
    short = min(map(len, moves))
    for move in moves:
        for data in (move + reset, reset + move):
            found.setdefault(data, len(move) > short)
    return sorted(found.items(), key=lambda kv: (len(kv[0]), kv[1]))


def _fill_gap(pieces, gap):
    """One option per piece, lengths adding up to the shortest plus gap,
    with the fewest departures from the shortest; None if impossible."""
    # best[j]: (penalty, choices) for growth j over the pieces so far
    inf = float('inf')
    best = [0] + [inf] * gap
    back = []
    for options in pieces:
        base = len(options[0][0])
        nxt = [inf] * (gap + 1)
        choice = [None] * (gap + 1)
        for j in range(gap + 1):
            if best[j] == inf:
                continue
            for k, (data, penalty) in enumerate(options):
                g = j + len(data) - base
                if g > gap:
                    continue
                p = best[j] + penalty
                if p < nxt[g]:
                    nxt[g], choice[g] = p, (j, k)
        back.append(choice)
        best = nxt
    if best[gap] == inf:
        return None
    picks, j = [], gap
    for choice in reversed(back):
        j, k = choice[j]
        picks.append(k)
    picks.reverse()
    return picks


class Encoding(NamedTuple):
    data: bytes
    shortest: int          # the size of the shortest faithful encoding
    departures: int        # choices made to close the gap


def encode(grid, size, layout=LINES, opening=TWO_CLEARS, end_row=24, menu=False, ending=None):
    """The screen's bytes, exactly size long (None: the shortest, for a
    draft).  end_row (1-25) is where the cursor ends; menu: end with
    ESC[23;1H ESC[0m; ending: end with those bytes (NOTICE_ENDING)."""
    targets = [(row * COLUMNS + col, look(grid[col, row]))
               for row in range(ROWS) for col in range(COLUMNS)
               if look(grid[col, row]) != ('solid', 0)]
    if targets and targets[-1][0] == LAST_CELL[1] * COLUMNS + LAST_CELL[0]:
        raise EncodingError('the last cell of row 25 is drawn: no screen may write it')
    steps, cursor = _shortest_path(targets, layout, opening)
    pieces = [_step_options(s) for s in steps]
    pieces.append(_ending_options(cursor, (23 if menu else end_row - 1), layout,
                                  MENU_ENDING if menu else ending))
    shortest = len(opening.data) + sum(len(p[0][0]) for p in pieces)
    if size is None:
        return Encoding(opening.data + b''.join(p[0][0] for p in pieces), shortest, 0)
    gap = size - shortest
    if gap < 0:
        raise EncodingError('%d bytes over the size of %d: take %d bytes of drawing out'
                            % (-gap, size, -gap))
    if gap > slack(size):
        raise EncodingError('%d bytes short of the size of %d (the encoder closes at most '
                            '%d): draw more' % (gap, size, slack(size)))
    picks = _fill_gap(pieces, gap)
    if picks is None:
        raise EncodingError('no natural encoding closes the gap of %d bytes' % gap)
    data = opening.data + b''.join(p[k][0] for p, k in zip(pieces, picks))
    assert len(data) == size
    return Encoding(data, shortest, sum(k > 0 for k in picks))
