#!/usr/bin/python3
"""NewsStand ad J, Phoenix Nest (b/j.ans), by Kid Nova of Neon Cartel.

The phoenix rising from her nest of embers, wings raised, each flight
feather a flame, dark red at the tip to yellow-hot at the root, her breast
white-hot; flames curl out of the nest under her; two embers still
flicker in her body (the only cells that blink).  The board's facts to either side of
her, PHOENIX NEST under her in letters of the same fire.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas, smooth  # noqa: E402
from toolkit.cells import Cell  # noqa: E402
from toolkit.colours import (BLACK, BROWN, DARK_GREY, GREY, LIGHT_RED, RED,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.paint import Linear, Ramp, mix  # noqa: E402
from toolkit.picture import Picture, row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/j.ans', Sauce('Phoenix Nest', 'Kid Nova', 'Neon Cartel', '19920615'))


# Her left wing (her right is its mirror about x = 40), in half-block
# pixels: the arm from the shoulder out to the wrist, and the flight
# feathers fanned from it like flames, each (base, tip, width): red, with
# a yellow-hot core running most of its length.
ARM = [(38, 11), (38, 17), (33, 15), (27.5, 11.5), (26, 8.5), (28, 6.8), (33, 9)]
FEATHERS = [((31, 8.5), (24, 0.4), 2.4), ((28.5, 8), (15, 0.6), 2.8), ((27, 8.5), (6.5, 2.6), 3.0),
            ((27, 10), (1.5, 8.0), 3.0), ((28, 12), (4.0, 14.0), 2.8), ((31, 13.5), (11, 18.0), 2.6),
            ((34, 15), (20, 20.0), 2.4)]
LOWER = 4           # the feathers from here on are the wing's lower edge
BODY = [(40, 9), (43, 11.5), (44, 17), (42.5, 22.5), (40, 25), (37.5, 22.5), (36, 17), (37, 11.5)]
HEAD = (37.5, 3.5, 42.5, 9.5)
BEAK = [(38.4, 4.8), (35.6, 4.9), (33.6, 6.4), (33.4, 8.2), (34.6, 7.2), (38.4, 7.6)]
CREST = [((41.5, 5), (47, 0.4), 1.6), ((40.5, 4.2), (43.5, -0.8), 1.4),
         ((42, 6), (49, 3.5), 1.4)]
# flames off the nest, each (base, height, lean, half width): they curl
# outward from her tail
TONGUES = [((31.5, 33), 6.5, -3.5, 2.6), ((36, 33.5), 9.5, -2.5, 3.0), ((44, 33.5), 9.5, 2.5, 3.0),
           ((48.5, 33), 6.5, 3.5, 2.6), ((40, 34), 11.5, 0, 2.4)]
NEST = [(27.5, 31), (29.5, 34.5), (34, 36.6), (46, 36.6), (50.5, 34.5), (52.5, 31), (46, 32.6),
        (40, 33), (34, 32.6)]
TWIGS = [[(29, 32), (37, 36.5)], [(33, 33), (44, 36.4)], [(51, 32), (43, 36.5)], [(47, 33), (36, 36.4)]]


def mirrored(points):
    return [(80 - x, y) for x, y in points]


def leaf(base, tip, width, reach=1.0):
    """A feather or a flame: a narrow leaf from base toward tip (reach of
    the way), widest a third of the way along."""
    (x0, y0), (x1, y1) = base, tip
    dx, dy = (x1 - x0) * reach, (y1 - y0) * reach
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    mx, my = x0 + dx * 0.35, y0 + dy * 0.35
    return smooth([base, (mx + nx, my + ny), (x0 + dx, y0 + dy), (mx - nx, my - ny)])


def draw_feather(c, base, tip, width):
    """Dark red at the tip, light red, then yellow-hot toward the root."""
    c.polygon(leaf(base, tip, width), RED)
    c.polygon(leaf(base, tip, width * 0.75, 0.65), LIGHT_RED)
    c.polygon(leaf(base, tip, width * 0.45, 0.5), YELLOW)


def tongue(c, base, height, lean, width):
    """A flame licking up from base and curling over to one side: red
    round its edge, light red, a yellow heart."""
    for scale, colour in ((1.0, RED), (0.55, YELLOW)):
        bx, by = base
        w, h = width * scale, height * (0.4 + 0.6 * scale)
        c.polygon(smooth([(bx - w, by), (bx - w * 0.7 + lean * 0.2, by - h * 0.55),
                          (bx + lean, by - h), (bx + w * 0.6 + lean * 0.5, by - h * 0.6),
                          (bx + w, by)]), colour)


# the two rows of feathers across her breast, red scallops under the
# yellow from these pixel rows, two feathers to a row
BREAST_FEATHERS = (15, 19)
SCALLOPS = (0, 1, 1, 0, 0, 1, 1, 0)
# white-hot in her breast: one cell each side of her middle
CORE = [(39, 6), (40, 6)]
# a shade cell of the wings as the nearest split along the feathers' bands
HALVED = {'░': lambda fg, bg: (' ', fg, bg), '▒': lambda fg, bg: ('▀', fg, bg),
          '▓': lambda fg, bg: ('█', fg, bg)}


def draw_phoenix(c):
    for m in ((lambda p: p), mirrored):
        for base, tip, width in FEATHERS[LOWER:]:                # their glow, under them
            b, t = m([base, tip])
            c.polygon(leaf(b, t, width + 1.4), mix(RED, BLACK, 2))
        for base, tip, width in FEATHERS:
            b, t = m([base, tip])
            draw_feather(c, b, t, width)
        c.polygon(smooth(m(ARM)), YELLOW)
    nest = c.mask().polygon(smooth(NEST))
    c.fill(nest, Linear(Ramp(YELLOW, BROWN, BLACK), (0, 31), (0, 38)))
    for twig in TWIGS:                                        # woven twigs
        c.line(twig, BLACK, 0.5)
    for base, height, lean, width in TONGUES:
        tongue(c, base, height, lean, width)
    body = c.mask().polygon(smooth(BODY))
    c.fill(body, YELLOW)
    for y in BREAST_FEATHERS:                                 # the feathers of her breast
        for x, dip in enumerate(SCALLOPS):
            c.pixel(36 + x, y + dip, RED)
    c.outline(body, RED, 0.6)
    for base, tip, width in CREST:
        draw_feather(c, base, tip, width)
    c.ellipse(HEAD, YELLOW)
    c.polygon(BEAK, BROWN)                                    # her hooked beak, dark on her face
    c.line([(38.2, 5.2), (35.4, 5.4), (34, 6.6)], YELLOW, 0.6)
    c.pixel(39, 5, BLACK)                                     # her eye


SIDE_FACTS = [
    (1, [('SYSOP', LIGHT_RED), ('Carmen Reyes', WHITE), ('DIAL', LIGHT_RED), ('555-0171', YELLOW),
         ('2400 / 9600 / 14,400', GREY), ('v.32bis, 24 hours a day', GREY),
         ('Larkspur Bend', GREY)]),
    (56, [('FILES', LIGHT_RED), ('880 megs in 52 areas', GREY), ('MAIL', LIGHT_RED),
          ('KiteNet and FlareNet', GREY), ('DialPaper conference 42', GREY),
          ('DOORS', LIGHT_RED), ('Ember Empire, Ash Lords', GREY),
          ('Firewing Quest, Cinders', GREY)]),
]


# The title's fire by pixel row: light red at the top, yellow, white-hot
# where the letters meet the ground.
FIRE = [LIGHT_RED, LIGHT_RED, YELLOW, YELLOW, YELLOW, YELLOW, WHITE]

# sparks thrown up off her wings
SPARKS = [(33, 1, '∙', YELLOW), (31, 2, '·', LIGHT_RED), (46, 1, '∙', YELLOW), (48, 2, '·', LIGHT_RED),
          (4, 3, '·', LIGHT_RED), (75, 3, '·', LIGHT_RED)]


def draw():
    c = Canvas()
    draw_phoenix(c)
    c.put(39, 10, '█', LIGHT_RED, RED, True)                 # two embers, flickering in her
    c.put(40, 11, '█', LIGHT_RED, RED, True)
    for col, lines in SIDE_FACTS:
        for i, (text, colour) in enumerate(lines):
            c.text(col, 9 + i, text, colour)
    c.text(1, 16, 'newcomers always welcome:', GREY)
    c.text(1, 17, 'no ratios, 60 min a day', GREY)
    font = fonts.load('ads_phoenix_flame')
    x = (81 - font.width('PHOENIX NEST')) // 2
    fonts.letter(c, font, 'PHOENIX NEST', x, 38, FIRE)
    c.runs(3, 23, [("risen from the ashes of the Great Disk Crash of '91,", LIGHT_RED),
                   (' and hotter than ever!', YELLOW)])
    for col, row, ch, colour in SPARKS:
        c.put(col, row, ch, colour)
    c.text(74, 0, 'kn/nc', DARK_GREY)
    return c


def finish(grid):
    """By hand over the fitted cells: the flat dither the fit left at the
    wing tips becomes one light red half cell toward her, and the white
    core glows out into the yellow."""
    for y in range(10):
        for x in list(range(0, 35)) + list(range(46, 80)):
            cell = grid[x, y]
            if cell.ch in '░▒▓':
                grid[x, y] = Cell(*HALVED[cell.ch](cell.fg, cell.bg))
    for x, y in CORE:
        grid[x, y] = Cell('█', WHITE, BLACK)


if __name__ == '__main__':
    run(PICTURE, row_by_row(draw, finish=finish, last_blank=False))
