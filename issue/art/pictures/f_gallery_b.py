#!/usr/bin/python3
"""ANSI Gallery B, Keeper of the Point (f/gallery/b.ans), by Sable of Lumen.

A lighthouse on a rocky point at night.  The moon, low over the sea on the
left, is the one light on things: it rounds the tower's red and white
bands from the left, catches the faces of the rocks and the crests of the
swell and the undersides of the clouds, and lays a path across the water.
The lamp throws its beam out to sea and back behind a cloud, and the
keeper's window is lit.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit.canvas import Canvas, smooth  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_RED, RED, WHITE, YELLOW)
from toolkit.paint import Radial, Ramp, mix  # noqa: E402
from toolkit.picture import Picture, row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/gallery/b.ans', Sauce('Keeper of the Point', 'Sable', 'Lumen', '19920601'))

HORIZON = 32                      # pixel row of the sea's far edge
TOWER_X = 58.5                    # the tower's axis
TOWER_TOP, TOWER_FOOT = 12, 36    # pixel rows of the body
TOWER_HALF = (2.6, 4.4)           # half widths at the top and the foot

# Across the tower, from its left (lit) edge to its right (shadow) edge.
WHITE_BAND = [GREY, WHITE, WHITE, GREY, GREY, mix(GREY, DARK_GREY, 2), DARK_GREY]
RED_BAND = [RED, LIGHT_RED, LIGHT_RED, RED, RED, mix(RED, BLACK, 2), mix(RED, BLACK, 1)]


def tower_ink(x, y):
    t = (y - TOWER_TOP) / (TOWER_FOOT - TOWER_TOP)
    half = TOWER_HALF[0] + (TOWER_HALF[1] - TOWER_HALF[0]) * t
    across = (x - (TOWER_X - half)) / (2 * half)
    band = RED_BAND if int((y - TOWER_TOP) // 4) % 2 else WHITE_BAND
    return band[max(0, min(int(across * len(band)), len(band) - 1))]


# The lantern on top, pixel by pixel from (TOWER_X - 4, 2): D dark grey,
# R red, r dim red, Y yellow, W white, k black.
LANTERN = [
    "....D....",
    "...RRr...",
    "..RRRrr..",
    ".DDDDDDD.",
    "..DYWYD..",
    "..DYWYD..",
    "..DYYYD..",
    "..DYYYD..",
    "DDDDDDDDD",
    ".D.D.D.D.",
]
INKS = {'D': DARK_GREY, 'R': RED, 'r': mix(RED, BLACK, 2), 'Y': YELLOW, 'W': WHITE, 'k': BLACK}


def tower(c):
    top, foot = TOWER_HALF
    body = [(TOWER_X - top, TOWER_TOP), (TOWER_X + top, TOWER_TOP),
            (TOWER_X + foot, TOWER_FOOT), (TOWER_X - foot, TOWER_FOOT)]
    c.fill(c.mask().polygon(body), tower_ink)
    c.sprite(int(TOWER_X) - 4, 2, LANTERN, INKS)
    for y in (19, 27):                               # the stair windows, lit
        c.rectangle((int(TOWER_X), y, int(TOWER_X) + 1, y + 2), YELLOW)


def beam(c, start, end, spread, strength):
    """A beam of the lamp from start (pixels) to the column end: brightest
    at the lantern and along its middle, fading out with distance."""
    tones = [mix(YELLOW, BLACK, 1), mix(YELLOW, BLACK, 2), mix(YELLOW, BLACK, 3)]
    x0, y0 = start

    def ink(x, y):
        along = (x - x0) / (end - x0)
        half = 1.2 + (spread - 1.2) * along
        across = abs(y - y0) / half
        light = strength * (1 - 0.7 * along) * (1 - 0.8 * across)
        return tones[max(0, min(2, int(light * 4.2) - 1))]

    wedge = [(x0, y0 - 1.2), (end, y0 - spread), (end, y0 + spread), (x0, y0 + 1.2)]
    c.fill(c.mask().polygon(wedge), ink)


# The bank of cloud over the far shore, one outline (pixels): lumps along the
# top, one long gentle curve underneath where the moon lights them.
CLOUDS = [[(-3, -3), (-3, 6.5), (4, 8), (12, 9), (20, 9), (27, 8.6), (31, 7.6), (32.5, 6.2),
           (30.5, 4.6), (26.5, 4), (23.5, 1.8), (18, 0.2), (10, -0.5), (4, -3)]]

# The small cloud over the bay, by cells (columns from 31, rows from 2): a
# dome of dark grey, its underside lit through ▓ and ▒ to a grey edge, the
# side toward the moon the brighter.
SMALL_CLOUD = ["     ░▄▄▄▄▄▄▄▄▄▄░   ",
               " ░▄▄██████████████▄▄░",
               "▄▄▓▓▓▓▓▓▒▒▒▒▒▒▒▒▒▒▒▀ ",
               "  ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀  "]
SMALL_CLOUD_INKS = ["     dddddddddddd   ",
                    " dddddddddddddddddddd",
                    "ddllllllllllllllllld ",
                    "  gggggggggggggggg  "]
# And the tail of a bank in the top right corner, over the beam.
CORNER_CLOUD = ["░▄████▓▒░░░░░", "  ▀▀▀▀▀▀▀▀▀▀▀"]
CORNER_CLOUD_INKS = ["ddddddlllllll", "  ddggggggggg"]
SMALL_CLOUD_COLOURS = {'d': (DARK_GREY, BLACK), 'l': (GREY, DARK_GREY), 'g': (GREY, BLACK)}

# The moon, pixels from MOON_AT: W white, g grey (its rim and its seas).
MOON_AT = (9, 14)
MOON = [
    "..gWWWg..",
    ".WWWWWWW.",
    "gWWWWWWWg",
    "WWgWWWWWW",
    "WWWWWWWWW",
    "gWWWWWgWg",
    ".gWWWWWg.",
    "..gWWWg..",
]
MOON_X = MOON_AT[0] + 4.5
GULLS = [(33, 17, ["#...#", ".#.#.", "..#.."]), (40, 21, ["#.#", ".#."])]
# The far shore across the bay, low on the horizon.
SHORE = [(0, 32), (0, 29.5), (4, 28.6), (9, 29.2), (14, 30.4), (19, 32)]
STARS = [(3, 2, '.'), (22, 9, '.'), (31, 1, '∙'), (47, 7, '∙'), (36, 13, '.'),
         (70, 2, '.'), (76, 8, '∙'), (66, 11, '.'), (5, 11, '∙'), (26, 13, '.'), (44, 15, '.'),
         (19, 7, '∙')]


def sea(c):
    """The water, cell by cell behind the rocks: dark at the horizon, the
    swell's crests longer and brighter toward us, and the moon's path, a
    band of lit water broken into glints."""
    rng = random.Random(6)
    first = HORIZON // 2
    for row in range(first, 25):
        depth = (row - first) / (24 - first)
        if depth < 0.35:
            base, crest = ('░', BLUE, BLACK), ('▒', BLUE, BLACK)
        elif depth < 0.7:
            base, crest = ('▒', BLUE, BLACK), ('▀', LIGHT_BLUE, BLUE)
        else:
            base, crest = (' ', GREY, BLUE), ('▀', LIGHT_BLUE, BLUE)
        cells = [base] * 80
        col = rng.randrange(8)
        while col < 80:                            # the crests of the swell
            length = rng.randint(1 + int(3 * depth), 3 + int(7 * depth))
            cells[col:col + length] = [crest] * len(cells[col:col + length])
            col += length + rng.randint(4, 6 + int(8 * depth))
        reach = 1 + 5 * depth                      # the moon's path, widening toward us
        for i in range(round(MOON_X - reach), round(MOON_X + reach) + 1):
            edge = abs(i - MOON_X) / reach
            if rng.random() < 1.1 - edge:
                glint = '▀' if rng.random() < 0.5 else '▄'
                cells[i] = (glint, WHITE if rng.random() < 0.7 - 0.5 * edge else LIGHT_BLUE, BLUE)
            elif rng.random() < 0.6:
                cells[i] = (' ', GREY, BLUE)
        for i, (ch, fg, bg) in enumerate(cells):
            c.behind(i, row, ch, fg, bg)


# The point: boulders heaped back to front, (centre, half width, half
# height) in pixels, each a rounded lump lit from the moon's side.
BOULDERS = [
    ((5, 47.5), 8, 3.5),
    ((70, 37), 11, 4), ((57, 38.5), 9, 3.5), ((47, 42), 11, 4.5), ((64, 44.5), 9, 5.5),
    ((77, 45), 7, 6),
    ((54, 50), 9, 3),
]

ROCK = Ramp(GREY, DARK_GREY, BLACK)


def lump(centre, rx, ry, seed):
    """A boulder's outline: an ellipse made irregular, flatter underneath."""
    rng = random.Random(seed)
    points = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        r = rng.uniform(0.85, 1.1)
        points.append((centre[0] + rx * r * math.cos(a), centre[1] + ry * r * math.sin(a)))
    return smooth(points)


def rocks(c):
    point = c.mask()
    for i, (centre, rx, ry) in enumerate(BOULDERS):
        m = c.mask().polygon(lump(centre, rx, ry, i))
        point.join(m)
        c.outline(m, BLACK, 0.8)                   # the crevice between two boulders
        # lit on the face turned to the moon, darkening round the boulder's
        # curve to its side and foot away from it
        lit = (centre[0] - 0.55 * rx, centre[1] - 0.6 * ry)
        c.fill(m, Radial(ROCK, lit, 2.4 * rx, squash=rx / ry))
    # no water shows through the cracks
    s = c.scale
    inside = point.image.load()
    for col, row in list(c.back):
        if inside[col * s + s // 2, row * 2 * s + s] >= 128:
            del c.back[col, row]
    # surf breaking white where the swell meets the rocks
    for row in range(HORIZON // 2 + 3, 25):
        box = point.image.crop((20 * s, 2 * s * row, point.image.width, 2 * s * (row + 1))).getbbox()
        if box:
            edge = box[0] // s + 20
            c.behind(edge - 2, row, '░▄'[row % 2], WHITE, BLUE)
            c.behind(edge - 1, row, '▒', WHITE, BLUE)
        box = point.image.crop((0, 2 * s * row, 20 * s, 2 * s * (row + 1))).getbbox()
        if box:                                    # round the rock in the foreground
            edge = -(-box[2] // s)
            c.behind(edge, row, '▒░', WHITE, BLUE)


# A ship on the horizon, far out, her masthead light showing.
SHIP = ["..Y......Y..", "..w......w..", ".DDDD..DDDD.", "DDDDDDDDDDDD"]


# The keeper's cottage, pixels from (62, 24): its roof, the lit window and
# the door; R red, r dim red, L light red, G grey, D dark grey, Y yellow,
# k black, w brown.
COTTAGE = [
    "..........DD....",
    "....LLLLLLDDRR..",
    "...LLLLLLLLRRRR.",
    "..LLLLLLLLRRRRRR",
    ".RRRRRRRRRRRRRRR",
    "..GGGGGGGGGDDDd.",
    "..GGYYYGGwwDDDd.",
    "..GGYYYGGwwDDDd.",
    "..GGGGGGGwwDDDd.",
    "..GGGGGGGwwDDDd.",
]
COTTAGE_INKS = {'R': RED, 'r': mix(RED, BLACK, 2), 'L': LIGHT_RED, 'G': GREY, 'D': DARK_GREY,
                'd': mix(DARK_GREY, BLACK, 2),
                'Y': YELLOW, 'k': BLACK, 'w': BROWN}


def draw():
    c = Canvas()
    beam(c, (TOWER_X - 2, 7.5), 38, 2.5, 0.9)       # its back, behind the cloud
    for puffs in CLOUDS:
        cloud = c.mask().polygon(smooth(puffs))
        c.fill(cloud, DARK_GREY)
        c.rim(cloud, mix(DARK_GREY, BLACK, 2), 0, -1, 1.0)   # their tops thin into the dark
        # their undersides, lit by the moon below: dark grey fading to grey
        c.rim(cloud, mix(GREY, DARK_GREY, 1), -0.2, 1, 5.0)
        c.rim(cloud, mix(GREY, DARK_GREY, 2), -0.2, 1, 3.2)
        c.rim(cloud, GREY, -0.2, 1, 1.3)
    beam(c, (TOWER_X + 2, 7.5), 80, 5.5, 1.4)       # the lamp's beam, out to sea
    c.cell_sprite(31, 2, SMALL_CLOUD, SMALL_CLOUD_INKS, SMALL_CLOUD_COLOURS)
    c.cell_sprite(67, 0, CORNER_CLOUD, CORNER_CLOUD_INKS, SMALL_CLOUD_COLOURS)
    c.sprite(*MOON_AT, MOON, {'W': WHITE, 'g': GREY})
    for col, row, ch in STARS:
        c.behind(col, row, ch, GREY if ch == '.' else WHITE)
    for x, y, gull in GULLS:
        c.sprite(x, y, gull, {'#': GREY})
    sea(c)
    c.polygon(smooth(SHORE, closed=False), DARK_GREY)
    c.sprite(26, 28, SHIP, {'D': DARK_GREY, 'Y': YELLOW, 'w': BROWN})
    rocks(c)
    c.sprite(62, 24, COTTAGE, COTTAGE_INKS)
    tower(c)
    c.put(55, 22, ' ', BLACK)                       # the crevice, not the sea through it
    c.text(68, 24, 'sable/lumen', DARK_GREY)
    return c


build = row_by_row(draw)


if __name__ == '__main__':
    run(PICTURE, build)
