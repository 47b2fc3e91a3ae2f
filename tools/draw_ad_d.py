#!/usr/bin/env python3
"""Draws NewsStand ad D, The Dragon's Hoard, and writes issue/content/b/d.ans.

A red dragon coiled on its gold, by Sable of Lumen: the head, horns,
neck, wing and the hoard are filled shapes in half-block pixels, the
title a broad-nib face of its own (thick left strokes, thin right ones)
in a gold-to-ember gradient.  Uses the canvas and encoder of
tools/draw_ad_f.py.

    tools/draw_ad_d.py             write the file (with its SAUCE record)
    tools/draw_ad_d.py --check     compare only, write nothing
    tools/draw_ad_d.py --preview   write /tmp/ad_d.ans and a PNG
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_ad_f import (Canvas, encode, finish, ESC, W, H,  # noqa: E402
                       BLK, RED, GRN, BRN, BLU, MAG, CYN, GRY,
                       DGY, LRD, LGN, YEL, LBL, LMG, LCY, WHT)

TARGET = 2707

# Eight pixels tall, five wide, two-pixel strokes with one-pixel counters:
# a heavy, square-shouldered face.
FONT = {
    'D': ["####.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "####."],
    'R': ["####.", "##.##", "##.##", "####.", "##.#.", "##.##", "##.##", "##.##"],
    'A': [".###.", "##.##", "##.##", "#####", "##.##", "##.##", "##.##", "##.##"],
    'G': [".####", "##...", "##...", "##.##", "##.##", "##.##", "##.##", ".####"],
    'O': [".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."],
    'N': ["##..##", "###.##", "######", "##.###", "##..##", "##..##", "##..##", "##..##"],
    'S': [".####", "##...", "##...", ".###.", "...##", "...##", "...##", "####."],
    'H': ["##.##", "##.##", "##.##", "#####", "##.##", "##.##", "##.##", "##.##"],
    "'": ["##", "##", ".#", "..", "..", "..", "..", ".."],
}
SHADES = [YEL, YEL, YEL, BRN, BRN, BRN, RED, RED]


def title_pixels(x, text):
    px = set()
    for ch in text:
        if ch == ' ':
            x += 2
            continue
        glyph = FONT[ch]
        for r, line in enumerate(glyph):
            for dx, c in enumerate(line):
                if c == '#':
                    px.add((x + dx, r))
        x += len(glyph[0]) + 1
    return px, x - 1


def draw_title(cv, py0, text):
    px, width = title_pixels(0, text)
    x0 = (W - width) // 2
    for x, r in px:
        cv.pixel(x0 + x, py0 + r, SHADES[r])


def bezier(p0, p1, p2, steps=60):
    for i in range(steps + 1):
        t = i / steps
        yield ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
               (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1], t)


def draw_dragon(cv):
    # the wing behind, spread up to the right: dim membrane, bright bones,
    # a scalloped trailing edge
    cv.poly([(66, 30), (72, 13), (79, 10), (79, 36)], RED)
    for a, b in (((67, 29), (72, 13)), ((70, 30), (79, 10)), ((72, 31), (79, 22))):
        for i in range(41):
            t = i / 40
            cv.pixel(round(a[0] + (b[0] - a[0]) * t), round(a[1] + (b[1] - a[1]) * t), LRD)
    # the tail, curling round the front of the pile to a spade tip
    for x, y, t in bezier((60, 43), (44, 47), (40, 41)):
        cv.disc(x, y, 1.8 - 0.8 * t, RED)
    cv.poly([(37, 38), (41, 39), (40, 42)], LRD)
    # the neck: a thick curve from the head down into the coils, lit on
    # its left, in shadow on its right
    for x, y, t in bezier((61, 24), (75, 32), (63, 43)):
        cv.disc(x + 0.8, y, 3.6 - 0.6 * t, RED)
    for x, y, t in bezier((60, 24), (74, 32), (62, 43)):
        cv.disc(x, y, 3.0 - 0.5 * t, LRD)
    for x, y, t in bezier((57, 25), (70, 33), (58, 42)):   # the belly plates
        cv.pixel(round(x - 2.4), round(y), BRN)
    # the head, facing left, jaws open
    cv.poly([(49, 16), (57, 13), (64, 14), (67, 18), (66, 23), (60, 25), (51, 24)], LRD)
    cv.poly([(51, 16), (45, 17), (42, 18), (42, 21), (52, 21)], LRD)        # snout
    cv.poly([(52, 23), (46, 24), (43, 26), (48, 26), (56, 25)], RED)        # jaw
    cv.poly([(60, 22), (66, 20), (66, 23), (60, 25)], RED)                 # cheek shade
    for x in range(44, 52, 2):
        cv.pixel(x, 21, WHT)                                              # teeth
        cv.pixel(x + 1, 23, WHT)
    cv.pixel(44, 18, BLK)                                                 # nostril
    cv.pixel(55, 17, YEL)                                                 # eye
    cv.pixel(56, 17, YEL)
    cv.pixel(57, 16, RED)                                                 # brow
    cv.pixel(56, 16, RED)
    cv.poly([(58, 14), (63, 7), (62, 12), (64, 14)], WHT)                 # horns
    cv.poly([(63, 15), (71, 10), (66, 16)], GRY)
    for x in range(59, 67, 2):                                            # spines
        cv.pixel(x, 25 + (x - 59) // 2, YEL)
    # a breath of fire, white-hot in the jaws, curling out to red
    cv.poly([(43, 21), (38, 20), (30, 20), (35, 21), (32, 22), (36, 22.5), (34, 24),
             (40, 24), (43, 24)], LRD)
    cv.poly([(43, 21.5), (38, 21), (34, 21), (38, 22.5), (43, 23.5)], YEL)
    cv.pixel(42, 22, WHT)


def draw_hoard(cv):
    cv.poly([(37, 48), (44, 42), (54, 39), (64, 38), (74, 39), (80, 41), (80, 48)], BRN)
    cv.poly([(42, 44), (50, 40), (62, 39), (72, 40), (79, 42), (79, 44)], YEL)
    # the sword driven into the pile
    for py in range(33, 42):
        cv.pixel(47, py, WHT)
    cv.pixel(46, 36, GRY)
    cv.pixel(48, 36, GRY)
    cv.pixel(47, 34, BRN)
    # a crown and a goblet on top of the heap
    cv.sprite(67, 35, ["Y.Y.Y", "YYYYY"], {'Y': YEL})
    cv.sprite(55, 35, ["BBBBBBB", "BYYYYYB", "BBBYBBB", "BBBBBBB"], {'B': BRN, 'Y': YEL})


def draw_coins(cv):
    """Coins and glints over the heap, once the pixels are laid."""
    for x, y, c, fg in ((52, 22, '°', YEL), (58, 21, '*', WHT), (63, 22, 'o', YEL),
                        (70, 23, '°', YEL), (76, 22, '*', WHT), (45, 23, 'o', YEL),
                        (56, 23, '°', YEL), (66, 23, 'o', YEL), (73, 21, '°', YEL),
                        (61, 23, '♦', LCY), (49, 23, '♦', LMG), (74, 23, '♦', LGN)):
        bg = cv.cells[y][x][2] if cv.cells[y][x][0] != '\0' else BRN
        cv.text(x, y, c, fg, BRN)
    cv.shade(38, 23, W - 1, 23, '▒')
    for x, y in ((66, 16), (67, 17), (65, 18), (66, 19)):   # scales on the neck
        cv.text(x, y, '░', LRD, RED)
    for x, y in ((76, 9), (77, 11), (75, 12), (78, 14), (73, 15)):   # the wing's skin
        cv.text(x, y, '▒', BLK, RED)


def draw_copy(cv):
    cv.text(2, 0, "─═ The ═─", BRN)
    cv.text(2, 7, "Keeper of the hoard: sysop Morgan Tull", WHT)
    cv.text(2, 8, "Dial 555-0138, open 24 hours", YEL)
    cv.text(2, 9, "2400/9600 bps, all callers", GRY)
    cv.text(2, 11, "Treasure: 1,300 megs, 85 areas", BRN)
    cv.text(2, 12, "KiteNet mail and the echoes for", GRY)
    cv.text(2, 13, "Role-Playing Games, Science Fiction", LGN)
    cv.text(2, 14, "and the Writers' Corner", LGN)
    cv.text(2, 16, "Doors: Wyrmslayer, Goldfang's Gambit,", LCY)
    cv.text(2, 17, "       Knights of Ember Keep, Tavern Trivia", LCY)
    cv.text(2, 19, "Every upload earns gold for your purse!", YEL)
    cv.text(2, 21, "Enter the lair... if ye dare!", LRD)
    cv.text(2, 23, "sable/lumen", DGY)


def draw_ceiling(cv):
    """The roof of the lair between the name and the copy, dripping."""
    rock = "▀▀▓▀▀▒▀▀▀▓▓▀▀░▀▀▀▒▀▀▓▀▀▀▀▒▒▀▀▀▓▀▀░▀▀▀▀▓▀▀▒▀▀▀▀▓▓▀▀▀▒▀▀░▀▀▀▓▀▀▀▒▀▀▀▀▓▀▀░▀▀▒▀▀▀▓▀"
    cv.text(0, 5, rock[:W], DGY)
    for x in (9, 26, 44, 71):
        cv.text(x, 6, '▀', DGY)


def build():
    cv = Canvas()
    draw_ceiling(cv)
    draw_title(cv, 2, "DRAGON'S HOARD")
    draw_dragon(cv)
    draw_hoard(cv)
    draw_coins(cv)
    draw_copy(cv)
    return cv


def main():
    cv = build()
    data, _ = encode(cv, H - 1)
    data += ESC + b'0m' + ESC + b'24;1H'
    finish('d.ans', data, TARGET,
           ("The Dragon's Hoard", 'Sable', 'Lumen', '19920608'), cv, H - 2)


if __name__ == '__main__':
    main()
