"""Attributes as the console keeps them, and the SGR sequences between them.

ANSI.SYS knows 0 (reset to grey on black), 1 (bright foreground), 5 (blink:
the bright-background bit), 30-37 and 40-47.  Nothing turns bright or blink
off but a reset, so some changes must start with 0.  A sequence carries at
most four parameters; more are split over two sequences.
"""
from typing import NamedTuple

from .colours import ANSI_OF, BLACK, GREY

ESC = b'\x1b['


class Attr(NamedTuple):
    fg: int = GREY      # 0-15
    bg: int = BLACK     # 0-7
    blink: bool = False


DEFAULT = Attr()


def blank_ok(attr):
    """Spaces written in it leave the cleared screen as it was."""
    return attr is not None and attr.bg == BLACK and not attr.blink


def _sequence(params):
    if not params:
        return b''
    return b''.join(ESC + ';'.join(map(str, params[i:i + 4])).encode() + b'm'
                    for i in range(0, len(params), 4))


def _changes(cur, new):
    params = []
    if new.fg >= 8 and cur.fg < 8:
        params.append(1)
    if new.blink and not cur.blink:
        params.append(5)
    if new.fg & 7 != cur.fg & 7:
        params.append(30 + ANSI_OF[new.fg & 7])
    if new.bg != cur.bg:
        params.append(40 + ANSI_OF[new.bg])
    return params


def _needs_reset(cur, new):
    return cur is None or (cur.fg >= 8 and new.fg < 8) or (cur.blink and not new.blink)


def incremental(cur, new):
    """What changes, from a reset when bright or blink must go off (or the
    attributes are unknown): the way the scattered screens write."""
    if cur == new:
        return b''
    if _needs_reset(cur, new):
        return _sequence([0] + _changes(DEFAULT, new))
    return _sequence(_changes(cur, new))


def choices(cur, new):
    """Every natural way to turn cur into new, shortest first: what changes;
    a reset and what differs from grey on black; a reset and every part;
    every part without a reset."""
    if cur == new:
        return [b'']
    found = []
    if not _needs_reset(cur, new):
        found.append(_sequence(_changes(cur, new)))
        every = ([1] if new.fg >= 8 and cur.fg < 8 else []) + \
                ([5] if new.blink and not cur.blink else []) + \
                [30 + ANSI_OF[new.fg & 7], 40 + ANSI_OF[new.bg]]
        found.append(_sequence(every))
    found.append(_sequence([0] + _changes(DEFAULT, new)))
    found.append(_sequence([0] + ([1] if new.fg >= 8 else []) + ([5] if new.blink else [])
                           + [30 + ANSI_OF[new.fg & 7], 40 + ANSI_OF[new.bg]]))
    unique = []
    for f in found:
        if f not in unique:
            unique.append(f)
    return sorted(unique, key=len)


def shortest(cur, new):
    return choices(cur, new)[0]
