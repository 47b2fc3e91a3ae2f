#!/usr/bin/env python3
"""Draws gallery picture E, "Flower Power", a Prism Arts group piece, and
writes issue/content/f/gallery/e.ans (with its SAUCE record).

A tribute to the sixties: a rainbow peace sign with a sunburst behind it,
FLOWER POWER in fat wobbly letters of our own, a row of daisies along the
bottom, and the small print.  Shapes are painted on the 80 x 50 half-cell
pixels and laid on the cells with half blocks; the sunburst and the small
print are set straight on the cells.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import halfblock_canvas as hc  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'f', 'gallery', 'e.ans')
TARGET = 4718
PW, PH = 80, 50

DIM = {9: 1, 10: 2, 11: 3, 12: 4, 13: 5, 14: 6, 15: 7}

# ------------------------------------------------------------ the letters

FONT = {
    'F': [".#####", "######", "##....", "##....", "#####.", "#####.",
          "##....", "##....", "##....", "##...."],
    'L': ["##....", "##....", "##....", "##....", "##....", "##....",
          "##....", "##....", "######", ".#####"],
    'O': [".####.", "######", "##..##", "##..##", "##..##", "##..##",
          "##..##", "##..##", "######", ".####."],
    'W': ["##...##", "##...##", "##...##", "##.#.##", "##.#.##", "##.#.##",
          "#######", "#######", "###.###", ".#...#."],
    'E': [".#####", "######", "##....", "##....", "#####.", "#####.",
          "##....", "##....", "######", ".#####"],
    'R': ["#####.", "######", "##..##", "##..##", "#####.", "#####.",
          "##.##.", "##..##", "##..##", "##..##"],
    'P': ["#####.", "######", "##..##", "##..##", "######", "#####.",
          "##....", "##....", "##....", "##...."],
}


def word(px, text, u0, v0, colours, bob):
    """Paint a word: each letter in its colour, bright over dim, with a
    shadow, and each lifted or dropped a pixel or two (bob)."""
    cells = []
    u = u0
    for i, (letter, colour) in enumerate(zip(text, colours)):
        for r, line in enumerate(FONT[letter]):
            for c, ch in enumerate(line):
                if ch == '#':
                    cells.append((u + c, v0 + r + bob[i], r, colour))
        u += len(FONT[letter][0]) + 1
    solid = {(x, v) for x, v, _, _ in cells}
    for x, v, _, _ in cells:                     # the shadow first
        if (x + 1, v + 1) not in solid:
            plot(px, x + 1, v + 1, 8)
    for x, v, r, colour in cells:
        plot(px, x, v, colour if r < 7 else DIM[colour])
    u = u0
    for i, letter in enumerate(text):            # a glint on every letter
        glyph = FONT[letter]
        c = glyph[1].index('#')
        plot(px, u + c, v0 + 1 + bob[i], 15)
        u += len(glyph[0]) + 1
    return u - 1


def plot(px, u, v, colour):
    if 0 <= u < PW and 0 <= v < PH:
        px[v][u] = colour


# ------------------------------------------------------------ the symbol

PEACE = (17.5, 24.0, 15.2, 11.4)      # centre u, v; outer and inner radius
RAINBOW = [9, 11, 10, 14, 12, 13]


def peace(px):
    cu, cv, ro, ri = PEACE
    for v in range(PH):
        for u in range(PW):
            du, dv = u + 0.5 - cu, v + 0.5 - cv
            d = math.hypot(du, dv)
            if ri <= d < ro:
                ang = (math.degrees(math.atan2(du, -dv)) + 360) % 360
                colour = RAINBOW[int(ang // 60)]
                # the rim turned away from the light is in the deeper hue
                lower = du * 0.6 + dv * 0.8 > 0
                px[v][u] = DIM[colour] if d > ro - 1.2 and lower else colour
            elif ro <= d < ro + 1.0:
                px[v][u] = 5                     # a glow about the ring
            elif d < ri:
                # the staff straight down, the two arms down at 45 degrees
                on = abs(du) < 1.3
                for s in (-1, 1):
                    if dv > 0:
                        # distance to the line through the centre at 45 deg
                        if abs(du * math.cos(math.pi / 4) - s * dv *
                               math.sin(math.pi / 4)) < 1.3:
                            on = True
                if on:
                    px[v][u] = 15


def sunburst(canvas, px):
    """Rays from the peace sign over the black: on cells left empty."""
    cu, cv = PEACE[0], PEACE[1]
    for y in range(hc.H):
        for x in range(hc.W):
            if px[2 * y][x] is not None or px[2 * y + 1][x] is not None:
                continue
            du, dv = x + 0.5 - cu, 2 * y + 1 - cv
            d = math.hypot(du, dv)
            if d > RAYS_REACH or d < PEACE[2] + 1:
                continue
            ray = int(((math.atan2(dv, du) / (2 * math.pi)) * RAYS) % RAYS)
            if ray % 2 == 0:
                # the rays fade as they spread: magenta, then blue
                if d < PEACE[2] + 5:
                    canvas.put(x, y, '▒', 5, 0)
                else:
                    canvas.put(x, y, '░', 5 if d < RAYS_REACH * 0.6 else 4, 0)


RAYS = 28
RAYS_REACH = 37.5


# ------------------------------------------------------------- the flowers

FLOWERS = [  # centre u, v, petal radius, petal colour, its shade
    (40, 39, 6.0, 15, 7), (52, 44, 4.6, 13, 5), (62, 37, 6.2, 11, 3),
    (73, 43, 5.0, 9, 1), (6, 44, 4.4, 14, 6), (29, 45, 4.0, 13, 5),
]


def flowers(px):
    for cu, cv, r, colour, shade in FLOWERS:
        # the stem, swaying, and a leaf on it
        for v in range(int(cv) + 2, PH):
            sway = int(round(0.8 * math.sin(v * 0.5 + cu)))
            plot(px, cu + sway, v, 2)
        lv = int(cv + r + 2)
        for i in range(1, 4):
            plot(px, cu + i, lv - (i > 1), 10)
            plot(px, cu - i - 1, lv + 1 - (i > 2), 2)
        for v in range(int(cv - r - 1), int(cv + r + 2)):
            for u in range(int(cu - r - 1), int(cu + r + 2)):
                du, dv = u + 0.5 - cu, v + 0.5 - cv
                d = math.hypot(du, dv)
                ang = math.atan2(dv, du)
                petal = abs(math.cos(ang * 2.5 + cu))
                edge = r * (0.35 + 0.65 * petal)
                if d < 1.3:
                    plot(px, u, v, 3)
                elif d < 2.3:
                    plot(px, u, v, 11 if colour != 11 else 9)
                elif d < edge:
                    # a crease down each petal in the petal's shade
                    plot(px, u, v, shade if petal > 0.97 and d < r * 0.8
                         else colour)


def grass(px):
    """Tufts of grass along the bottom, the tips catching the light."""
    for u in range(PW):
        h = 1 + (u * 7 + u // 3) % 4 // 2 + (u % 5 == 0)
        for i in range(h):
            plot(px, u, PH - 1 - i, 10 if i == h - 1 and h > 1 else 2)


BUTTERFLY = ["aa.bb",
             "aacbb",
             ".dcd.",
             "dd.dd"]


def butterfly(px, u0, v0, upper, lower):
    colours = {'a': upper, 'b': upper, 'c': 8, 'd': lower}
    for dv, line in enumerate(BUTTERFLY):
        for du, c in enumerate(line):
            if c != '.':
                plot(px, u0 + du, v0 + dv, colours[c])


# --------------------------------------------------------------- the words

def small_print(canvas):
    line = "peace & love"
    x = 47
    hues = [13, 11, 10, 14, 9, 13, 11, 10, 14, 9, 13, 11]
    for c, fg in zip(line, hues):
        canvas.put(x, 15, c, fg, 0)
        x += 1
    canvas.put(46, 15, '~', 5, 0)
    canvas.put(x, 15, '~', 5, 0)
    tag = "prism arts '92"
    canvas.put(79 - len(tag), 24, tag, 13, 0)


# stars twinkling in the dark corners: (column, row, character, colour)
SPARKLES = [(47, 2, '*', 15), (53, 17, '·', 11), (73, 15, '·', 14)]


def sparkles(canvas):
    for x, y, ch, fg in SPARKLES:
        canvas.put(x, y, ch, fg, 0)


def build():
    px = [[None] * PW for _ in range(PH)]
    canvas = hc.Canvas()
    peace(px)
    word(px, "FLOWER", 36, 3, [9, 11, 10, 14, 12, 13], [1, 0, 1, 2, 1, 0])
    word(px, "POWER", 40, 17, [13, 9, 11, 10, 14], [0, 1, 2, 1, 0])
    flowers(px)
    grass(px)
    butterfly(px, 67, 29, 14, 12)
    butterfly(px, 21, 40, 11, 9)
    sunburst(canvas, px)
    canvas.pixels(px)
    small_print(canvas)
    sparkles(canvas)
    return canvas


def main():
    canvas = build()
    data = hc.write(canvas)
    trouble = hc.verify(canvas, data)
    for t in trouble[:20]:
        print('PROBLEM:', t)
    print('%d bytes (%+d to go)' % (len(data), TARGET - len(data)))
    if trouble:
        sys.exit(1)
    if '--any' not in sys.argv and len(data) != TARGET:
        sys.exit('not the target size yet')
    with open(OUT, 'wb') as f:
        f.write(hc.with_sauce(data, 'Flower Power', 'Prism Arts', 'Prism Arts'))
    print('wrote', os.path.normpath(OUT))


if __name__ == '__main__':
    main()
