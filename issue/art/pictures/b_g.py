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
                             LIGHT_CYAN, LIGHT_GREEN, LIGHT_MAGENTA, LIGHT_RED, MAGENTA, RED, WHITE,
                             YELLOW)
from toolkit.paint import Ramp, mix  # noqa: E402
from toolkit.picture import Picture, drawn_row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/g.ans', Sauce('Northern Lights Online', 'Aurelian', 'Prism Arts', '19920612'))

SKY_ROWS = 7


# Curtains of light hang from the top of the sky, the nearest last: (first
# column, last column, hem line, its phase, its brightness): each hem
# rises and falls as the curtain folds, never straight; a faint far one
# shows under the two near ones.
CURTAINS = [(22, 58, 10.0, 4.0, 0.55), (13, 47, 7.6, 0.4, 1.0), (35, 69, 9.4, 2.3, 1.0)]
HEM = LIGHT_GREEN
RAYS = Ramp(BLACK, GREEN, LIGHT_GREEN)
TIPS = mix(LIGHT_MAGENTA, MAGENTA, 1)


def hem(curtain, x):
    """The curtain's lower edge at x, in half-block pixels."""
    first, last, line, phase, light = curtain
    return (line + 2.2 * math.sin(2 * math.pi * x / 21 + phase)
            + 1.0 * math.sin(2 * math.pi * x / 8.5 + 2 * phase))


def folds(x, phase):
    """How bright the curtain is across: bright bands where it folds back
    on itself."""
    return max(0.0, math.cos(2 * math.pi * x / 11 + phase + 0.5 * math.sin(x / 5))) ** 2


def reach(curtain, x):
    """1 inside the curtain, fading to 0 over its last four columns, so a
    gap of night stays between the lights and the spruces."""
    first, last = curtain[:2]
    return max(0.0, min(1.0, (x - first) / 4, (last - x) / 4))


def rays(x):
    """Each column a little brighter or dimmer than its neighbours, so
    that the light hangs in vertical streaks."""
    return (0.65, 1.0, 0.8, 1.2, 0.7, 1.1)[int(x) % 6]


def aurora(x, y):
    """The ink at pixel (x, y): the nearer curtain over the farther, each
    brightest at its hem and fading up to the top of the sky, magenta
    where its folds reach the top; black sky below the hems."""
    for curtain in reversed(CURTAINS):
        edge = reach(curtain, x)
        low = hem(curtain, x)
        if edge <= 0 or y > low:
            continue
        light = curtain[4]
        if low - y < 1 and edge > 0.3:
            return HEM if light == 1 else GREEN
        if low - y < 2 and edge > 0.6 and light == 1:
            return GREEN                             # the hem's glow just above it
        fold = folds(x, curtain[3])
        t = y / low                                  # 0 at the top, 1 at the hem
        if t < 0.1 and fold > 0.4 and edge > 0.7 and light == 1:
            return TIPS
        return RAYS.tone(light * edge * (0.4 + 0.5 * fold) * (0.3 + 0.7 * t) * rays(x))
    return BLACK


def draw_sky(c):
    sky = c.mask().rectangle((0, 0, 80, 2 * SKY_ROWS))
    c.fill(sky, aurora)


# Sigrid's team, running left across the snow: four huskies, black
# saddles (k) over grey-black coats (d), pale masks (w), red harness
# (h), each in its own stride; the sled of brown ash (b), Sigrid on the
# runners in her red parka (R, lit r).  '.' is nothing.
DOGS = [
    (0, [".k.........",     # the lead dog, stretched out
         "kdk......d.",
         "wdkkkkkkdd.",
         ".hdddddddd.",
         "..dddddddd.",
         "..d.....d..",
         ".d.......d.",
         "d.........d"]),
    (-1, ["..k........",    # legs gathered under him, at the top of his bound
          ".kdk.....dd",
          "wddkkkkkkd.",
          "..hddddddd.",
          "...dddddd..",
          "...d...d...",
          "...d..d....",
          "..d....d..."]),
    (0, ["...........",     # head down, pulling hard, legs mid-stride
         ".k.......d.",
         "kdkkkkkkdd.",
         "wdhddddddd.",
         "..dddddddd.",
         "..d.....d..",
         "..d....d...",
         ".d....d...."]),
    (0, ["..k........",     # Loki, the wheel dog, hind legs driving
         ".kdk.....d.",
         "wddkkkkkkdd",
         "..hddddddd.",
         "...dddddd..",
         "...d....d..",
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
         (41, 6, '.')]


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
    c.rectangle((0, HORIZON, 80, 24), WHITE)      # the snowfield, lit by the sky
    c.polygon(DRIFT, GREY)                         # and the near drift in its own shade
    for y, x0, x1 in TRACKS:                       # the runners' tracks behind the sled
        c.rectangle((x0, y, x1, y + 1), DARK_GREY)
    for x, y, ch in STARS:
        if c.image.getpixel((x * c.scale + 1, y * 2 * c.scale + 1)) == BLACK:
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
