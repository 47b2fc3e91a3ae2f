#!/usr/bin/python3
"""NewsStand ad A, The Rusty Anchor (b/a.ans), by Aurelian of Prism Arts.

A ship's anchor hangs on its chain over a running sea, lit from the upper
left, rust bleeding from its joints; THE RUSTY ANCHOR in rust-iron letters
beside it, the board's log below them.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLUE, BROWN, CYAN, DARK_GREY, GREY, LIGHT_BLUE,  # noqa: E402
                             LIGHT_CYAN, RED, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, run_drawing  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/a.ans', Sauce('The Rusty Anchor', 'Aurelian', 'Prism Arts', '19920602'))

# The anchor, pixel by pixel (a column and half a row each, from ANCHOR_AT),
# lit from the upper left: W white where the light strikes, L grey, D dark
# grey on the sides turned away and along the edges, m a grey between on the
# shank's round; rust in r brown, running to p and q (brown fading into the
# dark grey) down the shank under the stock and at the crown.  Where an
# edge meets the black the pixel is W or D, never L, so a row of the anchor
# changes colours as seldom as it can.
ANCHOR_AT = (52, 2)
ANCHOR = [
    ".............m.............",
    ".............m.............",
    "............WWD............",
    "............W.D............",
    "............W.D............",
    "............LDD............",
    ".............m.............",
    ".............m.............",
    "...........WWWDD...........",
    "..........WL...DD..........",
    ".........WL.....LD.........",
    ".........WL.....LD.........",
    ".........WL.....LD.........",
    ".........WL.....LD.........",
    "..........DL...LD..........",
    "...........DDDDD...........",
    "WWWWWWWWWLLLLLLLLLLLLLLLLLD",
    "WLLLLLLLLLLLLLLLLLLLLLLLLLD",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "............LLr............",
    "............Lmr............",
    ".W..........Lmr..........D.",
    ".WL.........Lmp.........LD.",
    ".WLD........Lmp........WDD.",
    "WLLLD.......Lmq.......WLDDD",
    "WLLLLD......Lmq......WLLDDD",
    ".WLLLD......LmD......WLLDD.",
    "..WLLD......LmD......WLDD..",
    "..WLDD......LmD......WLDD..",
    "..WLD.......LmD.......WLD..",
    "..WLD.......LmD.......WLD..",
    "...WLD......LmD......WLD...",
    "...WLD......LmD......WLD...",
    "....WLD.....LmD.....WLD....",
    "....DLLD....LmD....WLDD....",
    ".....DWLD...LmD...WLDD.....",
    "......DLLLDLLmDLWLLDD......",
    ".......DDWLLLmLLLLDD.......",
    "........DDDLLmLLpDD........",
    "..........DDLmDDp..........",
    "............DDD............",
]
INKS = {'W': WHITE, 'L': GREY, 'D': DARK_GREY, 'm': mix(DARK_GREY, GREY, 2),
        'r': BROWN, 'p': mix(DARK_GREY, BROWN, 2), 'q': mix(DARK_GREY, BROWN, 3)}

# The letters' bands, a cell row each: the lit top edge, then rust going
# dark toward the foot.  Each letter casts a shadow of shade cells in the
# colour of its row, to its right and under it.
TITLE_ROWS = [YELLOW, BROWN, BROWN, RED, RED]


def title(c, font, text, col, row):
    """The letters' top pixels fall in the lower half of the row, a line of
    light on their own; the shadow fills the five rows below it."""
    paint = [TITLE_ROWS[(y + 1) // 2] for y in range(font.height)]
    fonts.letter(c, font, text, col, 2 * row + 1, paint, gap=2,
                 box_shadow=('░', lambda r: TITLE_ROWS[min(r - row, 4)]))


# The sea: dark water under the horizon, its swells light humps that rise
# to the horizon and sink into their troughs, of uneven lengths so no
# stretch of it repeats.  One pair of colours for all of it.
SWELLS = [9, 5, 12, 7, 4, 10, 6, 13, 5, 8, 11]


def sea(c):
    c.rectangle((0, 44, 80, 48), BLUE)
    x = 0
    for length in SWELLS:
        for dx in range(length):
            t = (dx + 0.5) / length * 2 - 1            # -1 .. 1 across the swell
            c.pixel(x + dx, 44 + round(2.4 * t * t), LIGHT_BLUE)
        x += length


# The words, where they stand: (column, row, runs of text and colour).
LOG = [
    (4, 0, [('The', YELLOW)]),
    (2, 14, [('Skippered by sysop ', GREY), ('Lew "Captain" Harrow', WHITE)]),
    (2, 15, [('555-0117', YELLOW), (' ■ 2400/9600 bps ■ 24 hours, every day', WHITE)]),
    (2, 16, [("640 megs, 38 file areas, KiteNet's Outdoors echo", LIGHT_CYAN)]),
    (2, 17, [("Doors: Sea Wolf's Revenge, Harbor Raider, Brig Poker", CYAN)]),
    (2, 19, [('Drop anchor tonight: first call gets 60 minutes', YELLOW)]),
    (74, 0, [('au/pa', DARK_GREY)]),
]


def draw():
    c = Canvas()
    sea(c)
    c.sprite(*ANCHOR_AT, ANCHOR, INKS)
    font = fonts.load('ads_anchor')
    title(c, font, 'RUSTY', 3, 1)
    title(c, font, 'ANCHOR', 3, 7)
    for col, row, runs in LOG:
        c.runs(col, row, runs)
    return c


if __name__ == '__main__':
    run_drawing(PICTURE, draw)
