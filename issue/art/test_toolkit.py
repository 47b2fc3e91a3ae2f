"""The toolkit's own tests: what the picture scripts rely on.

Run by ctest (art_toolkit), or: /usr/bin/python3 issue/art/test_toolkit.py
Screens are checked through tools/screen_cells, as the scripts check theirs.
"""
import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from toolkit import fonts, page, scattered, verify  # noqa: E402
from toolkit.canvas import Across, Canvas  # noqa: E402
from toolkit.cells import LAST_CELL, Cell, Grid, forms, is_blank, look  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, GREEN, GREY, LIGHT_GREEN, RED,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.encode import (BLACK_CLEAR, LINES, NOTICE_ENDING, ONE_CLEAR, PAGE, POSITIONS,  # noqa: E402
                            TWO_CLEARS, EncodingError, encode, slack)
from toolkit.menu import RETURN, Item, Style, builder, item, items  # noqa: E402
from toolkit.paint import Bands, Ramp, mix  # noqa: E402
from toolkit.picture import (Picture, drawn_row_by_row, positioned, problems,  # noqa: E402
                             row_by_row)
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

    def test_a_notice_page_ends_with_its_own_ending_at_every_size(self):
        grid = sample_grid()
        shortest = encode(grid, None, POSITIONS, BLACK_CLEAR, ending=NOTICE_ENDING).shortest
        for size in (shortest, shortest + slack(shortest)):
            data = encode(grid, size, POSITIONS, BLACK_CLEAR, ending=NOTICE_ENDING).data
            self.assertTrue(data.endswith(NOTICE_ENDING), size)
            self.assertEqual(len(data), size)
            self.assertEqual(verify.replay(data).cursor, (23, 1))
            self.assertEqual(verify.problems(data, grid, end_row=23), [])

    def test_a_screen_that_ends_with_its_own_newline_scrolls_once_on_it(self):
        grid = sample_grid()
        screen = encode(grid, None, POSITIONS, BLACK_CLEAR, end_row=25).data
        picture = Picture('x.ans', Sauce('T', 'A', 'G', '19920601'), newline=True)
        self.assertEqual(problems(picture, screen + b'\n', grid), [])
        self.assertEqual(problems(picture, screen, grid), ['does not end with its newline'])
        self.assertIn('scrolls 2 times with its newline, not once',
                      problems(picture, screen + b'\n\n', grid))

    def test_a_picture_drawn_row_by_row_opens_with_two_clears_and_ends_where_asked(self):
        def draw():
            c = Canvas()
            c.text(3, 2, 'hi', YELLOW)
            c.rectangle((10, 40, 14, 41), GREEN)
            return c
        for row in (24, 25):
            with self.subTest(end_row=row):
                data, grid = drawn_row_by_row(draw, end_row=row)(None)
                self.assertTrue(data.startswith(TWO_CLEARS.data))
                self.assertEqual(verify.problems(data, grid, row), [])
                self.assertEqual(grid[4, 2], Cell('i', YELLOW))

    def test_a_positioned_screen_opens_black_and_ends_where_its_kind_wants(self):
        def draw():
            c = Canvas()
            c.text(2, 0, 'head', WHITE)
            c.rectangle((10, 6, 20, 9), mix(YELLOW, BROWN, 2))
            c.text(70, 22, 'tag', GREEN)
            return c
        for end_row, menu, ending in [(23, False, None), (24, False, None), (None, True, b'\x1b[23;1H\x1b[0m')]:
            with self.subTest(end_row=end_row, menu=menu):
                data, grid = positioned(draw, end_row, menu)(None)
                self.assertTrue(data.startswith(BLACK_CLEAR.data))
                self.assertNotIn(b'\n', data)
                self.assertEqual(verify.problems(data, grid, 23 if menu else end_row), [])
                if ending:
                    self.assertTrue(data.endswith(ending))

    def test_an_article_page_is_text_whatever_its_cells(self):
        """One clear, LF and spaces only (black between two cells on coloured
        grounds included), lines no longer than their last cell, ending
        with the LF onto the given row in the attributes last set."""
        grid = Grid()
        for col, row, cell in [(2, 0, Cell('▀', YELLOW, BLUE)), (6, 0, Cell('▄', WHITE, RED)),
                               (7, 0, Cell('B', GREEN)), (0, 3, Cell('░', YELLOW, BROWN)),
                               (10, 3, Cell('▐', RED, GREY)), (77, 5, Cell('z', GREY))]:
            grid[col, row] = cell
        shortest = encode(grid, None, PAGE, ONE_CLEAR, end_row=23).shortest
        for size in (shortest, shortest + 9):
            with self.subTest(size=size):
                data = encode(grid, size, PAGE, ONE_CLEAR, end_row=23).data
                self.assertEqual(len(data), size)
                self.assertEqual(verify.problems(data, grid, 23), [])
                self.assertEqual(data.count(b'\x1b[2J'), 1)
                self.assertIsNone(re.search(rb'\x1b\[[0-9;]*[ABCDHsuK]', data))
                self.assertTrue(data.endswith(b'\n'))
                self.assertEqual(data.count(b'\n'), 22)
                plain = re.sub(rb'\x1b\[[0-9;]*m', b'', data[4:]).split(b'\n')
                self.assertEqual([len(line) for line in plain[:6]], [8, 0, 0, 11, 0, 78])

    def test_an_article_line_stops_at_column_78_unless_it_may_run_on(self):
        c = Canvas()
        c.text(70, 3, 'to the rim', GREY)                 # columns 71 to 80
        with self.assertRaisesRegex(EncodingError, 'past column 78'):
            page.build(c, None)
        data, _ = page.build(c, None, end_row=23, width=80)
        self.assertEqual(verify.replay(data).cursor, (23, 1))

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

    def test_bands_give_each_cell_row_one_tone(self):
        c = Canvas()
        bands = Bands([WHITE, mix(YELLOW, BROWN, 2), BROWN], 3)
        c.rectangle((0, 3, 4, 12), bands)          # from the lower half of row 1
        g = c.cells()
        self.assertEqual(g.misfits, [])
        self.assertEqual(look(g[0, 1]), ('halves', BLACK, WHITE))
        self.assertEqual(look(g[0, 2]), look(Cell('▒', YELLOW, BROWN)))
        self.assertEqual([look(g[0, r]) for r in (3, 4, 5)], [('solid', BROWN)] * 3)

    def test_fitted_cells_keep_the_phase_that_painted_them(self):
        c = Canvas()
        c.rectangle((0, 0, 2, 2), RED)
        c.phase = 1
        c.rectangle((1, 0, 3, 2), GREEN)          # paints over column 1 too
        c.put(5, 0, 'x', WHITE)
        phases = c.phases()
        self.assertEqual([phases[col, 0] for col in range(6)], [0, 1, 1, 0, 0, 1])

    def test_a_gradient_across_a_shape_follows_its_edges(self):
        """Down each column from the top edge, or along each row from the
        left edge when sideways: a slanted band gets the same tones at its
        edges wherever they lie."""
        c = Canvas()
        band = c.mask().polygon([(10, 0), (14, 0), (24, 20), (20, 20)])
        ramp = Ramp(WHITE, BLUE)
        across = Across(ramp, band, sideways=True)
        for y in (1.5, 10.5, 18.5):
            left = 10 + y / 2
            self.assertEqual(across(left + 0.1, y), WHITE)
            self.assertEqual(across(left + 3.9, y), BLUE)
        down = Across(ramp, c.mask().rectangle((0, 4, 2, 12)))
        self.assertEqual((down(1, 4.1), down(1, 11.9)), (WHITE, BLUE))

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
        names = sorted(n[:-len('.font')] for n in os.listdir(fonts.FONTS) if n.endswith('.font'))
        self.assertIn('bayou', names)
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

    def test_a_shadow_may_leave_the_counters_open(self):
        font = fonts.load('house')
        for open_counters, inside_the_d in ((False, ('solid', BLUE)), (True, ('solid', BLACK))):
            c = Canvas()
            fonts.letter(c, font, 'D', 0, 0, WHITE, shadow=BLUE, open_counters=open_counters)
            g = c.cells()
            self.assertEqual(look(g[2, 2]), inside_the_d, open_counters)
            self.assertEqual(look(g[7, 2]), ('solid', BLUE))      # outside, the shadow falls

    def test_a_cell_font_takes_its_colours_row_by_row(self):
        c = Canvas()
        font = fonts.load('house_inline')
        fonts.cells(c, font, 'L', 0, 0, [WHITE, YELLOW, GREEN], [BLUE, RED, BROWN])
        self.assertEqual([c.hand[0, r][0] for r in range(3)],
                         [Cell('╦', WHITE, BLUE), Cell('║', YELLOW, RED), Cell('╚', GREEN, BROWN)])

    def test_box_drawing_is_set_in_the_line_style_asked_for(self):
        font = fonts.load('menus')
        text = ''.join(sorted(font.glyphs))
        styles = {('double', 'double'): '═║╔╗╚╝╠╣╦╩╬', ('single', 'single'): '─│┌┐└┘├┤┬┴┼',
                  ('double', 'single'): '═│╒╕╘╛╞╡╤╧╪', ('single', 'double'): '─║╓╖╙╜╟╢╥╨╫'}
        for lines, allowed in styles.items():
            with self.subTest(lines=lines):
                c = Canvas()
                fonts.cells(c, font, text, 0, 0, WHITE, lines=lines)
                drawn = {cell.ch for cell, _ in c.hand.values()}
                self.assertTrue(drawn <= set(allowed), drawn - set(allowed))
                # the same letters: every cell of the double-line setting is drawn
                plain = Canvas()
                fonts.cells(plain, font, text, 0, 0, WHITE)
                self.assertEqual(set(c.hand), set(plain.hand))
        self.assertEqual(fonts.restyle('A', ('single', 'single')), 'A')

    def test_stems_take_their_background_and_hairlines_keep_theirs(self):
        c = Canvas()
        fonts.cells(c, fonts.load('menus'), 'E', 0, 0, WHITE, stems=RED)
        for (col, row), (cell, _) in c.hand.items():
            with self.subTest(cell=cell.ch):
                self.assertEqual(cell.bg, RED if cell.ch in '║╔╚╠' else BLACK)
        self.assertEqual(c.hand[0, 1][0].bg, RED)        # the stem of the E
        self.assertEqual(c.hand[2, 0][0].bg, BLACK)      # its top arm

    def test_the_foot_shadow_lies_under_the_bottom_row_only_and_keeps_the_gaps(self):
        font = fonts.load('notices_big')
        c = Canvas()
        fonts.letter(c, font, 'EL', 10, 4, GREY, foot=BLUE)
        px = c.image.load()
        ink = {(x, y): px[x * c.scale, y * c.scale] for x in range(9, 24) for y in range(3, 13)}
        shadow = {p for p, v in ink.items() if v == BLUE}
        bottom = {(10 + x, 4 + y) for x, y, _ in font.layout('EL') if y == font.height - 1}
        self.assertEqual(shadow, {(x + 1, y + 1) for x, y in bottom} - {(x, y) for x, y in bottom})
        gap = 10 + font.width('E')            # the column between the letters
        self.assertTrue(all(ink[gap, y] == BLACK for y in range(4, 4 + font.height)))

    def test_extruded_letters_fill_the_cells_they_touch_in_two_colours(self):
        font = fonts.load('ads_bayou_block')
        text = 'BYTE'
        c = Canvas()
        fonts.letter(c, font, text, 3, 3, YELLOW, gap=2, extrude=BLUE, shadow_offset=(-1, 1))
        px = c.image.load()
        ink = {(x, y): px[x * c.scale, y * c.scale] for x in range(80) for y in range(50)}
        letters = {(3 + x, 3 + y) for x, y, _ in font.layout(text, 2)}
        self.assertTrue(all(ink[p] == YELLOW for p in letters))
        for x, y in letters:                          # the shadow falls down and to the left
            if (x - 1, y + 1) not in letters:
                self.assertEqual(ink[x - 1, y + 1], BLUE)
        touched = {(x, y // 2) for (x, y), v in ink.items() if v != BLACK}
        for col, row in touched:                      # no cell holds black with the letters
            self.assertEqual({ink[col, 2 * row], ink[col, 2 * row + 1]} - {YELLOW, BLUE}, set())
        self.assertEqual({row for _, row in touched}, {1, 2, 3, 4, 5})
        first_gap = 3 + len(font.glyph('B')[0])       # the column after the B
        self.assertFalse(any((first_gap, row) in touched for row in range(25)))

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
        fitted = c.cells()
        letters = {(col, row) for col in range(80) for row in range(25)
                   if fitted[col, row].ch != ' ' and (col, row) not in shade}
        self.assertEqual({row for _, row in letters}, {1, 2, 3, 4})
        self.assertFalse(letters & set(shade))

    def test_a_shadow_gives_way_where_its_cell_cannot_show_it(self):
        """A bright shadow pixel sharing a cell with a bright letter pixel, or
        with a shaded one, is left out: the letter keeps its cell."""
        font = font_of('kind pixels\nheight 3\nglyph O\n##\n#.\n##\n')
        def ink(c, x, y):
            return c.image.getpixel((x * c.scale, y * c.scale))
        # the shadow pixel at (1, 1) shares a cell with the letter's (1, 0)
        for paint, shadow, shown in [(WHITE, LIGHT_GREEN, False), (mix(YELLOW, BROWN, 2), RED, False),
                                     (BLUE, WHITE, True)]:
            with self.subTest(paint=paint, shadow=shadow, give_way=True):
                c = Canvas()
                fonts.letter(c, font, 'O', 0, 0, paint, shadow=shadow, give_way=True)
                self.assertEqual(ink(c, 1, 1), shadow if shown else BLACK)
                self.assertEqual(ink(c, 2, 1), shadow)               # alone in its cell
        c = Canvas()
        fonts.letter(c, font, 'O', 0, 0, WHITE, shadow=LIGHT_GREEN, give_way=True)
        self.assertEqual(c.cells().misfits, [])

    def test_a_glyph_of_the_wrong_height_is_refused(self):
        with self.assertRaisesRegex(ValueError, "glyph 'B' has 1 rows"):
            font_of('kind pixels\nheight 3\nglyph A\n#.#\n###\n#.#\n\nglyph B\n##\n')


class CellSprites(unittest.TestCase):
    def test_typed_cells_take_their_inks_and_spaces_in_the_inks_are_left_alone(self):
        c = Canvas()
        c.put(1, 0, 'x', YELLOW)
        c.cell_sprite(0, 0, ['█ ▀', ' ▄ '], ['g g', 'bbb'], {'g': GREEN, 'b': (WHITE, BLUE)})
        self.assertEqual(c.hand[0, 0][0], Cell('█', GREEN))
        self.assertEqual(c.hand[1, 0][0], Cell('x', YELLOW))       # left as it was
        self.assertEqual(c.hand[2, 0][0], Cell('▀', GREEN))
        self.assertEqual(c.hand[0, 1][0], Cell(' ', WHITE, BLUE))  # a space in a colour
        self.assertEqual(c.hand[1, 1][0], Cell('▄', WHITE, BLUE))

    def test_rows_of_glyphs_and_inks_of_different_widths_are_refused(self):
        with self.assertRaisesRegex(ValueError, 'row 1: 2 glyphs, 3 inks'):
            Canvas().cell_sprite(0, 0, ['ab', 'cd'], ['gg', 'ggg'], {'g': GREEN})

    def test_keys_stand_for_the_cells_of_their_legend_and_dots_are_left_alone(self):
        legend = {'T': ('▀', WHITE, GREY), 'o': ('∙', BROWN, GREY)}
        c = Canvas()
        c.put(1, 1, 'x', YELLOW)
        c.keyed(0, 0, ['TT', 'o.'], legend)
        self.assertEqual([c.hand[p][0] for p in ((0, 0), (1, 0), (0, 1), (1, 1))],
                         [Cell('▀', WHITE, GREY)] * 2 + [Cell('∙', BROWN, GREY), Cell('x', YELLOW)])
        with self.assertRaisesRegex(KeyError, "row 1: no cell for key 'q'"):
            c.keyed(0, 0, ['T', 'q'], legend)

    def test_a_keyed_font_sets_its_letters_apart_in_the_legend_s_cells(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, 'keys.font'), 'w', encoding='utf-8') as f:
                f.write('kind cells\nheight 2\nglyph I\nT\no\n\nglyph L\nT.\noo\n')
            saved, fonts.FONTS = fonts.FONTS, d
            try:
                font = fonts.load('keys')
            finally:
                fonts.FONTS = saved
        legend = {'T': ('▀', WHITE, GREY), 'o': ('▄', BROWN, GREY)}
        c = Canvas()
        self.assertEqual(fonts.keyed(c, font, 'LI', 3, 5, legend, gap=2), 3 + 2 + 2 + 1)
        self.assertEqual({pos: cell for pos, (cell, _) in c.hand.items()},
                         {(3, 5): Cell('▀', WHITE, GREY), (3, 6): Cell('▄', BROWN, GREY),
                          (4, 6): Cell('▄', BROWN, GREY), (7, 5): Cell('▀', WHITE, GREY),
                          (7, 6): Cell('▄', BROWN, GREY)})
        with self.assertRaisesRegex(KeyError, "no cell for key 'o'"):
            fonts.keyed(c, font, 'I', 0, 0, {'T': legend['T']})


class Menus(unittest.TestCase):
    def test_items_are_drawn_as_a_list_with_their_notes(self):
        c = Canvas()
        style = Style(YELLOW, WHITE, GREY, BROWN)
        end = items(c, 4, 2, [Item('A', 'One', 'the first'), Item('B', 'Two')], style, step=3)
        rows = c.cells().rows_text()
        self.assertEqual(rows[2][4:11], '[A] One')
        self.assertEqual(rows[3][8:17], 'the first')
        self.assertEqual(rows[5][4:11], '[B] Two')
        self.assertEqual(end, 6)
        self.assertEqual(c.hand[5, 2][0], Cell('A', WHITE))
        self.assertEqual(c.hand[4, 2][0], Cell('[', YELLOW))
        self.assertEqual(c.hand[8, 3][0], Cell('t', BROWN))

    def test_a_menu_opens_with_the_black_clear_and_ends_on_row_23(self):
        def draw():
            c = Canvas()
            item(c, 4, 20, Item(*RETURN), Style(YELLOW, WHITE, GREY, GREY))
            return c
        data, grid = builder(draw)(None)
        self.assertTrue(data.startswith(BLACK_CLEAR.data))
        self.assertTrue(data.endswith(b'\x1b[23;1H\x1b[0m'))
        self.assertIn(b'Return to Page One', data)
        self.assertEqual(verify.problems(data, grid), [])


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


class HalfShadows(unittest.TestCase):
    def test_a_stem_casts_a_half_cell_right_and_under_and_skips_the_quarters(self):
        stem = {(0, 0), (0, 1)}
        self.assertEqual(fonts.half_shadow(stem), {(1, 1): '▌', (1, 2): '▀'})
        block = {(0, 0), (1, 0)}
        self.assertEqual(fonts.half_shadow(block), {(1, 1): '▀', (2, 1): '▀'})

    def test_a_dropped_shadow_lies_on_the_row_under_the_letters_only(self):
        c = Canvas()
        c.put(3, 3, 'x', YELLOW)                          # taken: the shadow leaves it
        fonts.cells(c, fonts.load('house_inline'), 'LL', 0, 0, WHITE, BLUE, drop=RED)
        shade = {pos: cell for pos, (cell, _) in c.hand.items() if cell.fg == RED}
        self.assertEqual(set(shade), {(1, 3), (2, 3), (4, 3), (6, 3), (7, 3), (8, 3), (9, 3)})
        self.assertTrue(all(cell.ch == '▀' for cell in shade.values()))
        self.assertEqual(c.hand[3, 3][0].ch, 'x')


if __name__ == '__main__':
    unittest.main()
