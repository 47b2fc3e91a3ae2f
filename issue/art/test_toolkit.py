"""The toolkit's own tests: what the picture scripts rely on.

Run by ctest (art_toolkit), or: /usr/bin/python3 issue/art/test_toolkit.py
Screens are checked through tools/screen_cells, as the scripts check theirs.
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from toolkit import fonts, scattered, verify  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.cells import Cell, Grid, forms, look  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, GREEN, GREY, LIGHT_GREEN, RED,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.encode import (BLACK_CLEAR, LINES, POSITIONS, TWO_CLEARS, EncodingError,  # noqa: E402
                            encode, slack)
from toolkit.paint import mix  # noqa: E402
from toolkit.sauce import Sauce, signed, split  # noqa: E402


def sample_grid():
    """Cells of every kind the encoder meets: text, halves, shades, solids
    in bright and dim colours, blinking, on several rows with black between."""
    g = Grid()
    cells = [Cell('A', YELLOW), Cell('▀', WHITE, BLUE), Cell('▄', GREEN, RED), Cell('█', LIGHT_GREEN),
             Cell(' ', GREY, BROWN), Cell('░', YELLOW, BROWN), Cell('▓', BLUE, BLACK),
             Cell('▐', RED, GREY), Cell('x', WHITE, BLUE, True), Cell('☼', YELLOW)]
    for i, cell in enumerate(cells):
        g[3 * i + i % 4, 2 * (i % 5)] = cell
        g[79, i] = cell                      # a column-80 cell: the cursor wraps at once
    g[78, 24] = Cell('z', GREY)
    return g


class Encoder(unittest.TestCase):
    def test_every_size_up_to_the_slack_draws_the_same_cells(self):
        grid = sample_grid()
        for layout, opening, menu in [(LINES, TWO_CLEARS, False), (POSITIONS, BLACK_CLEAR, True)]:
            shortest = encode(grid, None, layout, opening, menu=menu).shortest
            for size in range(shortest, shortest + slack(shortest) + 1, 3):
                with self.subTest(layout=layout, size=size):
                    data = encode(grid, size, layout, opening, menu=menu).data
                    self.assertEqual(len(data), size)
                    self.assertEqual(verify.problems(data, grid), [])
                    self.assertTrue(data.startswith(opening.data))

    def test_a_gap_too_large_or_an_encoding_too_long_is_refused(self):
        grid = sample_grid()
        shortest = encode(grid, None).shortest
        with self.assertRaisesRegex(EncodingError, 'over the size'):
            encode(grid, shortest - 1)
        with self.assertRaisesRegex(EncodingError, 'short of the size'):
            encode(grid, shortest + slack(shortest) + 1)

    def test_menus_end_on_row_23_and_pictures_where_asked(self):
        grid = sample_grid()
        menu = encode(grid, None, POSITIONS, BLACK_CLEAR, menu=True).data
        self.assertTrue(menu.endswith(b'\x1b[23;1H\x1b[0m'))
        self.assertEqual(verify.replay(menu).cursor, (23, 1))
        for row in (24, 25):
            picture = encode(grid, None, LINES, TWO_CLEARS, end_row=row).data
            self.assertEqual(verify.replay(picture).cursor[0], row)

    def test_the_last_cell_of_row_25_is_never_written(self):
        grid = Grid()
        grid[79, 24] = Cell('!', WHITE)
        with self.assertRaisesRegex(EncodingError, 'last cell'):
            encode(grid, None)


class Looks(unittest.TestCase):
    def test_every_form_of_a_look_shows_it(self):
        """Written exactly as listed, each form replays to the look."""
        keys = {look(c) for c in sample_grid().cells}
        grid, row = Grid(), 0
        for key in sorted(keys, key=repr):
            for col, (ch, fg, bg, blink) in enumerate(forms(key)):
                grid[col, row] = Cell(ch, WHITE if fg is None else fg,
                                      BLACK if bg is None else bg, blink)
            row += 1
        data, _ = scattered.positions(grid, {(c, r): 0 for c in range(80) for r in range(25)}, 1)
        shown = verify.replay(data).grid
        for r in range(row):
            for c in range(80):
                if grid[c, r] != Cell():
                    self.assertEqual(look(shown[c, r]), look(grid[c, r]), (c, r))


class Fitting(unittest.TestCase):
    def test_a_cell_takes_the_glyph_of_what_was_painted_on_it(self):
        c = Canvas()
        c.rectangle((1, 0, 2, 1), YELLOW)              # the top half of cell 1
        c.rectangle((2.5, 0, 3, 2), GREEN)              # the right half of cell 2
        c.rectangle((4, 0, 5, 2), mix(YELLOW, BROWN, 2))
        c.rectangle((6, 0, 7, 2), RED)
        c.rectangle((6, 1, 7, 2), WHITE)                # a bright half over a dim one
        g = c.cells()
        self.assertEqual(look(g[1, 0]), ('halves', YELLOW, BLACK))
        self.assertEqual(look(g[2, 0]), ('sides', BLACK, GREEN))
        self.assertEqual(look(g[4, 0]), look(Cell('▒', YELLOW, BROWN)))
        self.assertEqual(look(g[6, 0]), ('halves', RED, WHITE))
        self.assertEqual(g.misfits, [])

    def test_two_bright_halves_are_reported(self):
        c = Canvas()
        c.rectangle((0, 0, 1, 1), YELLOW)
        c.rectangle((0, 1, 1, 2), WHITE)
        self.assertEqual(c.cells().misfits, [(0, 0)])


class Lettering(unittest.TestCase):
    def test_letters_share_a_baseline_and_never_touch(self):
        names = sorted(n[:-len('.font')] for n in os.listdir(fonts.FONTS) if n.endswith('.font'))
        for name in names:
            font = fonts.load(name)
            text = ''.join(sorted(font.glyphs))
            with self.subTest(font=name):
                columns = {}
                x = 0
                for ch in text:
                    width = len(font.glyph(ch)[0])
                    columns[ch] = range(x, x + width)
                    x += width + 1
                inked = font.layout(text)
                self.assertTrue(all(0 <= y < font.height for _, y, _ in inked))
                gaps = [columns[ch].stop for ch in text[:-1]]
                self.assertFalse(any(x in gaps for x, _, _ in inked))

    def test_a_box_shadow_lies_right_of_and_under_each_letter_only(self):
        c = Canvas()
        font = fonts.load('bayou')                     # seven pixels: rows 1 to 4 from y 3
        fonts.letter(c, font, 'BY', 10, 3, YELLOW, gap=2, box_shadow=('░', lambda row: row))
        b, y = len(font.glyph('B')[0]), len(font.glyph('Y')[0])
        right = {10 + b, 10 + b + 2 + y}
        shade = {pos: cell for pos, (cell, _) in c.hand.items()}
        expected = {(col, row) for col in right for row in range(2, 6)}
        expected |= {(col, 5) for col in range(11, 10 + b)}
        expected |= {(col, 5) for col in range(10 + b + 3, 10 + b + 2 + y)}
        self.assertEqual(set(shade), expected)
        self.assertTrue(all(cell.ch == '░' and cell.fg == row
                            for (_, row), cell in shade.items()))
        letters = {(col, row) for col in range(80) for row in range(25)
                   if c.cells()[col, row].ch != ' ' and (col, row) not in shade}
        self.assertEqual({row for _, row in letters}, {1, 2, 3, 4})
        self.assertFalse(letters & set(shade))

    def test_a_glyph_of_the_wrong_height_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, 'bad.font'), 'w', encoding='utf-8') as f:
                f.write('kind pixels\nheight 3\nglyph A\n#.#\n###\n#.#\n\nglyph B\n##\n')
            saved, fonts.FONTS = fonts.FONTS, d
            try:
                with self.assertRaisesRegex(ValueError, "glyph 'B' has 1 rows"):
                    fonts.load('bad')
            finally:
                fonts.FONTS = saved


class Signing(unittest.TestCase):
    def test_a_signed_screen_splits_back_and_the_build_strips_it(self):
        screen = b'\x1b[2Jhello'
        data = signed(screen, Sauce('Title', 'Rook', 'Cobalt Union', '19920611'))
        self.assertEqual(split(data), (screen, Sauce('Title', 'Rook', 'Cobalt Union', '19920611')))
        self.assertEqual(verify.replay(data).size, len(screen))

    def test_a_record_needs_every_field_and_a_date_in_1992(self):
        for sauce in [Sauce('T', 'A', 'G', '19930101'), Sauce('T', '', 'G', '19920101'),
                      Sauce('T', 'A', 'G', '1992061')]:
            with self.assertRaises(ValueError):
                signed(b'\x1b[2J', sauce)


if __name__ == '__main__':
    unittest.main()
