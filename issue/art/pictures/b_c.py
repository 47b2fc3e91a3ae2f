#!/usr/bin/python3
"""NewsStand ad C, Starlight Exchange (b/c.ans), by Kid Nova of Neon Cartel.

A ringed planet, lit from the upper left, hangs in a starry sky, its ring
passing behind it and across its face; STARLIGHT EXCHANGE in chrome letters
over the trading post's notice board.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import SINGLE, Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, CYAN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_CYAN, LIGHT_MAGENTA, MAGENTA, WHITE)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run_drawing  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/c.ans', Sauce('Starlight Exchange', 'Kid Nova', 'Neon Cartel', '19920603'))

# A pixel row each, top to foot; a cell row pairs them as one bright colour
# over a dim one at most.
CHROME = [WHITE, WHITE, LIGHT_CYAN, LIGHT_CYAN, LIGHT_MAGENTA, LIGHT_MAGENTA, MAGENTA, MAGENTA]

# The planet and its ring, pixel by pixel (a column and half a row each, from
# PLANET_AT), lit from the upper left: the globe in bands around its bright
# spot, M light magenta, h light magenta over magenta, m magenta, k magenta
# over blue, b blue, d blue going into the black at the far limb; the ring
# C light cyan where the light reaches it, c cyan in the globe's shadow and
# where it passes behind.  The ring's far half shows only beside the globe,
# its near half runs across the globe's face.  The stars use the same inks,
# W white at their hearts.
PLANET_AT = (53, 24)
PLANET = [
    "...........................",
    "...........................",
    "...........................",
    "..........mmmmmmb..........",
    "........mhhhhhmmmkb........",
    ".......mmhhhhhmmmkbb.......",
    "......mhhMMMMhhmmkkbb......",
    "....ccmhhMMMMhhmmkkbbccc...",
    "..cccmhhMMMMMhhmmkkbbbcccc.",
    ".ccc.mhhMMMMMhhmmkkbbb..ccc",
    ".c...mhhhhhhhmmmkkbbbd....c",
    ".C...mhhhhhhhmmmkkbbbd....c",
    ".CCC.mmmmmmmmmmkkbbbbb..ccc",
    "..CCCCCCCmmmmmmkkbbccccccc.",
    "....CCCCCCCCCCCCCCCccccc...",
    "......bbbCCCCCCCCCCbb......",
    ".......bbbbbbbbbdddb.......",
    "........bbbbbbbbddd........",
    ".........bbbbbbbbb.........",
]
INKS = {'M': LIGHT_MAGENTA, 'h': mix(LIGHT_MAGENTA, MAGENTA, 2), 'm': MAGENTA,
               'k': mix(MAGENTA, BLUE, 2), 'b': BLUE, 'd': mix(BLUE, BLACK, 2),
               'C': LIGHT_CYAN, 'c': CYAN, 'W': WHITE}


def chrome(c, font, text, col, row, glints):
    """Chrome: white where it faces the sky, cyan down to a dark horizon
    line, then the horizon's magentas; each stroke casts its shadow a pixel
    down and right in the night's blue.  A star glints on the top-left
    corner of the letters named in glints (their places in text)."""
    fonts.letter(c, font, text, col, 2 * row, CHROME, gap=2, foot=BLUE)
    x = col
    for i, ch in enumerate(text):
        if i in glints:
            lead = font.glyph(ch)[0].index('#')
            c.sprite(x + lead - 1, 2 * row - 3, GLINT_RAYS, INKS)
        x += len(font.glyph(ch)[0]) + 2


# A star's glint just above a corner of chrome, its arms clear of the gap
# to the letter before.
GLINT_RAYS = [".W.", ".W.", "WWW"]


# The sky: stars where nothing else is, a few bright, most faint.
STARS = [(14, 0, '∙', WHITE), (45, 0, '·', GREY),
         (58, 0, '.', GREY), (66, 0, '∙', LIGHT_CYAN), (79, 0, '.', DARK_GREY),
         (5, 8, '∙', GREY), (76, 9, '.', GREY),
         (58, 11, '.', DARK_GREY), (63, 11, '∙', GREY), (74, 11, '·', LIGHT_BLUE),
         (54, 20, '∙', GREY),
         (78, 23, '∙', WHITE),
         (1, 23, '.', GREY), (22, 24, '∙', GREY)]
# A bright star low over the rim of the sky, four rays and its glow.
SPARKLE_AT = (72, 0)
SPARKLE = [
    "...c...",
    "...C...",
    "...W...",
    "cCWWWCc",
    "...C...",
    "...c...",
    "...c...",
]
GLINT_AT = (55, 24)
GLINT = [".c.", "CWC", ".c."]

# A comet falling toward the horizon down and to the left, clear of the
# words: its head white at the lower end, its tail cooling to blue at the
# upper right.
COMET_AT = (64, 41)
COMET = [
    "..............bb",
    "...........bbbb.",
    "........cccbb...",
    "......CCcc......",
    "....CCCCc.......",
    "..WWCCc.........",
    "WWWWCC..........",
]
# The words, where they stand: (column, row, runs of text and colour).
NOTICE = [
    (3, 11, [('- the trading post of the Larkspur Bend night sky -', CYAN)]),
    (2, 12, [('─ ', BLUE), ('Trade files under the stars', LIGHT_CYAN), (' ', BLUE)]),
    (2, 13, [('Sysop: ', GREY), ('Pete Varga', WHITE), (', stargazer', GREY)]),
    (2, 14, [('555-0131', LIGHT_CYAN), ('  2400/9600 bps  open 24 hours, all week', WHITE)]),
    (2, 15, [('1,100 megs in 52 file areas, no upload ratios', GREY)]),
    (2, 16, [('KiteNet: Science Fiction, For Sale & Trade echoes', WHITE)]),
    (2, 17, [('Doors: Galactic Trader, Nova Patrol, Orbit Bingo', GREY)]),
    (2, 18, [('Swap Meet board: buy, sell, trade used hardware', WHITE)]),
    (2, 19, [('Wish upon a modem: call tonight!', LIGHT_CYAN)]),
    (2, 22, [('Telescope night: ', WHITE),
             ('first Friday of the month, all callers welcome', CYAN)]),
    (74, 24, [('kn/nc', DARK_GREY)]),
]


def draw():
    c = Canvas()
    c.sprite(*PLANET_AT, PLANET, INKS)
    for col, row, ch, colour in STARS:
        c.put(col, row, ch, colour)
    c.sprite(*SPARKLE_AT, SPARKLE, INKS)
    c.sprite(*GLINT_AT, GLINT, INKS)
    font = fonts.load('ads_starlight')
    chrome(c, font, 'STARLIGHT', 2, 1, {0})
    chrome(c, font, 'EXCHANGE', 10, 6, {1, 5})
    c.frame((0, 12, 52, 20), BLUE, style=SINGLE)
    for col, row, runs in NOTICE:
        c.runs(col, row, runs)
    c.sprite(*COMET_AT, COMET, INKS)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
