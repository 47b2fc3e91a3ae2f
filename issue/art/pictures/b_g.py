#!/usr/bin/python3
"""NewsStand ad G, Northern Lights Online (b/g.ans), by Aurelian of Prism Arts.

The aurora hangs its curtains from the top of the sky over the snowfield,
their hems bright and rising and falling as they fold, snowy spruces at
the edge of the wood; across the snow Sigrid's team runs, four huskies in harness on the
gangline, each in its own stride, Sigrid on the sled behind.  NORTHERN
LIGHTS below in the board's own frosty letters, then what the board
offers.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BROWN, CYAN, DARK_GREY, GREEN, GREY,  # noqa: E402
                             LIGHT_CYAN, LIGHT_GREEN, LIGHT_RED, MAGENTA, RED, WHITE,
                             YELLOW)
from toolkit.paint import Linear, Ramp, mix  # noqa: E402
from toolkit.picture import Picture, drawn_row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/g.ans', Sauce('Northern Lights Online', 'Aurelian', 'Prism Arts', '19920612'))


# Three curtains of light hang from the top of the sky, with night
# between them: (first column, last column, hem line in half-block
# pixels, its swing, its phase, whether its folds reach the top in
# magenta).  Each hem is one bright line that rises and falls a half
# row at a time; above it the light fades ▓ ▒ ░ into the dark, the
# folds reaching higher than the sheet between them.
CURTAINS = [(12, 29, (11.5, 7.0), 1.0, 0.3, True), (35, 49, (8.0, 9.5), 1.4, 2.1, False),
            (55, 69, (6.5, 11.5), 1.0, 4.0, True)]
HEM = LIGHT_GREEN
GLOW = GREEN
TIP = MAGENTA
# The light above each column of the hem, from the hem up: the folds
# climb highest, the sheet between them fades soonest.
RAYS = ('▒░', '▓▒░░', '▓▒▒░░░', '▒░', '▓░░', '▓▒░░░', '▒░░')


def hem_line(curtain):
    """The hem's half-block row at each column of the curtain: a slanting
    line that swings gently and never moves more than one pixel from one
    column to the next; the last columns draw up into the dark."""
    first, last, (left, right), swing, phase, _ = curtain
    hems, previous = {}, None
    for x in range(first, last + 1):
        along = (x - first) / (last - first)
        lift = 1 if min(x - first, last - x) == 0 else 0
        y = round(left + (right - left) * along
                  + swing * math.sin(2 * math.pi * (x - first) / 14 + phase) - lift)
        if previous is not None:
            y = max(previous - 1, min(previous + 1, y))
        hems[x] = previous = y
    return hems


def aurora_cells():
    """Cells of the aurora: {(col, row): (ch, fg, bg)}."""
    cells = {}
    for curtain in CURTAINS:
        first, last, tips = curtain[0], curtain[1], curtain[5]
        for x, y in hem_line(curtain).items():
            row = y // 2
            if y % 2:
                cells[x, row] = ('▄', HEM, GLOW)    # the glow just above the hem
            else:
                cells[x, row] = ('▀', HEM, BLACK)
            edge = min(x - first, last - x)
            ray = RAYS[(x - first) % len(RAYS)][:2 + edge]
            for step, shade in enumerate(ray):
                up = row - 1 - step
                if up < 0:
                    break
                colour = TIP if tips and up == 0 and shade == '░' else GLOW
                cells[x, up] = (shade, colour, BLACK)
    return cells


def draw_sky(c):
    for (col, row), (ch, fg, bg) in aurora_cells().items():
        c.put(col, row, ch, fg, bg)


# Sigrid's team, running left across the snow: four huskies, black
# saddles (k) over grey-black coats (d), pale masks (w), red harness
# (h), each in its own stride; the sled of brown ash (b), Sigrid on the
# runners in her red parka (R, lit r).  '.' is nothing.
DOGS = [
    (0, [".k.........",     # the lead dog, stretched out
         "kdk......k.",
         "wddkkkkkk.k",
         ".whddddddkd",
         "..wdddddd..",
         "..d.....dd.",
         ".d.......d.",
         "d.........d"]),
    (-1, ["..k........",    # legs gathered under him, at the top of his bound
          ".kdk.....kk",
          "wddkkkkkkdk",
          ".wwhdddddd.",
          "..wddddddd.",
          "...d...dd..",
          "...d..d....",
          "..d....d..."]),
    (0, ["...........",     # head down, pulling hard, legs mid-stride
         ".k.......k.",
         "kdkkkkkkk.k",
         "wdhddddddkd",
         ".wddddddd..",
         "..d.....d..",
         "..d....dd..",
         ".d....d...."]),
    (0, ["..k........",     # Loki, the wheel dog, hind legs driving
         ".kdk......k",
         "wddkkkkkkkk",
         ".wwhddddddd",
         "...wdddddd.",
         "...d....dd.",
         "...d.....d.",
         "..d.......d"]),
]
SLED = [
    "..........kk...",      # Sigrid: her hood and its fur ruff,
    ".........kwwk..",
    "..........RRr..",      # her parka, lit from the glow above,
    "........kkRRRr.",      # a mitt on the handlebar,
    "........k.RRr..",
    "bbbbbbbbk.RR...",      # the basket of the sled,
    "b.b.b.b.k.dd...",      # her legs on the runners
    "bbbbbbbbbkdd...",
    "kk...k...k.k...",
    ".kkkkkkkkkkkkkk",      # the runners, the brush bow curled up in front
]
TEAM_INKS = {'k': BLACK, 'd': DARK_GREY, 'w': GREY, 'h': RED, 'R': RED, 'r': LIGHT_RED,
             'b': BROWN}
TRAIL = 23          # where the team's feet fall, in half-block pixels
DOG_AT = [10, 22, 34, 46]
SLED_AT = 58
HORIZON = 14
# The crest of the near drift across the field, in half-block pixels,
# and the tracks the runners leave on the lit snow behind the sled.
DRIFT = [(0, 23.8), (0, 20), (8, 19), (18, 20), (30, 19), (42, 20), (54, 19), (62, 20),
         (70, 19), (80, 20), (80, 23.8)]
TRACKS = [(22, 73, 80)]


# Snowy spruces at the edge of the wood, left and right: snow on each
# tier (w), the green under it (g), the trunk (k).
SPRUCE = ["...w...",
          "..wgw..",
          "..ggg..",
          ".wwgww.",
          ".ggggg.",
          "wwgggww",
          "ggggggg",
          "...k...",
          "...k..."]
SPRUCE_INKS = {'w': WHITE, 'g': GREEN, 'k': BLACK}
SPRUCES = [(0, 7), (4, 5), (72, 6), (75, 8)]      # (x, top) in half-block pixels
STARS = [(30, 0, '.'), (41, 2, '∙'), (53, 1, '.'), (66, 0, '.'), (22, 3, '∙'), (9, 1, '.'),
         (47, 0, '.'), (61, 3, '∙'), (76, 1, '.'), (2, 0, '∙'), (13, 2, '.'), (6, 2, '.'),
         (70, 0, '∙'), (79, 3, '.'), (35, 1, '.'), (17, 0, '.'), (11, 5, '.'), (71, 4, '∙'),
         (41, 6, '.'),
         (32, 3, '.'), (52, 5, '∙'), (33, 6, '.'), (51, 1, '.'), (27, 6, '.'), (62, 6, '.'),
         (8, 4, '.'), (44, 0, '∙'), (58, 1, '.'), (74, 3, '.'), (25, 0, '.'), (3, 5, '.'),
         (38, 5, '.'), (15, 6, '.'), (68, 6, '∙'), (48, 1, '.'),
         (20, 6, '∙'), (56, 6, '.'), (64, 5, '.'), (1, 3, '.'), (78, 5, '.'), (36, 3, '∙'),
         (10, 6, '.'), (70, 2, '.'),
         (31, 0, '∙'), (54, 3, '.'), (12, 0, '.'), (28, 1, '.'), (50, 6, '.'), (7, 6, '.'),
         (32, 1, '.'), (53, 4, '∙'), (5, 1, '.')]


def draw_woods(c):
    for x, top in SPRUCES:
        c.sprite(x, top, SPRUCE, SPRUCE_INKS)


def draw_team(c):
    for x, (lift, dog) in zip(DOG_AT, DOGS):
        c.sprite(x, TRAIL - len(dog) + lift, dog, TEAM_INKS)
    c.sprite(SLED_AT, TRAIL - len(SLED), SLED, TEAM_INKS)
    # the gangline, from the sled's bow to the lead dog's harness
    for lead, follower in zip(DOG_AT, DOG_AT[1:] + [SLED_AT]):
        c.rectangle((lead + 10, TRAIL - 5, follower + 1, TRAIL - 4), BROWN)


FACTS = [('Sysop.. ', 'Sigrid Halvorsen and Loki the husky', WHITE),
         ('Dial... ', '555-0158, Nordby, open 24 hours', YELLOW),
         ('Speed.. ', '2400 / 9600 / 14,400 bps v.32bis', GREY),
         ('Files.. ', '720 megs in 48 areas', GREY),
         ('Mail... ', 'KiteNet, PolarLink and DialPaper 42', GREY),
         ('Doors.. ', 'Sled Dog Derby, Frostbite Galaxy', GREY),
         ('Perks.. ', 'no ratios, 90 free minutes a day', GREY)]


def draw():
    c = Canvas()
    draw_sky(c)
    c.rectangle((0, HORIZON, 80, 24), WHITE)      # the snowfield, lit by the sky,
    far = c.mask().rectangle((0, HORIZON, 80, HORIZON + 4))
    c.fill(far, Linear(Ramp(GREY, WHITE), (0, HORIZON), (0, HORIZON + 4)))   # greyer far off
    for first, last, *_ in CURTAINS:                 # and green where the curtains glow on it
        c.rectangle((first + 2, HORIZON, last - 1, HORIZON + 2), mix(GREEN, GREY, 1))
        c.rectangle((first + 6, HORIZON, last - 5, HORIZON + 2), mix(GREEN, GREY, 2))
    c.polygon(DRIFT, GREY)                         # and the near drift in its own shade
    for y, x0, x1 in TRACKS:                       # the runners' tracks behind the sled
        c.rectangle((x0, y, x1, y + 1), DARK_GREY)
    sky = aurora_cells()
    for x, y, ch in STARS:
        if (x, y) not in sky and c.image.getpixel((x * c.scale + 1, y * 2 * c.scale + 1)) == BLACK:
            c.put(x, y, ch, GREY)
    draw_woods(c)
    for x, (lift, dog) in zip(DOG_AT, DOGS):        # their shadows on the snow
        c.rectangle((x + 1, TRAIL, x + 10, TRAIL + 1), DARK_GREY)
    c.rectangle((SLED_AT, TRAIL, SLED_AT + 14, TRAIL + 1), DARK_GREY)
    draw_team(c)
    font = fonts.load('northern')
    x = (80 - font.width('NORTHERN LIGHTS')) // 2
    fonts.letter(c, font, 'NORTHERN LIGHTS', x, 25,
                 [WHITE, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, LIGHT_CYAN, CYAN, CYAN])
    c.text(20, 16, '─' * 10, MAGENTA)
    c.text(32, 16, 'O  N  L  I  N  E', WHITE)
    c.text(50, 16, '─' * 10, MAGENTA)
    c.text(74, 16, 'au/pa', DARK_GREY)
    c.text(9, 17, 'Sigrid races sled dogs; her board glows all night, since 1989', CYAN)
    for i, (label, value, colour) in enumerate(FACTS):
        c.runs(21, 18 + i, [(label, LIGHT_CYAN), (value, colour)])
    return c


if __name__ == '__main__':
    run(PICTURE, drawn_row_by_row(draw))
