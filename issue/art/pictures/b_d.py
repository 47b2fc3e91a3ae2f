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
from toolkit.canvas import Canvas, smooth  # noqa: E402
from toolkit.cells import FULL, LOWER, UPPER  # noqa: E402
from toolkit.colours import (BLACK, BROWN, CYAN, DARK_GREY, GREY, LIGHT_CYAN,  # noqa: E402
                             LIGHT_RED, RED, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run_drawing  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/d.ans', Sauce("The Dragon's Hoard", 'Sable', 'Lumen', '19920608'))

# The dragon and its gold, pixel by pixel (a column and half a row each),
# lit from the upper left: L light red on the lit side, s light red over red
# between, R red in shadow and the outline; Y yellow on the brow, the horns
# and the crown, k black for the eye's slit, the nostril and the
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
# The near wing, raised from the shoulder behind the head: the arm along
# its leading edge lit light red, the rest in scales of light red and red
# that darken away from the light.
SHOULDER = (62, 16)
WING_EDGE = [SHOULDER, (79.5, 12), (80, 13), (80, 23), (76.5, 24.5), (78.5, 31), (73, 31.5),
             (70.5, 37), (66.5, 33.5), (62, 32)]
WING_ARM = (79.5, 12.5)


def wing(c):
    c.polygon(WING_EDGE, scales)
    c.rim(c.mask().polygon(WING_EDGE), RED, 0, 1)
    c.line([SHOULDER, WING_ARM], LIGHT_RED, width=1.6)
    c.sprite(61, 14, ["YY", ".Y"], INKS)


def scales(x, y):
    """Scales in courses that run down the slant of the neck: a cell lit
    on its upper half, then two lit on their lower halves, each course a
    column on from the one above; away from the light, past SHADE, only
    the upper halves catch it."""
    col, py = int(x), int(y)
    upper = (col + py // 2) % 3 == 0
    if col + py / 2 > SHADE and not upper:
        return RED
    return LIGHT_RED if (py % 2 == 0) == upper else RED


SHADE = 86


# The neck coming down from behind the jaws, its belly plates in brown and
# gold; the body couched on the heap, its lower edge a clean line of red,
# the near forefoot's talons sunk in the gold at the chest, and the far
# foreleg coming down out of the body to grip it in three white talons.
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
    "...LLLLbRLLssRRRRRsssssssssR",
    "..LLLLLLRLLssRRRRRsssssssssR",
    "..LLLLLLRLLssRRRRRRRRRRRRRRR",
    "...LLsssRLLssRRRRRRRRRRRRRRR",
    "...RLRsRRLLssRRRRRRRRRRRRRRR",
    "...W.W.WRLLssR..............",
    ".......RLLRRRRR.............",
    ".......W..W...W.............",
    "......W...W....W............",
]


def hoard(c):
    """The gold heaped under the dragon, low on the left and high under its
    head: coins in courses three pixels deep, each a disc four columns wide,
    its face lit on top (rounded by its two dark corners) and its rim under
    it, each course shifted against the one above; lit yellow along the
    crest, going brown, then red, then dark as the heap goes down into its
    depths and into the dragon's shadow."""
    mound = c.mask().polygon(smooth(MOUND, closed=False) + [(80, 50), (18, 50)])
    mound.cut(c.mask().rectangle((79, 48, 80, 50)))      # the last cell stays unwritten

    def coin(x, y):
        col, py = int(x), int(y)
        depth = py - crest(x) + max(0.0, x - 58) / 8
        face, rim, dark = GOLD[min(max(int(depth // 3), 0), len(GOLD) - 1)]
        course, line = divmod(py, 3)
        across = (col + COURSE_SHIFT[course % len(COURSE_SHIFT)]) % 4
        if line == 0:
            return face if across in (1, 2) else dark
        return face if line == 1 else rim
    c.fill(mound, coin)


def crest(x):
    """The top of the heap at x, in pixels."""
    for (x0, y0), (x1, y1) in zip(MOUND, MOUND[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return MOUND[-1][1]


# The heap's crest, left to right; how far each course of coins is shifted
# against the column grid, never the same twice running; the face, rim and
# the dark between coins from the crest down.
MOUND = [(18, 50), (23, 47.6), (30, 45.6), (40, 44.6), (46, 43.4), (52, 42), (58, 40.6),
         (66, 40), (74, 40.4), (80, 41)]
COURSE_SHIFT = [0, 2, 3, 1, 2, 0, 1, 3]
GOLD = [(YELLOW, BROWN, RED), (YELLOW, BROWN, RED), (BROWN, RED, RED), (RED, BLACK, BLACK)]


def scatter(c):
    """A few coins spilled on the floor, left of the heap."""
    for col, colour in LOOSE:
        c.put(col, 24, '▄', colour)


LOOSE = [(2, BROWN), (4, YELLOW), (6, YELLOW), (7, BROWN), (11, YELLOW), (13, BROWN),
         (15, BROWN), (16, YELLOW)]


def glints(c):
    for col, row in GLINTS:
        c.put(col, row, '*', WHITE, BROWN)
    for col, row in GEMS:
        c.put(col, row, '♦', LIGHT_CYAN, BROWN)


# Where the gold catches the light hardest.
GLINTS = [(47, 22), (42, 23), (33, 24), (31, 23), (54, 22)]
# Gems from the crown's setting, loose in the gold.
GEMS = [(38, 24), (51, 23), (62, 24)]
# A sword driven into the heap, hilt up, its blade catching the light.
SWORD_AT = (40, 42)
SWORD = [
    "..Y..",
    "..b..",
    "..b..",
    "GWWWG",
    "..WG.",
    "..WG.",
    "..WG.",
    "..WG.",
]
# What is left of a knight who came for the gold.
SKULL_AT = (25, 46)
SKULL = [
    ".WWW.",
    "WkWkW",
    ".WWW.",
    ".W.W.",
]
# A goblet half sunk in the heap.
GOBLET_AT = (33, 45)
GOBLET = [
    "YYYYY",
    "YhhhY",
    ".YhY.",
    "..Y..",
    ".YYY.",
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
    """Letters on a red banner five rows deep and the screen's width, a
    pixel of banner above and below them."""
    inked = {(x, y) for x, y, _ in font.layout(text)}
    for r in range(5):
        for x in range(-col, 80 - col):
            up, down = (x, 2 * r - 1) in inked, (x, 2 * r) in inked
            ch = FULL if up and down else UPPER if up else LOWER if down else ' '
            c.put(col + x, row + r, ch, BANNER_ROWS[r], RED)


def fringe(c, row):
    """The banner's hem, half a row of red under it cut into tongues, a
    notch every NOTCH columns, where nothing stands in front of it."""
    grid = c.cells()
    for col in range(80):
        if grid[col, row].ch == ' ' and grid[col, row].bg == BLACK and col % NOTCH:
            c.put(col, row, '▀', RED)


NOTCH = 4





# The words, where they stand: (column, row, runs of text and colour).
TERMS = [
    (2, 0, [('─═ ', BROWN), ('The', YELLOW), (' ═─', BROWN)]),
    (2, 8, [('Keeper of the hoard: sysop ', GREY), ('Morgan Tull', WHITE)]),
    (2, 9, [('Dial ', GREY), ('555-0138', YELLOW), (' in Larkspur Bend, open 24 hours', GREY)]),
    (2, 10, [('2400/9600 bps, all callers', GREY)]),
    (2, 12, [('Treasure: ', BROWN), ('1,300 megs, 85 areas', YELLOW)]),
    (2, 13, [('KiteNet mail and the echoes for', GREY)]),
    (2, 14, [('Role-Playing Games, Science Fiction', WHITE)]),
    (2, 15, [("and the Writers' Corner", WHITE)]),
    (2, 17, [("Doors: Wyrmslayer, Goldfang's Gambit,", LIGHT_CYAN)]),
    (9, 18, [('Knights of Ember Keep, Tavern Trivia', LIGHT_CYAN)]),
    (2, 20, [('Every upload earns gold for your purse!', YELLOW)]),
    (2, 21, [('Enter the lair... if ye dare!', LIGHT_RED)]),
    (68, 0, [('sable/lumen', DARK_GREY)]),
]


def draw():
    c = Canvas()
    hoard(c)
    c.sprite(*CROWN_AT, CROWN, INKS)
    c.sprite(*FAR_WING_AT, FAR_WING, INKS)
    wing(c)
    c.sprite(*BODY_AT, BODY, INKS)
    c.sprite(*HEAD_AT, HEAD, INKS)
    c.sprite(*SWORD_AT, SWORD, INKS)
    c.sprite(*SKULL_AT, SKULL, INKS)
    c.sprite(*GOBLET_AT, GOBLET, INKS)
    scatter(c)
    glints(c)
    font = fonts.load('ads_hoard')
    width = font.width("DRAGON'S HOARD")
    banner(c, font, "DRAGON'S HOARD", (80 - width) // 2, 1, width)
    fringe(c, 6)
    for col, row, runs in TERMS:
        c.runs(col, row, runs)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
