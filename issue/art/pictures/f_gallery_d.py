#!/usr/bin/python3
"""ANSI Gallery D, Captain Comet (f/gallery/d.ans), by Kid Nova of Neon Cartel.

The hero of the funny pages, grinning out of his finned helmet, a comet
on his chest and another streaking across the stars behind him; his name
in fat yellow letters, and a word for the cadets.  One light, a star off
to the upper left, falls on his face, his helmet and his shoulders.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas, smooth  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_CYAN, LIGHT_RED, RED, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/gallery/d.ans', Sauce('Captain Comet', 'Kid Nova', 'Neon Cartel',
                                           '19920601'))

# The captain's head, pixels from HEAD_AT: k black (the ink line), W white,
# g grey, G dark grey, R red, L light red, y yellow, b brown (his skin), r
# red (his skin in shadow), l his skin where the light catches it, B blue,
# C light blue.  The light is up to the left: the helmet shines there and
# on his left cheek, the right of his face and jaw is in shade.
HEAD_AT = (49, 1)
HEAD = [
    "...........kRRk............",
    "..........kRLLRk...........",
    "..........kRLLRk...........",
    "......kkkkkRLLRkkkkk.......",
    "....kkWWWggRLLRggggGkk.....",
    "...kWWWgggRLLLRggggGGGk....",
    "..kWWggggggRRRgggggGGGGk...",
    "..kWgggggggggggggggGGGGk...",
    ".kWggggggggggggggggGGGGGk..",
    ".kyyyyyyyyyyyyyyyyyyyyybk..",
    ".kyyyyyyyyyyyyyyyyyyyyybk..",
    "kgGkrrrrrrrrrrrrrrrrrrrkGgk",
    "kgGkbllllllbbbbbbbbbbbrkGgk",
    "kgGkbbkkkkbbbbkkkkbbbmrkGgk",
    "kgGkblllllbbbbbbbbbbbmrkGgk",
    "kgGkbllkkkkbbbkkkkbbbmrkGgk",
    ".kkkbllkkWWbbbkkWWbbbmrkkk.",
    "...kblbbkWbbbbbkWbbbbmrk...",
    "...kblbbbbbbbmbbbbbmmrrk...",
    "...kbbbbbbbbbmmbbbbmmrrk...",
    "...kbmbbbbbbmkbbbbmmrrrk...",
    "...kbbmbkbbbbbbbbbkmmrrk...",
    "....kbmbbkWWWWWWWkbmrrk....",
    "....kbmbbbkWWWWWkbbmrrk....",
    ".....kbmbbbkkkkkbbmrrk.....",
    "......kmbbblllbbmmrrk......",
    ".......kmbbbbbbbmrrk.......",
    "........kkmbbbbbmrkk.......",
    "..........kkkkkkk..........",
]
INKS = {'k': BLACK, 'W': WHITE, 'g': GREY, 'G': DARK_GREY, 'R': RED, 'L': LIGHT_RED,
        'y': YELLOW, 'b': BROWN, 'r': mix(BROWN, BLACK, 2), 'h': LIGHT_RED, 'B': BLUE,
        'C': LIGHT_BLUE, 'l': mix(YELLOW, BROWN, 1), 'm': mix(BROWN, BLACK, 3)}

# The comet on his chest, pixels from (48, 38): y yellow, W white, R red.
BADGE = [
    "......y..",
    "bb...yyy.",
    ".bbyyyWyy",
    "...byyyy.",
    "....yyyy.",
    "...yy..y.",
]
# The comet streaking past behind him, from its head up to the left along
# its tail: (column offset, pixel row, length) of the tail's strands.
# His rocket, off on patrol (pixels from (4, 26)): R red fins, g grey hull,
# W white where the light catches it, k a porthole, y and o the exhaust.
ROCKET = [
    "......R...........",
    "......RRggggggg...",
    ".yo...RgWWWWgggRR.",
    "yyoyWWgWWkWggggggR",
    ".yo...RgggggggggR.",
    "......RRggggggg...",
    "......R...........",
]
COMET_HEAD = (36, 18)             # a cell

STARS = [(3, 17, '.'), (12, 22, '∙'), (25, 16, '.'), (34, 23, '.'), (44, 4, '∙'), (40, 12, '.'),
         (77, 2, '.'), (46, 21, '.'), (6, 1, '.'), (30, 1, '∙'), (20, 13, '.'), (1, 13, '∙'),
         (47, 9, '.'), (24, 22, '∙'), (78, 12, '.'), (17, 0, '.'), (38, 13, '∙'),
         (2, 20, '.'), (15, 12, '.'), (44, 18, '∙'), (27, 21, '.'), (79, 8, '.'), (36, 1, '.')]


# Bright stars, pixels: a cross of light round each.
TWINKLES = [(77, 20), (16, 47), (75, 3)]


# His thumb up for the cadets, pixels from (37, 36): b his skin, r its
# shade, k the ink line, B and C his sleeve, in shadow and in the light.
THUMB = [
    "....kk.....",
    "...kbbk....",
    "...kbbk....",
    "...kbbk....",
    ".kkkbbkkk..",
    "kbbbbbbbbk.",
    "kkkbbbbbrk.",
    "kbbbbbbbrk.",
    "kkkbbbbrrk.",
    ".kkkkkkkk..",
    ".CCCCCCCBB.",
    ".CCBBBBBBBB",
    "..CBBBBBBBB",
]


# Two cadets floating up to hear him, on their jet packs (pixels): y their
# helmets, b faces, B uniforms, o the exhaust.
CADET = [".yy.", "ybby", ".bb.", "BBBB", "B..B", ".BB.", ".oo.", "..o."]
CADETS = [(22, 40), (30, 42)]


def twinkle(c, x, y):
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        c.pixel(x + dx, y + dy, GREY)
    c.pixel(x, y, WHITE)


def comet(c):
    """A comet low across the sky, its head white hot, its tail streaming
    back to the left, fading from yellow to brown."""
    col, row = COMET_HEAD
    c.runs(col - 28, row, [('░░░░░░░░░░', BROWN), ('░░░░░', YELLOW), ('▒▒▒▒▒', YELLOW),
                           ('▓▓▓▓', YELLOW), ('██', YELLOW), ('▄', WHITE)])
    c.runs(col - 16, row - 1, [('░░░░░░', BROWN), ('░░░░░░░░', YELLOW)])   # its tail fans out
    c.runs(col - 18, row + 1, [('░░░░░░', BROWN), ('░░░░░░', YELLOW)])


# The planet with its ring, pixels from PLANET_AT: L light red where the
# light falls, R red, W and g the ring, white in the light, grey beyond.
PLANET_AT = (2, 37)
PLANET = [
    "........RRRR........",
    "......LLLRRRRR......",
    ".....LLLLLRRRRR.....",
    "..g..LLLLRRRRRR...g.",
    "..gg.LLLRRRRRRR..gg.",
    "...WWWWgggggggggggg.",
    "......LRRRRRRRR.....",
    ".......RRRRRRRR.....",
    "........RRRRRR......",
    "..........RR........",
]


def planet(c):
    c.sprite(*PLANET_AT, PLANET, {'L': LIGHT_RED, 'R': RED, 'W': WHITE, 'g': GREY})


def bubble(c):
    """The word for the cadets, in a balloon pointing at his grin, its
    shadow on the dark behind it."""
    c.rounded((27, 27, 47, 35), 2.5, DARK_GREY)
    c.rounded((26, 26, 46, 34), 2.5, GREY)
    c.polygon([(42, 27), (46, 27), (53, 22)], GREY)
    c.text(28, 14, 'NEVER FEAR,', BLACK, GREY)
    c.text(30, 15, 'CADETS!', RED, GREY)


def cast_out(c, font, word, x, y):
    """Keep the letters' shadow outside them, down and to the right, as the
    star at the upper left casts it: none inside a letter's own box, where
    it would read as a shade on the wrong side of a stroke."""
    px, s = c.image.load(), c.scale
    for ch in word:
        glyph = font.glyph(ch)
        for dy, line in enumerate(glyph):
            for dx, ink in enumerate(line):
                at = ((x + dx) * s + s // 2, (y + dy) * s + s // 2)
                if ink == '.' and px[at] == RED:
                    c.pixel(x + dx, y + dy, BLACK)
        x += len(glyph[0]) + 1


def draw():
    c = Canvas()
    for i, (col, row, ch) in enumerate(STARS):
        c.behind(col, row, ch, (GREY, WHITE, LIGHT_CYAN, YELLOW)[i % 4] if ch == '∙' else GREY)
    # his shoulders and chest, lit from the upper left
    body = c.mask().polygon(smooth([(41, 50), (42, 40), (47, 33.5), (57, 30.5), (70, 30.5),
                                    (79, 34), (82, 40), (82, 50)], closed=False))
    c.fill(body, BLUE)
    c.rim(body, mix(BLUE, BLACK, 3), 1, 0.3, 13)         # the side away from the light
    c.rim(body, mix(BLUE, BLACK, 2), 1, 0.3, 6)
    c.rim(body, mix(LIGHT_BLUE, BLUE, 1), -1, -1, 5)     # the lit shoulder
    c.rim(body, LIGHT_BLUE, -1, -1, 2.4)
    for fold in ([(55, 44), (60, 50)], [(52, 44), (53, 50)], [(69, 34), (67, 41)]):  # folds
        c.line(fold, mix(BLUE, BLACK, 2), 1.0)
    # his chest rounds out toward the star: a sheen on the lit side of the
    # placket, the shade deepening past it toward his right arm
    c.fill(c.mask().polygon(smooth([(66, 36), (70, 36), (72, 42), (71, 50), (66, 50)])),
           mix(BLUE, BLACK, 3))
    c.fill(c.mask().ellipse((53, 36, 63, 46)), mix(LIGHT_BLUE, BLUE, 1))
    c.line([(64.5, 36), (64.5, 50)], mix(BLUE, BLACK, 2), 1.0)   # the placket's edge
    # the collar, gold, open at the throat
    c.polygon([(55, 30), (72, 30), (66, 36), (63.5, 33), (61, 36)], YELLOW)
    c.polygon([(58.5, 30), (68.5, 30), (63.5, 33)], BROWN)
    c.sprite(*HEAD_AT, HEAD, INKS)
    c.sprite(37, 35, THUMB, INKS)
    c.sprite(48, 38, BADGE, {'y': YELLOW, 'W': WHITE, 'b': BROWN})
    # the epaulettes, gold, and the buttons down his tunic
    c.polygon(smooth([(43, 37), (47, 33.5), (53, 32), (53, 34.5), (47, 36), (44, 39)]), YELLOW)
    c.polygon(smooth([(73, 32), (78, 33.5), (80, 36), (79, 37), (74, 34.5)]), BROWN)
    for y in (38, 42, 46):
        c.pixel(64, y, YELLOW)
    # rivets round the brim of his helmet
    for x in range(53, 73, 4):
        c.pixel(x, 10, BROWN)
    for x, y in TWINKLES:
        twinkle(c, x, y)
    for x, y in CADETS:
        c.sprite(x, y, CADET, {'y': YELLOW, 'b': BROWN, 'B': LIGHT_BLUE, 'o': LIGHT_RED})
    c.sprite(4, 25, ROCKET, {'R': RED, 'g': GREY, 'W': WHITE, 'k': BLACK, 'y': YELLOW,
                             'o': LIGHT_RED})
    c.runs(1, 14, [('░', RED), ('▒', RED), ('▒', LIGHT_RED)])          # its exhaust, fading
    comet(c)
    planet(c)
    bubble(c)
    # the name
    font = fonts.load('gallery_comet')
    paint = [WHITE, YELLOW, YELLOW, YELLOW, YELLOW, YELLOW, YELLOW, BROWN]
    for word, x, y in (('CAPTAIN', 2, 3), ('COMET', 8, 15)):
        fonts.letter(c, font, word, x, y, paint, shadow=RED, shadow_offset=(1, 1),
                     open_counters=True, give_way=True)
        cast_out(c, font, word, x, y)
    c.text(2, 24, 'kid nova/nc', DARK_GREY)
    return c


build = row_by_row(draw)


if __name__ == '__main__':
    run(PICTURE, build)
