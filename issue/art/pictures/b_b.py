#!/usr/bin/python3
"""NewsStand ad B, Midnight Foundry (b/b.ans), by Flux of Neon Cartel.

An anvil on its stump with a bar drawn white-hot from the fire lying on its
face, sparks flying off it into the dark; MIDNIGHT in cold letters over
FOUNDRY cast in glowing iron; the board's shift log beside the anvil.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import SINGLE, Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, CYAN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_CYAN, LIGHT_RED, RED, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run_drawing  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/b.ans', Sauce('Midnight Foundry', 'Flux', 'Neon Cartel', '19920604'))

# The anvil on its stump, pixel by pixel (a column and half a row each, from
# ANVIL_AT), its horn to the left, lit by the bar drawn from the fire lying
# on its face: the bar Y yellow and W white at the heart, O orange at the
# ends; r its glow warming the face on either side, W white where the face
# catches it, L grey; under the face the iron goes from L through q, m and n
# to D dark grey, lightest under the bar and darkest at the horn, the heel
# and down the waist; the stump b brown with g its grooves.
ANVIL_AT = (2, 26)
ANVIL = [
    "....................................",
    "................OYYWWWWYYO..........",
    "..LLLLLLLLLWWrrrYYYYYYYYYYrrrWWLLLL.",
    ".LLLLLLLLLLLLrrrLLLLLLLLLLrrrLLLLLLD",
    "DDDDmmmmmmmmqqqqLLLLLLLLLLqqqqmmmmmD",
    "..DDmmmmmmmmqqqqLLLLLLLLLLqqqqmmmmmD",
    ".....DDDDDDDnnnqqqqqqqqqqqnnnDDDDDDD",
    "........DDDDnnnqqqqqqqqqqqnnnDDDDDD.",
    "...........DDDDDnnmmmmmmmmnnnDDDD...",
    ".............DDDnnmmmmmmmmnnnDD.....",
    "..............DnnnnnnnnnnnnnnD......",
    ".............DDnnnnnnnnnnnnnnDD.....",
    "..........DDDDLLLLLLLLLLLLLLLLDDDDD.",
    "........DDDDDDDDDDDDDDDDDDDDDDDDDDD.",
    "............bbbgbbbbbbgbbbbbbgbbbb..",
    "............bbbgbbbbbbgbbbbbbgbbbb..",
    "............bbbbgbbbbbgbbbbbgbbbbb..",
    "............bbbbgbbbbbgbbbbbgbbbbb..",
    "............bbbbgbbbbbbgbbbbgbbbbb..",
    "............bbbbgbbbbbbgbbbbgbbbbb..",
]
INKS = {'W': WHITE, 'L': GREY, 'D': DARK_GREY, 'm': mix(DARK_GREY, GREY, 2),
        'q': mix(DARK_GREY, GREY, 1), 'n': mix(DARK_GREY, GREY, 3),
        'r': mix(LIGHT_RED, GREY, 2),
        'Y': YELLOW, 'O': LIGHT_RED, 'R': RED, 'b': BROWN, 'g': mix(BLACK, BROWN, 2)}

# FOUNDRY: the letters glow from white at the top to orange at the foot;
# under and beside each one its depth in dark red, as if cast.
FOUNDRY_ROWS = [WHITE, YELLOW, YELLOW, LIGHT_RED, LIGHT_RED]
DEPTH = RED

# Sparks off the bar, pixel by pixel in five arcs: white and yellow where
# they leave it, cooling to red as they fly.  They stay in the open dark
# between the anvil and FOUNDRY.
SPARKS = [
    # up and to the left, long and low
    (21, 25, YELLOW), (20, 25, YELLOW), (17, 24, LIGHT_RED),
    # up and to the left, steep
    (22, 24, YELLOW), (21, 23, YELLOW), (20, 22, LIGHT_RED),
    # straight up
    (24, 24, WHITE), (24, 22, YELLOW),
    # up and to the right, steep
    (26, 24, YELLOW), (27, 23, YELLOW), (29, 22, LIGHT_RED),
    # up and to the right, long and low
    (27, 25, YELLOW), (29, 24, LIGHT_RED),
]


def cast(c, font, text, col, row):
    """The letters in the colours of their rows on the depth's red, which
    shows one cell down and right of them where they leave it open."""
    cells = font.layout(text, gap=2)
    taken = {(x, y) for x, y, _ in cells}
    for x, y, ch in cells:
        c.put(col + x, row + y, ch, FOUNDRY_ROWS[y], DEPTH)
    for x, y, _ in cells:
        if (x + 1, y + 1) not in taken:
            c.put(col + x + 1, row + y + 1, ' ', GREY, DEPTH)


# The hammer, set down on the floor with its handle leaned on the anvil's
# foot: a steel head, W its lit top, L its face, D its underside, and a
# hickory handle b climbing a pixel a column, half blocks on the slant.
HAMMER_AT = (37, 39)
HAMMER = [
    "b....",
    ".b...",
    "..b..",
    "...b.",
    "..WWW",
    "..LLL",
    "..DDD",
]

# A thin old moon, low in the east: the one cold light in the picture.  Its
# back is lit W; its inner edge softens through L grey to D.
# A cell never pairs W with D (no cell holds two bright colours).
MOON_AT = (70, 0)
MOON = [
    "...WWWL.",
    ".WWWWLD.",
    ".WWWLD..",
    "WWWL....",
    "WWWL....",
    "WWWL....",
    "WWWL....",
    ".WWWLD..",
    ".WWWWLD.",
    "...WWWL.",
]


# The words, where they stand: (column, row, runs of text and colour).
SHIFT_LOG = [
    (48, 10, [('─── ', DARK_GREY), ('the iron never sleeps', CYAN),
              (' ───', DARK_GREY)]),
    (44, 13, [('Sysop: ', GREY), ('Ingrid "Ingot" Salo', WHITE)]),
    (44, 14, [('Dial ', GREY), ('555-0123', YELLOW), (', 2400/9600 bps', WHITE)]),
    (44, 15, [('Fires lit ', GREY), ('10pm to 6am, every night', WHITE)]),
    (44, 16, [('480 megs forged into 31 file areas', WHITE)]),
    (44, 17, [("KiteNet's Programmers' Pit echo", WHITE)]),
    (44, 18, [('Doors: ', GREY), ('Iron Legion, Slag Heap,', WHITE)]),
    (51, 19, [('Blast Furnace Blackjack', WHITE)]),
    (13, 23, [('Strike while the iron is hot: call in after midnight!', YELLOW)]),
    (72, 24, [('flux/nc', DARK_GREY)]),
]


def draw():
    c = Canvas()
    c.sprite(*MOON_AT, MOON, INKS)
    c.sprite(*HAMMER_AT, HAMMER, INKS)
    c.sprite(*ANVIL_AT, ANVIL, INKS)
    for x, y, colour in SPARKS:
        c.pixel(x, y, colour)
    fonts.letter(c, fonts.load('ads_midnight'), 'MIDNIGHT', 3, 2,
                 [LIGHT_CYAN, LIGHT_CYAN, LIGHT_BLUE, LIGHT_BLUE, BLUE], gap=2)
    cast(c, fonts.load('ads_foundry'), 'FOUNDRY', 3, 4)
    c.frame((42, 12, 79, 20), GREY, style=SINGLE)
    for col, row, runs in SHIFT_LOG:
        c.runs(col, row, runs)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
