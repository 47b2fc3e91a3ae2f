#!/usr/bin/env python3
"""Draws ANSI Gallery picture A, "Danger: High Voltage" by Flux of Neon
Cartel, and writes issue/content/f/gallery/a.ans (with a SAUCE record).

A weathered enamel warning sign: a yellow triangle with a black band and
rounded corners, a lightning bolt through it, rivets, a drop shadow, and
the words HIGH VOLTAGE in the artist's own block letters beneath.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gallery_art import *  # noqa: E402,F401,F403

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'f', 'gallery', 'a.ans')
TARGET = 2569
# two clears with one glyph between them, then the colours
OPENING = ESC + b'2J' + b'\xfe' + ESC + b'2J'

APEX, LEFTC, RIGHTC = (40.0, 0.5), (12.0, 39.0), (68.0, 39.0)
ROUND = 3.0


def edge_dist(p, a, b):
    """Signed distance of p from the line a-b, positive on the inside."""
    (px, py), (ax, ay), (bx, by) = p, a, b
    ex, ey = bx - ax, by - ay
    n = math.hypot(ex, ey)
    return ((px - ax) * ey - (py - ay) * ex) / n * -1


def seg_dist(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    ex, ey = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey)))
    return math.hypot(px - ax - t * ex, py - ay - t * ey)


def depth(x, y):
    """How far (x, y) lies inside the rounded triangle (negative: outside)."""
    p = (x + 0.5, y + 0.5)
    cx = (APEX[0] + LEFTC[0] + RIGHTC[0]) / 3
    cy = (APEX[1] + LEFTC[1] + RIGHTC[1]) / 3

    def shrink(q):          # the core triangle, pulled in by ROUND
        dx, dy = q[0] - cx, q[1] - cy
        d = math.hypot(dx, dy)
        k = (d - 2 * ROUND) / d
        return (cx + dx * k, cy + dy * k)
    a, b, c = shrink(APEX), shrink(LEFTC), shrink(RIGHTC)
    ins = min(edge_dist(p, a, c), edge_dist(p, c, b), edge_dist(p, b, a))
    if ins >= 0:
        return ROUND + ins
    return ROUND - min(seg_dist(p, a, b), seg_dist(p, b, c), seg_dist(p, c, a))


BOLT = [(37, 14), (44.5, 14), (40.5, 22.5), (48, 22.5), (32, 37), (37.5, 27.5), (30, 27.5)]

# the artist's block letters, 4 x 6 pixels (5 for the narrow ones)
FONT = {
    'H': ["#..#", "#..#", "####", "#..#", "#..#", "#..#"],
    'I': ["###", ".#.", ".#.", ".#.", ".#.", "###"],
    'G': [".###", "#...", "#...", "#.##", "#..#", ".###"],
    'V': ["#..#", "#..#", "#..#", "#..#", ".##.", ".#.."],
    'O': [".##.", "#..#", "#..#", "#..#", "#..#", ".##."],
    'L': ["#...", "#...", "#...", "#...", "#...", "####"],
    'T': ["####", ".#..", ".#..", ".#..", ".#..", ".#.."],
    'A': [".##.", "#..#", "#..#", "####", "#..#", "#..#"],
    'E': ["####", "#...", "###.", "#...", "#...", "####"],
    ' ': ["..", "..", "..", "..", "..", ".."],
}


def draw():
    b = Board()
    # two fence posts, lit from the left, the grain in the shading
    for px0 in (3, 75):
        for y in range(4, 48):
            b.dot(px0, y, (BRN, BLK, 3) if y % 7 == 3 else BRN)
            b.dot(px0 + 1, y, (BRN, BLK, 2))
            b.dot(px0 + 2, y, (BRN, BLK, 1) if y % 5 else (DGR, BLK, 1))
        b.dot(px0, 3, (BRN, BLK, 2))
        b.dot(px0 + 1, 3, (BRN, BLK, 1))
    # the drop shadow of the plate, down and to the right
    for y in range(2 * H):
        for x in range(W):
            if depth(x, y) < 0 and depth(x - 2, y - 2) >= 0:
                b.dot(x, y, DGR if depth(x - 1, y - 1) >= 0 else (DGR, BLK, 1))
    for y in range(2 * H):
        for x in range(W):
            d = depth(x, y)
            if d < 0:
                continue
            if 1.8 <= d < 4.0:
                b.dot(x, y, BLK)
                continue
            if d < 1.8:                  # the rolled rim catches the light
                if y >= 37:
                    c = BRN
                elif x > 40 + (y - 1) * 0.71 - 2.5:
                    c = (YEL, BRN, 2)
                else:
                    c = YEL
                b.dot(x, y, c)
                continue
            # the enamel: bright under the light, worn towards the corner
            lit = (x - 40) * 0.05 + (y - 20) * 0.07
            if lit > 1.45:
                c = (YEL, BRN, 2)
            elif lit > 1.0:
                c = (YEL, BRN, 3)
            else:
                c = YEL
            b.dot(x, y, c)
    b.poly(BOLT, BLK)
    # a thin moon over the left-hand wire
    for y in range(0, 12):
        for x in range(6, 20):
            if math.hypot(x - 13, y - 5.5) <= 4.6 and \
                    math.hypot(x - 15.2, y - 4.4) > 4.0:
                b.dot(x, y, WHT if x < 11 else LGR)
    # rivets, and the rust that ran down from them
    for rx, ry in ((23, 32), (57, 32)):
        b.dot(rx, ry, LGR)
        b.dot(rx, ry + 1, DGR)
    # the words beneath, red with a dark lower half
    word = "HIGH VOLTAGE"
    widths = [len(FONT[ch][0]) + 1 for ch in word]
    x = (W - sum(widths) + 1) // 2
    ink = set()
    for ch, w in zip(word, widths):
        for r, line in enumerate(FONT[ch]):
            for dx, v in enumerate(line):
                if v == '#':
                    ink.add((x + dx, 41 + r))
        x += w
    for px, py in ink:               # lit from above, dark at the foot
        b.dot(px, py, [LRD, LRD, LRD, (LRD, RED, 2), RED, RED][py - 41])
    b.bake()
    # barbed wire strung from post to post behind the sign
    for wy in (4, 10):
        for x in range(W):
            if b.cell(x, wy) == (' ', LGR, BLK):
                b.put(x, wy, 'x' if (x + wy) % 5 == 0 else '─', DGR)
    # rust run down from the rivets
    for rx, ry in ((23, 17), (57, 17)):
        b.put(rx, ry, '▒', YEL, BRN)
    # chips knocked out of the enamel
    for cx, cy in ((25, 12), (52, 14)):
        b.put(cx, cy, '▓', YEL, BLK)
        b.put(cx, cy + 1, '▓', YEL, BRN)
    # white porcelain insulators hold the wire on the posts
    for ix in (2, 74):
        for iy in (4, 10):
            b.put(ix, iy, '▐█▌', WHT, BLK)
            b.put(ix + 1, iy, '█', LGR)
    # the top wire is live: it sparks where it runs past the sign
    b.put(63, 4, '*', WHT)
    b.put(62, 3, '\\', LCY)
    b.put(64, 3, '/', LCY)
    b.put(62, 5, '/', CYN)
    b.put(64, 5, '\\', CYN)
    b.put(61, 6, '·', CYN)
    b.put(66, 2, '·', LCY)
    for gx, c in ((60, CYN), (61, LCY), (65, LCY), (66, CYN)):
        b.put(gx, 4, '─', c)
    # a keep-out plate wired to the fence on the left
    b.put(7, 11, '│  │', DGR)
    for py, text in ((12, ' KEEP '), (13, ' OUT! ')):
        b.put(6, py, text, WHT, RED)
    b.put(6, 14, '▀▀▀▀▀▀', RED, BLK)
    b.put(12, 12, '▓', DGR, RED)
    b.put(12, 13, '▓', DGR, RED)
    # weeds grown up round the feet of the posts
    for wx, text in ((0, '▄ ▐▄▌ ▄▐ ▄'), (69, '▄▌ ▄▐▄▌ ▐▄')):
        b.put(wx, 23, text, GRN, BLK)
    for wx, text in ((1, '▐'), (5, '▌'), (71, '▐'), (76, '▌')):
        b.put(wx, 22, text, GRN, BLK)
    for wx in (3, 9, 72, 78):
        b.put(wx, 23, '▄', LGN, BLK)
    # a few stars over the fence
    for sx, sy, c in ((9, 1, LGR), (18, 6, DGR), (58, 8, DGR), (69, 1, LGR),
                      (12, 14, DGR), (67, 13, DGR), (60, 1, LGR)):
        b.put(sx, sy, '.', c)
    b.put(73, 0, 'flux', DGR, BLK)
    b.put(77, 0, '/nc', LGR, BLK)
    return b


if __name__ == '__main__':
    board = draw()
    size, trouble = finish(board, OUT, OPENING, TARGET,
                           ("Danger: High Voltage", "Flux", "Neon Cartel"))
    sys.exit(1 if trouble or size != TARGET else 0)
