#!/usr/bin/env python3
"""Draw the DialPaper title screen: issue/content/main/title.ans.

Every cell of the picture is placed on its own (ESC[row;colH + one character)
and the cells are written in a shuffled order with a fixed seed, so the title
assembles all over the screen while the console works through the bytes.
Run from anywhere: python3 tools/make_title.py
"""
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'main', 'title.ans')

# Half-block letters, 6 pixels tall; '#' is ink.
FONT = {
    'D': ['#####.',
          '##..##',
          '##..##',
          '##..##',
          '##..##',
          '#####.'],
    'I': ['##',
          '##',
          '##',
          '##',
          '##',
          '##'],
    'A': ['.####.',
          '##..##',
          '##..##',
          '######',
          '##..##',
          '##..##'],
    'L': ['##....',
          '##....',
          '##....',
          '##....',
          '##....',
          '######'],
    'P': ['#####.',
          '##..##',
          '##..##',
          '#####.',
          '##....',
          '##....'],
    'E': ['######',
          '##....',
          '#####.',
          '##....',
          '##....',
          '######'],
    'R': ['#####.',
          '##..##',
          '##..##',
          '#####.',
          '##.##.',
          '##..##'],
}

# Attributes as (bright, foreground, background), ANSI colour numbers 0-7.
BLUE_BAND = (1, 7, 4)     # bright white ink on blue
GREY_BAND = (0, 4, 7)     # blue ink on light grey "paper"
SHADOW = (1, 0, 0)        # dark grey
GOLD = (1, 3, 0)          # bright yellow
WHITE = (1, 7, 0)         # bright white
CYAN = (0, 6, 0)

# The two lines under the logo: (text, attribute) runs.
TAGLINE = [('THE ELECTRONIC MAGAZINE', GOLD),
           (' OF BULLETIN BOARD CALLERS', WHITE)]
ISSUE = [('Volume ', CYAN), ('2', WHITE), ('  \xb7  Number ', CYAN), ('6', WHITE),
         ('  \xb7  June ', CYAN), ('1992', WHITE)]

# Order of assembly: DIAL with its shadow, PAPER with its shadow, then both
# lines of text together.  Within a phase the cells come in shuffled order.
PHASE_DIAL, PHASE_PAPER, PHASE_TEXT = 0, 1, 2

cells = {}   # (row, col) -> (char, attr, phase)


def put(row, col, ch, attr, phase):
    assert 1 <= row <= 24 and 1 <= col <= 80, (row, col)
    assert (row, col) not in cells, (row, col)
    cells[(row, col)] = (ch, attr, phase)


def band(word, top, left, attr, phase, pad=2):
    """A 4-row band with the word in 6-pixel letters (pixel rows 1-6 of 8)."""
    glyphs = [FONT[c] for c in word]
    width = sum(len(g[0]) for g in glyphs) + 2 * (len(glyphs) - 1)
    pix = [[False] * width for _ in range(8)]
    x = 0
    for g in glyphs:
        for y, line in enumerate(g):
            for i, c in enumerate(line):
                pix[y + 1][x + i] = c == '#'
        x += len(g[0]) + 2
    total = width + 2 * pad
    for r in range(4):
        for c in range(total):
            px = c - pad
            up = 0 <= px < width and pix[2 * r][px]
            dn = 0 <= px < width and pix[2 * r + 1][px]
            ch = '\u2588' if up and dn else '\u2580' if up else '\u2584' if dn else ' '
            put(top + r, left + c, ch, attr, phase)
    shadow(top, left, total, 4, phase)


def shadow(top, left, width, height, phase):
    """A dark drop shadow, half a row down and two columns right."""
    for c in (left + width, left + width + 1):
        put(top, c, '\u2584', SHADOW, phase)
        for r in range(top + 1, top + height):
            put(r, c, '\u2588', SHADOW, phase)
    for c in range(left + 2, left + width + 2):
        put(top + height, c, '\u2580', SHADOW, phase)


def centre(row, runs, phase):
    """A line of text centred on the screen; blanks on black are not drawn."""
    line = ''.join(t for t, _ in runs)
    col = 41 - len(line) // 2
    for t, attr in runs:
        for ch in t:
            if ch != ' ':
                put(row, col, ch, attr, phase)
            col += 1


def draw():
    cells.clear()
    band('DIAL', 5, 10, BLUE_BAND, PHASE_DIAL)
    band('PAPER', 10, 30, GREY_BAND, PHASE_PAPER)
    centre(17, TAGLINE, PHASE_TEXT)
    centre(19, ISSUE, PHASE_TEXT)


def sgr(cur, new):
    """The shortest ESC[...m that turns attribute cur into new."""
    if new == cur:
        return ''
    if cur[0] and not new[0]:
        ps, cur = ['0'], (0, 7, 0)      # only a reset turns bright off
    else:
        ps = []
    b, f, g = new
    ps += (['1'] if b and not cur[0] else []) + \
          (['3%d' % f] if f != cur[1] else []) + \
          (['4%d' % g] if g != cur[2] else [])
    return '\x1b[%sm' % ';'.join(ps)


SEED = 1992
CELLS, SIZE = 443, 5294   # the screen's fixed cell count and byte size


def build():
    """The screen's bytes: two clears around a black background, then every
    cell as ESC[row;colH plus its character, phase by phase, shuffled."""
    draw()
    rng = random.Random(SEED)
    keyed = [(cells[k][2], rng.random(), k)
             for k in sorted(cells, key=lambda k: (cells[k][2], k))]
    keyed.sort()
    out = ['\x1b[2J\x1b[0;37;40m\x1b[2J']
    cur = (0, 7, 0)
    for _, _, (r, c) in keyed:
        ch, attr, _ = cells[(r, c)]
        out.append(sgr(cur, attr))
        cur = attr
        out.append('\x1b[%d;%dH%s' % (r, c, ch))
    out.append('\x1b[0m')
    return ''.join(out).encode('cp437')


if __name__ == '__main__':
    data = build()
    with open(OUT, 'wb') as f:
        f.write(data)
    print('%s: %d bytes, %d cells' % (os.path.normpath(OUT), len(data), len(cells)))
    if (len(cells), len(data)) != (CELLS, SIZE):
        raise SystemExit('the title must be %d cells in %d bytes' % (CELLS, SIZE))
