"""Checks a screen's bytes through the product's own interpreter.

tools/screen_cells (built with the reader) runs the bytes through the
console's stream and prints the cells they leave; nothing here interprets
ANSI itself.  The tool is found through $DIALPAPER_SCREEN_CELLS, else in
the build trees of the checkout (build/default first).
"""
import glob
import os
import subprocess
from typing import NamedTuple

from .cells import COLUMNS, ROWS, Cell, Grid, from_cp437, look

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))


class Replay(NamedTuple):
    size: int
    format_error: str      # '' when the content compiler accepts the screen
    cursor: tuple          # (row, column), 1-based
    scrolls: int
    wrote_last_cell: bool
    grid: Grid


def screen_cells_tool():
    tool = os.environ.get('DIALPAPER_SCREEN_CELLS')
    if tool:
        return tool
    found = [os.path.join(ROOT, 'build', 'default', 'screen_cells')]
    found += sorted(glob.glob(os.path.join(ROOT, 'build', '*', 'screen_cells')),
                    key=os.path.getmtime, reverse=True)
    for path in found:
        if os.access(path, os.X_OK):
            return path
    raise SystemExit('screen_cells is not built: run `make test` (or cmake --build '
                     'build/default --target screen_cells), or set DIALPAPER_SCREEN_CELLS')


def replay(screen):
    """What the console makes of the bytes (a SAUCE record is cut off)."""
    out = subprocess.run([screen_cells_tool(), '-'], input=screen, capture_output=True,
                         check=True).stdout.decode('ascii')
    fields = {}
    grid = Grid()
    for line in out.splitlines():
        key, _, value = line.partition(' ')
        if key == 'row':
            number, cells = value.split(' ')
            row = int(number) - 1
            for col in range(COLUMNS):
                code = int(cells[4 * col:4 * col + 2], 16)
                attr = int(cells[4 * col + 2:4 * col + 4], 16)
                grid[col, row] = Cell.of(from_cp437(code), attr)
        else:
            fields[key] = value
    row, col = map(int, fields['cursor'].split())
    error = fields['format']
    return Replay(int(fields['bytes']), '' if error == 'OK' else error, (row, col),
                  int(fields['scrolls']), fields['last_cell'] == '1', grid)


def problems(screen, design, end_row=None):
    """What is wrong with the bytes as a drawing of the design: every cell
    that does not look as designed, and the screen rules they break.
    end_row: the row (1-25) the cursor must end on; None: any but 25."""
    r = replay(screen)
    found = []
    if r.format_error:
        found.append('format: line ' + r.format_error)
    if r.scrolls:
        found.append('scrolls the screen %d times' % r.scrolls)
    if r.wrote_last_cell:
        found.append('writes the last cell of row 25')
    if end_row is None and r.cursor[0] == ROWS:
        found.append('ends on row 25 (the reader\'s newline would scroll it)')
    if end_row is not None and r.cursor[0] != end_row:
        found.append('ends on row %d, not %d' % (r.cursor[0], end_row))
    for row in range(ROWS):
        for col in range(COLUMNS):
            want, got = design[col, row], r.grid[col, row]
            if look(want) != look(got):
                found.append('cell %d,%d (column, row) shows %r, not %r' % (col + 1, row + 1, got, want))
    return found
