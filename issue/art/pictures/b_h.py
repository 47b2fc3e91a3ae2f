#!/usr/bin/python3
"""NewsStand ad H, The Gravel Pit (b/h.ans), by Flux of Neon Cartel.

A loaded dump truck pulled up beside the gravel heap, the heap lit from
the left, the truck's paint banded from yellow down into the brown of its
shadow; the beacon on the cab flashes.  GRAVEL PIT over them in quarried
stone letters, the board's facts under them, hazard stripes along the
foot.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas, smooth  # noqa: E402
from toolkit.colours import (BLACK, BROWN, CYAN, DARK_GREY, GREY, LIGHT_CYAN,  # noqa: E402
                             WHITE, YELLOW)
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, drawn_row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/h.ans', Sauce('The Gravel Pit', 'Flux', 'Neon Cartel', '19920605'))

GROUND = 32         # the yard, in half-block pixels

# The pile, lit from the upper left: its outline, the ramp from the lit
# slope across to the shadowed one, stones catching the light on it.
PILE = [(1, GROUND), (4, 28.0), (8, 23.0), (12, 19.4), (15, 18.4), (18, 19.2), (22, 22.5),
        (27, 27.0), (31, GROUND)]
# The truck, facing left, in half-block pixels: bumper, hood and grille,
# the cab and its windows, the exhaust stack, the ribbed box with its load,
# the frame, three wheels.
HOOD = (34, 19, 44, 26)
CAB = [(43, 26), (43, 14), (45, 12.5), (53, 12.5), (53, 26)]
WINDSHIELD = [(44, 19), (44, 16), (46, 14), (48, 14), (48, 19)]
SIDE_WINDOW = (49, 14, 52, 19)
BOX = (54, 16, 76, 25)
LOAD = [(54, 16.5), (57, 13.6), (62, 11.6), (67, 11.2), (72, 12.6), (75.5, 15), (76, 16.5)]
FRAME = (34, 25, 76, 26)
TAILGATE = (76, 15, 77, 26)
WHEELS = [37, 62, 68]     # the first column of each wheel, in cells
WHEEL_ROW = 13
# A wheel, three cells high and six wide, round: the tire (t) in dark
# grey, the hub (h) grey with the sun on its upper left (s).
WHEEL = (["▄████▄",
          "█▐▀█▌█",
          "▀████▀"],
         ["tttttt",
          "thsght",
          "tttttt"])
WHEEL_INKS = {'t': DARK_GREY, 'h': (GREY, DARK_GREY), 's': (WHITE, GREY), 'g': GREY}
# The cab's sloped windscreen and its rounded front, the hood's nose, by
# cells: (col, row, glyph, fg, bg).
CAB_CELLS = [(43, 6, ' ', BLACK, BLACK), (44, 6, '▄', YELLOW, BLACK),
             (43, 7, '▐', YELLOW, BLACK), (44, 7, '█', YELLOW, BLACK),
             (45, 7, '█', YELLOW, BLACK), (46, 7, '▐', LIGHT_CYAN, CYAN),
             (47, 7, '█', WHITE, BLACK),
             (44, 8, '█', YELLOW, BLACK), (45, 8, '▐', LIGHT_CYAN, CYAN),
             (46, 8, '█', LIGHT_CYAN, BLACK), (47, 8, '█', LIGHT_CYAN, BLACK),
             (44, 9, '▐', LIGHT_CYAN, CYAN), (45, 9, '█', LIGHT_CYAN, BLACK),
             (46, 9, '█', LIGHT_CYAN, BLACK), (47, 9, '█', LIGHT_CYAN, BLACK),
             (34, 9, ' ', BLACK, BLACK), (34, 10, '▐', YELLOW, BLACK),
             (34, 11, '▐', BROWN, BLACK), (34, 12, '▀', BROWN, GREY)]
# The truck's paint by cell row, down from the sun: yellow, yellow sinking
# into the brown of its shadow.
PAINT = {6: YELLOW, 7: YELLOW, 8: YELLOW, 9: YELLOW, 10: mix(YELLOW, BROWN, 3),
         11: mix(YELLOW, BROWN, 2), 12: BROWN}


def paint(x, y):
    return PAINT.get(int(y) // 2, BROWN)


# Across the pile from its lit left foot to its shadowed right one, by
# cells: white stones over grey, the grey, dark grey over grey.
ACROSS = [('█', WHITE, BLACK), ('▓', WHITE, GREY), ('▒', WHITE, GREY), ('░', WHITE, GREY),
          ('█', GREY, BLACK), ('░', DARK_GREY, GREY), ('▒', DARK_GREY, GREY),
          ('▓', DARK_GREY, GREY), ('█', DARK_GREY, BLACK)]
EDGE = [WHITE, WHITE, WHITE, GREY, GREY, GREY, DARK_GREY, DARK_GREY, DARK_GREY]


def pile_top():
    """The top pixel row of the pile at each of its columns."""
    pts = smooth(PILE, closed=False, steps=16)
    tops = {}
    for x in range(int(PILE[0][0]), int(PILE[-1][0])):
        c = x + 0.5
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            if x0 <= c <= x1:
                tops[x] = round(y0 + (y1 - y0) * (c - x0) / ((x1 - x0) or 1))
                break
    return tops


def draw_pile(c):
    """Cell by cell, the shade following the slopes; the stones of the
    heap in the glyphs (a cell a little lighter or darker than its
    neighbours), within the ramp."""
    left, right = PILE[0][0], PILE[-1][0]
    for x, top in pile_top().items():
        for row in range(top // 2, GROUND // 2):
            s = (x + 0.5 - left) / (right - left)
            i = max(0, min(len(ACROSS) - 1, int(s * len(ACROSS))))
            if row == top // 2 and top % 2:
                c.put(x, row, '▄', EDGE[i])
            else:
                c.put(x, row, *ACROSS[i])


def draw_truck(c):
    load = c.mask().polygon(smooth(LOAD, closed=False))
    c.fill(load, mix(DARK_GREY, GREY, 2))
    c.rim(load, GREY, -1, -1, 0.8)
    box = c.mask().rectangle(BOX)
    c.fill(box, paint)
    for x in range(57, 76, 4):                                  # the ribs of the box
        c.rectangle((x, BOX[1] + 1, x + 1, BOX[3]), BROWN)
    c.rectangle((BOX[0], BOX[1], BOX[2], BOX[1] + 1), YELLOW)
    c.rectangle(FRAME, DARK_GREY)
    hood = c.mask().rectangle(HOOD)
    c.fill(hood, paint)
    c.rectangle((HOOD[0], HOOD[1], HOOD[2], HOOD[1] + 1), YELLOW)
    c.rectangle((33, 25, 36, 27), GREY)                         # the bumper
    cab = c.mask().polygon(CAB)
    c.fill(cab, paint)
    c.rim(cab, YELLOW, 0, -1, 0.8)
    c.polygon(WINDSHIELD, LIGHT_CYAN)
    c.rectangle(SIDE_WINDOW, CYAN)
    c.rectangle((53, 13, 54, 16), GREY)                         # the exhaust stack
    c.fill(c.mask().rectangle(TAILGATE), paint)
    c.rectangle((TAILGATE[0], TAILGATE[1], TAILGATE[2], TAILGATE[1] + 1), YELLOW)
    c.pixel(45, 15, WHITE)                                      # the sun on the windscreen
    glyphs, inks = WHEEL
    for col in WHEELS:
        c.cell_sprite(col, WHEEL_ROW, glyphs, inks, WHEEL_INKS)
    for col, row, ch, fg, bg in CAB_CELLS:
        c.put(col, row, ch, fg, bg)


# The yard, row 16: packed brown earth, lit, and dark under the pile's
# right foot and the truck, the shadows the sun casts from the left.
SHADOWS = [(36, 80)]


def draw_ground(c):
    for x in range(80):
        c.put(x, GROUND // 2, '▀', BROWN)
    for x0, x1 in SHADOWS:
        for x in range(x0, x1):
            c.put(x, GROUND // 2, '▀', DARK_GREY)


def draw():
    c = Canvas()
    draw_pile(c)
    draw_truck(c)
    draw_ground(c)
    c.put(35, 10, '■', YELLOW, BROWN)                          # the headlight
    c.put(49, 5, '▄', YELLOW, BLACK, True)                      # the beacon on the cab, flashing
    font = fonts.load('gravel')
    x = 80 - 2 - font.width('GRAVEL PIT')
    fonts.letter(c, font, 'GRAVEL PIT', x, 3, [WHITE, GREY, GREY, GREY, GREY, DARK_GREY, DARK_GREY])
    c.text(x - 6, 2, 'THE', YELLOW)
    c.text(x - 4, 5, 'we dig files · rock-solid since 1990', BROWN)
    c.runs(3, 17, [('Sysop ', BROWN), ('Duane Kopecky', WHITE)])
    c.runs(52, 17, [('Dial ', BROWN), ('555-0163', YELLOW)])
    c.text(3, 18, 'Marl Creek  2400/9600 baud, up all day (down 4-5 a.m. for mail)', GREY)
    for i, line in enumerate(['610 megs of hard-rock files: utilities, source, games',
                              "11 of KiteNet's 30 conferences, DialPaper conf 42",
                              '60 minutes a day, no ratios',
                              'Doors: Shale Raiders, Quarry Poker, Dynamite Duane, Gravel Gold']):
        c.text(3, 19 + i, '■ ' + line, GREY)
    c.text(70, 22, 'flux/nc', DARK_GREY)
    return c


if __name__ == '__main__':
    run(PICTURE, drawn_row_by_row(draw))
