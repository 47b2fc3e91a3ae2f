"""What every picture script does with what it drew: the command line.

    pictures/NAME.py            make the screen, check it, write it (with its
                                SAUCE record) into issue/content/
    pictures/NAME.py --check    make it and compare with the committed file,
                                byte for byte; writes nothing; status 1 if
                                they differ or the screen fails its checks
    pictures/NAME.py --render PNG   also render it with ansilove to PNG
    pictures/NAME.py --draft PNG    while drawing: the shortest encoding,
                                whatever its size, rendered; says how many
                                bytes are still to draw (+) or to cut (-)

The screen's size comes from the catalogue (issue/art/catalogue.txt).  The
bytes are checked through the product's interpreter (verify.py): every cell
must look as designed, nothing may scroll, the last cell of row 25 stays
unwritten, and the cursor ends where the picture says.
"""
import argparse
import os
import subprocess
import sys
import tempfile
from typing import NamedTuple

from . import verify
from .cells import LAST_CELL
from .colours import GREY
from .encode import BLACK_CLEAR, LINES, POSITIONS, TWO_CLEARS, EncodingError, encode
from .sauce import Sauce, signed

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
CONTENT = os.path.normpath(os.path.join(ART, '..', 'content'))
CATALOGUE = os.path.join(ART, 'catalogue.txt')


class Entry(NamedTuple):
    path: str        # under issue/content/
    size: int        # the screen's bytes, without its SAUCE record
    source: str      # a script under issue/art/, or 'hand' (the .ans is its own source)


def catalogue():
    entries = []
    with open(CATALOGUE, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            if len(fields) != 3 or not fields[1].isdigit():
                raise SystemExit('%s:%d: want "screen bytes source"' % (CATALOGUE, number))
            entries.append(Entry(fields[0], int(fields[1]), fields[2]))
    return entries


def entry(path):
    for e in catalogue():
        if e.path == path:
            return e
    raise SystemExit('%s is not in %s' % (path, CATALOGUE))


class Picture(NamedTuple):
    path: str                # under issue/content/
    sauce: Sauce
    end_row: int = None      # the row the cursor ends on; None: any but 25
    newline: bool = False    # ends with its own LF on row 25, which scrolls it once

    @property
    def size(self):
        return entry(self.path).size


def positioned(draw, end_row=None, menu=False):
    """The build() of a screen drawn by cursor positioning after a clear, a
    black background and a second clear (a menu or a notice page): draw()
    gives the canvas; a menu ends ESC[23;1H ESC[0m, any other such screen
    on end_row (a notice page on 23, for the reader's newline and key line)."""
    def build(size):
        grid = draw().cells()
        return encode(grid, size, POSITIONS, BLACK_CLEAR, end_row=end_row or 24,
                      menu=menu).data, grid
    return build


def render(file_bytes, png):
    """A PNG of the signed screen, by ansilove."""
    with tempfile.NamedTemporaryFile(suffix='.ans') as f:
        f.write(file_bytes)
        f.flush()
        subprocess.run(['ansilove', '-o', png, f.name], check=True, stdout=subprocess.DEVNULL)


def problems(picture, screen, design):
    """What is wrong with the bytes as a drawing of the design.  A screen
    that ends with its own newline is drawn by what comes before it, and
    that newline, its last byte, scrolls it once."""
    if not picture.newline:
        return verify.problems(screen, design, picture.end_row)
    if not screen.endswith(b'\n'):
        return ['does not end with its newline']
    found = verify.problems(screen[:-1], design, 25)
    scrolls = verify.replay(screen).scrolls
    if scrolls != 1:
        found.append('scrolls %d times with its newline, not once' % scrolls)
    return found


def row_by_row(draw, opening=TWO_CLEARS, end_row=24, finish=None, last_blank=True):
    """The build of a picture written row by row: draw() gives the canvas,
    finish(grid), if given, touches up the fitted cells.  With last_blank
    the last cell of row 25 is left blank, since writing it would scroll
    the screen."""
    def build(size):
        canvas = draw()
        if last_blank:
            canvas.put(*LAST_CELL, ' ', GREY)
        grid = canvas.cells()
        if finish is not None:
            finish(grid)
        return encode(grid, size, LINES, opening, end_row=end_row).data, grid
    return build


def drawn_row_by_row(draw, end_row=24):
    """The build() of a picture written row by row after two clears (the
    usual way), from draw(), which returns its Canvas."""
    return row_by_row(draw, end_row=end_row, last_blank=False)


def run(picture, build):
    """build(size) -> (screen bytes, design Grid), size None for the
    shortest encoding.  Reads the command line."""
    parser = argparse.ArgumentParser(description='Make %s.' % picture.path)
    parser.add_argument('--check', action='store_true',
                        help='compare with the committed file; write nothing')
    parser.add_argument('--render', metavar='PNG', help='render the screen with ansilove')
    parser.add_argument('--draft', metavar='PNG', help='render the shortest encoding')
    args = parser.parse_args()
    name = picture.path
    try:
        screen, design = build(None if args.draft else picture.size)
    except EncodingError as e:
        sys.exit('%s: %s' % (name, e))
    if args.draft:
        render(signed(screen, picture.sauce), args.draft)
        for p in problems(picture, screen, design)[:20]:
            print('%s: %s' % (name, p), file=sys.stderr)
        for col, row in getattr(design, 'misfits', []):
            print('%s: cell %d,%d (column, row) cannot show the two halves painted on it'
                  % (name, col + 1, row + 1), file=sys.stderr)
        print('%s: %d bytes drawn, %d wanted: %+d to go' % (
            name, len(screen), picture.size, picture.size - len(screen)))
        return
    found = []
    if len(screen) != picture.size:
        found.append('%d bytes, not %d' % (len(screen), picture.size))
    found += problems(picture, screen, design)
    data = signed(screen, picture.sauce)
    target = os.path.join(CONTENT, name)
    if args.render:
        render(data, args.render)
    for p in found[:20]:
        print('%s: %s' % (name, p), file=sys.stderr)
    if found:
        sys.exit(1)
    if args.check:
        with open(target, 'rb') as f:
            if f.read() != data:
                sys.exit('%s: differs from what its script makes (run the script to write it)'
                         % name)
        print('%s: %d bytes, as committed' % (name, len(screen)))
        return
    with open(target, 'wb') as f:
        f.write(data)
    print('%s: %d bytes, written' % (name, len(screen)))


def drawing(picture, draw):
    """The build for the common case: draw() returns one canvas, written
    row by row after two clears, ending on the picture's end row (24 where
    it may end anywhere but 25)."""
    def build(size):
        grid = draw().cells()
        return encode(grid, size, LINES, TWO_CLEARS, end_row=picture.end_row or 24).data, grid
    return build


def run_drawing(picture, draw):
    run(picture, drawing(picture, draw))
