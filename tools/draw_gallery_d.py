#!/usr/bin/env python3
"""Draws ANSI Gallery picture D, "Captain Comet" by Kid Nova of Neon
Cartel, and writes issue/content/f/gallery/d.ans (with a SAUCE record).

A cartoon space captain, head and shoulders: a finned helmet with a gold
band, a square jaw and a big grin, a blue flight suit with a comet on the
chest; a ringed planet and a comet behind him, and his name in the
artist's own chunky letters.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gallery_art import *  # noqa: E402,F401,F403

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'f', 'gallery', 'd.ans')
TARGET = 3300
OPENING = ESC + b'2J' + ESC + b'2J'

HX = 47.0                  # the middle of his face

# Kid Nova's letters: 4 x 5 pixels, rounded
FONT = {
    'C': [".###", "#...", "#...", "#...", ".###"],
    'A': [".##.", "#..#", "####", "#..#", "#..#"],
    'P': ["###.", "#..#", "###.", "#...", "#..."],
    'T': ["####", ".#..", ".#..", ".#..", ".#.."],
    'I': ["###", ".#.", ".#.", ".#.", "###"],
    'N': ["#..#", "##.#", "#.##", "#..#", "#..#"],
    'O': [".##.", "#..#", "#..#", "#..#", ".##."],
    'M': ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    'E': ["####", "#...", "###.", "#...", "####"],
}


def skin(x, y, nx=None, ny=None):
    """His tan, lit from the upper left."""
    v = (x - HX) / 11 + (y - 26) / 14
    if v < -0.95:
        return (YEL, BRN, 1)
    if v < 0.8:
        return BRN
    return (BRN, BLK, 3)


def suit(x, y):
    v = (x - HX) / 18 + (y - 40) / 20
    if v < -0.7:
        return LBL
    if v < -0.2:
        return (LBL, BLU, 2)
    if v < 0.45:
        return BLU
    return (BLU, BLK, 2)


def helmet(x, y, nx, ny):
    v = nx * 0.7 + ny * 0.5
    if v < -0.6:
        return WHT
    if v < 0.0:
        return LGR
    if v < 0.45:
        return (LGR, DGR, 2)
    return DGR


def letters(b, word, x, y):
    ink = set()
    for ch in word:
        for r, line in enumerate(FONT[ch]):
            for dx, v in enumerate(line):
                if v == '#':
                    ink.add((x + dx, y + r))
        x += len(FONT[ch][0]) + 1
    for px, py in ink:
        if (px + 1, py + 1) not in ink:
            b.dot(px + 1, py + 1, RED)
    for px, py in ink:
        b.dot(px, py, WHT if py == y else YEL)


def draw():
    b = Board()
    # a ringed planet on the right, its ring tilted across it
    PX, PY, PR = 70, 10, 6

    def ring(front):
        for t in range(0, 720):
            a = math.radians(t / 2)
            if (math.sin(a) >= 0) != front:
                continue
            for k in (0, 1):
                rx = PX + (8.5 + k) * math.cos(a)
                ry = PY + (2.6 + k * 0.3) * math.sin(a) - 0.25 * (rx - PX)
                b.dot(rx, ry, (LGR if k else WHT) if math.cos(a) < 0.3 else DGR)
    ring(False)
    b.ellipse(PX, PY, PR, PR, None, lambda x, y, nx, ny:
              LMG if nx + ny < -0.9 else MAG if nx + ny < 0.5 else
              (MAG, BLK, 2) if nx + ny < 1.05 else (MAG, BLK, 1))
    ring(True)
    # the shoulders of his flight suit
    b.poly([(22, 50), (24, 42), (29, 38), (39, 35), (55, 35), (65, 38),
            (70, 42), (72, 50)], None, suit)
    # the collar, gold, in a V down to the chest
    b.poly([(37, 34), (57, 34), (52, 41), (47, 37), (42, 41)], YEL)
    b.poly([(40, 34), (54, 34), (47, 37)], BRN)
    # the neck
    b.rect(42, 31, 52, 35, BRN)
    b.rect(42, 33, 52, 35, (BRN, RED, 2))
    # the square jaw and the face, and the ears
    b.poly([(36, 18), (58, 18), (59, 27), (56, 33), (38, 33), (35, 27)], None,
           lambda x, y: skin(x, y))
    for ex in (34, 60):
        b.ellipse(ex, 24, 1.8, 3.2, None, skin)
    # the helmet: a dome, a gold band and a fin
    for y in range(4, 18):
        for x in range(30, 65):
            nx, ny = (x + 0.5 - HX) / 13.5, (y + 0.5 - 17) / 12
            if nx * nx + ny * ny <= 1:
                b.dot(x, y, helmet(x, y, nx, ny))
    b.span(16, 33.5, 60.5, YEL)
    b.span(17, 34, 60, (YEL, BRN, 2))
    b.poly([(45, 0), (49, 0), (50, 5), (48, 6), (46, 6), (44, 5)], RED)
    b.poly([(45, 0), (46.5, 0), (46.5, 6), (44, 5)], LRD)
    # the badge on the helmet's brow
    b.ellipse(HX, 11, 2.6, 2.2, None, lambda x, y, nx, ny: YEL if ny < 0.3 else BRN)
    # the chin strap down each side of his face
    for y in range(18, 29):
        b.dot(36 if y < 27 else 37, y, DGR)
        b.dot(58 if y < 27 else 57, y, (DGR, BLK, 2))
    # eyebrows, heroic
    b.span(19, 38, 44, BLK)
    b.span(19, 50, 56, BLK)
    b.span(20, 38, 39, BLK)
    b.span(20, 55, 56, BLK)
    # the eyes, looking off to the right at adventure
    for ex in (41.5, 52.5):
        b.ellipse(ex, 22.8, 2.8, 1.7, WHT)
        b.rect(int(ex) + 1, 22, int(ex) + 2, 23, BLK)
    # the nose and its shadow
    b.rect(48, 23, 48, 26, (BRN, BLK, 3))
    b.dot(47, 26, (BRN, BLK, 3))
    b.dot(49, 26, (BRN, BLK, 3))
    # the grin: white teeth under a dark lip line, turned up at the ends
    b.span(28, 41, 53, BLK)
    b.dot(40, 27, BLK)
    b.dot(54, 27, BLK)
    b.span(29, 42, 52, WHT)
    b.span(30, 43, 51, LGR)
    b.span(31, 44, 50, BLK)
    # the cleft in his chin
    b.dot(47, 32, (BRN, RED, 2))
    # the comet on his chest, a gold star with a streaming tail
    b.poly([(24, 47), (35, 41), (36, 44)], RED)
    b.poly([(26, 44), (35, 41), (35, 42.5)], LRD)
    for r, line in enumerate(["...#...", "..###..", "#######", ".#####.",
                              ".##.##.", "##...##"]):
        for dx, v in enumerate(line):
            if v == '#':
                b.dot(34 + dx, 40 + r, YEL if r < 3 else (YEL, BRN, 3))
    # his rocket, lifting off in the corner, fins and flame
    RX = 10.0

    def hull(x, y):
        u = (x + 0.5 - RX) / 3
        return WHT if u < -0.3 else LGR if u < 0.45 else (LGR, DGR, 2)
    b.poly([(RX - 3, 36), (RX - 2.5, 33), (RX - 1, 31), (RX + 1, 31),
            (RX + 2.5, 33), (RX + 3, 36), (RX + 3, 42), (RX - 3, 42)], None, hull)
    b.poly([(RX - 1, 31), (RX - 0.5, 28), (RX + 0.5, 28), (RX + 1, 31)], LRD)
    b.span(30, RX - 1.5, RX + 0.5, LRD)
    b.span(31, RX - 2, RX + 1, RED)
    b.poly([(RX - 3, 38), (RX - 6, 43), (RX - 6, 45), (RX - 3, 42)], RED)
    b.poly([(RX + 3, 38), (RX + 6, 43), (RX + 6, 45), (RX + 3, 42)], (RED, BLK, 3))
    b.rect(int(RX - 1), 42, int(RX), 45, RED)
    b.dot(RX - 1, 34, LCY)
    b.dot(RX, 34, CYN)
    b.span(46, RX - 2, RX + 1, YEL)
    b.span(47, RX - 1, RX, (YEL, RED, 2))
    # his name, top left, in the artist's letters
    letters(b, "CAPTAIN", 2, 3)
    letters(b, "COMET", 6, 10)
    b.bake()
    # a glint on the helmet, catch-lights in his eyes
    b.put(39, 4, '▄', WHT, LGR & 7)
    b.put(42, 11, '▀', WHT, BLK)
    b.put(53, 11, '▀', WHT, BLK)
    # a comet streaking across the sky, its tail fanning out behind it
    head = (20.5, 25.5)                       # in pixels
    for y in range(6, 14):
        for x in range(0, 18):
            if b.cell(x, y) != (' ', LGR, BLK):
                continue
            dx, dy = head[0] - (x + 0.5), head[1] - (2 * y + 1)
            if dx <= 0:
                continue
            along = dx / 18
            off = abs(dy - dx * 0.55) / (1.2 + dx * 0.22)
            if off >= 1 or along >= 1:
                continue
            glow = (1 - off) * (1 - along)
            if glow > 0.55:
                b.put(x, y, '▓', LCY, BLK)
            elif glow > 0.35:
                b.put(x, y, '▒', LCY, BLK)
            elif glow > 0.18:
                b.put(x, y, '░', CYN, BLK)
            elif glow > 0.06:
                b.put(x, y, '░', BLU, BLK)
    b.put(18, 11, '█', LCY, BLK)
    b.put(19, 11, '▄', WHT, BLK)
    b.put(20, 12, '·', LCY, BLK)
    # sparks kicked out by the flame
    b.put(7, 23, '·', YEL, BLK)
    b.put(13, 23, '∙', BRN, BLK)
    # his speech balloon
    bx, by, bw = 64, 12, 15
    b.put(bx + 1, by, '▄' * (bw - 2), LGR, BLK)
    for i, text in enumerate(("NEVER FEAR,", "CADETS!")):
        b.put(bx, by + 1 + i, '▐', LGR, BLK)
        b.put(bx + 1, by + 1 + i, text.center(bw - 2), BLK, LGR)
        b.put(bx + bw - 1, by + 1 + i, '▌', LGR, BLK)
    b.put(bx + 1, by + 3, '▀' * (bw - 2), LGR, BLK)
    b.put(bx - 3, by + 2, '▀▀▀', LGR, BLK)      # the tail, to his grin
    b.put(bx - 1, by + 1, '▄', LGR, BLK)
    # a faint nebula far off behind his shoulder
    for nx, ny, text, c in ((74, 17, '░▒░', MAG), (73, 18, '░▒▓▒░', MAG),
                            (75, 19, '░░▒', BLU), (76, 20, '░░', BLU), (72, 17, '·', LMG)):
        for i, ch in enumerate(text):
            if b.cell(nx + i, ny) == (' ', LGR, BLK):
                b.put(nx + i, ny, ch, c, BLK)
    # bright stars with their spikes
    for sx, sy in ((25, 12), (54, 0)):
        b.put(sx, sy, '+', WHT, BLK)
    # the light on his cheekbone
    b.put(37, 12, '▒░', YEL, BRN)
    b.put(38, 13, '░', YEL, BRN)
    # the piping down the front of his suit
    for py in (21, 22, 23):
        b.put(47, py, '│', LBL)
    # the curve of light across his dome
    b.put(40, 3, '▄▄', WHT, LGR)
    b.put(38, 4, '▄', WHT, LGR)
    # rank stripes on his shoulders
    for sx, sy, text in ((26, 20, '▄▀'), (27, 19, '▄'), (64, 19, '▄'), (65, 20, '▀▄')):
        b.put(sx, sy, text, YEL, b.cell(sx, sy)[2])
    # stars
    for sx, sy, c in ((1, 1, LGR), (20, 2, DGR), (30, 1, WHT), (26, 8, DGR),
                      (8, 20, LGR), (18, 22, DGR), (3, 11, DGR), (22, 13, LGR),
                      (60, 2, LGR), (77, 22, DGR), (76, 3, WHT), (62, 20, DGR),
                      (28, 17, DGR), (74, 18, LGR), (63, 9, DGR), (71, 10, DGR),
                      (0, 7, LGR), (2, 16, LGR), (28, 13, LGR)):
        if b.cell(sx, sy) == (' ', LGR, BLK):
            b.put(sx, sy, '.', c, BLK)
    b.put(69, 23, 'kid nova', LGR, BLK)
    b.put(77, 23, '/nc', DGR, BLK)
    return b


if __name__ == '__main__':
    board = draw()
    size, trouble = finish(board, OUT, OPENING, TARGET,
                           ("Captain Comet", "Kid Nova", "Neon Cartel"))
    sys.exit(1 if trouble or size != TARGET else 0)
