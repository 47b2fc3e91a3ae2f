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
from toolkit.colours import (BLACK, BROWN, DARK_GREY, GREEN, GREY, LIGHT_GREEN,  # noqa: E402
                             LIGHT_MAGENTA, MAGENTA, WHITE, YELLOW)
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
ROCK = [GREY, DARK_GREY, mix(DARK_GREY, BLACK, 2), mix(DARK_GREY, BLACK, 1)]
BANDS = [1.4, 6.5, 10.0]               # the bands' depths into the rock
LANTERN_AT = (4, 14)
# Seams of ore in the rock, a few lines of brown through the dark grey:
# (x0, y0, x1, y1) in pixels.
SEAMS = [(0, 30, 5, 26), (74, 8, 80, 12), (60, 48, 70, 46), (8, 47, 18, 49), (0, 4, 6, 0)]
SEAM = mix(DARK_GREY, BROWN, 2)


def rock_tone(x, y):
    """Grey on the rim against the cave's black, dark grey behind it,
    fading into the black toward the screen's edge, and white where the
    rim faces the lantern; brown only along the seams."""
    depth = rock_depth(x, y)
    band = sum(depth >= limit for limit in BANDS)
    near = math.hypot(x - LANTERN_AT[0] - 3, (y - LANTERN_AT[1] - 4) * 1.3)
    if depth < 1.0 and near < 16:
        return WHITE                      # the rim the lantern shines on
    if band == 1 and any(seam_distance(x, y, seam) < 0.8 for seam in SEAMS):
        return SEAM
    return ROCK[band]


def seam_distance(x, y, seam):
    x0, y0, x1, y1 = seam
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - x0 - t * dx, y - y0 - t * dy)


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


# The letters, cut like gems: the facets turned up to the light (nothing
# above a pixel, so the slanted cuts of the corners too) bright, the body
# of each stroke the stone's own colour, and a shadow of rock-grey a pixel
# down and right.
GEMS = {'crystal': (LIGHT_GREEN, GREEN), 'cavern': (LIGHT_MAGENTA, MAGENTA)}


def gem_letters(c, font, text, col, row, colours):
    lit, body = colours
    x0, y0 = col, 2 * row + 1
    inked = fonts.slanted(font, text, 2)

    def facet(x, y):
        px, py = int(x) - x0, int(y) - y0
        return lit if (px, py - 1) not in inked else body
    fonts.letter(c, font, text, x0, y0, facet, gap=2, shadow=DARK_GREY)


# The crystals: prisms standing out of the floor, back ones first, each
# (base centre x, base width, tip y, lean: how far the tip stands right of
# the base's centre).  Each rises straight to its shoulders and narrows to
# a point; the face toward the lantern (left) is lit, the other dark, and
# the tip glints white.
GREEN_CLUSTER = [(7, 6, 26, -1.5), (13.5, 5, 31, 2), (3.5, 4, 34, -2), (18, 3, 39, 1.5),
                 (10, 3, 40, 0.5)]
VIOLET_CLUSTER = [(70, 6, 24, 1.5), (64.5, 5, 30, -2), (75.5, 4, 32, 2), (61, 3, 38, -1),
                  (69.5, 3, 40, -0.5)]
GREEN_BACK = [(11, 4, 29, 1), (4, 3, 30, -1)]
VIOLET_BACK = [(67, 4, 27, -1), (74, 3, 28, 1)]
FACES = {'green': (LIGHT_GREEN, GREEN), 'violet': (LIGHT_MAGENTA, MAGENTA),
         'green back': (GREEN, mix(GREEN, BLACK, 2)),
         'violet back': (MAGENTA, mix(MAGENTA, BLACK, 2))}
BASE = 47                                  # the floor line the crystals stand on


def crystal(c, centre, width, tip, lean, faces):
    lit, dark = faces
    half = width / 2
    shoulder = tip + width * 1.1
    tip_x = centre + lean
    left = [(centre - half, BASE), (centre - half + lean * 0.6, shoulder), (tip_x, tip),
            (tip_x, BASE)]
    right = [(tip_x, BASE), (tip_x, tip), (centre + half + lean * 0.6, shoulder),
             (centre + half, BASE)]
    c.polygon(left, lit)
    c.polygon(right, dark)
    if width >= 5:                        # the big ones catch the light along their edge
        c.line(left[:3], WHITE, width=0.7)
    if width >= 4:                        # and stand off the ones behind by a dark edge
        c.line(right[1:], BLACK, width=0.7)
    c.pixel(tip_x - 0.5, tip, WHITE)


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
# Crystals studding the rock itself, catching the lantern's light.
SPROUTS = [(1, 29, 'green'), (2, 38, 'violet'), (77, 25, 'violet'), (76, 36, 'green')]


def hanging(c, left, width, root, tip, faces):
    lit, dark = FACES[faces]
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
    (20, 13, [('- where the finest shareware is mined -', LIGHT_MAGENTA)]),
    (26, 14, [('╡ ', MAGENTA), ('the cave is always open', WHITE), (' ╞', MAGENTA)]),
    (22, 15, [('Sysop: ', GREY), ('Jo Ellery', WHITE), (', chief spelunker', GREY)]),
    (22, 16, [('555-0145', YELLOW), (', Kettle Rock', GREY), (' ■ ', MAGENTA),
              ('open 24 hours', WHITE)]),
    (22, 17, [('2400/9600 bps, new callers welcome', YELLOW)]),
    (22, 18, [('Gemstones: 850 megs, 60 file areas', LIGHT_GREEN)]),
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
        lit, dark = FACES[faces]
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
    c.frame((20, 14, 59, 23), MAGENTA, style=DOUBLE)
    for col, row, runs in CLAIM:
        c.runs(col, row, runs)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
