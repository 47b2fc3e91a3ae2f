#!/usr/bin/env python3
"""Draws gallery picture C, "Via Appia" by Aurelian of Prism Arts, and
writes issue/content/f/gallery/c.ans (with its SAUCE record).

The Appian Way runs through a vaulted Roman arcade to the setting sun.  The
scene is laid out in one-point perspective on the 80 x 50 half-cell pixels:
the eye 1.6 units over the paving, arcaded walls 5 units either side with
fluted engaged columns (bases, Ionic capitals) every 4 units and round
arches between them, a gilt transverse arch spanning the road from each
pair of columns and carrying a coffered barrel vault.  Through the side
arches the evening country shows (hills, cypresses, umbrella pines, a far
aqueduct); the far arches open on the dark portico.  The paving is laid
chequer-wise between mosaic borders, so its lines run to the vanishing
point; weeds and poppies grow in the near joints.  A traveller walks into
the sun, his shadow thrown back toward us.

Every pixel is traced (4 x 4 rays) to a surface and a brightness; the
brightness falls with depth.  The cells are chosen from a hand-picked
shading ramp per material (grey stone, gilt, brown paving, sunset sky,
country, ivy): a shade block where the two pixels of a cell agree, a half
block where an edge runs through it.  The tablet, the birds and the tag are
set on the cells last.

The screen arrives in three passes (see SECOND and THIRD below): the stone
and the paving in the dark, then the evening light, then the living things.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import halfblock_canvas as hc  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'f', 'gallery', 'c.ans')
TARGET = 6410

PW, PH = 80, 50
VX, VY = 40.0, 23.0          # the vanishing point, in pixels
F = 34.0                     # focal length, in pixels
EYE = 1.6                    # the eye over the paving
WALL = 5.0                   # the inner faces of the arcades
THICK = 0.6                  # the depth of an arch
SPACING = 4.0                # column to column
FIRST = 0.4                  # the first column
LAST = 36.4                  # the last column; the arcades end there
RADIUS = 0.5                 # a column shaft
SHAFT = 3.0                  # floor to the foot of the capital
CAP = 0.35                   # capital height
IMPOST = SHAFT + CAP         # where the arches spring
PIER = 0.9                   # the width of a pier between openings
TOP = 6.6                    # the top of the arcade wall
CORNICE = 5.3
BACK = 2.5                   # the portico behind the arches
PORTICO = 11.0               # nearer than this, the arches open on the country

RGB = {0: (0, 0, 0), 1: (170, 0, 0), 2: (0, 170, 0), 3: (170, 85, 0),
       4: (0, 0, 170), 5: (170, 0, 170), 6: (0, 170, 170), 7: (170, 170, 170),
       8: (85, 85, 85), 9: (255, 85, 85), 10: (85, 255, 85), 11: (255, 255, 85),
       12: (85, 85, 255), 13: (255, 85, 255), 14: (85, 255, 255),
       15: (255, 255, 255)}
COVER = {' ': 0.0, '░': 0.25, '▒': 0.5, '▓': 0.75, '█': 1.0}


def luma(c):
    r, g, b = RGB[c]
    return (0.3 * r + 0.59 * g + 0.11 * b) / 255


def entry_luma(e):
    ch, fg, bg = e
    k = COVER[ch]
    return k * luma(fg) + (1 - k) * luma(bg)


# the ramps: (character, fg, bg), dark to bright
RAMPS = {
    'stone': [(' ', 0, 0), ('░', 8, 0), ('▒', 8, 0), ('▓', 8, 0), ('█', 8, 0),
              ('▓', 8, 7), ('▒', 8, 7), ('░', 8, 7), (' ', 0, 7),
              ('░', 15, 7), ('▒', 15, 7), ('▓', 15, 7), ('█', 15, 0)],
    'gold': [(' ', 0, 0), ('░', 3, 0), ('▒', 3, 0), ('▓', 3, 0), (' ', 0, 3),
             ('░', 11, 3), ('▒', 11, 3), ('▓', 11, 3), ('█', 11, 0)],
    'red': [(' ', 0, 0), ('░', 1, 0), ('▒', 1, 0), ('▓', 1, 0), (' ', 0, 1),
            ('░', 9, 1)],
    'plant': [(' ', 0, 0), ('░', 2, 0), ('▒', 2, 0), ('▓', 2, 0), (' ', 0, 2),
              ('░', 10, 2), ('▒', 10, 2)],
    'poppy': [('█', 9, 0)],
    'star': [('▒', 7, 4)],
    'pave': [(' ', 0, 0), ('░', 8, 0), ('░', 3, 0), ('▒', 3, 0), ('▓', 3, 0),
             (' ', 0, 3), ('░', 7, 3), ('▒', 7, 3)],
    'sky': [(' ', 0, 0), ('░', 4, 0), ('▒', 4, 0), ('▓', 4, 0), (' ', 0, 4),
            ('░', 5, 4), ('▒', 5, 4), ('▓', 5, 4), (' ', 0, 5), ('░', 1, 5),
            ('▒', 1, 5), ('▓', 1, 5), (' ', 0, 1), ('░', 11, 1), ('▒', 11, 1),
            ('▓', 11, 1), ('█', 11, 0)],
    'shade': [(' ', 0, 0), ('░', 4, 0), ('▒', 4, 0), ('▓', 4, 0),
              (' ', 0, 4)],
    'sun': [('█', 11, 0)],
    'plain': [(' ', 0, 0), ('░', 2, 0), ('▒', 2, 0), ('▓', 2, 0)],
}



RAMPS['figure'] = RAMPS['pave']        # the traveller and his shadow


def nearest(options, value, key):
    return min(options, key=lambda o: abs(key(o) - value))


# ---------------------------------------------------------------- the scene

def norm(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


LIGHT = norm((-0.55, -0.7, -0.45))     # toward the sun: high, behind, left


FILL = norm((0.7, -0.3, -0.5))         # the glow of the sky, from the right


def lit(n, ambient=0.22, strength=0.75):
    d = sum(a * b for a, b in zip(n, LIGHT))
    e = sum(a * b for a, b in zip(n, FILL))
    return ambient + strength * max(0.0, d) + 0.3 * max(0.0, e)


def fade(z):
    """Brightness kept at depth z: the far arcades sink into the dusk."""
    return 1.0 / (1.0 + (max(z - 2.0, 0) / 13.0) ** 1.6)


def columns():
    z = FIRST
    while z <= LAST + 1e-9:
        yield z
        z += SPACING


COLS = list(columns())


def in_opening(z, y):
    """Is (z, height y over the floor) inside an arch opening of a wall?"""
    if z < COLS[0] or z > COLS[-1]:
        return False
    k = int((z - FIRST) // SPACING)
    zc = FIRST + (k + 0.5) * SPACING
    half = (SPACING - PIER) / 2
    dz = z - zc
    if abs(dz) >= half:
        return False
    if y <= IMPOST:
        return y >= 0.0
    return dz * dz + (y - IMPOST) ** 2 < half * half


def wall_hit(dx, dy, dz, side):
    """The ray against the arcade wall on side -1 or +1."""
    if dx * side <= 0:
        return None
    t = WALL / abs(dx)
    z, y = t * dz, EYE - t * dy              # y is height over the floor
    if z > COLS[-1] + PIER / 2 or y > TOP:
        return None
    if z < 0:
        return None
    if not in_opening(z, y):
        # the wall face: the cornice, the frieze, the arch rings
        n = (-side, 0, 0)
        b = lit(n) * 0.8
        mat = 'stone'
        if y > CORNICE:
            b *= 1.25
        elif y > CORNICE - 0.12:
            b *= 0.45                          # the shadow under the cornice
        else:
            k = int((z - FIRST) // SPACING)
            zc = FIRST + (k + 0.5) * SPACING
            half = (SPACING - PIER) / 2
            r = math.hypot(z - zc, y - IMPOST) if y > IMPOST else None
            if r is not None and r < half + 0.32 and y > IMPOST:
                b *= 1.45                      # the archivolt
            if y > IMPOST + half + 0.45 and y < CORNICE - 0.5:
                b *= 0.92
        return t, mat, b, z
    # through the opening: the soffit or the jambs, or out to the plain
    for i in range(1, 9):
        tt = (WALL + THICK * i / 8) / abs(dx)
        zz, yy = tt * dz, EYE - tt * dy
        if not in_opening(zz, yy):
            k = int((zz - FIRST) // SPACING)
            zc = FIRST + (k + 0.5) * SPACING
            if yy > IMPOST:
                n = norm((0, (IMPOST - yy), (zc - zz)))
                n = (0, -n[1], n[2])
                b = lit((0, 1, 0), 0.22, 0.2)   # the soffit, in shade
            else:
                n = (0, 0, 1 if zz < zc else -1)
                b = lit(n, 0.25, 0.6)
            return tt, 'stone', b * 0.85, zz
    if z < PORTICO:
        return None                            # out to the open country
    # the portico behind: its floor and its back wall, in deep shade
    t = (WALL + THICK + BACK) / abs(dx)
    if dy > 0 and EYE / dy < t:
        t = EYE / dy
        return t, 'shade', 0.55, t * dz
    y = EYE - t * dy
    return t, 'shade', 0.3 + 0.25 * max(0.0, 1 - y / TOP), t * dz


def column_hit(ox, dx, dy, dz, zc):
    """The ray against the column at (ox, zc): shaft, capital, base."""
    best = None
    # the shaft: a cylinder about the vertical axis
    a = dx * dx + dz * dz
    bq = -2 * (ox * dx + zc * dz)
    c = ox * ox + zc * zc - RADIUS * RADIUS
    disc = bq * bq - 4 * a * c
    if disc > 0:
        t = (-bq - math.sqrt(disc)) / (2 * a)
        y = EYE - t * dy
        if t > 0 and 0.25 < y < SHAFT:
            nx, nz = (t * dx - ox) / RADIUS, (t * dz - zc) / RADIUS
            # flutes: a faint ripple across the shaft
            flute = 1.0
            if zc < 14:                        # flutes show on the near ones
                flute = 0.8 + 0.2 * math.cos(math.atan2(nz, nx) * 12)
            best = (t, 'stone', lit((nx, 0, nz)) * flute, t * dz)
    # the capital (a square abacus over a round echinus) and the base
    for y0, y1, half in ((SHAFT, SHAFT + 0.15, RADIUS * 1.3),
                         (SHAFT + 0.15, IMPOST, RADIUS * 1.75),
                         (0.0, 0.12, RADIUS * 1.6),
                         (0.12, 0.25, RADIUS * 1.3)):
        h = box_hit(dx, dy, dz, ox - half, ox + half, y0, y1, zc - half,
                    zc + half)
        if h and (best is None or h[0] < best[0]):
            t, n = h
            b = lit(n)
            if y1 == IMPOST:
                b *= 1.5                       # the abacus catches the light
            elif y0 == SHAFT:
                b *= 0.55                      # the echinus, under it
            best = (t, 'stone', b, t * dz)
    return best


def box_hit(dx, dy, dz, x0, x1, y0, y1, z0, z1):
    """The slab test; y is height over the floor.  Returns (t, normal)."""
    tmin, tmax, normal = -1e9, 1e9, None
    # convert heights to the ray's Y (down): Y = EYE - y
    for o, d, lo, hi, axis in ((0, dx, x0, x1, 0), (EYE, dy, EYE - y1,
                               EYE - y0, 1), (0, dz, z0, z1, 2)):
        if abs(d) < 1e-12:
            if not lo <= o <= hi:
                return None
            continue
        ta, tb = (lo - o) / d, (hi - o) / d
        sign = -1
        if ta > tb:
            ta, tb, sign = tb, ta, 1
        if ta > tmin:
            tmin = ta
            n = [0, 0, 0]
            n[axis] = sign
            normal = n
        tmax = min(tmax, tb)
    if tmin > tmax or tmin <= 0 or normal is None:
        return None
    return tmin, tuple(normal)


RIB = 0.9                    # the depth of a transverse arch
RIB_TOP = IMPOST + WALL + 1.1


def in_span(x, y):
    """Inside the opening of a transverse arch across the road?"""
    if y <= IMPOST:
        return True
    return x * x + (y - IMPOST) ** 2 < WALL * WALL


def rib_hit(dx, dy, dz):
    """The transverse arches that span the road from column to column."""
    for zc in COLS:
        z0 = zc - RIB / 2
        if z0 <= 0.3:
            continue
        t0 = z0 / dz
        x, y = t0 * dx, EYE - t0 * dy
        if abs(x) > WALL + 0.6 or y > RIB_TOP or y < IMPOST:
            continue
        if not in_span(x, y):
            r = math.hypot(x, y - IMPOST)
            b = lit((0, 0, -1)) * (1.45 if r < WALL + 0.4 else 1.1)
            return t0, 'gold', b, z0
        t1 = (z0 + RIB) / dz
        x1, y1 = t1 * dx, EYE - t1 * dy
        if y1 <= RIB_TOP and not in_span(x1, y1):
            return t0, 'stone', 0.12, z0           # the soffit, in shade
    return None


VAULT = WALL + 1.1          # the barrel vault, carried by the ribs


def vault_hit(dx, dy, dz):
    """The coffered barrel vault over the road, seen between the ribs."""
    # (t dx)^2 + (EYE - IMPOST - t dy)^2 = VAULT^2, the far root
    c0 = EYE - IMPOST
    a = dx * dx + dy * dy
    b = -2 * c0 * dy
    c = c0 * c0 - VAULT * VAULT
    t = (-b + math.sqrt(b * b - 4 * a * c)) / (2 * a)
    x, y, z = t * dx, EYE - t * dy, t * dz
    if y < TOP or z > COLS[-1]:
        return None
    ang = math.atan2(x, y - IMPOST)
    ga, gz = ang / 0.42 + 0.5, (z - FIRST) / (SPACING / 2)
    fa, fz = abs(ga - round(ga)), abs(gz - round(gz))
    b = 0.5 + 0.25 * math.cos(ang)
    if min(fa, fz) < 0.16:
        b *= 1.35                              # the ribs between coffers
    elif min(fa, fz) < 0.26:
        b *= 0.5                               # the sunk coffer's shadow
    elif fa > 0.4 and fz > 0.4:
        return t, 'gold', b * 1.3, z           # a gilt rosette
    else:
        return t, 'shade', b * 1.4, z          # the coffer, painted blue
    return t, 'stone', b, z


TUFT = 0.17                  # how far the weeds spread from a joint
STARS = 26                   # one ray in so many finds a star


def floor_hit(dx, dy, dz):
    if dy <= 0:
        return None
    t = EYE / dy
    x, z = t * dx, t * dz
    b = lit((0, -1, 0), 0.35, 0.55)
    if abs(x) > WALL:
        return None
    # square slabs of two stones, laid chequer-wise: the rows converge
    size = 1.25
    gx, gz = x / size + 0.5, z / size
    if (math.floor(gx) + math.floor(gz)) % 2:
        b *= 0.55
    jx, jz = abs(gx - round(gx)), abs(gz - round(gz))
    if min(jx, jz) < 0.035:
        b *= 0.5
    # weeds in the joints of the near paving, a poppy here and there
    corner = (round(gx) * 37 + round(gz) * 91) % 7
    if z < 11 and corner in (1, 2, 4, 6) and jx < TUFT and jz < TUFT:
        if corner == 4 and jx < 0.06 and jz < 0.06:
            return t, 'poppy', 1.0, z
        return t, 'plant', 0.3 + 0.3 * ((jx * 40 + jz * 25) % 1), z
    # the last of the sun, a golden path down the middle of the road
    path = math.exp(-(x / (0.7 + 0.05 * z)) ** 2) * min(1.0, z / 6.0)
    if path > 0.6 and b > 0.3:
        return t, 'gold', b * 0.8, z
    e = WALL - abs(x)                          # how far from the wall
    if e < 1.25:
        # a mosaic border by each arcade: a white band between red ones
        b0 = lit((0, -1, 0), 0.35, 0.55)
        if 0.45 < e < 0.85:
            return t, 'stone', b0 * 1.05, z
        return t, 'red', b0 * 0.9, z
    return t, 'pave', b, z


CYPRESSES = [(3, 9), (11, 11), (19, 7), (25, 5), (56, 6), (61, 10),
             (72, 12)]
PINES = [(8, 6, 3.2), (15, 8, 3.6), (66, 7, 3.4), (77, 9, 3.8)]


CLOUDS = [(10.0, 1.2, 0.8)]


def beyond(dx, dy, dz):
    """Past everything: the sky, or the plain under it."""
    v = VY + F * dy / dz
    if dy > 0:
        depth = (v - VY) / (PH - VY)
        return 'plain', 0.55 * (1 - depth) ** 2 + 0.04
    u = VX + F * dx / dz
    sd = math.hypot(u - VX, v - VY + 1.2)
    if sd < 3.3:
        return 'sun', 1.0
    # low hills on the horizon, and the cypresses along the old road
    hill = 1.3 + 0.9 * math.sin(u * 0.21 + 1.0) + 0.5 * math.sin(u * 0.57)
    if VY - v < hill:
        return 'plain', 0.1
    up = VY - v - hill                         # height over the hills
    # an aqueduct striding across the plain, far off: piers and arches
    if abs(u - VX) > 9 and up < 2.6:
        arch = (u % 3.0) - 1.5
        if up > 1.6 or abs(arch) > 0.75 or arch * arch + (up - 0.9) ** 2 > 0.6:
            return 'plain', 0.12
    for cu, ch in CYPRESSES:
        w = 1.1 * (1 - up / ch)
        if abs(u - cu) < w and up < ch:
            return 'plain', 0.05
    for cu, ch, cw in PINES:                   # umbrella pines: a bare
        if abs(u - cu) < 0.5 and up < ch:     # trunk, a flat dark crown
            return 'plain', 0.05
        if ch - 1.6 < up < ch + 1.2 and abs(u - cu) < cw * (
                1 - max(0.0, up - ch) / 1.4):
            return 'plain', 0.08
    h = (VY - v) / VY                          # 0 at the horizon, 1 at top
    b = max(0.0, 1.0 - h * 1.15)
    if sd < 7:
        b = min(1.0, b + 0.25 * (1 - sd / 7))   # the glow about the sun
    if h > 0.55 and (int(u * 13 + v * 7) % STARS == 0):
        return 'star', 1.0
    for base, amp, thick in CLOUDS:
        mid = VY - base - amp * math.sin(u * 0.13 + base)
        if abs(v - mid) < thick * (0.6 + 0.4 * math.sin(u * 0.29 + base * 2)):
            b *= 0.55                          # a streak of evening cloud
    return 'sky', b


MILESTONE = (-3.7, 6.2, 0.34, 1.25)    # x, z, radius, height


def milestone_hit(dx, dy, dz):
    """A milestone by the road: a short drum with a rounded top."""
    ox, oz, r, hgt = MILESTONE
    a = dx * dx + dz * dz
    bq = -2 * (ox * dx + oz * dz)
    c = ox * ox + oz * oz - r * r
    disc = bq * bq - 4 * a * c
    if disc <= 0:
        return None
    t = (-bq - math.sqrt(disc)) / (2 * a)
    y = EYE - t * dy
    nx, nz = (t * dx - ox) / r, (t * dz - oz) / r
    if 0 <= y < hgt:
        return t, 'stone', lit((nx, 0, nz)) * 1.1, t * dz
    t2 = (-bq + math.sqrt(disc)) / (2 * a)
    y2 = EYE - t2 * dy
    if y > hgt and y2 < hgt:
        return t, 'stone', 0.9, t * dz         # the top, lit from above
    return None


def trace(u, v):
    dx, dy, dz = (u - VX) / F, (v - VY) / F, 1.0
    hits = []
    for side in (-1, 1):
        h = wall_hit(dx, dy, dz, side)
        if h:
            hits.append(h)
        for zc in COLS:
            h = column_hit(side * (WALL - RADIUS * 0.6), dx, dy, dz, zc)
            if h:
                hits.append(h)
    for h in (floor_hit(dx, dy, dz), rib_hit(dx, dy, dz),
              vault_hit(dx, dy, dz), milestone_hit(dx, dy, dz)):
        if h:
            hits.append(h)
    if not hits:
        return beyond(dx, dy, dz)
    t, mat, b, z = min(hits, key=lambda h: h[0])
    return mat, min(b, 1.05) * fade(z)


def render():
    """The traced pixels: (material, brightness) on the 80 x 50 grid."""
    px = []
    n = 2 if '--fast' in sys.argv else 4
    for v in range(PH):
        row = []
        for u in range(PW):
            tally = {}
            for i in range(n):
                for j in range(n):
                    mat, b = trace(u + (i + 0.5) / n, v + (j + 0.5) / n)
                    tally.setdefault(mat, []).append(b)
            mat = max(tally, key=lambda m: len(tally[m]))
            allb = [b for bs in tally.values() for b in bs]
            row.append((mat, sum(allb) / len(allb)))
        px.append(row)
    return px


def scale(mat, b):
    """A traced brightness as the luma the material's ramp can show."""
    top = max(entry_luma(e) for e in RAMPS[mat])
    return max(0.0, min(b, 1.0)) * top


def solids(mat):
    cs = set()
    for ch, fg, bg in RAMPS[mat]:
        cs.add(bg)
        if ch != ' ':
            cs.add(fg)
    return sorted(cs)


SMOOTH = ('sky', 'shade', 'plain', 'sun', 'pave', 'gold', 'red', 'plant',
          'figure')   # shaded, not posterized


def to_cells(canvas, px):
    for y in range(hc.H):
        for x in range(hc.W):
            (mt, bt), (mb, bb) = px[2 * y][x], px[2 * y + 1][x]
            lt, lb = scale(mt, bt), scale(mb, bb)
            if mt == mb and mt in SMOOTH and abs(lt - lb) < 0.12:
                e = nearest(RAMPS[mt], (lt + lb) / 2, entry_luma)
                canvas.put(x, y, e[0], e[1], e[2])
                continue
            t = nearest(solids(mt), lt, luma)
            b = nearest(solids(mb), lb, luma)
            if t == b and mt == mb:
                ramp = [e for e in RAMPS[mt]
                        if t in ((e[2],) if e[0] == ' ' else
                                 (e[1],) if e[0] == '█' else (e[1], e[2]))]
                e = nearest(ramp, (lt + lb) / 2, entry_luma)
                canvas.put(x, y, e[0], e[1], e[2])
                continue
            if t >= 8 and b >= 8 and t != b:
                b -= 8
            canvas.set_pair(x, y, t, b)


# a traveller on the road, a staff in his hand, black against the sun
TRAVELLER = [" #  ",
             "####",
             "### ",
             "### ",
             " #  ",
             "# # ",
             "# # "]


def add_traveller(px, u0, v0):
    for dv, line in enumerate(TRAVELLER):
        for du, c in enumerate(line):
            if c == '#':
                px[v0 + dv][u0 + du] = ('figure', 0.0)
    # his long shadow, thrown toward us by the low sun, widening as it comes
    foot = v0 + len(TRAVELLER)
    for v in range(foot, foot + 9):
        half = (v - foot) * 0.18
        for u in range(PW):
            if abs(u + 0.5 - (u0 + 1.5)) <= half + 0.5:
                mat, b = px[v][u]
                if mat in ('pave', 'gold'):
                    px[v][u] = ('figure', b * 0.35)


def leafy(u, v, seed):
    """A clumpy 0..1 pattern for the ivy."""
    h = math.sin(u * 1.7 + seed) * math.cos(v * 1.3 - seed * 2) + \
        0.6 * math.sin((u + v) * 0.9 + seed * 3)
    return (h + 1.6) / 3.2


# the ivy: (u0, v0, u1, v1) boxes it grows in; it hangs from the top of the
# box, thinning toward the bottom
IVY = [(4, 5, 17, 14, 1.0), (62, 5, 76, 13, 2.0), (0, 24, 6, 31, 3.0),
       (70, 28, 80, 38, 4.0), (17, 15, 25, 22, 5.0), (55, 15, 63, 22, 6.0)]


def add_ivy(px):
    for u0, v0, u1, v1, seed in IVY:
        for v in range(v0, v1):
            for u in range(u0, u1):
                mat, b = px[v][u]
                if mat not in ('stone', 'gold'):
                    continue
                depth = (v - v0) / (v1 - v0)
                if seed > 2.5:
                    depth = 1 - depth          # at the foot it climbs up
                if leafy(u, v, seed) > 0.36 + 0.6 * depth:
                    px[v][u] = ('plant', 0.35 + 0.6 * leafy(v, u, seed))


def add_weeds(px):
    """Grass in the joints of the near paving, and poppies in it."""
    for v in range(34, PH):
        for u in range(PW):
            mat, b = px[v][u]
            if mat != 'pave' or b > 0.3:
                continue                       # only along the dark joints
            n = leafy(u * 0.7, v * 1.1, 5.0)
            if n > 0.62:
                px[v][u] = ('plant', 0.4 + 0.5 * leafy(v, u, 6.0))
                if n > 0.74 and v > 1 and (u * 7 + v * 3) % 5 == 0:
                    px[v - 1][u] = ('poppy', 1.0)


def add_volutes(px):
    """The scrolls of the Ionic capitals on the near columns: a dark curl
    with a lit eye at each end of the echinus."""
    for zc in COLS:
        if not 3 < zc < 10:
            continue
        for side in (-1, 1):
            ox = side * (WALL - RADIUS * 0.6)
            cu = VX + F * ox / (zc - RADIUS)
            cv = VY - F * (SHAFT + 0.1 - EYE) / (zc - RADIUS)
            hw = F * RADIUS * 1.45 / (zc - RADIUS)
            for end in (-1, 1):
                u, v = int(cu + end * hw), int(cv)
                if not (0 <= u < PW and 0 <= v < PH - 1):
                    continue
                px[v][u] = ('stone', 0.12)
                px[v + 1][u] = ('stone', 0.12)
                uu = u - end
                if 0 <= uu < PW:
                    px[v][uu] = ('stone', 1.0)
                    px[v + 1][uu] = ('stone', 0.12)


# birds going home over the country on the left
BIRDS = [(5, 5), (6, 3), (10, 6)]


def add_birds(canvas):
    for x, y in BIRDS:
        ch, fg, bg = canvas.get(x, y)
        back = bg if ch in (' ', '░', '▒') else fg
        canvas.put(x, y, 'v', 0, back if back < 8 else back - 8)


TABLET = [("VIA·APPIA", 11), ("ROMA·CAPVA", 0)]


def add_tablet(canvas):
    """A tablet hung from the first arch: the road's name in gilt, and
    under it, cut in the stone, the two cities it joined first."""
    w = 14
    x0 = (hc.W - w) // 2
    for y, (text, fg) in enumerate(TABLET):
        canvas.put(x0, y, '▐', 3, 0)
        canvas.put(x0 + 1, y, ' ' * (w - 2), 0, 3)
        canvas.put(x0 + w - 1, y, '▌', 3, 0)
        canvas.put(x0 + (w - len(text)) // 2, y, text, fg, 3)
    canvas.put(x0 + 1, len(TABLET), '▀' * (w - 2), 3, 0)


def add_tag(canvas):
    x = 64
    for text, fg in ((' aurelian', 11), ('/', 7), ('prism', 3)):
        canvas.put(x, 24, text, fg, 0)
        for i in range(len(text)):
            canvas.later[x + i, 24] = 2
        x += len(text)


# The screen comes in three passes: the stone and the paving first, in the
# dark; then the evening light (the sky, the sun, the country through the
# arches, the gilt of the arches); last the living things, the ivy and the
# poppies, the traveller with his shadow, and the tag.
SECOND = ('sky', 'sun', 'star', 'plain', 'gold')
THIRD = ('plant', 'poppy', 'figure')


def build(px=None):
    canvas = hc.Canvas()
    px = [row[:] for row in (px or render())]
    add_traveller(px, 39, 22)
    add_volutes(px)
    add_ivy(px)
    to_cells(canvas, px)
    canvas.later = {}
    for y in range(hc.H):
        for x in range(hc.W):
            mats = (px[2 * y][x][0], px[2 * y + 1][x][0])
            if any(m in THIRD for m in mats):
                canvas.later[x, y] = 2
            elif any(m in SECOND for m in mats):
                canvas.later[x, y] = 1
    add_birds(canvas)
    add_tablet(canvas)
    add_tag(canvas)
    return canvas


def main():
    canvas = build()
    data = hc.write(canvas, later=canvas.later)
    trouble = hc.verify(canvas, data)
    for t in trouble[:20]:
        print('PROBLEM:', t)
    print('%d bytes (%+d to go)' % (len(data), TARGET - len(data)))
    if trouble:
        sys.exit(1)
    if '--any' not in sys.argv and len(data) != TARGET:
        sys.exit('not the target size yet')
    with open(OUT, 'wb') as f:
        f.write(hc.with_sauce(data, 'Via Appia', 'Aurelian', 'Prism Arts'))
    print('wrote', os.path.normpath(OUT))


if __name__ == '__main__':
    main()
