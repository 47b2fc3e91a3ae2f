#!/usr/bin/python3
"""NewsStand ad E, Crystal Cavern (b/e.ans), by Mica of Cobalt Union.

Inside the cavern: its walls arch around the screen, shaded in bands that
follow the mouth of rock and lit by a lantern hanging at the left; crystals
grow from the floor on both sides, lit on the lantern's side and glinting;
CRYSTAL CAVERN cut like gems; the claim's notice in the middle.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import DOUBLE, Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, CYAN, DARK_GREY, GREEN, GREY, LIGHT_CYAN,  # noqa: E402
                             LIGHT_GREEN, LIGHT_MAGENTA, MAGENTA, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run_drawing  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/e.ans', Sauce('Crystal Cavern', 'Mica', 'Cobalt Union', '19920609'))

# The rock: outside the cavern's mouth (a box with its corners rounded off
# and its edge made craggy), in bands by how far in a pixel lies from the
# mouth's edge: lit grey on the rim, dark grey, a seam of ore, dark grey
# again, going into the black toward the screen's edge.
MOUTH = (40.0, 27.0, 34.5, 25.0)       # centre x, y, radii
FLOOR = 46.0                           # the floor's top, in pixels
ROCK = [GREY, mix(GREY, DARK_GREY, 2), DARK_GREY, mix(DARK_GREY, BROWN, 2), DARK_GREY,
        mix(DARK_GREY, BLACK, 2), mix(DARK_GREY, BLACK, 1)]
BANDS = [1.2, 2.6, 4.0, 5.4, 7.0, 9.5]   # the bands' depths into the rock; a seam of ore
LANTERN_AT = (4, 14)


def rock_tone(x, y):
    """Deeper into the rock is darker, and so is rock farther from the
    lantern: the rim facing it is lit grey, the far wall only dark grey."""
    depth = rock_depth(x, y)
    band = sum(depth >= limit for limit in BANDS)
    far = math.hypot(x - LANTERN_AT[0] - 3, (y - LANTERN_AT[1] - 4) * 1.3)
    if depth < 0.9 and far < 16:
        return WHITE                      # the rim the lantern shines on
    return ROCK[min(band + int(far // 34), len(ROCK) - 1)]


def rock_depth(x, y):
    """How far (in pixels, roughly) a point lies inside the rock; < 0 open."""
    cx, cy, rx, ry = MOUTH
    a = math.atan2(y - cy, x - cx)
    crag = 1 + 0.035 * math.sin(5 * a + 0.7) + 0.025 * math.sin(13 * a + 2.1)
    d = (abs((x - cx) / rx) ** 4 + abs((y - cy) / ry) ** 4) ** 0.25 / crag
    into_wall = (d - 1) * min(rx, ry)
    into_floor = y - FLOOR
    return max(into_wall, into_floor)


def rock(c):
    mask = c.mask()
    for y in range(50):
        for x in range(80):
            if rock_depth(x + 0.5, y + 0.5) > 0:
                mask.rectangle((x, y, x + 1, y + 1))
    c.fill(mask, rock_tone)
    c.rectangle((79, 48, 80, 50), BLACK)          # the last cell stays unwritten


# The letters, cut like gems: a line of white where the light strikes their
# tops, the stone's colour going deeper toward their feet, and the shade
# they cast on the rock behind.
GEMS = {'crystal': [WHITE, LIGHT_GREEN, LIGHT_GREEN, GREEN, GREEN, GREEN],
        'cavern': [WHITE, LIGHT_MAGENTA, LIGHT_MAGENTA, MAGENTA, MAGENTA, MAGENTA]}


def gem_letters(c, font, text, col, row, colours):
    """The letters from the lower half of the row, their top pixels a line
    of their own."""
    paint = [colours[(y + 1) // 2] for y in range(font.height)]
    fonts.letter(c, font, text, col, 2 * row + 1, paint, gap=2,
                 box_shadow=('░', lambda r: colours[min(r - row, 5)]))



# The crystals: prisms standing out of the floor, back ones first, each
# (left x, width, tip y, lean), the lean one pixel sideways for so many rows
# up (negative: to the left).  The lantern lights their left faces; the
# tips, on a row of their own, glint white.
GREEN_CLUSTER = [(6, 3, 33, -5), (13, 3, 29, 6), (9, 4, 25, -12), (12, 4, 27, 10),
                 (6, 2, 39, -4), (15, 2, 39, 5), (3, 2, 41, -3), (17, 2, 42, 3), (10, 2, 41, 6)]
VIOLET_CLUSTER = [(69, 3, 29, 6), (64, 3, 31, -6), (66, 4, 21, 12), (69, 4, 26, -10),
                  (63, 2, 39, -5), (73, 2, 38, 4), (61, 2, 42, -3), (75, 2, 41, 3),
                  (67, 2, 41, 5)]
# Behind them, in the shadow of the front ones, a second rank.
GREEN_BACK = [(3, 3, 29, -8), (10, 3, 23, 16), (16, 3, 33, 7), (7, 2, 27, -20)]
VIOLET_BACK = [(62, 3, 27, -14), (73, 3, 31, 8), (67, 3, 25, -16), (71, 2, 23, 20)]
# Across a prism, left to right: its lit edge, the lit face, the face turned
# away, and its far edge going into the dark.
FACES = {'green': (WHITE, LIGHT_GREEN, GREEN, mix(GREEN, BLACK, 2)),
         'violet': (WHITE, LIGHT_MAGENTA, MAGENTA, mix(MAGENTA, BLACK, 2)),
         'green back': (WHITE, GREEN, mix(GREEN, BLACK, 2), BLACK),
         'violet back': (WHITE, MAGENTA, mix(MAGENTA, BLACK, 2), BLACK)}
BASE = 47                                  # the floor line the crystals stand on


def crystal(c, left, width, tip, lean, faces):
    edge, lit, dark, far = faces
    lit_cols = (width + 1) // 2
    across = [lit] * lit_cols + [dark] * (width - lit_cols)
    if width > 3:                         # the big ones: a lit edge, a far edge in the dark
        across[0], across[-1] = edge, far
    for y in range(tip, BASE):
        shift = (BASE - y) // abs(lean) * (1 if lean > 0 else -1)
        x0 = left + shift
        if y == tip:
            c.pixel(x0 + lit_cols - 1, y, WHITE)
            continue
        if y <= tip + 2:                  # the point: the two faces meeting
            c.pixel(x0 + lit_cols - 1, y, lit)
            c.pixel(x0 + lit_cols, y, dark)
            continue
        for i, ink in enumerate(across):
            c.pixel(x0 + i, y, ink)


# The lantern, hung from an iron hook in the roof: brass (b brown, Y yellow)
# around the flame (W white at its heart).
LANTERN = [
    "..bb..",
    ".b..b.",
    ".bbbb.",
    "bYYYYb",
    "YWWWWY",
    "YWWWWY",
    "bYYYYb",
    ".bbbb.",
]
# Its glow on the dark around it, cell by cell: (column, row, shade).
GLOW = [(3, 7, '░'), (10, 7, '░'), (3, 8, '▒'), (10, 8, '▒'), (3, 9, '░'), (10, 9, '░'),
        (2, 8, '░'), (11, 8, '░'), (5, 6, '░'), (8, 6, '░'), (5, 11, '░'), (8, 11, '░')]
# Crystals hanging from the roof in the corners: (left x, width, root y,
# tip y), the point downward.
HANGING = [(71, 3, 1, 9, 'violet'), (75, 2, 2, 7, 'violet'), (1, 2, 0, 6, 'green'),
           (3, 2, 1, 9, 'green')]
# Points of light on the crystals' faces.
GLINTS = [(9, 16, GREEN), (13, 19, GREEN), (5, 21, GREEN), (16, 22, GREEN), (11, 14, GREEN),
          (7, 18, GREEN), (70, 16, MAGENTA), (66, 19, MAGENTA), (74, 20, MAGENTA),
          (63, 22, MAGENTA), (68, 13, MAGENTA), (72, 18, MAGENTA)]
# Crystals studding the rock itself, catching the lantern's light.
SPROUTS = [(1, 29, 'green'), (2, 38, 'violet'), (77, 25, 'violet'), (76, 36, 'green')]


def hanging(c, left, width, root, tip, faces):
    _, lit, dark, _ = FACES[faces]
    lit_cols = (width + 1) // 2
    for y in range(root, tip + 1):
        if y == tip:
            c.pixel(left + lit_cols - 1, y, WHITE)
        elif y >= tip - 2:
            c.pixel(left + lit_cols - 1, y, lit)
            c.pixel(left + lit_cols, y, dark)
        else:
            for i in range(width):
                c.pixel(left + i, y, lit if i < lit_cols else dark)


# The words, where they stand: (column, row, runs of text and colour).
CLAIM = [
    (20, 13, [('- where the finest shareware is mined -', CYAN)]),
    (26, 14, [('╡ ', MAGENTA), ('the cave is always open', WHITE), (' ╞', MAGENTA)]),
    (22, 15, [('Sysop: ', GREY), ('Jo Ellery', WHITE), (', chief spelunker', GREY)]),
    (22, 16, [('555-0145', YELLOW), (', Kettle Rock', GREY), (' ■ ', MAGENTA),
              ('open 24 hours', WHITE)]),
    (22, 17, [('2400/9600 bps, new callers welcome', YELLOW)]),
    (22, 18, [('Gemstones: 850 megs, 60 file areas', LIGHT_CYAN)]),
    (22, 19, [('KiteNet: the Shareware Authors echo', LIGHT_MAGENTA)]),
    (22, 20, [('Doors: Deep Delve, Geode Rush,', GREY)]),
    (29, 21, [('Lantern Lost, Stalag-Might', GREY)]),
    (22, 22, [('Dig deep: 90 minutes, every day!', WHITE)]),
    (50, 23, [('mica/cu', DARK_GREY)]),
]


def draw():
    c = Canvas()
    rock(c)
    for spec in HANGING:
        hanging(c, *spec)
    for y in range(0, LANTERN_AT[1]):               # its chain, up to the roof
        c.pixel(LANTERN_AT[0] + 2 + y % 2, y, DARK_GREY)
    c.sprite(*LANTERN_AT, LANTERN, {'D': DARK_GREY, 'b': BROWN, 'Y': YELLOW, 'W': WHITE})
    for x, y, faces in SPROUTS:
        _, lit, dark, _ = FACES[faces]
        c.pixel(x, y, WHITE)
        for dy in (1, 2, 3, 4):
            c.pixel(x, y + dy, lit)
            c.pixel(x + 1, y + dy, dark)
    for cluster, faces in ((GREEN_BACK, 'green back'), (VIOLET_BACK, 'violet back'),
                           (GREEN_CLUSTER, 'green'), (VIOLET_CLUSTER, 'violet')):
        for left, width, tip, lean in cluster:
            crystal(c, left, width, tip, lean, FACES[faces])
    font = fonts.load('ads_crystal')
    wide = font.width('CRYSTAL', 2)
    gem_letters(c, font, 'CRYSTAL', (80 - wide) // 2, 1, GEMS['crystal'])
    wide = font.width('CAVERN', 2)
    gem_letters(c, font, 'CAVERN', (80 - wide) // 2, 7, GEMS['cavern'])
    for col, row, ch in GLOW:
        c.put(col, row, ch, YELLOW)
    for col, row, face in GLINTS:
        c.put(col, row, '∙', WHITE, face)
    c.frame((20, 14, 59, 23), MAGENTA, style=DOUBLE)
    for col, row, runs in CLAIM:
        c.runs(col, row, runs)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
