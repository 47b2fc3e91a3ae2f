#!/usr/bin/python3
"""ANSI Gallery E, Flower Power (f/gallery/e.ans), Aurelian and Prism Arts.

A tribute to the sixties: the peace sign in a ring of rainbow, round as a
tube lit from the upper left; FLOWER POWER in swollen letters, the first
word magenta, the second green; daisies along the foot, white with brown
hearts and yellow with red.  The background is left clear.
"""
import math
import random
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, CYAN, DARK_GREY, GREEN, GREY,  # noqa: E402
                             LIGHT_BLUE, LIGHT_CYAN, LIGHT_GREEN, LIGHT_MAGENTA, LIGHT_RED,
                             MAGENTA, RED, WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/gallery/e.ans', Sauce('Flower Power', 'Aurelian', 'Prism Arts', '19920601'))

# The rainbow, a band of the ring each, clockwise from the top: (bright, dim).
RAINBOW = [(LIGHT_RED, RED), (YELLOW, BROWN), (LIGHT_GREEN, GREEN), (LIGHT_CYAN, CYAN),
           (LIGHT_BLUE, BLUE), (LIGHT_MAGENTA, MAGENTA)]
CENTRE, OUTER, INNER = (18.5, 21.0), 16.5, 11.0
LIGHT = (-0.45, -0.55, 0.70)      # toward the light: left, up, out of the screen


def ring_ink(x, y):
    """The ring as a tube: its surface turned toward the light shines, the
    rest falls off to the band's dim colour and to black underneath."""
    dx, dy = x - CENTRE[0], y - CENTRE[1]
    r = math.hypot(dx, dy)
    angle = (math.degrees(math.atan2(dx, -dy)) + 360) % 360      # 0 at the top, clockwise
    bright, dim = RAINBOW[int(angle // 60) % 6]
    mid, half = (OUTER + INNER) / 2, (OUTER - INNER) / 2
    d = max(-1.0, min(1.0, (r - mid) / half))                    # across the tube
    nx, ny, nz = dx / r * d, dy / r * d, math.sqrt(max(0.0, 1 - d * d))
    light = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]
    return bright if light > 0.25 else dim


def peace(c):
    x, y = CENTRE
    ring = c.mask().ellipse((x - OUTER, y - OUTER, x + OUTER, y + OUTER))
    ring.cut(c.mask().ellipse((x - INNER, y - INNER, x + INNER, y + INNER)))
    c.fill(ring, ring_ink)
    # a dim line round the outside and the inside rounds off the steps
    rim = c.mask().ellipse((x - OUTER - 1, y - OUTER - 1, x + OUTER + 1, y + OUTER + 1))
    rim.cut(c.mask().ellipse((x - OUTER, y - OUTER, x + OUTER, y + OUTER)))
    rim.join(c.mask().ellipse((x - INNER, y - INNER, x + INNER, y + INNER)).cut(
        c.mask().ellipse((x - INNER + 1, y - INNER + 1, x + INNER - 1, y + INNER - 1))))
    c.fill(rim, lambda px, py: RAINBOW[int(((math.degrees(math.atan2(px - x, y - py)) + 360)
                                            % 360) // 60) % 6][1])
    # the sign: a stroke down the middle, two down to the left and right
    inside = INNER + 0.5
    arms = c.mask().line([(x, y - inside), (x, y + inside)], 2.6)
    a = math.radians(45)
    arms.line([(x, y), (x - inside * math.sin(a), y + inside * math.cos(a))], 2.1)
    arms.line([(x, y), (x + inside * math.sin(a), y + inside * math.cos(a))], 2.1)
    arms.cut(c.mask().ellipse((x - INNER - 3, y - INNER - 3, x + INNER + 3, y + INNER + 3)).cut(
        c.mask().ellipse((x - INNER, y - INNER, x + INNER, y + INNER))))
    c.fill(arms, WHITE)
    c.rim(arms, GREY, 1, 0.6, 1.0)


def covered(x0, y0, x1, y1, steps=6):
    """How much of a box (pixels) the ring covers, its dim rims included."""
    inside = 0
    for i in range(steps):
        for j in range(steps):
            x = x0 + (x1 - x0) * (i + 0.5) / steps
            y = y0 + (y1 - y0) * (j + 0.5) / steps
            r = math.hypot(x - CENTRE[0], y - CENTRE[1])
            inside += INNER - 1 <= r <= OUTER + 1
    return inside / steps ** 2


def soften_ring(c, keep_clear):
    """Where the ring's edge crosses a cell neither along its middle nor
    its halves, the cell takes a shade of the band's dim colour as much
    as the ring covers it: the steps of the circle soften into the dark."""
    for row in range(0, 20):
        for col in range(0, 38):
            if any(x0 <= col <= x1 and y0 <= row <= y1 for x0, y0, x1, y1 in keep_clear):
                continue
            top, bottom = covered(col, 2 * row, col + 1, 2 * row + 1), \
                covered(col, 2 * row + 1, col + 1, 2 * row + 2)
            left, right = covered(col, 2 * row, col + 0.5, 2 * row + 2), \
                covered(col + 0.5, 2 * row, col + 1, 2 * row + 2)
            whole = (top + bottom) / 2
            if not 0.2 < whole < 0.85:
                continue
            if max(top, bottom, left, right) > 0.9:   # a half block draws this edge
                continue
            angle = (math.degrees(math.atan2(col + 0.5 - CENTRE[0],
                                             CENTRE[1] - 2 * row - 1)) + 360) % 360
            dim = RAINBOW[int(angle // 60) % 6][1]
            c.put(col, row, '░▒▓'[min(2, int(whole * 3))], dim)


# Flowers along the foot: (x, pixel row of the head, petals, heart, stem height).
FLOWERS = [(2, 36, WHITE, BROWN, 9), (13, 40, YELLOW, RED, 5), (25, 38, WHITE, BROWN, 7),
           (36, 41, YELLOW, RED, 4), (46, 36, WHITE, BROWN, 9), (58, 39, YELLOW, RED, 2),
           (69, 35, WHITE, BROWN, 6)]


# A daisy (pixels): a round head of petals, their tips notched, p in the
# light, q turned from it to the lower right; c its heart, a round disc.
DAISY = ["..p.p.p..", ".ppppppp.", "pppcccpqq", "ppcccccqq", "pppcccqqq", ".pqqqqqq.",
         "..q.q.q.."]
SHADE = {LIGHT_MAGENTA: MAGENTA, WHITE: GREY, LIGHT_RED: RED, YELLOW: BROWN, LIGHT_BLUE: BLUE,
         BROWN: RED, LIGHT_CYAN: CYAN}


def flower(c, x, y, petals, heart, stem):
    """A daisy on its stem, a leaf to each side."""
    mid = x + 3.5
    c.line([(mid, y + 5), (mid, y + 7 + stem)], GREEN, 1.0)
    leaf = y + 5 + stem * 0.5
    c.polygon([(mid, leaf + 1.5), (mid - 3.5, leaf - 1), (mid - 2, leaf + 1.5)], LIGHT_GREEN)
    c.polygon([(mid, leaf + 2.5), (mid + 3.5, leaf), (mid + 2, leaf + 2.5)], GREEN)
    if stem >= 6:                                  # a tall one has a second pair lower down
        leaf += 3
        c.polygon([(mid, leaf + 1.5), (mid - 3, leaf - 0.5), (mid - 2, leaf + 1.5)], LIGHT_GREEN)
        c.polygon([(mid, leaf + 2), (mid + 3, leaf), (mid + 2, leaf + 2)], GREEN)
    c.sprite(x - 1, y - 1, DAISY, {'p': petals, 'q': SHADE[petals], 'c': heart})



# Butterflies, pixels: w the near wing, v the far one, k the body.
BUTTERFLY = [".ww...vv.", "wwww.vvvv", "wwwwkvvvv", ".wwwkvvv.", "..wwkvv..", "..w.k.v.."]
BUTTERFLIES = [(35, 30, LIGHT_MAGENTA, MAGENTA), (0, 0, LIGHT_MAGENTA, MAGENTA)]


def ribbon(c, col, row, words):
    """A ribbon with the words on it, its ends folded back behind and
    forked; lit along its top edge."""
    width = len(words) + 4
    x0, x1, y = col, col + width, 2 * row
    c.rectangle((x0, y, x1, y + 2), MAGENTA)
    c.rectangle((x0, y - 1, x1, y), LIGHT_MAGENTA)                   # its lit edge
    c.sprite(x0 - 4, y, ["mmmm", ".mmm", "mmmm"], {'m': MAGENTA})   # the forked ends,
    c.sprite(x1, y, ["mmmm", "mmm.", "mmmm"], {'m': MAGENTA})       # folded back behind
    c.pixel(x0 - 1, y, BLACK)
    c.pixel(x1, y, BLACK)
    c.text(col + 2, row, words, WHITE, MAGENTA)


def grass(c):
    """Blades of grass along the foot, the sunny side of each lighter."""
    rng = random.Random(60)
    for x in range(0, 79):
        height = rng.choice((1, 2, 2, 3, 3, 5))
        for y in range(50 - height, 50):
            tip = y == 50 - height and height >= 2
            c.pixel(x, y, LIGHT_GREEN if tip else GREEN)


# Small daisies in the spaces of the sign (pixels from their top left).
SMALL_DAISY = ["..p..", ".ppp.", "ppcpp", ".ppp.", "..p.."]
IN_THE_SIGN = [(10, 13, YELLOW, BROWN), (22, 12, WHITE, BROWN)]
# A crown of them tucked into the ring, as the flower children wore them.
ON_THE_RING = [(5, 6, WHITE, BROWN), (28, 5, YELLOW, BROWN), (33, 25, WHITE, BROWN),
               (1, 27, YELLOW, BROWN)]
# And more of them low in the grass between the big ones.
IN_THE_GRASS = [(8, 43, WHITE, BROWN), (31, 44, WHITE, BROWN), (53, 43, YELLOW, BROWN),
                (64, 44, WHITE, BROWN), (76, 42, YELLOW, BROWN), (20, 44, YELLOW, BROWN),
                (42, 44, WHITE, BROWN), (57, 44, WHITE, BROWN)]


# Buds low in the grass between the flowers: (x, pixel row, colour).
BUDS = [(9, 44, WHITE), (20, 45, YELLOW), (32, 43, LIGHT_MAGENTA), (42, 45, WHITE),
        (53, 44, YELLOW), (63, 45, YELLOW), (76, 43, WHITE), (0, 45, YELLOW),
        (16, 42, LIGHT_MAGENTA), (35, 46, WHITE), (50, 46, LIGHT_MAGENTA), (67, 43, WHITE)]
BUD = [".p.", "ppp", ".g.", "Gg."]


def draw():
    c = Canvas()
    peace(c)
    # not under the daisies on the ring, the butterfly or the foot of the sign
    soften_ring(c, [(x, y // 2, x + 5, (y + 4) // 2) for x, y, _, _ in IN_THE_SIGN + ON_THE_RING]
                + [(0, 0, 9, 3), (17, 19, 19, 19)])
    for x, y, petals, heart in IN_THE_SIGN + ON_THE_RING:
        c.sprite(round(x), y, SMALL_DAISY, {'p': petals, 'c': heart})
    font = fonts.load('gallery_flower')
    for word, x, y, (bright, dim) in (('FLOWER', 37, 3, (LIGHT_MAGENTA, MAGENTA)),
                                      ('POWER', 42, 17, (LIGHT_GREEN, GREEN))):
        paint = [WHITE] + [bright] * 4 + [mix(bright, dim, 2)] * 2 + [dim] * 3
        for ch in word:
            x = fonts.letter(c, font, ch, x, y, paint, shadow=DARK_GREY, give_way=True) + 1
    grass(c)
    for x, y, colour in BUDS:
        c.sprite(x, y, BUD, {'p': colour, 'g': GREEN, 'G': LIGHT_GREEN})
    for x, y, petals, heart in IN_THE_GRASS:
        c.sprite(x, y, SMALL_DAISY, {'p': petals, 'c': heart})
    for x, y, petals, heart, stem in FLOWERS:
        flower(c, x, y, petals, heart, stem)
    for x, y, near, far in BUTTERFLIES:
        c.sprite(x, y, BUTTERFLY, {'w': near, 'v': far, 'k': DARK_GREY})
    ribbon(c, 50, 16, '~ peace & love ~')
    c.text(51, 0, 'aurelian/pa + prism arts \'92', DARK_GREY)
    return c


build = row_by_row(draw)


if __name__ == '__main__':
    run(PICTURE, build)
