#!/usr/bin/python3
"""ANSI Gallery C, Via Appia (f/gallery/c.ans), by Aurelian of Prism Arts.

Looking south down the vaulted passage of the city gate at sundown, out
onto the Appian Way, under the gate's inscribed attic.  The passage is a
brick-faced barrel vault on travertine ribs, its bronze doors swung back
against the walls, the first milestone standing by the left one, the
floor paved with basalt worn into cart ruts; its far mouth frames the
setting sun, low and a little to the right, and the road running on to
it between cypresses and pines under long red clouds.  The sun is the
one light: it shines down the passage, lighting the paving in an arch of
light and the foot of the left wall, while the rest stands in shadow,
warm near the mouth and cold grey toward us.  A man and a boy set out
into the light, the man's shadow stretched back up the road to us.

The passage is drawn in perspective, pixel by pixel: each ray from the eye
finds the floor, a wall or the vault, and the surface there is shaded by
what of the sun and of the mouth's glow reaches it.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLACK, BROWN, DARK_GREY, GREY, LIGHT_RED, RED, WHITE, YELLOW  # noqa: E402
from toolkit.paint import Ramp, mix  # noqa: E402
from toolkit.picture import Picture, row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/gallery/c.ans', Sauce('Via Appia', 'Aurelian', 'Prism Arts', '19920601'))

# -- the view ----------------------------------------------------------------
EYE = (40.0, 28.0)                # the vanishing point on the screen, in pixels
FOCAL = 30.0                      # pixels to one unit of the passage at depth 1
FLOOR = -0.75                    # the floor below the eye; the walls stand at x = -1, 1
SPRING = 0.15                     # where the vault springs from the walls (radius 1)
MOUTH = 2.1                       # the depth of the far mouth of the passage
SUN = (0.1, 0.09)                # the way to the sun, across and up, per unit of depth

STONE = Ramp(BLACK, DARK_GREY, BROWN, YELLOW)  # travertine, from cold shade to sun
BASALT = Ramp(BLACK, DARK_GREY, GREY, WHITE)  # the paving
SKY = Ramp(YELLOW, BROWN, BLACK)              # the dusk, from the sun up and out


def ray(x, y):
    return (x - EYE[0]) / FOCAL, (EYE[1] - y) / FOCAL


def vault_height(x):
    return SPRING + math.sqrt(max(0.0, 1 - x * x))


def hit(dx, dy):
    """The surface a ray meets first inside the passage: (what, depth)."""
    found = []
    if dy < 0:
        found.append(('floor', FLOOR / dy))
    if dx:
        z = 1 / abs(dx)
        if FLOOR <= dy * z <= SPRING:
            found.append(('wall', z))
    a, b = dx * dx + dy * dy, -2 * SPRING * dy
    disc = b * b - 4 * a * (SPRING * SPRING - 1)
    if a and disc >= 0:
        z = (-b + math.sqrt(disc)) / (2 * a)
        if dy * z >= SPRING:
            found.append(('vault', z))
    return min(found, key=lambda f: f[1])


def sunlit(x, y, z):
    """Whether the sun reaches a point of the passage.  It shines in low
    through the mouth: the shadow of the mouth's arch falls on the floor
    as an arch of light reaching back toward us, the right wall's shadow
    cuts it on a slant, and on the left wall the light climbs no higher
    than the shadow of the arch's left side."""
    run = MOUTH - z
    if run <= 0:
        return True
    mx = x + run * SUN[0]
    if abs(mx) > 1:
        return False
    reach = REACH * (1 - mx * mx) ** 0.35
    if y <= FLOOR + 1e-6:
        return run <= reach
    return y - FLOOR <= (SPRING - FLOOR) * (1 - run / REACH)


REACH = 0.95                      # how far back the sun reaches along the floor


def glow(z):
    """The mouth's light on the stone, falling off toward us."""
    return max(0.0, 1 - (MOUTH - z) / 2.9) ** 1.4


# Two travellers, on the road a little beyond the mouth: across, depth,
# height.
WALKERS = [(-0.1, MOUTH + 2.4, 0.86)]


def in_walker_shadow(x, z):
    """The travellers' shadows on the floor, thrown back toward us."""
    for wx0, wz, tall in WALKERS:
        run = wz - z
        if run <= 0:
            continue
        wx = x + run * SUN[0]
        height = run * SUN[1]                     # how high the sun's ray is at his depth
        if height > tall:
            continue
        width = 0.09 if height < tall * 0.8 else 0.06
        if abs(wx - wx0) < width:
            return True
    return False


# -- the stone ---------------------------------------------------------------
BOUNCE = 4                        # steps of warmth the sunlit floor throws on the foot of the walls
RING = 0.3                       # from one transverse arch to the next
COURSES = 0.15                    # the height of a voussoir or course, round the arch


# The two leaves of the gate's door, swung back against the walls: bronze
# in shadow, in two panels, studded; the studs catch the glow, the leaf
# on the sun's side a little warmer.
DOOR = (0.72, 1.5, SPRING - 0.2)  # its near and far depth, its top
BRONZE = Ramp(BLACK, BROWN, YELLOW)


def door(y, z, warm):
    near, far, top = DOOR
    u = (y - FLOOR) / (top - FLOOR)                         # 0 at its foot, 1 at its top
    v = (z - near) / (far - near)                           # 0 at its near edge, 1 at the far
    px = FOCAL / z / z * (far - near)                       # pixels across the whole leaf
    py = FOCAL / z * (top - FLOOR)
    edge = min(v * px, (1 - v) * px, (1 - u) * py)
    if edge < 0.9:
        return BRONZE.tone(0.45 + 0.25 * v)                 # its frame, lit toward the mouth
    if abs(u - 0.5) * py < 0.6:
        return BRONZE.tone(0.4)                             # the rail between the panels
    return BRONZE.tone(0.1 + 0.12 * v + (0.08 if warm else 0))


def stone(kind, x, y, z):
    """Travertine of the walls and vault, built in transverse arches: each
    ring one tone, a step darker the nearer it stands to us, its far edge
    a step lighter where it catches the mouth's light, the joint between
    rings dark; the left wall takes the sun low down near the mouth."""
    if kind == 'wall' and DOOR[0] <= z <= DOOR[1] and y <= DOOR[2]:
        return door(y, z, x < 0)
    ring = (MOUTH - z) / RING
    band = math.floor(ring)
    step = max(1, round(9 - (MOUTH - z) * 5.2))
    if x > 0:
        step = max(1, step - 1)                               # the right side, further from the sun
    if kind == 'wall':
        step += round(BOUNCE * max(0.0, 1 - (y - FLOOR) / (SPRING - FLOOR)))  # the lit paving's glow
    width = RING * FOCAL / z / z
    into = (ring - band) * width                              # pixels from the ring's far edge
    if into < 1.2 and band < 8:
        step += 1
    if kind == 'wall' and x < 0 and sunlit(x, y, z):
        step = 11 if into > 0.8 else 12
    u = y - FLOOR if kind == 'wall' else SPRING - FLOOR + math.atan2(y - SPRING, abs(x))
    course = (u / COURSES) % 1 * COURSES * FOCAL / z          # pixels from the course's joint
    if (width - into) < 0.8 or band == 0 and into < 0.9:
        step = 0
    elif course < 0.9:
        step -= 2
    elif int(u / COURSES) % 2 and abs(into - width / 2) < 0.45:
        step -= 2                                             # the joints break between courses
    if 0.9 <= into < 1.9 and (width - into) >= 0.8 and band > 0:
        return RIB_EDGE[min(band, len(RIB_EDGE) - 1)]       # the rib's edge toward the mouth
    if into > RIB * FOCAL / z / z and (width - into) >= 0.8:
        return brick(u, z, step, kind == 'wall' and x < 0 and sunlit(x, y, z))
    return STONE.tones[max(0, min(step, len(STONE.tones) - 1))]


# Between the travertine ribs the walls are faced with brick, thin courses
# of it in lines of mortar, the sunlit stretch glowing orange.
RIB_EDGE = [YELLOW, YELLOW, BROWN, BROWN, BROWN, DARK_GREY, DARK_GREY, DARK_GREY]
RIB = 0.1                         # the depth of a rib along the passage
BRICK = Ramp(BLACK, RED, LIGHT_RED)
BRICK_COURSE = 0.075
SUNLIT_BRICK = [mix(YELLOW, RED, 2), mix(YELLOW, RED, 1)]


def brick(u, z, step, lit):
    f = (u / BRICK_COURSE) % 1
    big = BRICK_COURSE * FOCAL / z > 1.45
    mortar = f * BRICK_COURSE * FOCAL / z < 0.75 and big
    if lit:
        return SUNLIT_BRICK[1] if mortar else SUNLIT_BRICK[0]
    tone = round(step * 0.55)
    if tone >= 2:                         # lit enough to tell brick from mortar
        return BLACK if mortar else RED if tone < 5 else LIGHT_RED
    return BRICK.tones[max(0, tone)]


# -- the paving --------------------------------------------------------------
def course_edges():
    """The depths of the joints between courses of the paving, each course
    of basalt blocks a little longer than the one before it, not quite even."""
    rng = random.Random(11)
    edges, z = [], 0.25
    while z < 30:
        edges.append(z)
        z += 0.3 * (1 + 0.12 * len(edges)) * rng.uniform(0.85, 1.15)
    return edges


EDGES = course_edges()
OFFSETS = [random.Random(5 + i).uniform(0, 0.45) for i in range(len(EDGES))]
SLANTS = [random.Random(17 + i).uniform(-1, 1) for i in range(len(EDGES))]
WORN = [0, 0.1, -0.08, 0.04, 0, -0.12, 0.08]
RUTS = 0.45                       # the wheel ruts, this far either side of the crown
BLOCKS_ACROSS = 0.34              # a block's width across the road


def floor(x, z):
    """The paving: courses of blocks across the road; a block dark toward
    us, its far edge worn bright where the sun catches it, the joints
    dark; far off the joints close up into the sheen of the road."""
    lit = sunlit(x, FLOOR, z) and not in_walker_shadow(x, z)
    if abs(x) > 0.9 and z < MOUTH:
        return mix(BROWN, BLACK, 2) if lit else BLACK         # the gutter by the wall
    if 0.76 < abs(x) <= 0.9 and z < 14:
        # the kerbs along each side, their tops catching the light
        if abs(x) > 0.86:
            return BLACK
        return (WHITE if lit else GREY) if x < 0 else (GREY if lit else DARK_GREY)
    pixel = z * z / FOCAL / -FLOOR                          # ground depth per pixel row
    i = max(0, min(len(EDGES) - 2, next((k for k, e in enumerate(EDGES) if e > z), 1) - 1))
    near, far = EDGES[i], EDGES[i + 1]
    if abs(abs(x) - RUTS) < max(0.035, 0.55 * z / FOCAL) and z < 12:
        return DARK_GREY if lit else BLACK                  # the ruts the cart wheels wore
    if far - near < 2.5 * pixel:                            # too far to tell one block
        return BASALT.tone(0.8 if lit else 0.2)
    t = (z - near) / (far - near)                           # 0 at the near edge, 1 far
    along = (x + 1 + OFFSETS[i] + 0.12 * SLANTS[i] * (t - 0.5)) / BLOCKS_ACROSS
    across_px = (along % 1) * BLOCKS_ACROSS * FOCAL / z
    if z - near < pixel * 0.9 or across_px < 0.8:
        return BLACK if not lit else DARK_GREY
    if lit and (far - z) < pixel * 1.1 and (far - near) > 4 * pixel:
        return WHITE                                        # the far edge, worn bright
    if lit:
        worn = WORN[(i * 7 + int(along)) % len(WORN)]       # each block its own wear
        return BASALT.tone(0.5 + 0.35 * t + 0.1 * (1 - abs(x)) + worn)
    return BASALT.tone(0.05 + 0.2 * t + 0.25 * glow(min(z, MOUTH)))


# -- outside -----------------------------------------------------------------
SUN_AT = (EYE[0] + FOCAL * SUN[0], EYE[1] - FOCAL * SUN[1])

CYPRESSES = [(-2.1, 3.2, 2.3), (2.2, 3.9, 2.2), (-2.1, 5.0, 2.2), (2.2, 6.5, 2.3),
             (-2.1, 8.5, 2.1), (2.2, 12.0, 2.2)]


def cypress_at(x, y):
    """Whether the pixel lies on a cypress beyond the mouth: 0 off it, 1 on
    its shadowed body, 2 on its edge toward the sun, which the low light
    rims."""
    for cx, cz, h in CYPRESSES:
        sx = EYE[0] + FOCAL * cx / cz
        foot = EYE[1] - FOCAL * FLOOR / cz
        top = foot - FOCAL * h / cz
        if top <= y <= foot:
            t = (foot - y) / (foot - top)
            r = FOCAL * 0.3 / cz * (min(1.0, t * 4) * (1 - t) ** 0.9)
            if t < 0.06:
                r = FOCAL * 0.05 / cz
            if abs(x - sx) <= r:
                return 2 if x - sx > r - 0.5 and t > 0.06 else 1
    return 0


FIELDS = [BROWN, mix(BROWN, BLACK, 2), mix(BROWN, BLACK, 1), BLACK]


def outside(x, y, dx, dy):
    tree = cypress_at(x, y)
    if tree:
        return BLACK if tree == 1 else BROWN
    if dy < 0:
        z = FLOOR / dy
        gx = dx * z
        if abs(gx) < 1:
            return floor(gx, z)
        if abs(gx) < 1.3:
            return BROWN                                        # the beaten verge
        return FIELDS[min(len(FIELDS) - 1, int((y - EYE[1]) / 2))]
    far = math.hypot(x - SUN_AT[0], (y - SUN_AT[1]) * 1.3)
    if far < 2.4:
        return WHITE
    return SKY.tone((far - 2.4) / 44 + 0.03)


def scene(x, y):
    x, y = math.floor(x) + 0.5, math.floor(y) + 0.5     # whole pixels, each one ink
    dx, dy = ray(x, y)
    kind, z = hit(dx, dy)
    if z > MOUTH:
        return outside(x, y, dx, dy)
    px, py = dx * z, dy * z
    if kind == 'floor':
        return floor(px, z)
    return stone(kind, px, py, z)


# The travellers themselves, black against the sun, their right edges
# rimmed by it: a man with his staff, and a boy beside him (whose shadow,
# at this size, would only run into the man's, so it is left out).
MAN = [
    ".k..",
    "kkkr",
    "kkkr",
    ".kkr",
    "k.k.",
]
BOY = [
    "k..",
    "kkr",
    "kkr",
    "k.k",
]
TRAVELLER_INKS = {'k': BLACK, 'r': mix(BROWN, BLACK, 2)}


def travellers(c):
    for (x, z, _), rows in zip(WALKERS + [(0.2, MOUTH + 2.9, 0.6)], (MAN, BOY)):
        foot = EYE[1] - FOCAL * FLOOR / z
        c.sprite(round(EYE[0] + FOCAL * x / z) - 2, round(foot) - len(rows), rows,
                 TRAVELLER_INKS)


# The attic of the gate over our heads: a travertine tablet the width of the
# screen, lit from below by the glow off the road, under a cornice in
# shadow; its letters are cut in and painted red, the upper wall of each
# cut in shadow, the lower lip catching the light.
TABLET = 11                       # its bottom, in pixel rows


def tablet(c):
    c.fill(c.mask().rectangle((0, 0, 80, TABLET)), GREY)
    c.fill(c.mask().rectangle((0, 0, 80, 1)), DARK_GREY)                   # the cornice's shadow
    c.fill(c.mask().rectangle((0, TABLET - 1, 80, TABLET)), WHITE)         # its lit lower edge
    for x, ink in ((1, DARK_GREY), (2, WHITE), (77, DARK_GREY), (78, WHITE)):
        c.fill(c.mask().rectangle((x, 1, x + 1, TABLET - 1)), ink)        # its mouldings
    c.fill(c.mask().rectangle((0, TABLET, 80, TABLET + 1)), BLACK)         # the shadow under it


# The first milestone of the road, a round column standing by the left
# wall: in its own shade toward us, its edge toward the mouth rimmed with
# light, lines of its inscription cut across it.
MILESTONE = (-0.74, 1.3, 0.11, 0.62)   # across, depth, radius, height
MILESTONE_TONES = [BLACK, mix(DARK_GREY, BLACK, 2), DARK_GREY, DARK_GREY,
                   mix(GREY, DARK_GREY, 2), GREY, WHITE]


def milestone(c):
    x, z, r, h = MILESTONE
    centre = EYE[0] + FOCAL * x / z
    half = FOCAL * r / z
    foot = EYE[1] - FOCAL * FLOOR / z
    top = foot - FOCAL * h / z
    for col in range(math.floor(centre - half), math.ceil(centre + half)):
        across = (col + 0.5 - centre) / half                 # -1 on the left, 1 on the right
        if abs(across) > 1:
            continue
        tone = MILESTONE_TONES[min(len(MILESTONE_TONES) - 1,
                                   int((across + 1) / 2 * len(MILESTONE_TONES)))]
        for row in range(math.floor(top), math.ceil(foot)):
            ink = tone
            if row in (math.floor(top) + 4, math.floor(top) + 6, math.floor(top) + 8) \
                    and -0.4 < across < 0.8:
                ink = RED                                    # its inscription, painted red
            c.pixel(col, row, ink)
    cap = (centre - half - 0.7, top - 1.6, centre + half + 0.7, top)
    c.fill(c.mask().rectangle(cap), lambda px, py: GREY if px > centre else DARK_GREY)
    c.fill(c.mask().rectangle((cap[0], top - 1.6, cap[2], top - 0.8)),
           lambda px, py: WHITE if px > centre else GREY)


# Long clouds over the sunset, dusky red above, their undersides lit gold
# by the sun beneath them; and the low line of the hills on the horizon.
CLOUDS = [
    (27, 16, ["....rrrr.......",
              ".rrrddddrrrr...",
              "ddddddggdddddd.",
              ".gggg....ggg..."]),
    (43, 13, ["......rrr.....",
              "..rrrrdddrrr..",
              "rdddggggddddrr",
              ".gggg...ggggg."]),
    (47, 20, ["..rrrrrrrr.",
              "rddggggdddr",
              ".ggg...ggg."]),
    (29, 22, [".rrrrrr..",
              "rdggggdr.",
              ".gg..gg.."]),
    (51, 24, ["rrrrr.",
              ".gggg."]),
    (36, 13, ["..rrrrrrr..",
              "rdddgggdddr",
              ".ggg...ggg."]),
    (25, 19, ["rrrr",
              ".gg."]),
    (52, 16, ["..rrrr",
              "rddddr",
              ".ggg.."]),
    (33, 25, ["rrrrr..",
              ".ggggg."]),
    (40, 18, ["rrrr",
              ".gg."]),
    (45, 26, ["rrrrrr",
              ".gggg."]),
]
# Swallows over the road, dark against the glow.
BIRDS = [(35, 17, ["r.r", ".r."]), (44, 19, ["r..r", ".rr."]), (49, 14, ["r.r", ".r."]),
         (39, 21, ["r.r", ".r."]), (31, 14, ["r..r", ".rr."]), (46, 23, ["r.r", ".r."]),
         (33, 20, ["r.r", ".r."])]

CLOUD_INKS = {'r': RED, 'd': BROWN, 'g': YELLOW}
HILLS = [".....hhhh.........hhhhhh.....hhhh..",
         "hhhhhhhhhhhhhh.hhhhhhhhhhhhhhhhhhhh"]


# A stone pine in the fields to the left of the road, and another far off on
# the right: flat crowns on bare trunks, black against the glow, the
# crowns' tops rimmed gold.
PINE = ["...rrrrr.rrrr...",
        ".rrkkkkkrkkkkrr.",
        "kkkkkkkkkkkkkkkk",
        ".kk.kkkkkkk.kkk.",
        "......k.k.......",
        ".......k........",
        ".......k........"]
SMALL_PINE = ["..rrrr.rr.",
              ".rkkkkrkkr",
              "kkkkkkkkkk",
              "...k..k...",
              "....kk....",
              "....k....."]


def through_mouth(x, y):
    dx, dy = ray(x + 0.5, y + 0.5)
    return hit(dx, dy)[1] > MOUTH


def open_sky(x, y):
    dx, dy = ray(x + 0.5, y + 0.5)
    return hit(dx, dy)[1] > MOUTH and not cypress_at(x + 0.5, y + 0.5) and \
        math.hypot(x + 0.5 - SUN_AT[0], (y + 0.5 - SUN_AT[1]) * 1.3) > 2.4


def sky_details(c):
    """In the sky seen through the mouth only."""
    for x0, y0, rows in ((24, 21, PINE), (50, 23, SMALL_PINE)):
        for dy, line in enumerate(rows):
            for dx, ch in enumerate(line):
                if ch != '.' and through_mouth(x0 + dx, y0 + dy):
                    c.pixel(x0 + dx, y0 + dy, BLACK if ch == 'k' else YELLOW)
    for x0, y0, rows, inks in [(x, y, rows, CLOUD_INKS) for x, y, rows in CLOUDS] + \
            [(23, int(EYE[1]) - 2, HILLS, {'h': BROWN})]:
        for dy, line in enumerate(rows):
            for dx, ch in enumerate(line):
                if ch in inks and open_sky(x0 + dx, y0 + dy):
                    c.pixel(x0 + dx, y0 + dy, inks[ch])
    for x0, y0, rows in BIRDS:
        c.sprite(x0, y0, rows, {'r': RED})



STUD_ROWS, STUD_COLUMNS = 13, 7


def studs(c):
    """The doors' studs, a pixel each, in rows running off toward the mouth:
    bright where they catch the glow, on the left leaf the brightest."""
    near, far, top = DOOR
    for side in (-1, 1):
        for i in range(STUD_ROWS):
            if i == STUD_ROWS // 2:
                continue                                     # the rail
            y = FLOOR + (top - FLOOR) * (i + 0.5) / STUD_ROWS
            for j in range(STUD_COLUMNS):
                z = near + (far - near) * (j + 0.6) / (STUD_COLUMNS + 0.2)
                col = EYE[0] + FOCAL * side / z
                row = EYE[1] - FOCAL * y / z
                lit = (j + 1) / STUD_COLUMNS + (0.25 if side < 0 else 0)
                c.pixel(math.floor(col), math.floor(row),
                        YELLOW if lit > 0.75 else BROWN if lit > 0.3 else DARK_GREY)


def draw():
    c = Canvas()
    c.fill(c.mask().rectangle((0, 0, 80, 50)), scene)
    sky_details(c)
    travellers(c)
    studs(c)
    milestone(c)
    font = fonts.load('gallery_appia')
    text = 'VIA·APPIA'
    tablet(c)
    fonts.letter(c, font, text, (80 - font.width(text)) // 2, 1, RED, highlight=BLACK,
                 shadow=WHITE)
    c.text(2, 24, 'aurelian/pa', DARK_GREY)
    return c


build = row_by_row(draw)


if __name__ == '__main__':
    run(PICTURE, build)
