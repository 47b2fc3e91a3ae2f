"""The SAUCE record an artist signs a screen with: 0x1A, then 128 bytes.

The build cuts it off again (tools/screen_check.cpp), so the screen's
bytes stay exact; ansilove and the period's viewers read it.
"""
import re
from typing import NamedTuple

RECORD = 128
DATE = re.compile(r'1992(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$')


class Sauce(NamedTuple):
    title: str
    author: str
    group: str
    date: str          # CCYYMMDD, in 1992


def _field(text, size):
    raw = text.encode('cp437')
    if len(raw) > size:
        raise ValueError('SAUCE field %r is longer than %d' % (text, size))
    return raw + b' ' * (size - len(raw))


def signed(screen, sauce):
    """The screen, 0x1A and its record: character data, ANSi, 80x25."""
    if not all(sauce[:3]) or not DATE.match(sauce.date):
        raise ValueError('a SAUCE record needs a title, an author, a group '
                         'and a date in 1992: %r' % (sauce,))
    record = (b'SAUCE00' + _field(sauce.title, 35) + _field(sauce.author, 20)
              + _field(sauce.group, 20) + sauce.date.encode('ascii')
              + len(screen).to_bytes(4, 'little')
              + bytes([1, 1])                          # character data, ANSi
              + (80).to_bytes(2, 'little') + (25).to_bytes(2, 'little')
              + bytes(4)                               # tinfo3, tinfo4
              + bytes([0, 0])                          # no comments, no flags
              + bytes(22))                             # no font name
    assert len(record) == RECORD
    return screen + b'\x1a' + record


def split(file):
    """(screen, Sauce) of a signed file; (file, None) if it is not signed
    as signed() signs (no comment block, 80x25 ANSi, its own size)."""
    if len(file) < RECORD + 1 or file[-RECORD:-RECORD + 7] != b'SAUCE00':
        return file, None
    record, screen = file[-RECORD:], file[:-RECORD - 1]
    if file[-RECORD - 1] != 0x1A:
        return file, None
    text = [record[a:b].decode('cp437').rstrip(' ') for a, b in ((7, 42), (42, 62), (62, 82))]
    sauce = Sauce(*text, record[82:90].decode('ascii', 'replace'))
    try:
        if signed(screen, sauce) == file:
            return screen, sauce
    except ValueError:
        pass
    return file, None
