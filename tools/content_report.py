#!/usr/bin/env python3
"""Checks content files as an author writes them, before any build.

    tools/content_report.py e/a            an article folder against its target
    tools/content_report.py e/menu.ans     one screen
    tools/content_report.py --spell e/a    the same, plus the spelling check
    tools/content_report.py --render e/a   and a PNG of every page (ansilove)
    tools/content_report.py --text e/a     and the text each page leaves on screen

Paths are relative to issue/content/.  For every screen it prints the size,
the LF count, the widest text line and the last row used, and it flags what
breaks the screen format or the house rules.  For a path in TARGETS it
prints the size still to write (+) or to cut (-).  The build and the test
suite check the same rules on the compiled issue; this is the author's
quick look.
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
CONTENT = os.path.join(ROOT, 'issue', 'content')
WORDS = os.path.join(ROOT, 'issue', 'words')

# path: bytes (a screen) or (pages, bytes) (an article folder)
TARGETS = {
    'e/menu.ans': 928, 'e/a': (19, 20239), 'e/b': (17, 17917),
    's/menu.ans': 674, 's/a': (9, 9005), 's/b': (1, 70), 's/c': (1, 70),
    's/d': (1, 70), 's/e': (1, 70), 's/f': (1, 1306),
    'r/menu.ans': 915, 'r/a': (18, 15361), 'r/b': (23, 22616),
    'r/c': (6, 5700), 'r/d': (1, 76),
    'h/menu.ans': 943, 'h/a': (5, 4347), 'h/b': (9, 7670), 'h/c': (7, 11824),
    'w/menu.ans': 889, 'w/a': (33, 34465), 'w/b': (6, 5949), 'w/c': (4, 2715),
    'f/menu.ans': 1054, 'f/gallery/menu.ans': 1240,
    'f/gallery/a.ans': 2569, 'f/gallery/b.ans': 2779, 'f/gallery/c.ans': 6410,
    'f/gallery/d.ans': 3300, 'f/gallery/e.ans': 4718,
    'f/b': (6, 5245), 'f/c': (10, 10327), 'f/d': (6, 5933), 'f/e': (15, 32875),
}

SEQ = re.compile(rb'\x1b\[([0-9;]*)([A-Za-z])')
FORBIDDEN = {0x00: 'NUL', 0x07: 'BEL', 0x08: 'BS', 0x09: 'TAB', 0x0C: 'FF',
             0x0D: 'CR', 0x1A: 'EOF (0x1A)'}


def strip_sauce(data):
    """The screen without its SAUCE record (and comment block), as the build does."""
    if len(data) < 128 or data[-128:-121] != b'SAUCE00':
        return data
    comments = data[-128 + 104]
    end = len(data) - 128
    block = 5 + 64 * comments
    if comments and end >= block and data[end - block:end - block + 5] == b'COMNT':
        end -= block
    if end and data[end - 1] == 0x1A:
        end -= 1
    return data[:end]


class Screen:
    """A small model of the console: enough to know where text lands."""

    def __init__(self):
        self.cells = [[' '] * 80 for _ in range(25)]
        self.row = self.col = 0
        self.saved = (0, 0)
        self.scrolls = 0
        self.last_cell = False
        self.lowest = 0

    def scroll(self):
        self.cells = self.cells[1:] + [[' '] * 80]
        self.scrolls += 1

    def newline(self):
        self.col = 0
        if self.row == 24:
            self.scroll()
        else:
            self.row += 1

    def put(self, ch):
        if self.row == 24 and self.col == 79:
            self.last_cell = True
        self.cells[self.row][self.col] = ch
        self.lowest = max(self.lowest, self.row)
        self.col += 1
        if self.col == 80:
            self.newline()

    def feed(self, data):
        i = 0
        while i < len(data):
            b = data[i]
            if b == 0x1B:
                m = SEQ.match(data, i)
                if not m:
                    raise ValueError('ESC at byte %d does not start ESC[...letter' % i)
                self.perform(m.group(1).decode(), m.group(2).decode())
                i = m.end()
                continue
            if b == 0x0A:
                self.newline()
            else:
                self.put(bytes([b]).decode('cp437'))
            i += 1

    def perform(self, params, final):
        nums = [int(p) if p else 0 for p in params.split(';')] if params else []
        n = nums[0] if nums and nums[0] else 1
        if final == 'J':
            self.cells = [[' '] * 80 for _ in range(25)]
            self.row = self.col = 0
        elif final in 'Hf':
            r = nums[0] if nums and nums[0] else 1
            c = nums[1] if len(nums) > 1 and nums[1] else 1
            self.row, self.col = min(max(r, 1), 25) - 1, min(max(c, 1), 80) - 1
        elif final == 'A':
            self.row = max(self.row - n, 0)
        elif final == 'B':
            self.row = min(self.row + n, 24)
        elif final == 'C':
            self.col = min(self.col + n, 79)
        elif final == 'D':
            self.col = max(self.col - n, 0)
        elif final == 's':
            self.saved = (self.row, self.col)
        elif final == 'u':
            self.row, self.col = self.saved
        elif final == 'K':
            for c in range(self.col, 80):
                self.cells[self.row][c] = ' '

    def rows(self):
        return [''.join(r).rstrip() for r in self.cells]


def plain_lines(data):
    return SEQ.sub(b'', data).split(b'\n')


def kind_of(rel):
    parts = rel.split('/')
    if parts[-1] == 'menu.ans':
        return 'menu'
    if (len(parts) >= 2 and parts[-2] == 'gallery') or parts[0] == 'b':
        return 'picture'
    if rel.startswith(('s/f/', 'a/notice/', 'n/notice/', 'main/', 'farewell/')):
        return 'drawn page'
    return 'page'


def check(rel, data, problems):
    kind = kind_of(rel)
    for b, name in FORBIDDEN.items():
        if b in data:
            problems.append('%s holds a %s byte' % (rel, name))
    if not data.startswith(b'\x1b[2J'):
        problems.append('%s does not start with ESC[2J' % rel)
    screen = Screen()
    try:
        screen.feed(data)
    except ValueError as e:
        problems.append('%s: %s' % (rel, e))
    lines = plain_lines(data)
    widest = max(len(line) for line in lines)
    lf = data.count(b'\n')
    if kind == 'page':
        if lf > 22:
            problems.append('%s has %d LF (at most 22)' % (rel, lf))
        if widest > 78:
            problems.append('%s has a line of %d columns (at most 78)' % (rel, widest))
        if data.count(b'\x1b[2J') != 1:
            problems.append('%s clears more than once' % rel)
    if kind == 'menu' or rel.startswith(('s/f/', 'a/', 'n/')):
        if not re.match(rb'\x1b\[2J\x1b\[[0-9;]*40[0-9;]*m\x1b\[2J', data):
            problems.append('%s does not open with clear, black background, clear' % rel)
    if kind == 'menu' and not (data.endswith(b'\x1b[23;1H\x1b[0m')
                               or data.endswith(b'\x1b[23;1H\x1b[0m\x1b[255D')):
        problems.append('%s does not end with ESC[23;1H ESC[0m' % rel)
    if rel.startswith('s/f/') and not (screen.row == 22 and screen.col == 0):
        problems.append('%s ends on row %d column %d, not 23;1' % (rel, screen.row + 1, screen.col + 1))
    if kind != 'page' and not rel.startswith('farewell/') and (screen.scrolls or screen.last_cell):
        problems.append('%s scrolls or writes the last cell of row 25' % rel)
    if kind == 'page' and screen.scrolls:
        problems.append('%s scrolls the screen' % rel)
    return screen, lf, widest


def spell(rel, screen, problems):
    words = os.path.join(tempfile.gettempdir(), 'dialpaper-words-%d.dic' % os.getpid())
    with open(words, 'w', encoding='utf-8') as out:
        for name in sorted(os.listdir(WORDS)) if os.path.isdir(WORDS) else []:
            with open(os.path.join(WORDS, name), encoding='utf-8') as f:
                out.write(f.read().rstrip('\n') + '\n')
    rows = screen.rows()
    texts = [('en_US', rows)]
    if rel.startswith('h/c/'):   # English in columns 1-39, French from 41
        texts = [('en_US', [r[:39] for r in rows]), ('fr_FR', [r[40:] for r in rows])]
    for dictionary, lines in texts:
        result = subprocess.run(['hunspell', '-l', '-i', 'utf-8', '-d', dictionary, '-p', words],
                                input='\n'.join(lines), capture_output=True, text=True)
        bad = sorted(set(w for w in result.stdout.split() if not re.search(r'[0-9]', w)))
        if bad:
            problems.append('%s: not in %s or issue/words: %s' % (rel, dictionary, ' '.join(bad)))


def files_of(rel):
    path = os.path.join(CONTENT, rel)
    if os.path.isdir(path):
        return [rel + '/' + f for f in sorted(os.listdir(path)) if f.endswith('.ans')]
    return [rel]


def main(argv):
    want_spell = '--spell' in argv
    want_render = '--render' in argv
    want_text = '--text' in argv
    paths = [a.rstrip('/') for a in argv if not a.startswith('--')]
    problems = []
    for rel in paths:
        total = 0
        names = files_of(rel)
        for name in names:
            with open(os.path.join(CONTENT, name), 'rb') as f:
                data = strip_sauce(f.read())
            total += len(data)
            screen, lf, widest = check(name, data, problems)
            print('%-24s %6d bytes %3d LF  widest %2d  last row %2d' %
                  (name, len(data), lf, widest, screen.lowest + 1))
            if want_text:
                for number, row in enumerate(screen.rows(), 1):
                    print('  %2d|%s' % (number, row))
            if want_spell:
                spell(name, screen, problems)
            if want_render:
                out = os.path.join(tempfile.gettempdir(), 'render', name.replace('/', '_') + '.png')
                os.makedirs(os.path.dirname(out), exist_ok=True)
                subprocess.run(['ansilove', '-q', '-o', out, os.path.join(CONTENT, name)],
                               capture_output=True)
                print('    rendered', out)
        target = TARGETS.get(rel)
        if isinstance(target, tuple):
            pages, size = target
            print('%s: %d of %d pages, %d of %d bytes (%+d to go)' %
                  (rel, len(names), pages, total, size, size - total))
        elif target:
            print('%s: %d of %d bytes (%+d to go)' % (rel, total, target, target - total))
    for p in problems:
        print('PROBLEM', p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
