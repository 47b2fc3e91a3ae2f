#!/usr/bin/env python3
"""Draws gallery picture C, "Via Appia" by Aurelian of Prism Arts, and
writes issue/content/f/gallery/c.ans (with its SAUCE record).

A vaulted Roman colonnade seen straight down its length, in one-point
perspective, to an open arch at the far end where the sun is going down
over the road.  On each side a row of fluted columns (plinth, torus, shaft,
necking, echinus, abacus) carries an entablature (a lit architrave, a
frieze with triglyphs, a cornice) whose lines run to the vanishing point.
From every pair of columns a round arch of sandstone voussoirs, with a lit
moulding round its opening, spans the nave, and between the arches the
barrel vault is coffered, the coffers painted blue.  Behind the columns
the aisles lie in shadow, a round-headed window with the dusk in it in
each bay, and a marble orator on his pedestal in the first bay of each.
The paving is laid in courses, half a slab on from course to course, a
grey marble course down the middle that the light from the portal makes
shine, the lit edge of the step under the columns on either side.  A
traveller walks out into the sun, his shadow thrown back toward us; a
bronze tablet on a chain names the road and the two cities it joined.

The scene is traced on the 80 x 50 half-cell pixels (3 x 3 rays a pixel)
to a surface and a brightness that falls with depth, until the glow of the
portal takes over at the far end.  The palette is small: grey for the
columns, the vault and the marble, warm sandstone (brown, and yellow in the
sun) for the arches, the entablature and the paving, and one accent, the
blue of the coffers and of the dusk in the windows.  A cell whose two
pixels lie on one surface is shaded from that surface's ramp of solids and
shade blocks; a cell an edge runs through gets a half block; the arches
and the entablature are kept to solid colours so that their edges stay
clean.  The screen comes in three passes (see SECOND and THIRD below).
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
VX, VY = 40.0, 31.0          # the vanishing point, in pixels
F = 30.0                     # focal length, in pixels
EYE = 1.5                    # the eye over the paving
NAVE = 2.6                   # the axis of each row of columns
RAD = 0.26                   # a column shaft
SPACE = 2.36                 # column to column along the nave
FIRST = 2.4                  # the first pair of columns
BAYS = 4                     # bays from the first pair to the last
CAPTOP = 3.3                 # the top of the capitals
LASTZ = FIRST + BAYS * SPACE
COURSES = 7                  # courses of slabs across the nave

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


# the ramps, dark to bright: (character, fg, bg)
RAMPS = {
    'stone': [(' ', 0, 0), ('░', 8, 0), ('▒', 8, 0), ('▓', 8, 0), ('█', 8, 0),
              ('▓', 8, 7), ('▒', 8, 7), ('░', 8, 7), (' ', 0, 7),
              ('░', 15, 7), ('▒', 15, 7), ('▓', 15, 7), ('█', 15, 0)],
    'sand': [(' ', 0, 0), ('░', 3, 0), ('▒', 3, 0), ('▓', 3, 0), (' ', 0, 3),
             ('░', 7, 3), ('▒', 7, 3), ('▓', 7, 3), (' ', 0, 7), ('▒', 11, 7),
             ('▓', 11, 7), ('█', 11, 0)],
    'coffer': [(' ', 0, 0), (' ', 0, 4)],
    'rib': [(' ', 0, 0), (' ', 0, 3), (' ', 0, 7), ('█', 11, 0)],
    'dusk': [(' ', 0, 0), ('░', 4, 0), ('▒', 4, 0), ('▓', 4, 0), (' ', 0, 4)],
    'figure': [(' ', 0, 0)],
    'dark': [(' ', 0, 0), ('░', 8, 0), ('▒', 8, 0), ('▓', 8, 0),
             ('█', 8, 0)],
    'light': [(' ', 0, 7), ('░', 15, 7), ('▒', 15, 7), ('▓', 15, 7),
              ('█', 15, 0)],
    'sun': [('█', 11, 0)],
}

RAMPS['shadow'] = RAMPS['sand']
RAMPS['lit'] = RAMPS['rib']
RAMPS['edge'] = RAMPS['rib']
RAMPS['statue'] = RAMPS['stone']
RAMPS['marble'] = RAMPS['stone']


def solids(mat):
    """The colours a material may show as a solid half cell."""
    cs = set()
    for ch, fg, bg in RAMPS[mat]:
        if ch in (' ', '█'):
            cs.add(bg if ch == ' ' else fg)
    return sorted(cs)


def nearest(options, value, key):
    return min(options, key=lambda o: abs(key(o) - value))


# ---------------------------------------------------------------- the scene

COLS = [FIRST + k * SPACE for k in range(BAYS + 1)]
BEAM = 0.42                  # the entablature the columns carry, its height
HALF = 0.3                   # and its half thickness
SPRING = CAPTOP + BEAM       # where the vault springs
RV = NAVE - HALF             # the radius of the vault
RIBW = 0.5                  # a transverse arch: its width along the nave
RIBD = 0.45                  # and how far it stands below the vault


def fade(z):
    """The light kept at depth z: the arcade sinks into shadow, until the
    glow of the portal takes over at the far end."""
    f = 1.0 / (1.0 + max(z - 2.0, 0.0) / 6.0)
    return f + 0.4 * math.exp(-(LASTZ - z) / 1.5)


def beam_hit(d, side):
    """The entablature along one side: its face and its soffit."""
    dx, dy, dz = d
    if dx * side <= 0:
        return None
    t = (NAVE - HALF) / abs(dx)
    z, y = t * dz, EYE + t * dy
    if COLS[0] - 2 < z < LASTZ and CAPTOP <= y < SPRING:
        # the entablature: a lit architrave, the frieze with its triglyphs
        # (drawn where they are big enough to tell apart), the cornice
        b = 0.45
        if y >= SPRING - 0.1:
            return t, 'lit', 0.75
        elif y < CAPTOP + 0.1:
            return t, 'lit', 0.7
        else:
            tri = SPACE / 4
            g = (z - FIRST) / tri
            if F * tri / z >= 3 and abs(g - round(g)) * tri < 0.1:
                b = 0.1
        return t, 'rib', b
    if y > CAPTOP and dy > 0:
        t2 = (CAPTOP - EYE) / dy          # the soffit, seen from below
        x2 = abs(t2 * dx)
        if NAVE - HALF <= x2 <= NAVE + HALF and t2 * dz < LASTZ:
            return t2, 'sand', 0.3 * fade(t2 * dz)
    return None


AISLE = 2.4                  # the side aisles, from the columns out
WIN_W, WIN_TOP = 0.44, 2.4   # the aisle windows: half width, springing


def window_at(z, y, grow=0.0):
    """Inside the round-headed window of a bay of the aisle wall (or
    within grow of it)?  The first bay's window is out of the picture."""
    k = math.floor((z - FIRST) / SPACE)
    zc = FIRST + (k + 0.5) * SPACE
    w = WIN_W + grow
    if not 1 <= k < BAYS or abs(z - zc) >= w or y <= 0.8 - grow:
        return False
    return y < WIN_TOP or (z - zc) ** 2 + (y - WIN_TOP) ** 2 < w * w


def aisle_hit(d, side):
    """Behind the columns: the side aisle, in deep shadow, its outer wall
    pierced by a window in every bay, with the dusk behind it."""
    dx, dy, dz = d
    if dx * side <= 0:
        return None
    t = (NAVE + AISLE) / abs(dx)
    z, y = t * dz, EYE + t * dy
    if dy < 0 and EYE / -dy < t:
        tf = EYE / -dy
        return tf, 'dark', 0.0
    if window_at(z, y):
        return t, 'dusk', 0.95 - 0.6 * (y - 0.8) / (WIN_TOP + WIN_W - 0.8)
    if window_at(z, y, 0.12):
        return t, 'dark', 0.7 * fade(z)      # the lit reveal of the window
    if y > SPRING + 0.3:
        return t, 'dark', 0.0                 # the aisle ceiling
    # a pilaster faces each column across the aisle
    near = min(COLS, key=lambda c: abs(c - z))
    if abs(z - near) < 0.22:
        return t, 'dark', 0.55 * fade(z)
    return t, 'dark', 0.25 * fade(z)          # the wall, in shadow


def column_hit(d, ox, zc):
    dx, dy, dz = d
    best = None
    a = dx * dx + dz * dz
    # (radius, y0, y1): plinth, torus, shaft, necking, echinus, abacus
    parts = [(RAD * 1.5, 0.0, 0.16), (RAD * 1.25, 0.16, 0.3),
             (RAD, 0.3, CAPTOP - 0.38), (RAD * 1.12, CAPTOP - 0.38,
                                         CAPTOP - 0.3),
             (RAD * 1.3, CAPTOP - 0.3, CAPTOP - 0.14),
             (RAD * 1.55, CAPTOP - 0.14, CAPTOP)]
    for part, (r, y0, y1) in enumerate(parts):
        bq = -2 * (ox * dx + zc * dz)
        c = ox * ox + zc * zc - r * r
        disc = bq * bq - 4 * a * c
        if disc <= 0:
            continue
        t = (-bq - math.sqrt(disc)) / (2 * a)
        y = EYE + t * dy
        if not (y0 <= y < y1) or t <= 0:
            continue
        nx = (t * dx - ox) / r
        nz = (t * dz - zc) / r
        # lit from the nave side and a little from the front; the aisle
        # side falls into shadow
        lam = 0.18 + 0.62 * max(0.0, -nx * (1 if ox > 0 else -1)) + \
            0.25 * max(0.0, -nz)
        if part == 5:
            lam = lam * 0.6 + 0.45          # the abacus catches the light
        elif part == 3:
            lam *= 0.45                     # the necking, in its shadow
        elif r > RAD * 1.2:
            lam = lam * 0.7 + 0.25          # the mouldings
        elif part == 2 and zc < 8:
            # the flutes of the near shafts
            ang = math.atan2(nz, nx)
            lam *= 0.82 + 0.18 * math.cos(ang * 10)
        if best is None or t < best[0]:
            best = (t, 'stone', 0.85 * lam * fade(t * dz))
    return best


def vault_hit(d):
    """The barrel vault: transverse arches at the columns, coffers
    between them."""
    dx, dy, dz = d
    best = None
    # the ribs first: the face of each toward us, then its soffit
    for zc in COLS:
        z0 = zc - RIBW / 2
        t = z0 / dz
        x, y = t * dx, EYE + t * dy
        r = math.hypot(x, y - SPRING)
        if y >= SPRING and RV - RIBD <= r <= RV + 0.02:
            b = 0.45 + 0.4 * math.exp(-(LASTZ - z0) / 1.2)
            # the voussoirs, where the ring is big enough to show them: a
            # joint between each, the keystone lit at the crown
            scale = F / z0
            ang = math.atan2(x, y - SPRING)
            n = ang / (math.pi / 9)
            if RIBD * scale >= 2.2:
                if abs(n) < 0.5:
                    b = 0.8
                elif abs(n - round(n + 0.5) + 0.5) * (math.pi / 9) * r * \
                        scale < 0.5:
                    b = 0.1
            mat = 'rib'
            if (r - (RV - RIBD)) * scale < 0.8 and RIBD * scale >= 1.6:
                mat, b = 'lit', 0.75     # the lit moulding round the arch
            best = (t, mat, b)
            break
        if y >= SPRING and r < RV - RIBD:
            # under the arch: does the ray meet its soffit?
            t1 = (zc + RIBW / 2) / dz
            x1, y1 = t1 * dx, EYE + t1 * dy
            if math.hypot(x1, y1 - SPRING) >= RV - RIBD and y1 >= SPRING:
                ang = math.atan2(x1, y1 - SPRING)
                best = (t1, 'rib', 0.12)
                break
    c0 = SPRING - EYE
    a = dx * dx + dy * dy
    disc = 4 * c0 * c0 * dy * dy - 4 * a * (c0 * c0 - RV * RV)
    if a == 0 or disc < 0:
        return best
    t = (2 * c0 * dy + math.sqrt(disc)) / (2 * a)
    x, y, z = t * dx, EYE + t * dy, t * dz
    if y < SPRING or z > LASTZ or (best and best[0] < t):
        return best
    ang = math.atan2(x, y - SPRING)          # 0 at the crown
    # coffers: two rows a bay between the ribs, and eight across
    k = max(0, int((z - FIRST + SPACE) // SPACE) - 1)
    z1 = FIRST + k * SPACE + RIBW / 2
    gz = (z - z1) / ((SPACE - RIBW) / 2)
    ga = ang / (math.pi / 10)
    fz, fa = gz % 1, ga % 1
    size = F * (SPACE - RIBW) / 2 / z       # a coffer's size in pixels
    b = (0.36 + 0.14 * math.cos(ang)) * fade(z)
    if size < 3.5 or gz < 0 or gz > 2:
        return t, 'stone', b
    if min(fz, 1 - fz, fa, 1 - fa) < 0.17:
        return t, 'stone', b                 # the frame between coffers
    if size >= 5 and (fz < 0.32 or (fa < 0.32 if x < 0 else fa > 0.68)):
        return t, 'coffer', 0.0              # the coffer's sunk edge
    return t, 'coffer', 1.0


def floor_hit(d):
    """The paving: smooth here; its joints are ruled on afterwards."""
    dx, dy, dz = d
    if dy >= 0:
        return None
    t = EYE / -dy
    x, z = t * dx, t * dz
    if abs(x) > NAVE + 0.6 or z > LASTZ + 0.3:
        return None
    b = 0.47 * fade(z)
    if abs(x) > NAVE - 0.1:
        b *= 0.75                            # the step under the columns
    # the light from the portal, laid down the middle of the paving
    glow = math.exp(-(x / (0.8 + 0.05 * z)) ** 2) * (z / LASTZ) ** 1.2
    course = math.floor((x + NAVE) / (2 * NAVE / COURSES))
    if course % 2 and F * (2 * NAVE / COURSES) / z >= 3:
        b *= 0.78                            # the courses of a darker stone
    if abs(x) < NAVE / COURSES:
        # the middle course is laid in grey marble, and shines
        return t, 'marble', min(0.95, 0.1 + b + 0.75 * glow)
    return t, 'sand', min(0.8, b + 0.6 * glow)


def portal(d):
    """Past the far end: the open country, and the sky at evening, where
    the light comes from."""
    dx, dy, dz = d
    t = (LASTZ + RIBW / 2) / dz
    x, y = t * dx, EYE + t * dy
    r = math.hypot(x, y - SPRING)
    if abs(x) < RV - RIBD and (y < SPRING or r < RV - RIBD):
        du, dv = dx * F, dy * F                 # pixels from the centre
        glow = math.hypot(du, dv * 2.0)
        if dy < 0:
            # the road going on, pale in the light
            return t, 'sand', 0.8 - glow / 40
        if math.hypot(du, dv * 1.15) < 3.4:
            return t, 'sun', 1.0             # the sun, going down
        return t, 'light', 1.02 - glow / 55
    return t, 'sand', 0.45 * fade(LASTZ)


def trace(u, v):
    d = ((u - VX) / F, (VY - v) / F, 1.0)
    hits = [h for h in (beam_hit(d, -1), beam_hit(d, 1), vault_hit(d),
                        floor_hit(d), aisle_hit(d, -1), aisle_hit(d, 1))
            if h]
    for zc in COLS:
        for side in (-1, 1):
            h = column_hit(d, side * NAVE, zc)
            if h:
                hits.append(h)
    hits = [h for h in hits if h[0] > 0]
    if not hits or min(h[0] for h in hits) * d[2] > LASTZ:
        hits.append(portal(d))
    t, mat, b = min(hits, key=lambda h: h[0])
    return mat, b


def render(n=3):
    px = []
    for v in range(PH):
        row = []
        for u in range(PW):
            tally = {}
            for i in range(n):
                for j in range(n):
                    mat, b = trace(u + (i + 0.5) / n, v + (j + 0.5) / n)
                    tally.setdefault(mat, []).append(b)
            mat = max(tally, key=lambda m: len(tally[m]))
            bs = tally[mat]
            row.append((mat, sum(bs) / len(bs)))
        px.append(row)
    return px


def floor_pixel(u, v):
    """The point of the paving a pixel shows (x, z), or None."""
    d = ((u + 0.5 - VX) / F, (VY - v - 0.5) / F, 1.0)
    h = floor_hit(d)
    if not h:
        return None
    # nothing nearer: no column base in the way
    for zc in COLS:
        for side in (-1, 1):
            c = column_hit(d, side * NAVE, zc)
            if c and c[0] < h[0]:
                return None
    return h[0] * d[0], h[0] * d[2]


def rule_joints(px):
    """The joints of the paving, one pixel wide: the long ones run to the
    vanishing point, the cross ones lie level at every pair of columns and
    halfway between.  A joint is the paving's own colour, darker."""
    width = 2 * NAVE / COURSES
    joints = set()
    edges = set()
    for k in range(0, COURSES + 1):
        xj = -NAVE + k * width
        if k in (0, COURSES):
            xj *= (NAVE - 0.1) / NAVE        # the lit edge of the step
        last = None
        for v in range(int(VY) + 1, PH):
            z = F * EYE / (v + 0.5 - VY)
            u = int(math.floor(VX + F * xj / z))
            if F * width / z < 3:
                last = u
                continue                     # too far: the courses blend
            if last is None or abs(u - last) <= 1:
                run = [u]
            elif u > last:
                run = range(last + 1, u + 1)
            else:
                run = range(u, last)
            for uu in run:
                (edges if k in (0, COURSES) else joints).add((uu, v))
            last = u
    # the cross joints: the slabs of each course are laid half a slab on
    # from those of the next, as a mason lays them
    slab = SPACE / 2
    for k in range(COURSES):
        x0, x1 = -NAVE + k * width, -NAVE + (k + 1) * width
        for j in range(-4, 4 * BAYS):
            z = FIRST + (j + (0.5 if k % 2 else 0.0)) * slab
            if z <= 0 or F * EYE / z - F * EYE / (z + slab) < 2.5:
                continue                     # too far: the joints blend
            v = int(VY + F * EYE / z)
            u0 = int(math.floor(VX + F * x0 / z)) + 1
            u1 = int(math.floor(VX + F * x1 / z))
            for u in range(u0, u1 + 1):
                joints.add((u, v))
    for u, v in joints:
        if 0 <= u < PW and 0 <= v < PH and px[v][u][0] in ('sand', 'marble'):
            if floor_pixel(u, v):
                px[v][u] = (px[v][u][0], px[v][u][1] * 0.35)
    for u, v in edges:
        if 0 <= u < PW and 0 <= v < PH and px[v][u][0] == 'sand':
            if floor_pixel(u, v):
                px[v][u] = ('edge', 0.72)


# a traveller on the road, walking out into the evening, and his shadow
# thrown back toward us by the light he walks into
TRAVELLER = [".#.",
             "###",
             "###",
             "###",
             "#.#",
             "#.#"]


def add_traveller(px, u0, v0):
    for dv, line in enumerate(TRAVELLER):
        for du, c in enumerate(line):
            if c == '#':
                px[v0 + dv][u0 + du] = ('figure', 0.0)
    foot = v0 + len(TRAVELLER)
    for v in range(foot, foot + 8):
        half = 0.6 + (v - foot) * 0.3
        for u in range(PW):
            if abs(u + 0.5 - (u0 + 1.5)) <= half and \
                    px[v][u][0] in ('sand', 'marble'):
                px[v][u] = ('shadow', px[v][u][1] * 0.45)


# a statue on its pedestal in the first bay of each colonnade, an orator
# with his arm raised toward the road: drawn for the left side, lit from
# the nave on his right; the right side has its mirror image
STATUE = [".....+..",
          ".....+..",
          "....+...",
          "..#++...",
          "..##+...",
          "..-#....",
          ".-##++..",
          "-###+#..",
          "-##++#..",
          "-#+##...",
          "-##+#...",
          ".-#+#...",
          ".-##+...",
          ".-#+#...",
          ".-##++..",
          ".--#++..",
          "#######.",
          ".-###+..",
          ".-##++..",
          ".-###+..",
          ".-##++..",
          "-######."]
TONE = {'-': 0.2, '#': 0.42, '+': 0.64}


def add_statues(px, z=FIRST + SPACE / 2):
    s = F / z
    foot = int(round(VY + s * EYE))           # the floor under the pedestal
    top = foot - len(STATUE)
    for side in (-1, 1):
        mid = VX + side * s * NAVE
        for dv, line in enumerate(STATUE):
            row = line if side < 0 else line[::-1]
            for du, c in enumerate(row):
                if c == '.':
                    continue
                u = int(round(mid - len(row) / 2 + du))
                px[top + dv][u] = ('statue', TONE[c])


def tidy(px):
    """A pixel unlike all four of its neighbours, where they agree, takes
    their look: no lone specks."""
    out = [row[:] for row in px]
    for v in range(PH):
        for u in range(PW):
            near = [px[v + dv][u + du] for du, dv in ((1, 0), (-1, 0),
                                                        (0, 1), (0, -1))
                    if 0 <= u + du < PW and 0 <= v + dv < PH]
            mat = px[v][u][0]
            if any(m == mat for m, _ in near):
                continue
            mats = [m for m, _ in near]
            best = max(set(mats), key=mats.count)
            if mats.count(best) >= 3:
                bs = [b for m, b in near if m == best]
                out[v][u] = (best, sum(bs) / len(bs))
    return out


def scale(mat, b):
    top = max(entry_luma(e) for e in RAMPS[mat])
    return max(0.0, min(b, 1.0)) * top


def to_cells(canvas, px):
    for y in range(hc.H):
        for x in range(hc.W):
            (mt, bt), (mb, bb) = px[2 * y][x], px[2 * y + 1][x]
            lt, lb = scale(mt, bt), scale(mb, bb)
            if mt == mb and abs(lt - lb) < 0.14:
                e = nearest(RAMPS[mt], (lt + lb) / 2, entry_luma)
                canvas.put(x, y, *e)
                continue
            t = nearest(solids(mt), lt, luma)
            b = nearest(solids(mb), lb, luma)
            if t == b:
                e = nearest(RAMPS[mt], (lt + lb) / 2, entry_luma)
                canvas.put(x, y, *e)
                continue
            if t >= 8 and b >= 8:
                # a cell shows one bright colour: dim the half that loses
                # the least by it
                if luma(t) - luma(t - 8) < luma(b) - luma(b - 8):
                    t -= 8
                else:
                    b -= 8
            canvas.set_pair(x, y, t, b)


TABLET = ['VIA·APPIA', 'ROMA·CAPVA']


def add_tablet(canvas, top=2):
    """A bronze tablet hung on a chain from the crown of the first arch,
    the road's name and the two cities it joined cut in it."""
    w = max(len(t) for t in TABLET) + 4
    x0 = (hc.W - w) // 2 + 1
    for y, text in enumerate(TABLET, top):
        for x, ch in ((x0, '▐'), (x0 + w - 1, '▌')):
            under = hc.solid_of(*canvas.get(x, y))
            canvas.put(x, y, ch, 3, 0 if under is None else under % 8)
        canvas.put(x0 + 1, y, text.center(w - 2), 11 if y == top else 0, 3)
        for x in range(x0, x0 + w):
            canvas.later[x, y] = 1
    x = x0 + w // 2
    for y in range(top):
        under = hc.solid_of(*canvas.get(x, y))
        canvas.put(x, y, '│', 8, 0 if under is None else under % 8)
        canvas.later[x, y] = 1


def add_tag(canvas):
    x = 65
    for text, fg in (('aurelian', 11), ('/', 7), ('prism', 3)):
        canvas.put(x, 24, text, fg, 0)
        for i in range(len(text)):
            canvas.later[x + i, 24] = 2
        x += len(text)


# The screen comes in three passes: the stone in the half dark first; then
# the colour and the light (the portal, the evening on the mouldings, the
# painted coffers, the dusk in the aisle windows), the statues and the
# tablet; last the traveller with his shadow, and the tag.
SECOND = ('light', 'sun', 'coffer', 'dusk', 'statue', 'lit')
THIRD = ('figure', 'shadow')


def build(px=None):
    canvas = hc.Canvas()
    px = tidy(px or render())
    rule_joints(px)
    add_traveller(px, 39, 30)
    add_statues(px)
    to_cells(canvas, px)
    canvas.later = {}
    for y in range(hc.H):
        for x in range(hc.W):
            mats = (px[2 * y][x][0], px[2 * y + 1][x][0])
            if any(m in THIRD for m in mats):
                canvas.later[x, y] = 2
            elif any(m in SECOND for m in mats):
                canvas.later[x, y] = 1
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
    path = OUT if '--any' not in sys.argv else '/tmp/art_c.ans'
    with open(path, 'wb') as f:
        f.write(hc.with_sauce(data, 'Via Appia', 'Aurelian', 'Prism Arts'))
    print('wrote', os.path.normpath(path))


if __name__ == '__main__':
    main()
