"""What every section menu shares: its list of items and its encoding.

A menu is drawn by cursor positioning: it opens with a clear, a black
background and a second clear, and ends with ESC[23;1H ESC[0m, where the
reader expects the cursor after a menu.  Its items are "[A]" lines with the
article's title, most with a note on the line below; the last is the way
back, "[R] Return to Page One".
"""
from typing import NamedTuple

from .encode import BLACK_CLEAR, POSITIONS, encode

RETURN = ('R', 'Return to Page One')


class Item(NamedTuple):
    key: str
    title: str
    note: str = ''


class Style(NamedTuple):
    """The colours of a list: the brackets, the key letter, the title, the note."""
    bracket: int
    key: int
    title: int
    note: int


def item(canvas, col, row, entry, style, note_indent=4):
    """One item: "[A] Title" on row, its note (if any) on the next row,
    note_indent columns further in.  Returns the row after it."""
    canvas.runs(col, row, [('[', style.bracket), (entry.key, style.key), (']', style.bracket),
                           (' ' + entry.title, style.title)])
    if not entry.note:
        return row + 1
    canvas.text(col + note_indent, row + 1, entry.note, style.note)
    return row + 2


def items(canvas, col, row, entries, style, step=3, note_indent=4):
    """The items one under another, step rows apart.  Returns the row
    after the last one's own lines."""
    end = row
    for i, entry in enumerate(entries):
        end = item(canvas, col, row + i * step, entry, style, note_indent)
    return end


def builder(draw):
    """The build(size) a picture script runs: the canvas draw() returns,
    fitted to cells and encoded as a menu."""
    def build(size):
        grid = draw().cells()
        return encode(grid, size, POSITIONS, BLACK_CLEAR, menu=True).data, grid
    return build
