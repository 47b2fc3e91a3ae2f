#!/usr/bin/python3
"""ANSI Gallery C, Via Appia (f/gallery/c.ans), by Aurelian of Prism Arts.

The Appian Way at sundown, looking south out of Rome: the paving stones
run straight to the sun on the horizon, where the arches of an aqueduct
cross the plain; tombs, cypresses and stone pines stand along the road,
dark against the sky, their edges lit by the one light ahead.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas, smooth  # noqa: E402
from toolkit.cells import Cell  # noqa: E402
from toolkit.colours import (BLACK, BROWN, DARK_GREY, GREEN, GREY, LIGHT_GREEN, LIGHT_RED,  # noqa: E402
                             RED, WHITE, YELLOW)
from toolkit.paint import Ramp, mix, parts  # noqa: E402
from toolkit.picture import Picture, row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/gallery/c.ans', Sauce('Via Appia', 'Aurelian', 'Prism Arts', '19920601'))

HORIZON = 22.0                    # pixel row of the horizon
VP = (40.0, HORIZON)              # the vanishing point, where the sun sets
# The sky, a cell row a band from the top: night still overhead, the dusk
# shading down through red and brown; low down, where the tombs and trees
# stand against it, the glow in flat bands so that their dark shapes keep
# clean half-block edges.
SKY_BANDS = [BLACK, BLACK, BLACK, mix(RED, BLACK, 1), mix(RED, BLACK, 2), RED,
             mix(BROWN, RED, 2), BROWN, mix(YELLOW, BROWN, 2), YELLOW, YELLOW]


GLOW = Ramp(BLACK, RED, BROWN, YELLOW)


def sky(x, y):
    """The bands, and a dome of glow rising over the sun: the sky's colour
    by how far a point lies from the sun, squashed, so the bands bow."""
    row = min(int(y // 2), len(SKY_BANDS) - 1)
    if row >= 9:
        return SKY_BANDS[row]
    far = math.hypot((x - VP[0]) / 2.4, (y - VP[1]) * 1.1) / 22
    # the sun's rays fanning up through the haze, a little brighter than between
    ray = math.degrees(math.atan2(x - VP[0], VP[1] - y)) % 9 < 3
    return GLOW.tone(1.02 - far + (0.07 if ray else 0))


# The sun on the horizon, whole cells of white in the yellow glow
# (column, row, length).
SUN_CELLS = [(39, 9, 2), (38, 10, 4)]
ROAD_FOOT = (13.0, 67.0)          # the road's edges at the bottom of the screen
KERB = 0.06                       # the kerbstones' share of the road's width, each side


def road_edges(y):
    t = (y - HORIZON) / (50 - HORIZON)
    return VP[0] + (ROAD_FOOT[0] - VP[0]) * t, VP[0] + (ROAD_FOOT[1] - VP[0]) * t


def across_at(x, y):
    """-1 at the left kerb, 1 at the right, for a pixel of the road."""
    t = (y - HORIZON) / (50 - HORIZON)
    half = (ROAD_FOOT[1] - ROAD_FOOT[0]) / 2 * t
    return (x - VP[0]) / half if half else 0.0


def courses():
    """The pixel rows of the joints across the road, from the foot of the
    screen toward the horizon: equal steps on the ground, closing up."""
    rows, k = [], 0
    while True:
        y = HORIZON + 27 / (1 + 0.34 * k)
        if y - HORIZON < 5.5:
            return rows
        rows.append(y)
        k += 1


def road_point(across, y):
    left, right = road_edges(y)
    return ((left + right) / 2 + across * (right - left) / 2, y)


# The blocks' colours by how far off they lie: (the two tones a block may
# take, the joints); the sky's light on them grows toward the horizon.
NEAR = ((DARK_GREY, DARK_GREY, DARK_GREY, GREY), BLACK)
MIDDLE = ((GREY, DARK_GREY, GREY), BLACK)
FAR = ((BROWN, BROWN, YELLOW), BROWN)
LIT = {DARK_GREY: GREY, GREY: WHITE, BROWN: YELLOW, YELLOW: YELLOW}


def paving(c):
    """The basalt blocks, course by course and pixel by pixel: each block
    lit along its far edge by the low sun ahead, its own height, the joints
    dark between them; far off the blocks run together into the sheen of
    the road under the sky, brightest down its crown."""
    rng = random.Random(11)
    rows = [50.0] + courses()
    stones = {}                      # (x, y) -> ink
    for near, far in zip(rows, rows[1:]):
        count = 11 if near > 40 else 8 if near > 31 else 5
        stagger = rng.random()
        joints = sorted((j + stagger + rng.uniform(-0.12, 0.12)) / count * 2 - 1
                        for j in range(-1, count + 1))
        lifts = [rng.choice((-1, 0, 0, 1)) if near - far > 3 else 0 for _ in joints]
        tones, joint = NEAR if near > 40 else MIDDLE if near > 30 else FAR
        bodies = [rng.choice(tones) for _ in joints]
        for y in range(int(far) - 1, int(near)):
            left, right = road_edges(y + 0.5)
            for x in range(math.floor(left), math.ceil(right)):
                a = across_at(x + 0.5, y + 0.5)
                if abs(a) > 1 - KERB:
                    continue
                i = next(i for i, j in enumerate(joints) if j > a) - 1
                top = int(far) + lifts[i]
                if y < top:
                    continue
                half = (right - left) / 2
                middle = min(a - joints[i], joints[i + 1] - a) / (joints[i + 1] - joints[i])
                if min(a - joints[i], joints[i + 1] - a) * half < 0.5 or \
                        (y == top and near - far >= 3.5):
                    ink = joint
                elif y == top + 1 and near - far >= 3.5 and middle > 0.2:
                    ink = LIT[bodies[i]]               # the crown of a worn block, toward the light
                else:
                    ink = bodies[i]
                stones[x, y] = ink
    for (x, y), ink in stones.items():
        c.pixel(x, y, ink)
    # far off, the sheen
    far = rows[-1]
    c.fill(c.mask().polygon([VP, road_point(1, far + 1), road_point(-1, far + 1)]),
           lambda x, y: YELLOW if abs(across_at(x, y)) < 0.4 else BROWN)
    # the verges of grass outside them, a tuft's tip here and there in the glow
    for y in range(int(HORIZON) + 3, 50):
        left, right = road_edges(y + 0.5)
        for edge, step in ((left, -1), (right, 1)):
            for k in range(1, 3 + (y - int(HORIZON)) // 6):
                x = math.floor(edge) + step * k
                tuft = (x * 3 + y * 5) % 7
                c.pixel(x, y, BROWN if tuft == 0 else mix(GREEN, BLACK, 2))
    # the kerbstones along both edges
    for side in (-1, 1):
        c.fill(c.mask().polygon([VP, road_point(side, 50), road_point(side * (1 - KERB), 50)]),
               kerb)


def kerb(x, y):
    """The kerbstones: blocks set end to end, a joint at each course."""
    if y < 28:
        return BROWN
    rows = courses()
    joint = min(abs(y - r) for r in rows) < 0.6
    block = sum(r > y for r in rows) % 2                   # the kerbstones alternate, worn
    return BLACK if joint else (GREY if block else DARK_GREY) if y < 40 else \
        (DARK_GREY if block else mix(DARK_GREY, BLACK, 2))


ARCADE_TOP = 18.0                 # the aqueduct's top, far off across the plain
# Stretches of the aqueduct still standing, in pixel columns (the gaps fallen).
ARCADE = [(0, 24), (30, 36), (45, 52), (60, 80)]


def aqueduct(c):
    """The aqueduct far off across the plain: a long arcade on the horizon,
    dull brown in the haze against the glow, which shows through its arches (a pier, then
    three pixels of arch rounded at the top)."""
    for x0, x1 in ARCADE:
        for x in range(x0, x1):
            bay = x % 4
            for y in range(int(ARCADE_TOP), int(HORIZON)):
                if bay == 0 or y < ARCADE_TOP + 1 or (y == ARCADE_TOP + 1 and bay != 2):
                    c.pixel(x, y, BROWN)


def covered(c, mask):
    """The half-block pixels a mask covers (half of each or more)."""
    sc = c.scale
    image = mask.image
    box = image.getbbox()
    if not box:
        return set()
    m = image.load()
    out = set()
    for py in range(box[1] // sc, -(-box[3] // sc)):
        for px in range(box[0] // sc, -(-box[2] // sc)):
            inked = sum(m[px * sc + i, py * sc + j] >= 128 for i in range(sc) for j in range(sc))
            if 0 <= px < 80 and 0 <= py < 50 and 2 * inked >= sc * sc:
                out.add((px, py))
    return out


def cypress(c, x, base, height, seed):
    """A cypress: a tall dark flame, pointed, fullest low down."""
    rng = random.Random(seed)
    width = max(2.0, height * 0.18)
    left, right = [], []
    steps = max(4, int(height / 1.5))
    for i in range(steps + 1):
        t = i / steps                                   # 0 at the tip, 1 at the foot
        w = width / 2 * (math.sin(math.pi * min(1.0, t * 0.62 + 0.02)) ** 0.9 if t < 0.8
                         else 0.62 * (1 - t) / 0.2 + 0.25)
        if 0 < i < steps:
            w *= 1 + rng.uniform(-0.06, 0.06)
        y = base - height + height * t
        left.append((x - w, y))
        right.append((x + w, y))
    c.polygon(smooth(right + left[::-1], steps=2), BLACK)
    # the edge toward the sun, lit
    toward = 1 if x < VP[0] else -1
    shape = covered(c, c.mask().polygon(smooth(right + left[::-1], steps=2)))
    for px, py in shape:
        if (px + toward, py) not in shape and py > base - height * 0.85:
            c.pixel(px, py, BROWN)


# The gate we look out through: its opening (an ellipse, the arch's
# intrados, down to the springing, then the straight jambs) and the ring of
# voussoirs round it.
OPENING = (13.0, 8.0, 67.0, 44.0)
RING = 5.0                        # the voussoirs' depth, pixels
PANEL = (22, 0.5, 58, 6.5)          # the inscription on the attic


def in_opening(x, y):
    x0, y0, x1, y1 = OPENING
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if y >= cy:
        return x0 <= x <= x1
    return ((x - cx) / ((x1 - x0) / 2)) ** 2 + ((y - cy) / ((y1 - y0) / 2)) ** 2 <= 1


DEPTH = 0.74                      # the far mouth of the passage, as a share of the near


def in_scaled(x, y, scale):
    """Inside the opening seen at a depth: the near one shrunk toward the
    vanishing point (closed along the foot of the screen)."""
    px, py = VP[0] + (x - VP[0]) / scale, VP[1] + (y - VP[1]) / scale
    return py <= 50 and in_opening(px, py)


def passage_depth(x, y):
    """How far into the passage through the gate a point of its walls or
    vault lies (0 at the near face, 1 at the far mouth), and where that
    line of it meets the near face; None where the far mouth shows."""
    if in_scaled(x, y, DEPTH) or not in_scaled(x, y, 1.0):
        return None
    lo, hi = DEPTH, 1.0               # inside at hi, outside at lo
    for _ in range(14):
        mid = (lo + hi) / 2
        if in_scaled(x, y, mid):
            hi = mid
        else:
            lo = mid
    q = (VP[0] + (x - VP[0]) / hi, VP[1] + (y - VP[1]) / hi)
    return (1 - hi) / (1 - DEPTH), q


STONE_RAMP = Ramp(BLACK, DARK_GREY, GREY)
BRICK_RAMP = Ramp(BLACK, RED, BROWN, YELLOW)


def passage_ink(x, y):
    """The vault of the passage, its coffers of brick framed by ribs of
    travertine, and its side walls in courses of the two: dark by us,
    warming toward the far mouth where the glow comes in."""
    found = passage_depth(x, y)
    if found is None:
        return None
    t, (qx, qy) = found
    x0, y0, x1, y1 = OPENING
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    light = 0.1 + 0.75 * t ** 1.3
    if qy >= 49.5:                                # the passage's floor, paved
        course = t * 6
        shift = (int(course) % 2) * 0.5
        if course % 1 < 0.18 or (qx / 5 + shift) % 1 < 0.12:
            return STONE_RAMP.tone(light - 0.15)  # the joints
        return STONE_RAMP.tone(light + 0.05)
    if qy < cy:                                   # the barrel vault, its coffers
        angle = math.degrees(math.atan2(qy - cy, qx - cx)) + 90
        u, v = (t * 5) % 1, (angle + 6) % 12 / 12
        if u < 0.3 or v < 0.25:
            return STONE_RAMP.tone(light + 0.1)   # the ribs
        if u > 0.8:
            return BRICK_RAMP.tone(light + 0.1)   # the coffer's side that the glow reaches
        return BRICK_RAMP.tone(light - 0.08)      # the coffer, sunk between the ribs
    course = int((qy - cy) // 2.5)                # the side walls, in courses
    if (qy - cy) % 2.5 < 0.6 or (t * 6 + course * 0.5) % 1 < 0.12:
        return STONE_RAMP.tone(light - 0.2)       # a joint
    # three courses of brick to one of travertine, as on the gate's face
    return (STONE_RAMP if course % 4 == 3 else BRICK_RAMP).tone(light)


def cell_of(ink):
    """A cell showing an ink over its whole area."""
    a, b, quarters = parts(ink)
    if quarters == 4:
        return ('█', a, BLACK)
    if b < 8:
        return ('░▒▓'[quarters - 1], a, b)
    return ('░▒▓'[3 - quarters], b, a)


def passage(c):
    """Whole cells where the passage fills them, so its shading stays clean;
    pixels along its edges."""
    for row in range(25):
        for col in range(80):
            inks = [passage_ink(col + 0.5, 2 * row + dy + 0.5) for dy in (0, 1)]
            if all(i not in (None, 'floor') for i in inks):
                ink = passage_ink(col + 0.5, 2 * row + 1.0)
                if ink not in (None, 'floor'):
                    c.put(col, row, *cell_of(ink))
                    continue
            for dy, ink in enumerate(inks):
                if ink not in (None, 'floor'):
                    c.pixel(col, 2 * row + dy, ink)


def in_arch(x, y, grow):
    """Inside the opening grown by grow pixels all round."""
    x0, y0, x1, y1 = OPENING
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    ax, ay = (x1 - x0) / 2 + grow, (y1 - y0) / 2 + grow
    if y >= cy:
        return x0 - grow <= x <= x1 + grow
    return ((x - cx) / ax) ** 2 + ((y - cy) / ay) ** 2 <= 1


# The columns set against the gate's face either side of the arch: the
# left one's pixel columns (x, tone from the left; the right one mirrors
# it), rounded, lit on the side toward the arch.
COLUMN_X = 2
COLUMN_TONES = "kddDGgb"
CAPITAL_Y, BASE_Y = 10, 45


def column(px, py):
    """The ink of a column's pixel, or None off the columns."""
    for x0, tones in ((COLUMN_X, COLUMN_TONES), (80 - COLUMN_X - len(COLUMN_TONES),
                                                 COLUMN_TONES[::-1])):
        if py < CAPITAL_Y - 2:
            return None
        wide = py < CAPITAL_Y or py >= BASE_Y                # the capital and the base
        left, right = (x0 - 1, x0 + len(tones) + 1) if wide else (x0, x0 + len(tones))
        if left <= px < right:
            if wide:                                          # volutes, leaves, a torus
                if py in (CAPITAL_Y - 2, BASE_Y):
                    return GREY if (px - left) % 3 == 1 else DARK_GREY
                return BROWN if (px - left) % 2 else mix(DARK_GREY, BLACK, 2)
            return INKS[tones[px - x0]]
    return None


def part(px, py):
    """What of the gate a pixel is: None in the opening, or its ink (the
    voussoirs, the lit rims, the columns, the impost), or 'wall'."""
    x0, y0, x1, y1 = OPENING
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    x, y = px + 0.5, py + 0.5
    if in_opening(x, y):
        return None
    if in_arch(x, y, RING) and y < cy:
        angle = math.degrees(math.atan2(y - cy, x - cx)) + 90     # 0 at the keystone
        stone = math.floor((angle + 6) / 12)
        if in_arch(x, y, 1.0):
            return BROWN                                           # the intrados, lit
        if (angle + 6) % 12 < 2.6 or not in_arch(x, y, RING - 1):
            return BLACK                                           # the joints, the extrados
        inner = in_arch(x, y, RING / 2)                            # its lit inner half
        if stone == 0:
            return GREY if inner else DARK_GREY                   # the keystone
        if stone % 2:                                              # travertine and brick in turn
            return DARK_GREY if inner else mix(DARK_GREY, BLACK, 3)
        return BROWN if inner else RED
    if in_arch(x, y, 1.0):
        return BROWN                                               # the jambs' lit edge
    if column(px, py) is not None:
        return column(px, py)
    if cy - 1 <= py <= cy + 1:                                      # the impost moulding
        return mix(DARK_GREY, BLACK, 3) if py < cy else BLACK if py > cy else DARK_GREY
    return 'wall'


def masonry(col, row):
    """A cell of the gate's face: bands of brick, three courses deep,
    between which the wall is faced in opus reticulatum, small squares of
    tufa set on the diagonal in a net of joints; paler where the glow from
    the arch reaches it."""
    near = in_arch(col + 0.5, 2 * row + 1, RING + 5)
    if row % 8 < 2:                                          # a band of brick
        block, place = divmod(col + (row % 2) * 3, 6)
        if place == 5:
            return (' ', BLACK, BLACK)
        ch = '▒' if row % 2 == 0 and (place == 0 or near) else '░'
        return (ch, (RED, BROWN)[block % 2], BLACK)
    a, b = (col + row) % 4, (col - row) % 4                  # the net on the diagonal
    if a == 0 or b == 0:
        return ('░', DARK_GREY, BLACK) if near else (' ', BLACK, BLACK)
    tufa = BROWN if ((col + row) // 4 + (col - row) // 4) % 2 else DARK_GREY
    return ('▒' if near else '░', tufa, BLACK)


def gate(c):
    """The gate out of the city, dark against the glow: courses of
    travertine and brick on its face, paler where the glow from the arch
    reaches them; the voussoirs of the arch parted by joints that run to its
    centre, their inner edge catching the light; the columns either side;
    the inscription above."""
    for row in range(25):
        for col in range(80):
            top, bottom = part(col, 2 * row), part(col, 2 * row + 1)
            if top == bottom == 'wall':
                c.put(col, row, *masonry(col, row))
                continue
            for py, ink in ((2 * row, top), (2 * row + 1, bottom)):
                if ink is not None:
                    c.pixel(col, py, BLACK if ink == 'wall' else ink)
    px0, py0, px1, py1 = PANEL
    c.rectangle((px0 - 1, py0, px1 + 1, py1 + 1), DARK_GREY)     # the tablet's moulding
    c.rectangle((px0, py0, px1, py1), GREY)                        # its face, travertine
    for x, step in ((px0 - 1, -1), (px1 + 1, 1)):                 # and its dovetail ears
        c.polygon([(x, py0 + 1), (x + step * 3.5, py0 + 3), (x, py1 - 1)], DARK_GREY)
        c.polygon([(x, py0 + 2), (x + step * 2, py0 + 3.4), (x, py1 - 2)], GREY)
    for col in range(px0 - 1, px1 + 1):
        for row in range(int(py0) // 2, int(py1) // 2 + 1):
            c.unput(col, row)
    frieze(c)


# The frieze either side of the inscription: festoons of laurel slung
# between rosettes, cut in the stone and catching the last light, over a
# cornice (cells: column offset within each bay of FESTOON_BAY).
FESTOON_BAY = 7
FESTOON = ["▄▀   ▀▄", " ▀▄▄▄▀ ", "   ▀   "]
# Each festoon's colour, cell by cell: l its laurel (lit), L in shade,
# r the ribbon that ties it, g the rosette's drop.
FESTOON_INKS = ["rL   Lr", " hllLL ", "   g   "]
FESTOON_COLOURS = {'h': LIGHT_GREEN, 'l': GREEN, 'L': mix(GREEN, BLACK, 2), 'r': RED, 'g': GREY}


def frieze(c):
    for side in (range(0, PANEL[0] - 1), range(PANEL[2] + 1, 80)):
        for col in side:
            place = col % FESTOON_BAY
            c.put(col, 0, '▄', DARK_GREY) if place == 0 else c.put(col, 0, ' ', BLACK)
            for row, line in enumerate(FESTOON):
                ch = line[place]
                if ch != ' ':
                    ink = FESTOON_COLOURS[FESTOON_INKS[row][place]]
                    c.put(col, row + 1, *cell_of(ink)) if ch == '█' else \
                        c.put(col, row + 1, ch, *(parts(ink)[:2] if parts(ink)[2] < 4 else (ink, BLACK)))
                else:
                    c.put(col, row + 1, ' ', BLACK)
            # the cornice: an egg-and-dart moulding, and dentils below it
            c.put(col, 4, *(('▄', GREY, DARK_GREY) if col % 2 else ('▄', DARK_GREY, BLACK)))
            c.put(col, 5, *(('▀', DARK_GREY, BLACK) if col % 3 else (' ', BLACK, BLACK)))


# A far pine on the horizon (pixels), and the round tomb on the left: a
# drum on a square podium, battlements added in the Middle Ages.
FAR_PINE = ["..kkkkk..", "kkkkkkkkk", ".kk.k.kk.", "....k....", "....k...."]
FAR_PINES = [55]
# A nearer stone pine on the right of the road: its crown (pixels from
# (43, 12)) on a tall bare trunk.
PINE = [
    "....bbbb....bbb...",
    "..bbkkkkbbbbkkkbb.",
    "bkkkkkkkkkkkkkkkkb",
    ".kkkkk.kkkkkk.kkk.",
    "..k.....kk.....k..",
]

# The drum in shadow, lit only along its right side toward the sun: its
# battlements, the frieze below them, the drum, then the square podium.
DRUM_TOMB = [
    "b.b.b.b.b.b",
    "kkkkkkkkkyb",
    "DgDgDgDgDgb",
    "kkkkkkkkkkb",
    "kkkkkkkkkkb",
    "kkkkkkkkkkb",
]
PODIUM = ["bbbbbbbbbbbbb", "kkkkkkkkkkkkb", "kkkkkkkkkkkkb"]
INKS = {'k': BLACK, 'g': GREY, 'G': DARK_GREY, 'D': mix(DARK_GREY, BLACK, 2),
        'd': mix(DARK_GREY, BLACK, 1), 'b': BROWN, 'y': YELLOW}


# The plain by its distance (pixel rows below the horizon): the sun's
# light on it far off, the dusk coming on near.
GROUND = [(1.5, BROWN), (4, mix(BROWN, GREEN, 3)), (7, mix(BROWN, GREEN, 2)),
          (12, mix(GREEN, BLACK, 2)), (99, mix(GREEN, BLACK, 1))]
# Every other strip a step darker.
STRIPS = {mix(BROWN, GREEN, 3): mix(BROWN, GREEN, 2), mix(BROWN, GREEN, 2): mix(GREEN, BLACK, 3),
          mix(GREEN, BLACK, 2): mix(GREEN, BLACK, 1), mix(GREEN, BLACK, 1): mix(GREEN, BLACK, 2)}


def vineyards(c):
    """Rows of vines in the fields either side of the road, running off
    toward the sun as the road does."""
    for k in range(2, 10):
        for side in (-1, 1):
            slope = side * (1.2 + k * 0.9)              # pixels across per pixel down
            start = (VP[0] + slope * 4, HORIZON + 4)
            end = (VP[0] + slope * (50 - HORIZON), 50)
            c.line([start, end], mix(GREEN, BLACK, 3), 0.6)


def ground(c):
    """The plain: lit haze at the horizon, darkening toward us, in strips
    of field that close up with distance."""
    for y in range(int(HORIZON), 50):
        depth = y - HORIZON
        ink = next(tone for limit, tone in GROUND if depth < limit)
        strip = int(8 / (depth + 1.5) * 5) % 2      # equal strips on the ground, closing up
        if strip and ink in STRIPS:
            ink = STRIPS[ink]
        c.rectangle((0, y, 80, y + 1), ink)


# A traveller on the road, walking away from us toward the sun, his staff
# in his hand (pixels from TRAVELLER_AT), dark against the sheen.
TRAVELLER_AT = (39, 24)
TRAVELLER = [".k..", "kkkk", ".k.k", "k.k."]
# Clouds streaked over the sunset, lit from beneath by the sun gone down
# below them: (first column, row, length).
CLOUDS = [(31, 7, 7), (45, 8, 7), (36, 6, 5), (26, 8, 4), (50, 6, 5)]


# Tombs along the road beyond the gate, marble and travertine gone grey,
# each a step farther off: (side, foot as a pixel row); their tops catch
# the sky, their faces toward us are in shadow.
TOMBS = [(-1, 34), (-1, 31), (-1, 28.5), (-1, 26.5), (1, 36), (1, 32.5), (1, 29)]
TOMB_NEAR = ["..gg..", ".gggg.", "GGGGGG", "GDDDDG", "GDkkDG", "GDDDDG", "GGGGGG"]
TOMB_FAR = [".g.", "ggg", "GDG", "GGG"]


def tombs(c):
    for side, foot in TOMBS:
        left, right = road_edges(foot)
        sprite = TOMB_NEAR if foot > 33 else TOMB_FAR
        width = len(sprite[0])
        x = (left - 2 - width) if side < 0 else right + 2
        c.sprite(round(x), round(foot - len(sprite)), sprite, INKS)


# Two travellers setting out through the gate toward the sun, dark against
# the road ahead, the glow rimming their heads and shoulders (pixels): k
# their shapes, b the rim of light, y where it is brightest.
PILGRIM = [
    "..yy...",
    ".bkkb..",
    ".bkkb.y",
    "..kk..b",
    ".bkkkbb",
    "bkkkkkb",
    "bkkkkkb",
    "bkkkkkb",
    "bkkkkkb",
    ".bkkkb.",
    ".bkkkkb",
    ".bk.kb.",
    ".bk.kb.",
    ".b...b.",
    ".b...bb",
    "bb...b.",
]
COMPANION = [
    "..yy..",
    ".bkkb.",
    ".bkkb.",
    "bbkkbb",
    "bkkkkb",
    "bkkkkb",
    "bkkkkb",
    "bkkkkb",
    ".bkkb.",
    ".bkkb.",
    ".bkkb.",
    ".b..b.",
    ".b..b.",
    "bb..bb",
]
PEOPLE = [(33, 32, PILGRIM), (43, 34, COMPANION)]
# Swifts wheeling over the road at dusk (pixels).
SWIFTS = [(33, 14), (38, 13), (47, 15), (44, 12)]


def draw():
    c = Canvas()
    c.fill(c.mask().rectangle((0, 0, 80, HORIZON)), sky)
    ground(c)
    vineyards(c)
    aqueduct(c)
    for col, row, length in SUN_CELLS:
        c.text(col, row, '█' * length, WHITE)
    for col, row, length in CLOUDS:                    # lit underneath, dark above
        c.put(col, row, '▄', RED)
        c.text(col + 1, row, '▄' * (length - 2), LIGHT_RED, RED)
        c.put(col + length - 1, row, '▄', RED)
    for x in FAR_PINES:
        c.sprite(x, 17, FAR_PINE, INKS)
    for i, (x, base, height) in enumerate([(47.5, 24, 5), (55, 27, 10), (35, 24, 4)]):
        cypress(c, x, base, height, i)
    # a line of cypresses along each side of the road, closing up toward the sun
    for k, foot in enumerate((30, 27.4, 25.8)):
        left, right = road_edges(foot)
        height = (foot - HORIZON) * 1.1
        for side, x in ((-1, left - 1.5), (1, right + 1.5)):
            cypress(c, x, foot, height, 20 + 2 * k + (side > 0))
    c.line([(51.5, 26), (52, 21), (51.5, 16)], BLACK, 0.9)          # the pine's trunk
    c.sprite(43, 12, PINE, INKS)
    c.sprite(25, 17, DRUM_TOMB, INKS)
    c.sprite(24, 23, PODIUM, INKS)
    # the road
    left, right = road_edges(50)
    c.polygon([VP, (right, 50), (left, 50)], BLACK)
    paving(c)
    c.sprite(*TRAVELLER_AT, TRAVELLER, INKS)
    tombs(c)
    passage(c)
    for x, y, sprite in PEOPLE:
        c.sprite(x, y, sprite, {'k': BLACK, 'b': BROWN, 'y': YELLOW})
    gate(c)
    # the threshold: great blocks of travertine worn by the wheels
    for col in range(14, 67):
        block = (col - 14) // 6
        c.put(col, 24, ' ' if (col - 14) % 6 == 5 else '▀',
              GREY if block % 2 else DARK_GREY, BLACK)
    for x, y in SWIFTS:
        c.sprite(x, y, ["k.k", ".k."], INKS)
    font = fonts.load('gallery_appia')
    text = 'VIA·APPIA'
    fonts.letter(c, font, text, (80 - font.width(text)) // 2, 1,
                 RED)                        # cut in the stone and painted, as the Romans did
    c.text(2, 24, 'aurelian/pa', DARK_GREY)
    return c


def keep_the_fields(grid):
    """Where the road's kerb crosses a cell of shaded field the fitter
    reaches for plain green; the field keeps its own shade there."""
    for row in range(11, 25):
        for col in range(80):
            cell = grid[col, row]
            if GREEN in (cell.fg, cell.bg) and cell.ch in '█▀▄▌▐':
                grid[col, row] = Cell('▒', GREEN, BLACK)


build = row_by_row(draw, finish=keep_the_fields)


if __name__ == '__main__':
    run(PICTURE, build)
