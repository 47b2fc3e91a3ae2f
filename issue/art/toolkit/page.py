"""Article pages with drawn lettering: the banner over the article's text.

An article page is text to the reader's pager: one clear, rows separated by
LF, spaces over the black and no other movement, text lines of at most 78
columns, the attributes left as the last text set them (encode's PAGE
layout).  A script draws its banner on a canvas and hands it to run(),
with the article's own text (TEXT: row, column and runs of text and
colour, as the page has always read), which lies over the drawing.
"""
from . import picture
from .cells import COLUMNS, ROWS, is_blank
from .encode import ONE_CLEAR, PAGE, EncodingError, encode

TEXT_WIDTH = 78       # the widest line of an article page
FULL_PAGE_END = 23    # a full page: 22 LF, the cursor on row 23


def lay_text(canvas, rows):
    """The article's text: (row, column, [(text, colour), ...]), 0-based."""
    for row, col, runs in rows:
        canvas.runs(col, row, runs)


def build(canvas, size, end_row=FULL_PAGE_END, width=TEXT_WIDTH):
    """The page's bytes (size None: the shortest) and its design grid.
    width: the columns a line may fill (80 lets a line run on into the
    next row, as one page's wide line does)."""
    grid = canvas.cells()
    for row in range(ROWS):
        for col in range(width, COLUMNS):
            if not is_blank(grid[col, row]):
                raise EncodingError('cell %d,%d (column, row) lies past column %d, the '
                                    'widest line of an article page' % (col + 1, row + 1, width))
    return encode(grid, size, PAGE, ONE_CLEAR, end_row=end_row).data, grid


def run(pic, draw, text, end_row=FULL_PAGE_END, width=TEXT_WIDTH):
    """The command line of a page's script (picture.run): draw() gives the
    canvas, text is laid over it."""
    def make(size):
        canvas = draw()
        lay_text(canvas, text)
        return build(canvas, size, end_row, width)
    picture.run(pic, make)
