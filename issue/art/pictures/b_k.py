#!/usr/bin/python3
"""NewsStand ad K, Thunder Road BBS (b/k.ans), by Rook of Cobalt Union.

Storm clouds over a desert highway at dusk, a muscle car heading into it,
its tail lights, plate and chrome bumper toward us; THUNDER and ROAD in
chrome, a word apart, a bolt running down the gap between them, clear of
the letters, to strike the flats; road signs with the board's number and
speeds, three panels of what the board holds, a bar along the foot.  The
screen assembles itself on the caller's console: the scenery first, then
the lightning, the name, the signs, and the small print last, each phase
dropped in scattered bursts (scattered.movements).

    b_k.py --search    print arrangements that land on the size (a minute)
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts, scattered  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.cells import COLUMNS as W  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, CYAN, DARK_GREY, GREEN, GREY,  # noqa: E402
                             LIGHT_BLUE, LIGHT_CYAN, LIGHT_RED, MAGENTA, RED,
                             WHITE, YELLOW)
from toolkit.picture import Picture, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('b/k.ans', Sauce('Thunder Road', 'Rook', 'Cobalt Union', '19920614'))
SEQUENCES = 3138
# The arrangement: seed, mean run length, runs per burst, burst reach, and
# the share of bursts that are sparks.  Found with --search; change them
# only together with the picture.
ARRANGEMENT = (2, 1.2, 4, 12, 0.6)
SKY = BLUE


def value_noise(seed, w, h, cell):
    """Smooth deterministic noise in [0,1] on a w x h grid."""
    r = random.Random(seed)
    gw, gh = w // cell + 2, h // cell + 2
    g = [[r.random() for _ in range(gw)] for _ in range(gh)]

    def at(x, y):
        fx, fy = x / cell, y / cell
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = g[iy][ix] * (1 - tx) + g[iy][ix + 1] * tx
        b = g[iy + 1][ix] * (1 - tx) + g[iy + 1][ix + 1] * tx
        return a * (1 - ty) + b * ty
    return at


# The storm cloud the bolt falls from, over the gap between the words, a
# cell a letter from column CLOUD_AT: its crown on row 1 in dark grey puffs
# frayed at the ends, its body lit grey from below where the bolt leaves
# it; and under it, between the words, its belly lit light cyan and white
# round the bolt's root, fading to cyan.
CLOUD_AT = 31
CLOUD_CROWN = "cdaaabbaaababbeeeefffeeeebbaabbaaadc cadc"
CLOUD_BELLY = "XhlwwlX"       # columns 47-53, the gap, on row 2
CLOUD_CELLS = {'a': ('▄', DARK_GREY, SKY), 'b': ('█', DARK_GREY, SKY), 'c': ('░', DARK_GREY, SKY),
               'd': ('▒', DARK_GREY, SKY), 'e': ('▀', DARK_GREY, GREY), 'f': ('█', GREY, SKY),
               'X': ('▀', GREY, CYAN), 'h': ('▄', LIGHT_CYAN, GREY), 'l': ('▄', LIGHT_CYAN, GREY),
               'w': ('▄', WHITE, GREY)}
BELLY_AT = 47
# The sky by row down to the horizon: clear night blue, then the dusk
# rising in bands of magenta over it, the glow on the horizon.
SKY_BANDS = {7: ('░', MAGENTA, SKY), 8: ('▒', MAGENTA, SKY)}


def draw_sky(p):
    """A clean sky: night blue over the name, dusk bands toward the
    horizon, a red glow low on it, and the one storm cloud."""
    glow = value_noise(7, W, 24, 9)
    for y in range(10):
        for x in range(W):
            if y == 9:
                p.put(x, y, '▒' if glow(x, 20) < 0.5 else '▓', RED, MAGENTA)
            else:
                p.put(x, y, *SKY_BANDS.get(y, (' ', GREY, SKY)))
    for i, key in enumerate(CLOUD_CROWN):
        if key != ' ':
            p.put(CLOUD_AT + i, 0, *CLOUD_CELLS[key])
    for i, key in enumerate(CLOUD_BELLY):
        p.put(BELLY_AT + i, 1, *CLOUD_CELLS[key])


# THUNDER ROAD in chrome: the sky in the top of the letters, a horizon
# across their middle, the desert glowing in their foot; a cell of the
# letters' solid part by its row, (character, ink, ground).
CHROME = [('█', WHITE, BLACK), ('█', LIGHT_CYAN, BLACK), ('▀', CYAN, BROWN),
          ('▒', YELLOW, BROWN), ('█', YELLOW, BLACK)]
# the colour of a half block on the sky, by row; the middle row's halves
# take the horizon's colours
EDGES = [WHITE, LIGHT_CYAN, None, YELLOW, YELLOW]
TITLE_AT = 4        # THUNDER's first column; ROAD follows a gap the bolt runs down
WORD_GAP = 7


def title_cells():
    font = fonts.load('thunder')
    cells, x = [], TITLE_AT
    for word in ('THUNDER', 'ROAD'):
        cells += [(x + cx, 1 + cy, c) for cx, cy, c in font.layout(word)]
        x += font.width(word) + WORD_GAP
    return cells


def draw_title(p):
    """THUNDER ROAD in five-row chrome letters, each word on its own, a
    drop shadow under them."""
    cells = title_cells()
    solid = {(cx, cy) for cx, cy, _ in cells}
    for cx, cy, _ in cells:                      # the shadow first, under the letters
        if (cx, cy + 1) not in solid:
            p.put(cx, cy + 1, '▀', BLACK, SKY)
    for cx, cy, c in cells:
        r = cy - 1
        if c == '█':
            p.put(cx, cy, *CHROME[r])
        else:
            edge = EDGES[r] or (CYAN if c == '▀' else BROWN)
            p.put(cx, cy, c, edge, SKY)


# The bolt's core by row: its first and last half column (two to a cell),
# a zigzag down the gap between the words that leans out to the flats.
BOLT = {2: (99, 101), 3: (100, 102), 4: (98, 100), 5: (97, 99), 6: (99, 101),
        7: (101, 104), 8: (103, 106), 9: (106, 109)}
BOLT_FORK = [(52, 15), (56, 16), (58, 18), (61, 19)]
FORK_FROM = 54      # the fork shows from this column, clear of the core


def draw_bolt(p):
    """A bolt out of the cloud's lit belly, down the gap between THUNDER
    and ROAD and clear of both, to strike the flats beyond the road: a
    white core edged in half cells on cyan, the air glowing either side,
    a yellow fork off it."""
    px = set()
    for (x0, y0), (x1, y1) in zip(BOLT_FORK, BOLT_FORK[1:]):
        for i in range(9):
            x = round(x0 + (x1 - x0) * i / 8)
            if x >= FORK_FROM:
                px.add((x, round(y0 + (y1 - y0) * i / 8)))
    for y in range(10):
        for x in range(W):
            top, bot = (x, 2 * y) in px, (x, 2 * y + 1) in px
            if top or bot:
                c = '█' if top and bot else '▀' if top else '▄'
                p.put(x, y, c, YELLOW, p.hand[x, y][0].bg, True)
    for y, (first, last) in BOLT.items():
        cols = range(first // 2, last // 2 + 1)
        for x in cols:
            left, right = first <= 2 * x <= last, first <= 2 * x + 1 <= last
            c = '█' if left and right else '▌' if left else '▐'
            p.put(x, y, c, WHITE, CYAN)
        for x in (cols[0] - 1, cols[-1] + 1):   # the air glowing on both sides of it
            if p.hand[x, y][0].ch in ' ░▒▓' and p.hand[x, y][0].bg == SKY:
                p.put(x, y, '▒', LIGHT_CYAN, SKY)


CAR_LEFT = [".....hhhh",     # the left half of a muscle car seen from behind,
            "....Bbbbc",     # in half-rows; the right half is its mirror: the
            "...BBbbcb",     # roof lit by the storm, the rear glass with the
            ".hhhhhhhh",     # bolt in it, the trunk lid and fenders lit, the
            "hBBBBBBBB",     # panel, the tail lights, the plate, the chrome
            "BtTtBBBBB",     # bumper, the tyres
            "BtTtBBByy",
            "gssssssss",
            ".dd......",
            ".dd......",
            ".dd......"]
CAR = [row + row[::-1] for row in CAR_LEFT]
CAR_AT = (39, 1)     # the car's top-left, in the road's half-rows and columns

# The road runs from a vanishing point on the horizon (column VANISH, half a
# row above the flats) out to columns 16 and 58 at the foot of the scene: each
# edge a grey line one half-row thick that steps one half cell a row, a dark
# grey shoulder under it.  The centre line's dashes, in half-rows, lengthen
# toward us.
VANISH = 37
SPREAD = 21 / 13.0   # columns the road widens by, each side, per half-row
CENTRE_DASHES = (0, 2, 5, 6, 9, 10, 11)


def road_edge(py):
    """How far each edge lies from the centre at the middle of half-row py."""
    return SPREAD * (py + 1.5)


def road_pixels():
    """Materials of the 80 x 12 half-row pixels of the road scene (rows 11-16)."""
    m = [['G'] * W for _ in range(12)]
    for py in range(12):
        near, far = road_edge(py + 0.5), road_edge(py - 0.5)
        for x in range(W):
            d = abs(x + 0.5 - (VANISH + 0.5))
            if d < far - 0.2:
                m[py][x] = 'R'
            elif d < near + 0.2:
                m[py][x] = 'L'
    for py in range(11):                          # the shoulder under the line
        for x in range(W):
            if m[py][x] == 'L' and m[py + 1][x] == 'R':
                m[py + 1][x] = 'S'
    for py in CENTRE_DASHES:
        m[py][VANISH] = 'D'
    for r, line in enumerate(CAR):
        for c, v in enumerate(line):
            if v != '.':
                m[CAR_AT[1] + r][CAR_AT[0] + c] = v
    return m


SOLID = {'G': BLACK, 'R': BLACK, 'L': GREY, 'S': DARK_GREY, 'D': YELLOW,
         'B': RED, 'h': LIGHT_RED, 'b': BLUE, 'c': LIGHT_CYAN, 's': WHITE, 't': LIGHT_RED, 'T': YELLOW,
         'y': YELLOW, 'g': GREY, 'k': BLACK, 'd': DARK_GREY}


FLATS = '░░▒▒▓▓'     # the desert by row, from the horizon to the foot


def draw_road(p):
    m = road_pixels()
    for y in range(6):
        flats = BROWN if FLATS[y] == '▓' else BLACK   # the flats' colour in a half cell
        for x in range(W):
            t, b = m[2 * y][x], m[2 * y + 1][x]
            if t == b == 'G':           # the flats, darker as they recede
                p.put(x, 10 + y, FLATS[y], BROWN, BLACK)
                continue
            if t == b == 'R':
                p.put(x, 10 + y, '░' if (x * 7 + y * 3) % 11 == 0 else ' ', DARK_GREY, BLACK)
                continue
            ct = flats if t == 'G' else SOLID[t]
            cb = flats if b == 'G' else SOLID[b]
            if ct == cb:
                p.put(x, 10 + y, '█', ct, BLACK)
            elif cb < 8:
                p.put(x, 10 + y, '▀', ct, cb)
            elif ct < 8:
                p.put(x, 10 + y, '▄', cb, ct)
            else:
                p.put(x, 10 + y, '▀', ct, cb & 7)


def draw_mesas(p):
    """Black flat-topped hills against the glow on row 10."""
    row = "  ▄▄▄▄▄                   ▄▄███▄▄           ▄▄▄▄▄▄▄                    ▄▄▄  "
    for x, c in enumerate(row):
        if c != ' ':
            p.put(x, 9, c, BLACK, MAGENTA)


def sign(p, x0, y0, w, lines, frame, fg, bg, post):
    for y in range(y0, y0 + len(lines) + 2):
        p.text(x0, y, ' ' * w, fg, bg)
    tl, tr, bl, br, hz, vt = frame
    p.text(x0, y0, tl + hz * (w - 2) + tr, fg, bg)
    p.text(x0, y0 + len(lines) + 1, bl + hz * (w - 2) + br, fg, bg)
    for i, (text, colour) in enumerate(lines):
        p.put(x0, y0 + 1 + i, vt, fg, bg)
        p.put(x0 + w - 1, y0 + 1 + i, vt, fg, bg)
        p.text(x0 + 1 + (w - 2 - len(text)) // 2, y0 + 1 + i, text, colour, bg)
    for px in (x0 + 4, x0 + w - 5):
        for y in range(y0 + len(lines) + 2, 16):
            p.put(px, y, '▐', post)
            p.put(px + 1, y, '▌', DARK_GREY)


def draw_signs(p):
    sign(p, 1, 8, 21, [("NEXT EXIT »", YELLOW), ("DIAL 555-0186", WHITE),
                       ("SYSOP BUCK DAWSON", WHITE), ("OPEN 24 HOURS", WHITE)],
         "╔╗╚╝═║", WHITE, GREEN, GREY)
    sign(p, 58, 8, 21, [("SPEED LIMIT", BLACK), ("14,400 BPS", RED),
                        ("300 baud and up", BLACK), ("v.32bis  v.42bis", BLACK)],
         "┌┐└┘─│", BLACK, GREY, GREY)


def box(p, x0, y0, w, h, title, frame, heading, lines):
    for y in range(y0, y0 + h):
        p.text(x0, y, ' ' * w, GREY)
    p.text(x0, y0, '╒' + '═' * (w - 2) + '╕', frame)
    p.text(x0 + 2, y0, '╡ ', frame)
    p.text(x0 + 4, y0, title, heading)
    p.text(x0 + 4 + len(title), y0, ' ╞', frame)
    p.text(x0, y0 + h - 1, '└' + '─' * (w - 2) + '┘', frame)
    for y in range(y0 + 1, y0 + h - 1):
        p.put(x0, y, '│', frame)
        p.put(x0 + w - 1, y, '│', frame)
    p.phase += 1
    for i, runs in enumerate(lines):
        p.runs(x0 + 2, y0 + 1 + i, runs)
    p.phase -= 1


def draw_panels(p):
    body, key = GREY, YELLOW
    box(p, 0, 17, 27, 7, "FILE LANES", CYAN, LIGHT_CYAN, [
        [("780", key), (" megabytes on-line", body)],
        [("48", key), (" file areas + CD-ROM", body)],
        [("Hot rod & repair texts", body)],
        [("New uploads every night", body)],
        [("No ratios first ", body), ("30", key), (" days", body)]])
    net, dots = LIGHT_CYAN, LIGHT_BLUE
    box(p, 27, 17, 26, 7, "MESSAGE NETS", CYAN, net, [
        [("KiteNet", net), (" ...... ", dots), ("30 conf", body)],
        [("RoadNet", net), (" ..... ", dots), ("car talk", body)],
        [("SpokeNet", net), (" .. ", dots), ("two wheels", body)],
        [("GearJam", net), (" ....... ", dots), ("trade", body)],
        [("Mail tossed at 3:00 am", CYAN)]])
    mark = LIGHT_RED
    box(p, 53, 17, 27, 7, "DOOR GAMES", CYAN, LIGHT_CYAN, [
        [("» ", mark), ("Asphalt Kings", body)],
        [("» ", mark), ("Drag Strip Duel  ", body), ("NEW!", YELLOW, True)],
        [("» ", mark), ("Trucker's Gamble", body)],
        [("» ", mark), ("Pit Stop Poker", body)],
        [("» ", mark), ("Bootlegger Run", body)]])


def draw_ribbon(p):
    text = " WHERE THE MODEMS ROAR AND THE FILES RUN HOT "
    x = (W - len(text)) // 2
    p.text(0, 16, '─' * W, RED)
    p.text(x - 3, 16, '═≡', LIGHT_RED)
    p.text(x + len(text) + 1, 16, '≡═', LIGHT_RED)
    p.text(x - 1, 16, '[', LIGHT_RED)
    p.text(x + len(text), 16, ']', LIGHT_RED)
    p.text(x, 16, text, WHITE)
    p.text(W - 9, 16, 'rook/cu', RED)        # the artist's tag in the rule


def draw_bar(p):
    p.text(0, 24, ' ' * W, WHITE, RED)
    runs = [(" Thunder Road BBS ", YELLOW), ("■", BLACK), (" call ", WHITE),
            ("555-0186", YELLOW), (" tonight ", WHITE), ("■", BLACK),
            (" KiteNet mail ", WHITE), ("■", BLACK), (" put the pedal down! ", WHITE)]
    p.runs((W - 1 - sum(len(t) for t, _ in runs)) // 2, 24, runs, RED)


def draw():
    p = Canvas()
    p.phase = 0                  # the scenery lands first,
    draw_sky(p)
    draw_mesas(p)
    draw_road(p)
    p.phase = 1                  # then the lightning strikes,
    draw_bolt(p)
    p.phase = 2                  # the name slams in over it,
    draw_title(p)
    p.phase = 3                  # the signs and frames go up,
    draw_signs(p)
    draw_ribbon(p)
    draw_panels(p)               # (their text lands in phase 4)
    p.phase = 4                  # and the small print comes last.
    draw_bar(p)
    return p


def build(size):
    canvas = draw()
    grid, phases = canvas.cells(), canvas.phases()
    return scattered.movements(grid, phases, ARRANGEMENT, size or PICTURE.size, SEQUENCES), grid


if __name__ == '__main__':
    if '--search' in sys.argv:
        canvas = draw()
        for found in scattered.search(canvas.cells(), canvas.phases(), PICTURE.size, SEQUENCES):
            print(*found)
        sys.exit()
    run(PICTURE, build)
