#!/usr/bin/python3
"""NewsStand ad A, The Rusty Anchor (b/a.ans), by Aurelian of Prism Arts.

A ship's anchor lowered on its chain into a night sea, lit from the upper
left; RUSTY ANCHOR in riveted iron plates with the rust running from their
rivets; the board's log below them.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, CYAN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_CYAN, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run_drawing  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/a.ans', Sauce('The Rusty Anchor', 'Aurelian', 'Prism Arts', '19920602'))

# The iron of the letters, cell by cell: the plate grey, its top edge
# catching the light, its right-hand and lower edges and its rivets gone to
# rust, and rust run down from the rivets in shades of brown on the grey.
# All but the lit edge share one attribute, so a row of letters changes
# colour once.
IRON = {
    'T': ('▀', WHITE, GREY), 'F': ('█', GREY, BLACK), 'o': ('∙', BROWN, GREY),
    'D': ('▐', BROWN, GREY), 'B': ('▄', BROWN, GREY),
    'w': ('▄', WHITE, BLACK), 'd': ('▀', BROWN, BLACK),
    'R': ('▒', BROWN, GREY), 'r': ('░', BROWN, GREY), 's': ('▓', BROWN, GREY),
}

# The anchor on its chain, pixel by pixel from ANCHOR_AT, lit from the
# upper left: W white where the light strikes, g grey, d dark grey on the
# sides turned away; r R q rust run down the shank from under the stock,
# brown going dark.  No cell holds grey over black or white over dark grey,
# so every cell is a bright colour on grey or on black (cheap to write).
# Its crown goes under the sea's first row.
ANCHOR_AT = (54, 0)
ANCHOR = [
    "............gd...........",
    "............gd...........",
    "...........WWWd..........",
    "...........W..d..........",
    "...........W..d..........",
    "...........Wddd..........",
    "............gd...........",
    "............gd...........",
    "...........WWWd..........",
    "...........W..d..........",
    "...........W..d..........",
    "...........Wddd..........",
    "............gd...........",
    "............gd...........",
    "..........WWWWdd.........",
    ".........Wg....gd........",
    "........Wg......gd.......",
    "........Wg......gd.......",
    ".........Wd....dd........",
    "..........dddddd.........",
    "............gd...........",
    "............gd...........",
    "WWWWWWWWWWWWWWWWWWWWWWWWd",
    "Wgggggggggggggggggggggggd",
    "ddddddddddddddddddddddddd",
    "............rd...........",
    "............Rd...........",
    "............Rd...........",
    ".W..........qd.........W.",
    "WW..........qd.........WW",
    "Wgd.........gd........ggd",
    "Wgd.........gd........ggd",
    "Wggd........gd.......gggd",
    "Wggd........gd.......gggd",
    "Wgggd.......gd......ggggd",
    "Wgggd.......gd......ggggd",
    ".Wgd........gd.......ggd.",
    ".Wgd........gd.......ggd.",
    ".Wgd........gd.......ggd.",
    ".Wggd.......gd......Wggd.",
    "..Wgd.......gd......Wgd..",
    "..Wggd......gd.....Wggd..",
    "...Wggd.....gd....gggd...",
    "...WWggd....gd...Wggdd...",
    "....ddWggWWWgdWWggdd.....",
    ".......ddggggggggdd......",
    "........ddgggggggd.......",
    "...........ddgdd.........",
    ".............d...........",
]
INKS = {'W': WHITE, 'g': GREY, 'd': DARK_GREY,
        'r': BROWN, 'R': mix(DARK_GREY, BROWN, 1), 'q': mix(DARK_GREY, BROWN, 2)}


# Rust run down from the rivets, letter by letter, over the rivet below:
# (column, row, key).
RUST = [(6, 3, 'R'), (6, 4, 'r'), (14, 3, 'R'), (14, 4, 'r'), (28, 3, 'R'), (28, 4, 'r'),
        (2, 9, 'R'), (2, 10, 'r'), (18, 9, 'R'), (18, 10, 'r'), (30, 9, 's'), (30, 10, 'R'),
        (42, 9, 'R'), (42, 10, 'r')]


# The sea at night, pixel by pixel from SEA_AT.  Its first row is the
# crest line, runs of a cell each: ^ a crest whose lit top stands high, _
# one whose light lies low in the swell, - the water between, c the
# brightest glint, f foam where the shank breaks the surface.  Under it the
# first fathom, broken by a few lit ripples (R), then the deep fading to
# black, so that the screen's last row is the night's own colour.
CREST = [('^', 3), ('_', 2), ('-', 1), ('^', 5), ('c', 1), ('_', 3), ('-', 2), ('_', 2),
         ('^', 2), ('-', 3), ('^', 5), ('_', 4), ('-', 1), ('^', 2), ('c', 1), ('^', 1),
         ('_', 2), ('-', 2), ('_', 5), ('^', 3), ('-', 2), ('^', 4), ('_', 3), ('^', 2),
         ('-', 1), ('^', 2), ('f', 2), ('-', 2), ('f', 2), ('^', 2), ('_', 3), ('-', 1),
         ('^', 4)]
CREST_PIXELS = {'^': 'Lb', '_': 'bL', '-': 'bb', 'c': 'Cb', 'f': 'Fb'}
RIPPLES = ("...RRR...........RR...........RRRR..........R.........RR...."
           "....................")
SEA_AT = (0, 42)
SEA = (
    [''.join(CREST_PIXELS[k][i] * n for k, n in CREST) for i in range(2)]
    + [RIPPLES.replace('.', 'b').replace('R', 'L'), 'b' * 80, 'v' * 80, 'v' * 80])
SEA_INKS = {'b': BLUE, 'L': LIGHT_BLUE, 'C': LIGHT_CYAN, 'F': WHITE, 'v': mix(BLUE, BLACK, 2)}
# The anchor below the surface, from the crest line down: its iron seen
# through the water, and in the deep it is lost in the dark.
WATER_LINE = 42
UNDER_INKS = {k: mix(DARK_GREY, BLUE, 2) for k in 'Wgd'}
DEEP_LINE = 46


def sea(c):
    c.sprite(*SEA_AT, SEA, SEA_INKS)
    x, y = ANCHOR_AT
    c.sprite(x, y, ANCHOR[:WATER_LINE - y], INKS)
    c.sprite(x, WATER_LINE, ANCHOR[WATER_LINE - y:DEEP_LINE - y], UNDER_INKS)


# Half cells that round the lit left arm's outer edge where it steps in
# toward the crown: (column, row, character, fg, bg).
ARM_EDGES = [(54, 18, '▐', GREY, BLACK), (55, 20, '▐', GREY, BLACK)]


# The words, where they stand: (column, row, runs of text and colour).
LOG = [
    (1, 0, [('The', GREY)]),
    (1, 14, [('Skippered by sysop ', GREY), ('Lew "Captain" Harrow', WHITE)]),
    (1, 15, [('555-0117', YELLOW), (' ■ 2400/9600 bps ■ 24 hours, every day', WHITE)]),
    (1, 16, [("640 megs, 38 file areas, KiteNet's Outdoors echo", LIGHT_CYAN)]),
    (1, 17, [("Doors: Sea Wolf's Revenge, Harbor Raider, Brig Poker", CYAN)]),
    (1, 19, [('Drop anchor tonight: first call gets 60 minutes', YELLOW)]),
    (74, 0, [('au/pa', DARK_GREY)]),
]


def draw():
    c = Canvas()
    sea(c)
    font = fonts.load('ads_anchor_plate')
    fonts.keyed(c, font, 'RUSTY', 1, 1, IRON)
    fonts.keyed(c, font, 'ANCHOR', 1, 7, IRON)
    for col, row, key in RUST:
        c.put(col, row, *IRON[key])
    for col, row, ch, fg, bg in ARM_EDGES:
        c.put(col, row, ch, fg, bg)
    for col, row, runs in LOG:
        c.runs(col, row, runs)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
