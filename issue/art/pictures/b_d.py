#!/usr/bin/python3
"""NewsStand ad D, The Dragon's Hoard (b/d.ans), by Sable of Lumen.

A red dragon couched on its gold, its wing raised behind it, its head
turned toward the reader with a snarl and a yellow eye; THE DRAGON'S HOARD
in gold leaf on a red banner; the keeper's terms beside the beast.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Across, Canvas, smooth  # noqa: E402
from toolkit.cells import FULL, LOWER, UPPER  # noqa: E402
from toolkit.colours import (BLACK, BROWN, CYAN, DARK_GREY, GREY, LIGHT_CYAN,  # noqa: E402
                             LIGHT_GREEN, LIGHT_RED, RED, WHITE, YELLOW)
from toolkit.paint import Ramp, mix  # noqa: E402
from toolkit.picture import Picture, run_drawing  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/d.ans', Sauce("The Dragon's Hoard", 'Sable', 'Lumen', '19920608'))

# The dragon and its gold, pixel by pixel (a column and half a row each),
# lit from the upper left: L light red on the lit side, s light red over red
# between, R red in shadow and the outline; Y yellow on the brow, the horns
# and the spade of the tail, k black for the eye's slit, the nostril and the
# throat, W white for the teeth and claws; b brown and h gold over brown for
# the belly plates and the gold's depths, c cyan for jewels, G grey.
INKS = {'R': RED, 's': mix(LIGHT_RED, RED, 2), 'L': LIGHT_RED, 'Y': YELLOW, 'k': BLACK,
        'W': WHITE, 'b': BROWN, 'h': mix(YELLOW, BROWN, 2), 'c': CYAN, 'G': GREY}

# The head, turned to the reader: horns swept back clear of the banner, a
# heavy brow over the yellow eye, the jaws open on two rows of teeth.
HEAD_AT = (38, 16)
HEAD = [
    "......................YY..",
    "....................YYbb..",
    "..................YYbbbbb.",
    "...........YYYYYYYbbbRR...",
    ".......LLLLLLLLLLLLbb.....",
    "....YYYLLLLRRRRRRRLLLL....",
    "..LLLLLLLLRRYkYYRLLLLLL...",
    ".YLLLLLLLLLRYkYRLLLLLLLL..",
    "LkssssssssssRRRssLLsssss..",
    "Lsssssssssssssssssssssss..",
    "RRRRRRRRRRRRRRRRRsssssssR.",
    ".WRWRWRWRWRRRRRRRsssssssR.",
    "..kkkkkkkkkkRRRRsssssssRR.",
    "..RWRWRWRRRRRRRssssssssRR.",
    "...RRRRRRRRRRRRRRRRRRRRRR.",
    ".......RRRRRRRRRRRRRRRR...",
]

# The far wing, its tip showing over the dragon's shoulders behind the head.
FAR_WING_AT = (56, 12)
FAR_WING = [
    "........YY",
    ".....LLLLL",
    "...RsssLRR",
    "..RRssLRR.",
    ".RRRRLRR..",
    "RRRRLRR...",
    ".RRLRR....",
    "..LR......",
]
# The near wing, raised: the arm and three fingers in light red fanning from
# the wrist, the membrane between them light where it faces the light, dark
# toward the scalloped trailing edge.
WING_AT = (62, 12)
WING = [
    "....YY............",
    "....YYLLLLLLLLLLLL",
    "....LLLsssssssssR.",
    "....LLLsssssssssR.",
    "....LLsLsssssssR..",
    "....LLsLsssssssR..",
    "....LRLsLLssssR...",
    "....LRLsLLssssR...",
    "....LRLRRsLssR....",
    "....LRLRRsLssR....",
    "....LRRLRRsLLsR...",
    "....LRRLRRsLLsR...",
    "....LRRLRRRRsLsR..",
    "....LRRLRRRRsLsR..",
    "....LRRRLRRRRsLLR.",
    "....LRRRLRRRRsLLR.",
    "...LRRRRLRRRRRRsLL",
    "...LRRRRLRRRRRRsLL",
    "...LRRRRRLRRRRRR..",
    "...LRRRRRLRRRRR...",
    "...LRRRRRLRRR.....",
    "...LRRRRRLRR......",
    "..LLRRRR.LL.......",
    "..LLRRR...L.......",
]

# The neck coming down from behind the jaws, its belly plates in brown and
# gold; the body couched on the heap, a forefoot gripping the gold.
BODY_AT = (52, 30)
BODY = [
    ".....hLLLLLssRR.............",
    ".....hLLLLLssRR.............",
    "......bLLLLLssRR............",
    "......bLLLLLssRR............",
    ".......hLLLLLssRLLLLLL......",
    ".......hLLLLLssRLLLLLLLLL...",
    "........bLLLLssRssLLLLLLLLL.",
    "........bLLLLssRssLLLLLLLLLL",
    ".......hhssssssRRssssssssLLL",
    ".......hhssssssRRssssssssLLL",
    "...LLLLbbRRRRRRRRRsssssssssR",
    "..LLLLLLbRRRRRRRRRsssssssssR",
    ".WLWLWRRRRhhbbhhbbRRRRRRRRRR",
    ".W.W.WRRRRhhbbhhbbRRRRRRRRRR",
]


def hoard(c):
    """The gold heaped along the bottom: lit along its crest, brown in its
    depths, coins catching the light all through it, a crown and gems."""
    top = smooth([(0, 50), (6, 47.5), (16, 45.8), (28, 45.5), (36, 45), (46, 43.5), (56, 41.5),
                  (66, 41), (74, 41.5), (80, 42)], closed=False)
    mound = c.mask().polygon(top + [(80, 50), (0, 50)])
    mound.cut(c.mask().rectangle((79, 48, 80, 50)))      # the last cell stays unwritten
    c.fill(mound, Across(GOLD, mound))
    c.sprite(*CROWN_AT, CROWN, INKS)


def coins(c):
    """Coins and gems where the heap shows, over nothing that lies on it."""
    grid = c.cells()
    for row, cols in COINS.items():
        for col in cols:
            cell = grid[col, row]
            if {cell.fg, cell.bg} <= {YELLOW, BROWN} and cell.ch in '░▒▓█ ':
                c.put(col, row, '▄', YELLOW, BROWN)
    for col, row, colour in GEMS:
        c.put(col, row, '♦', colour, BROWN)


GOLD = Ramp(YELLOW, BROWN, shades=True)
# Where the gold catches the light hardest.
GLINTS = [(50, 22), (44, 24), (75, 24), (19, 24), (29, 23), (35, 22), (57, 24), (78, 23),
          (13, 24), (40, 23), (54, 22), (66, 24), (72, 23), (47, 22), (24, 24), (62, 23)]
# Coins in the heap, row by row, spaced unevenly.
COINS = {22: [19, 23, 26, 30, 34, 37, 44, 46, 49, 52, 57, 61, 66, 70, 75, 78],
         23: [17, 20, 22, 25, 27, 31, 33, 36, 38, 43, 45, 49, 51, 55, 59, 64, 68, 73, 77],
         24: [0, 16, 18, 21, 23, 25, 27, 29, 31, 33, 36, 40, 42, 45, 48, 51, 54, 62, 66, 71,
              75]}
GEMS = [(47, 23, LIGHT_CYAN), (38, 24, LIGHT_GREEN), (69, 24, LIGHT_CYAN), (24, 24, LIGHT_GREEN)]
# The tail, out from under the body and along the front of the heap to its
# spade.
TAIL_AT = (54, 42)
TAIL = [
    "........................LL",
    "....................LLLLRR",
    "..............LLLLLLLRRRR.",
    ".LL....LLLLLLLLRRRRRRRR...",
    "LLLLLLLLRRRRRRRR..........",
    ".LRRRRR...................",
    "..R.......................",
]
# A sword driven into the heap, hilt up, its blade catching the light.
SWORD_AT = (39, 40)
SWORD = [
    "..Y..",
    "..b..",
    "..b..",
    "YYYYY",
    "..WG.",
    "..WG.",
    "..WG.",
    "..WG.",
]
# A strongbox at the foot of the heap, bound and locked in gold.
CHEST_AT = (3, 44)
CHEST = [
    "..bbbbbbbbb..",
    ".bbYbbbbbYbb.",
    "bYYYYYYYYYYYb",
    "bbbYbbYbbYbbb",
    "bbbYbbbbbYbbb",
    "bbbYbbbbbYbbb",
]
# Stacks of coins on the heap, and what is left of a knight who came for
# them.
STACKS = [(17, 42, 3), (20, 43, 2), (31, 43, 2), (60, 39, 2)]     # x, top y, coins high
SKULL_AT = (25, 43)
SKULL = [
    ".WWW.",
    "WkWkW",
    ".WWW.",
    ".W.W.",
]
# A king's crown tumbled into the gold.
CROWN_AT = (44, 39)
CROWN = [
    "Y...Y...Y",
    "YY.YYY.YY",
    "YYYYYYYYY",
    "YcYYcYYcY",
    "bbbbbbbbb",
]


# The banner's letters: a line of white where the light catches their tops,
# gold, then brown at their feet; the banner red behind them.
BANNER_ROWS = [WHITE, YELLOW, YELLOW, BROWN, BROWN]


def banner(c, font, text, col, row, width):
    """Letters on a red banner five rows deep, a pixel of banner above and
    below them."""
    inked = {(x, y) for x, y, _ in font.layout(text)}
    for r in range(5):
        for x in range(width):
            up, down = (x, 2 * r - 1) in inked, (x, 2 * r) in inked
            ch = FULL if up and down else UPPER if up else LOWER if down else ' '
            c.put(col + x, row + r, ch, BANNER_ROWS[r], RED)



# The words, where they stand: (column, row, runs of text and colour).
TERMS = [
    (2, 0, [('─═ ', BROWN), ('The', YELLOW), (' ═─', BROWN)]),
    (2, 8, [('Keeper of the hoard: sysop ', GREY), ('Morgan Tull', WHITE)]),
    (2, 9, [('Dial ', GREY), ('555-0138', YELLOW), (' in Larkspur Bend, open 24 hours', GREY)]),
    (2, 10, [('2400/9600 bps, all callers', GREY)]),
    (2, 12, [('Treasure: ', BROWN), ('1,300 megs, 85 areas', YELLOW)]),
    (2, 13, [('KiteNet mail and the echoes for', WHITE)]),
    (2, 14, [('Role-Playing Games, Science Fiction', LIGHT_GREEN)]),
    (2, 15, [("and the Writers' Corner", LIGHT_GREEN)]),
    (2, 17, [("Doors: Wyrmslayer, Goldfang's Gambit,", LIGHT_CYAN)]),
    (9, 18, [('Knights of Ember Keep, Tavern Trivia', LIGHT_CYAN)]),
    (2, 20, [('Every upload earns gold for your purse!', YELLOW)]),
    (2, 21, [('Enter the lair... if ye dare!', LIGHT_RED)]),
    (68, 0, [('sable/lumen', DARK_GREY)]),
]


def draw():
    c = Canvas()
    hoard(c)
    c.sprite(*FAR_WING_AT, FAR_WING, INKS)
    c.sprite(*WING_AT, WING, INKS)
    c.sprite(*BODY_AT, BODY, INKS)
    c.sprite(*HEAD_AT, HEAD, INKS)
    c.sprite(*TAIL_AT, TAIL, INKS)
    c.sprite(*SWORD_AT, SWORD, INKS)
    c.sprite(*CHEST_AT, CHEST, INKS)
    c.sprite(*SKULL_AT, SKULL, INKS)
    for x, y, high in STACKS:
        for i in range(high):
            c.sprite(x, y + 2 * i, ['YY', 'bb'], INKS)
    coins(c)
    for col, row in GLINTS:
        c.put(col, row, '*', WHITE, BROWN)
    font = fonts.load('ads_hoard')
    width = font.width("DRAGON'S HOARD")
    banner(c, font, "DRAGON'S HOARD", (80 - width) // 2, 1, width)
    for col, row, runs in TERMS:
        c.runs(col, row, runs)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
