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
from toolkit.cells import LAST_CELL, Cell, Grid, forms, is_blank, look  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, GREEN, GREY, LIGHT_GREEN, RED,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.encode import (BLACK_CLEAR, LINES, POSITIONS, TWO_CLEARS, EncodingError,  # noqa: E402
                            encode, slack)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import row_by_row  # noqa: E402
from toolkit.sauce import Sauce, signed, split  # noqa: E402


def font_of(text):
    """A font loaded from the text of a font file."""
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, 'test.font'), 'w', encoding='utf-8') as f:
            f.write(text)
        saved, fonts.FONTS = fonts.FONTS, d
        try:
            return fonts.load('test')
        finally:
            fonts.FONTS = saved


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

    def test_a_picture_built_row_by_row_shows_its_finishing_touches(self):
        def draw():
            c = Canvas()
            c.rectangle((0, 0, 3, 2), GREEN)
            return c

        def finish(grid):
            grid[1, 0] = Cell('#', WHITE)
        data, grid = row_by_row(draw, finish=finish)(None)
        self.assertEqual(verify.problems(data, grid, 24), [])
        self.assertEqual(verify.replay(data).grid[1, 0].ch, '#')
        self.assertEqual(look(verify.replay(data).grid[2, 0]), ('solid', GREEN))

    def test_a_picture_built_row_by_row_leaves_the_last_cell_blank(self):
        def draw():
            c = Canvas()
            c.text(70, 24, '█' * 10, BLUE)          # to the end of row 25, last cell too
            return c
        data, grid = row_by_row(draw)(None)
        self.assertEqual(verify.problems(data, grid, 24), [])
        self.assertTrue(is_blank(grid[LAST_CELL]))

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

    def test_whole_pixels_take_the_ink_and_the_edge_softens_the_stairs(self):
        c = Canvas()
        c.pixels(c.mask().rectangle((0, 0, 2, 2)).join(c.mask().rectangle((2, 0, 2.5, 2))),
                 YELLOW, BROWN)
        g = c.cells()
        self.assertEqual(look(g[0, 0]), ('solid', YELLOW))    # covered: the ink
        self.assertEqual(look(g[2, 0]), ('solid', BROWN))     # half covered: the edge
        self.assertEqual(look(g[3, 0]), ('solid', BLACK))     # untouched
        c = Canvas()
        c.pixels(c.mask().rectangle((0, 0, 1.5, 1)), YELLOW)  # no edge ink: left as it was
        self.assertEqual(look(c.cells()[1, 0]), ('solid', BLACK))

    def test_what_lies_behind_shows_only_where_nothing_is_drawn(self):
        c = Canvas()
        c.rectangle((2, 0, 3, 2), GREEN)
        c.put(4, 0, '#', WHITE)
        c.behind(0, 0, '-----', GREY)
        g = c.cells()
        self.assertEqual([g[col, 0].ch for col in (0, 1, 3, 4, 5)], ['-', '-', '-', '#', ' '])
        self.assertEqual(look(g[2, 0]), ('solid', GREEN))
        self.assertEqual(c.phases()[3, 0], 0)

    def test_two_bright_halves_are_reported(self):
        c = Canvas()
        c.rectangle((0, 0, 1, 1), YELLOW)
        c.rectangle((0, 1, 1, 2), WHITE)
        self.assertEqual(c.cells().misfits, [(0, 0)])


class Lettering(unittest.TestCase):
    def test_letters_share_a_baseline_and_never_touch(self):
        for name in ('bayou', 'title', 'thunder', 'initials', 'gallery_voltage', 'gallery_appia',
                     'gallery_comet', 'gallery_flower'):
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

    def test_a_shadow_gives_way_where_its_cell_cannot_show_it(self):
        """A bright shadow pixel sharing a cell with a bright letter pixel, or
        with a shaded one, is left out: the letter keeps its cell."""
        font = font_of('kind pixels\nheight 3\nglyph O\n##\n#.\n##\n')
        def ink(c, x, y):
            return c.image.getpixel((x * c.scale, y * c.scale))
        # the shadow pixel at (1, 1) shares a cell with the letter's (1, 0)
        for paint, shadow, shown in [(WHITE, LIGHT_GREEN, False), (mix(YELLOW, BROWN, 2), RED, False),
                                     (BLUE, WHITE, True)]:
            with self.subTest(paint=paint, shadow=shadow):
                c = Canvas()
                fonts.letter(c, font, 'O', 0, 0, paint, shadow=shadow)
                self.assertEqual(ink(c, 1, 1), shadow if shown else BLACK)
                self.assertEqual(ink(c, 2, 1), shadow)               # alone in its cell
        c = Canvas()
        fonts.letter(c, font, 'O', 0, 0, WHITE, shadow=LIGHT_GREEN)
        self.assertEqual(c.cells().misfits, [])

    def test_a_shadow_can_keep_out_of_the_counters(self):
        font = font_of('kind pixels\nheight 4\nglyph O\n####\n#..#\n#..#\n####\n')
        for counters, hole in ((True, RED), (False, BLACK)):
            with self.subTest(counters=counters):
                c = Canvas()
                fonts.letter(c, font, 'O', 0, 0, BLUE, shadow=RED, counters=counters)
                self.assertEqual(c.image.getpixel((1 * c.scale, 1 * c.scale)), hole)
                self.assertEqual(c.image.getpixel((4 * c.scale, 2 * c.scale)), RED)

    def test_a_glyph_of_the_wrong_height_is_refused(self):
        with self.assertRaisesRegex(ValueError, "glyph 'B' has 1 rows"):
            font_of('kind pixels\nheight 3\nglyph A\n#.#\n###\n#.#\n\nglyph B\n##\n')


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
