#!/usr/bin/env python3
"""Draws ANSI Gallery picture B, "Keeper of the Point" by Sable of Lumen,
and writes issue/content/f/gallery/b.ans (with a SAUCE record).

A striped lighthouse on a rocky point at night: the lantern burning, its
beam swept out over the sea, the keeper's cottage with a lit window at
the foot of the tower, surf on the rocks and the swell running in.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gallery_art import *  # noqa: E402,F401,F403

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'f', 'gallery', 'b.ans')
TARGET = 2779
OPENING = ESC + b'2J' + ESC + b'2J'

CX = 21.5                 # the tower's axis
TOP, FOOT = 12, 36        # the tower's pixel rows
LAMP = (CX, 7.5)


def tower_half(y):
    return 3.6 + (y - TOP) * (6.2 - 3.6) / (FOOT - TOP)


def shade(u, band):
    """The colour across the round tower, u -1 (lit) to 1 (shadow)."""
    if band == 'white':
        steps = [WHT, WHT, LGR, LGR, (LGR, DGR, 2), DGR]
    else:
        steps = [LRD, RED, RED, RED, (RED, BLK, 2), (RED, BLK, 1)]
    return steps[min(5, int((u + 1) / 2 * 6))]


def draw():
    b = Board()
    # the rocks of the point: boulders lit from the upper left
    def boulder(cx, cy, rx, ry):
        def lit(x, y, nx, ny):
            v = nx * 0.6 + ny * 0.8
            if v < -0.78:
                return LGR
            if v < -0.45:
                return (LGR, DGR, 1)
            if v < 0.05:
                return DGR
            if v < 0.5:
                return (DGR, BLK, 2)
            return (DGR, BLK, 1)
        b.ellipse(cx, cy, rx, ry, None, lit)
    for cx, cy, rx, ry in ((8, 43, 6, 4), (40, 42, 6, 4), (15, 40, 8, 5),
                           (33, 39, 9, 5), (24, 38, 10, 4), (25, 43, 10, 4)):
        boulder(cx, cy, rx, ry)
    # the keeper's cottage, a dark shape with a lamp in the window
    b.rect(27, 29, 35, 34, BLK)
    b.rect(28, 29, 35, 33, (DGR, BLK, 2))
    for i in range(5):
        b.span(28 - i, 27 + i, 35 - i * 0.5, RED if i < 2 else (RED, BLK, 2))
    b.rect(30, 30, 31, 31, YEL)
    b.rect(33, 26, 33, 28, DGR)       # the chimney
    # the tower, in red and white bands
    for y in range(TOP, FOOT):
        hw = tower_half(y)
        band = 'red' if ((y - TOP) // 4) % 2 else 'white'
        for x in range(int(CX - hw + 0.5), int(CX + hw + 0.5)):
            u = (x + 0.5 - CX) / hw
            b.dot(x, y, shade(u, band))
    b.rect(int(CX - 1), 30, int(CX), 35, (BRN, BLK, 3))   # the door
    # the gallery round the lantern, the lantern and its cap
    b.span(10, CX - 5, CX + 4, DGR)
    b.span(11, CX - 4, CX + 3, (DGR, BLK, 2))
    b.rect(int(CX - 3), 6, int(CX + 2), 9, YEL)
    b.span(5, CX - 3, CX + 2, RED)
    b.span(4, CX - 2, CX + 1, RED)
    b.span(3, CX - 1, CX, LRD)
    b.dot(CX - 0.5, 2, DGR)
    # a steamer hull down on the horizon, the beam showing her the way
    b.poly([(61, 35), (75, 35), (74, 37), (63, 37)], DGR)
    b.rect(65, 33, 71, 34, DGR)
    b.rect(68, 30, 69, 32, DGR)
    b.rect(64, 29, 64, 32, DGR)
    b.dot(72, 31, (DGR, BLK, 1))
    b.dot(73, 30, (DGR, BLK, 1))
    b.bake()
    # long thin clouds drifting across the beam
    for cx, cy, text in ((1, 1, '░▒▓▓▒▒░'), (4, 2, '░▒▒░░'), (30, 6, '░▒▓▓█▓▒▒░'),
                         (38, 7, '░▒▒░'), (50, 13, '░░▒▒▓▓▓▒▒░'),
                         (57, 12, '░▒▓▒░'), (66, 14, '░▒▒░'), (1, 12, '░▒▒░'),
                         (9, 9, '░▒░'), (70, 8, '░▒▒▒░'), (34, 16, '░░'),
                         (46, 8, '░▒▓▒░'), (74, 16, '░▒▒░'), (12, 10, '░░▒░')):
        b.put(cx, cy, text, DGR, BLK)
    # the beam, out over the sea to the right, and a short one to the left
    for y in range(0, 19):
        for x in range(W):
            if b.cell(x, y) != (' ', LGR, BLK):
                continue
            dx, dy = x + 0.5 - LAMP[0], 2 * y + 1 - LAMP[1]
            if dx > 3:
                top, bot = -0.12 * dx, 0.17 * dx
                fade = max(0.0, 1 - dx / 85)
            elif -15 < dx < -3:
                top, bot = 0.1 * dx, -0.15 * dx
                fade = max(0.0, 1 + dx / 15) * 0.8
            else:
                continue
            mid, half = (top + bot) / 2, (bot - top) / 2 + 1.2
            across = abs(dy - mid) / half
            if across >= 1:
                continue
            glow = (1 - across ** 2) * fade
            if glow > 0.7:
                b.put(x, y, '█', YEL)
            elif glow > 0.5:
                b.put(x, y, '▓', YEL, BLK)
            elif glow > 0.32:
                b.put(x, y, '▒', YEL, BLK)
            elif glow > 0.16:
                b.put(x, y, '░', YEL, BLK)
            elif glow > 0.06:
                b.put(x, y, '░', BRN, BLK)
    # the swell, darker and finer towards the horizon
    for y in range(19, 24):
        for x in range(W):
            if b.cell(x, y) != (' ', LGR, BLK):
                continue
            k = y - 19
            v = math.sin(x * (0.9 - k * 0.12) + k * 2.3) + \
                0.7 * math.sin(x * 0.23 - k * 1.1)
            if k == 0:
                cell = ('▄', BLU, BLK) if v > 0.4 else ('─', BLU, BLK)
            elif v > 1.55 and k > 2:
                cell = ('▀', WHT, BLU)
            elif v > 1.2:
                cell = ('▀', LCY if k > 2 else CYN, BLU)
            elif v > 0.5:
                cell = (' ', LGR, BLU)
            elif v > -0.3:
                cell = ('▓' if k > 2 else '▒', BLU, BLK)
            elif v > -0.9:
                cell = ('░', BLU, BLK)
            else:
                cell = None
            if cell:
                b.put(x, y, cell[0], cell[1], cell[2])
    b.put(66, 16, '▀', YEL, BLK)          # her deck lights
    b.put(70, 16, '▀', YEL, BLK)
    b.put(64, 14, '·', LRD, BLK)          # and her masthead lamp
    # her smoke trailing astern
    for sx, sy, ch in ((67, 14, '▄'), (66, 14, '▒'), (64, 13, '░▒▒'), (60, 13, '░░'),
                       (57, 12, '░')):
        for i, c in enumerate(ch):
            if b.cell(sx + i, sy)[0] == ' ':
                b.put(sx + i, sy, c, DGR, BLK)
    # spray thrown up where the swell breaks on the point
    for fx, fy, ch, c in ((42, 18, '░', WHT), (43, 18, '▒', LCY), (44, 19, '▓', WHT),
                          (45, 19, '░', LCY), (43, 17, '∙', WHT), (46, 18, '·', LCY),
                          (5, 17, '·', LCY), (6, 18, '░', WHT), (7, 18, '▒', LCY)):
        b.put(fx, fy, ch, c, BLK)
    # her lights trembling on the water
    for rx, ry, ch in ((66, 19, '─'), (70, 19, '─'), (66, 20, '-'), (71, 20, '-')):
        b.put(rx, ry, ch, YEL if ry == 19 else BRN, b.cell(rx, ry)[2])
    b.put(33, 16, '▐', BRN, BLK)          # the cottage door, ajar
    # gulls riding the wind off the point
    for gx, gy in ((33, 8), (37, 10), (9, 15), (52, 9), (56, 10), (5, 7)):
        b.put(gx, gy, 'v', LGR, BLK)
    # foam where the swell meets the rocks
    for fx, fy, ch, c in ((0, 22, '▒', LCY), (45, 21, '░', WHT), (46, 22, '▒', LCY),
                          (47, 23, '░', LCY), (36, 23, '▄', LCY)):
        b.put(fx, fy, ch, c, BLK)
    # the lantern's glazing bars and the gallery rail
    b.put(18, 3, '▐', YEL, BLK)
    b.put(25, 3, '▌', YEL, BLK)
    b.put(21, 3, '█', WHT)
    b.put(22, 3, '█', WHT)
    b.put(17, 4, '╥╥╥╥╥╥╥╥', DGR, BLK)
    b.put(20, 4, '╥', LGR, BLK)
    # windows up the tower
    b.put(21, 9, '▐', BLK, WHT & 7)
    b.put(21, 13, '▐', YEL, LGR & 7)        # the keeper is on the stair
    # surf breaking on the rocks
    for sx, sy, ch, c in ((2, 20, '░', WHT), (3, 19, '▄', WHT), (4, 20, '▒', LCY),
                          (41, 20, '▄', WHT), (42, 20, '░', LCY), (43, 21, '▒', WHT),
                          (44, 21, '░', LCY), (45, 22, '▒', LCY), (1, 21, '░', LCY)):
        b.put(sx, sy, ch, c)
    # the beam's light lying on the water, broken by the swell
    for gx, gy, text in ((53, 19, '─ ──'), (60, 19, '─'), (50, 20, '──'),
                         (56, 20, '─ ─'), (52, 21, '─'), (58, 21, '──'),
                         (49, 22, '─ ─'), (55, 22, '─'), (51, 23, '──'),
                         (58, 23, '─')):
        for i, ch in enumerate(text):
            if ch != ' ':
                c = b.cell(gx + i, gy)
                b.put(gx + i, gy, ch, YEL if gy < 21 else BRN,
                      c[2] if c[0] == ' ' else BLK)
    # the glare round the lantern
    for gx, gy, ch in ((17, 2, '░'), (26, 2, '░'), (19, 1, '░'), (24, 1, '░'),
                       (18, 2, '▒'), (25, 2, '▒')):
        if b.cell(gx, gy)[0] == ' ':
            b.put(gx, gy, ch, YEL, BLK)
    # lamplight from the cottage window falling on the rocks
    b.put(29, 17, '░░', YEL, DGR & 7)
    b.put(30, 18, '░', BRN, DGR & 7)
    # a few stars clear of the beam
    for sx, sy in ((4, 4), (12, 7), (33, 2), (46, 0), (8, 12), (30, 9),
                   (36, 14), (3, 15), (42, 16), (13, 0), (39, 11), (77, 11),
                   (72, 9), (58, 16), (45, 10)):
        if b.cell(sx, sy) == (' ', LGR, BLK):
            b.put(sx, sy, '.', LGR if sx % 2 else DGR)
    for sx, sy, c in ((2, 7, DGR), (41, 13, DGR), (48, 10, DGR), (67, 9, DGR),
                      (42, 10, DGR), (36, 0, DGR), (45, 7, DGR), (75, 13, DGR),
                      (29, 1, LGR), (6, 15, LGR), (0, 15, DGR), (0, 4, DGR),
                      (61, 10, LGR)):
        b.put(sx, sy, '.', c, BLK)
    b.put(68, 23, 'sable/lumen', DGR, BLK)
    b.put(68, 23, 'sable', LGR)
    return b


if __name__ == '__main__':
    board = draw()
    size, trouble = finish(board, OUT, OPENING, TARGET,
                           ("Keeper of the Point", "Sable", "Lumen"))
    sys.exit(1 if trouble or size != TARGET else 0)
