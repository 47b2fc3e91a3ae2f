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
from .encode import LINES, TWO_CLEARS, EncodingError, encode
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

    @property
    def size(self):
        return entry(self.path).size


def render(file_bytes, png):
    """A PNG of the signed screen, by ansilove."""
    with tempfile.NamedTemporaryFile(suffix='.ans') as f:
        f.write(file_bytes)
        f.flush()
        subprocess.run(['ansilove', '-o', png, f.name], check=True, stdout=subprocess.DEVNULL)


def row_by_row(draw, opening=TWO_CLEARS, end_row=24, finish=None):
    """The build of a picture written row by row: draw() gives the canvas,
    finish(grid), if given, touches up the fitted cells.  The last cell of
    row 25 is left blank: writing it would scroll the screen."""
    def build(size):
        canvas = draw()
        canvas.put(*LAST_CELL, ' ', GREY)
        grid = canvas.cells()
        if finish is not None:
            finish(grid)
        return encode(grid, size, LINES, opening, end_row=end_row).data, grid
    return build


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
        for p in verify.problems(screen, design, picture.end_row)[:20]:
            print('%s: %s' % (name, p), file=sys.stderr)
        for col, row in getattr(design, 'misfits', []):
            print('%s: cell %d,%d (column, row) cannot show the two halves painted on it'
                  % (name, col + 1, row + 1), file=sys.stderr)
        print('%s: %d bytes drawn, %d wanted: %+d to go' % (
            name, len(screen), picture.size, picture.size - len(screen)))
        return
    problems = []
    if len(screen) != picture.size:
        problems.append('%d bytes, not %d' % (len(screen), picture.size))
    problems += verify.problems(screen, design, picture.end_row)
    data = signed(screen, picture.sauce)
    target = os.path.join(CONTENT, name)
    if args.render:
        render(data, args.render)
    for p in problems[:20]:
        print('%s: %s' % (name, p), file=sys.stderr)
    if problems:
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
