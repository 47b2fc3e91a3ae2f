#!/usr/bin/env python3
"""Draws NewsStand ad B, Midnight Foundry, and writes issue/content/b/b.ans.

An anvil with a white-hot ingot under a crescent moon, the forge fire
along the foot of the screen, by Flux of Neon Cartel.  FOUNDRY is set in
a stencil face of its own (every letter cut through the middle, as the
letters stamped on a crate of castings), cooling from white heat at the
top to dull red at the foot; MIDNIGHT above it in a small steel-blue
face.  Uses the canvas and encoder of tools/draw_ad_f.py.

    tools/draw_ad_b.py             write the file (with its SAUCE record)
    tools/draw_ad_b.py --check     compare only, write nothing
    tools/draw_ad_b.py --preview   write /tmp/ad_b.ans and a PNG
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_ad_f import (Canvas, encode, finish, ESC, W, H,  # noqa: E402
                       BLK, RED, GRN, BRN, BLU, MAG, CYN, GRY,
                       DGY, LRD, LGN, YEL, LBL, LMG, LCY, WHT)

TARGET = 1976

# Ten pixels tall, seven wide; row 4 is the stencil cut.
STENCIL = {
    'F': ["#######", "#######", "##.....", "##.....", ".......",
          "######.", "##.....", "##.....", "##.....", "##....."],
    'O': [".#####.", "#######", "##...##", "##...##", ".......",
          "##...##", "##...##", "##...##", "#######", ".#####."],
    'U': ["##...##", "##...##", "##...##", "##...##", ".......",
          "##...##", "##...##", "##...##", "#######", ".#####."],
    'N': ["##...##", "###..##", "####.##", "##.####", ".......",
          "##..###", "##...##", "##...##", "##...##", "##...##"],
    'D': ["######.", "#######", "##...##", "##...##", ".......",
          "##...##", "##...##", "##...##", "#######", "######."],
    'R': ["######.", "#######", "##...##", "##...##", ".......",
          "######.", "##.##..", "##..##.", "##...##", "##...##"],
    'Y': ["##...##", "##...##", "##...##", ".##.##.", ".......",
          "..###..", "...#...", "...#...", "..###..", "..###.."],
}
HEAT = [WHT, WHT, YEL, YEL, None, YEL, LRD, LRD, RED, RED]

# Four pixels tall: MIDNIGHT in thin steel.
SMALL = {
    'M': ["#...#", "##.##", "#.#.#", "#...#"],
    'I': ["###", ".#.", ".#.", "###"],
    'D': ["###.", "#..#", "#..#", "###."],
    'N': ["#..#", "##.#", "#.##", "#..#"],
    'G': [".###", "#...", "#.##", ".###"],
    'H': ["#..#", "####", "#..#", "#..#"],
    'T': ["###", ".#.", ".#.", ".#."],
}


def lettering(cv, font, word, x, py0, shades, gap):
    for ch in word:
        glyph = font[ch]
        for r, line in enumerate(glyph):
            for dx, c in enumerate(line):
                if c == '#':
                    cv.pixel(x + dx, py0 + r, shades[r])
        x += len(glyph[0]) + gap
    return x


def draw_moon(cv):
    """A crescent: a disc with a disc of night taken out of it."""
    cx, cy, r = 71, 5.5, 5.2
    for py in range(0, 12):
        for x in range(63, 80):
            d1 = math.hypot(x + 0.5 - cx, (py + 0.5 - cy))
            d2 = math.hypot(x + 0.5 - cx - 2.6, (py + 0.5 - cy + 0.9))
            if d1 <= r and d2 > r * 0.9:
                cv.pixel(x, py, YEL)
    for x, y, c in ((48, 0, '·'), (58, 2, '∙'), (79, 2, '·'), (55, 4, '·'), (77, 6, '∙')):
        cv.text(x, y, c, GRY)


def draw_anvil(cv):
    # the face and the horn, steel lit from the fire below
    cv.poly([(6, 25), (12, 24.5), (32, 24.5), (32, 27), (14, 27), (8, 26.5)], GRY)
    cv.poly([(8, 26.5), (14, 27), (32, 27), (32, 28), (16, 28.5)], DGY)
    cv.poly([(18, 28), (30, 28), (28, 31), (20, 31)], DGY)               # waist
    cv.poly([(15, 31), (33, 31), (35, 34), (13, 34)], DGY)               # foot
    for x in range(13, 35):
        cv.pixel(x, 33, GRY)
    # the ingot on the face, white at the heart
    cv.poly([(17, 22.5), (27, 22.5), (28, 24.5), (16, 24.5)], LRD)
    cv.poly([(19, 22.5), (25, 22.5), (25, 23.5), (19, 23.5)], YEL)
    cv.pixel(22, 23, WHT)
    # the hammer, its handle leaning on the anvil's foot
    cv.poly([(33, 19), (38, 19), (38, 22), (33, 22)], GRY)
    cv.poly([(33, 21), (38, 21), (38, 22), (33, 22)], DGY)
    for py in range(22, 34):
        cv.pixel(35, py, BRN)


def draw_fire(cv):
    """Flames along the foot of the screen, tall and short by turns: red
    tongues, a yellow heart, the coals at the bottom shaded."""
    for x in range(W):
        h = 2 + 2.4 * (0.5 + 0.5 * math.sin(x * 0.55)) + 1.8 * (0.5 + 0.5 * math.sin(x * 0.21 + 1))
        top = 48 - h
        for py in range(int(top + 0.5), 48):
            cv.pixel(x, py, RED if py - top < 2.5 else YEL)
    cv.shade(0, 23, W - 1, 23, '▓')


def draw_sparks(cv):
    for x, y, c, fg in ((21, 9, '*', YEL), (14, 10, '·', LRD), (27, 10, '·', YEL),
                        (24, 8, '∙', WHT), (11, 8, '·', YEL), (30, 9, '∙', LRD),
                        (17, 9, '∙', YEL)):
        cv.text(x, y, c, fg)


def draw_box(cv):
    x0, y0, w = 40, 10, 38
    frame = RED
    cv.text(x0, y0, '┌' + '─' * (w - 2) + '┐', frame)
    cv.text(x0, y0 + 8, '└' + '─' * (w - 2) + '┘', frame)
    rows = [('Sysop: Ingrid "Ingot" Salo', YEL),
            ('Dial 555-0123, 2400/9600 bps', WHT),
            ('Fires lit 10pm to 6am, every night', GRY),
            ('480 megs forged into 31 file areas', LRD),
            ("KiteNet's Programmers' Pit echo", LRD),
            ('Doors: Iron Legion, Slag Heap,', BRN),
            ('       Blast Furnace Blackjack', BRN)]
    for i, (t, fg) in enumerate(rows):
        cv.text(x0, y0 + 1 + i, '│', frame)
        cv.text(x0 + w - 1, y0 + 1 + i, '│', frame)
        cv.text(x0 + 2, y0 + 1 + i, t, fg)


def build():
    cv = Canvas()
    lettering(cv, SMALL, "MIDNIGHT", 3, 0, [LCY, LCY, LBL, LBL], 1)
    cv.text(3, 3, "─── the iron never sleeps ───", CYN)
    end = lettering(cv, STENCIL, "FOUNDRY", 2, 8, HEAT, 2)
    draw_moon(cv)
    draw_sparks(cv)
    draw_anvil(cv)
    draw_box(cv)
    cv.text(15, 19, "Strike while the iron is hot: call in after midnight!", WHT)
    draw_fire(cv)
    cv.text(2, 18, "flux/nc", DGY)
    return cv


def main():
    cv = build()
    data, _ = encode(cv, H - 1)
    data += ESC + b'0m' + ESC + b'24;1H'
    finish('b.ans', data, TARGET,
           ('Midnight Foundry', 'Flux', 'Neon Cartel', '19920604'), cv, H - 2)


if __name__ == '__main__':
    main()
