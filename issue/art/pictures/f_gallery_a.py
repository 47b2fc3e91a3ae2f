#!/usr/bin/python3
"""ANSI Gallery A, Danger: High Voltage (f/gallery/a.ans), by Flux of Neon Cartel.

A yellow enamel warning sign wired to a fence at night, a storm coming on:
the black border, the bolt, the plate's underside in shadow from the flash
at the upper left, the strike sparking on both wires, the next post to
the right; a KEEP OUT plate on the lower strand.  HIGH VOLTAGE
under it in Flux's own letters.  The screen opens with a clear, one glyph
and a second clear.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLACK, BROWN, DARK_GREY, LIGHT_RED, RED, WHITE, YELLOW  # noqa: E402
from toolkit.encode import Opening  # noqa: E402
from toolkit.paint import mix  # noqa: E402
from toolkit.picture import Picture, row_by_row, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402
from toolkit.sgr import ESC  # noqa: E402

PICTURE = Picture('f/gallery/a.ans', Sauce('Danger: High Voltage', 'Flux', 'Neon Cartel',
                                           '19920601'))
# Flux's signature opening: a clear, a ■ and the clear that wipes it.
OPENING = Opening(ESC + b'2J' + b'\xfe' + ESC + b'2J', None)

# The sign's triangle, its corners in half-block pixels.
APEX, LEFT, RIGHT = (40, 1.0), (17.0, 38.0), (63.0, 38.0)


def incentre(points):
    (ax, ay), (bx, by), (cx, cy) = points
    a = math.dist(points[1], points[2])
    b = math.dist(points[0], points[2])
    c = math.dist(points[0], points[1])
    s = a + b + c
    centre = ((a * ax + b * bx + c * cx) / s, (a * ay + b * by + c * cy) / s)
    area = abs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2
    return centre, 2 * area / s


def triangle(c, inset, radius):
    """The sign's triangle shrunk by inset pixels, its corners rounded."""
    points = (APEX, LEFT, RIGHT)
    (ox, oy), r = incentre(points)
    k = (r - inset - radius) / r
    inner = [(ox + (x - ox) * k, oy + (y - oy) * k) for x, y in points]
    m = c.mask().polygon(inner)
    m.line(inner + inner[:1], 2 * radius)
    for x, y in inner:
        m.ellipse((x - radius, y - radius, x + radius, y + radius))
    return m


# The bolt: a flash from the upper right down to a point at the lower left,
# drawn small and set into the field at its size and place.
BOLT = [(40.5 + (x - 40.5) * 1.2, 24.5 + (y - 23.5) * 1.16) for x, y in
        [(40.2, 16), (44.8, 16), (41.8, 22), (45.6, 22), (37.4, 31.0), (39.4, 25), (35.6, 25)]]


def side(x, y):
    """Which side of the triangle (0 left, 1 right, 2 base) is nearest."""
    edges = [(APEX, LEFT), (APEX, RIGHT), (LEFT, RIGHT)]
    def distance(a, b):
        (ax, ay), (bx, by) = a, b
        return abs((bx - ax) * (ay - y) - (ax - x) * (by - ay)) / math.dist(a, b)
    return min(range(3), key=lambda i: distance(*edges[i]))


def bevel(x, y):
    """The plate's rim, lit by the flash at the upper left: bright enamel
    on the left side, half in shadow on the right, deep under the base."""
    cell = (math.floor(x) + 0.5, 2 * math.floor(y / 2) + 1)   # one shade to a cell
    return (YELLOW, mix(BROWN, YELLOW, 2), mix(BROWN, YELLOW, 3))[side(*cell)]


def field(x, y):
    """The plate's face, flat enamel, dimming toward the lower right corner,
    away from the flash."""
    col, row = math.floor(x), math.floor(y / 2)
    return mix(BROWN, YELLOW, 1) if col + 1.6 * row > 66 else YELLOW


def rim(x, y):
    """The rim's outer edge: a dark line only on the sides in shadow."""
    return YELLOW if side(x, y) == 0 else BROWN


# Two strands of barbed wire behind the sign (rows), a barb every six columns.
WIRES = [5, 12]
# The flash that lights the sign, from the storm at the upper left.
FLASH = [(9, 0), (7, 5), (10, 8), (6, 13), (8, 16), (4, 22), (6, 25)]
FORK = [(10, 8), (14, 11)]
# Where the flash strikes the wire: a star of sparks, (column, row) cells.
SPARKS = [(14, 5), (6, 12)]


def crackle(path):
    """The pixels of a jagged line one pixel wide, unbroken: down the path
    a pixel row at a time, joining each row to the last across."""
    out, last = set(), None
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        for y in range(round(y0), round(y1)):
            x = round(x0 + (x1 - x0) * (y - y0) / (y1 - y0))
            if last is not None:
                for between in range(min(last, x), max(last, x) + 1):
                    out.add((between, y - 1 if between != x else y))
            out.add((x, y))
            last = x
    return out


def span(mask, row):
    """The first and last columns the mask touches in the row."""
    s = mask.scale
    box = mask.image.crop((0, 2 * s * row, mask.image.width, 2 * s * (row + 1))).getbbox()
    return box[0] // s, (box[2] - 1) // s


def draw():
    c = Canvas()
    for path in (FLASH, FORK):
        for x, y in crackle(path):
            c.pixel(x, y, WHITE)
            if path is FLASH and y < 16:
                c.pixel(x + 1, y, WHITE)             # the channel is thick near the cloud
    sign = triangle(c, 0, 3)
    for row in WIRES:
        left, right = span(sign, row)
        wire = ''.join('x' if col % 6 == 3 else '─' for col in range(80))
        c.behind(0, row, wire[:left + 2], DARK_GREY)     # behind the sign and the flash
        c.behind(right - 1, row, wire[right - 1:], DARK_GREY)
    # a second notice wired to the lower strand
    c.text(67, WIRES[1], '┬──┬', DARK_GREY)
    c.text(66, WIRES[1] + 1, ' KEEP ', WHITE, RED)
    c.text(66, WIRES[1] + 2, ' OUT! ', WHITE, RED)
    c.pixels(triangle(c, 0, 3), bevel, rim)
    c.pixels(triangle(c, 2.5, 2.0), BLACK, BROWN)
    c.pixels(triangle(c, 5.0, 1.0), field, BROWN)
    c.pixels(c.mask().polygon(BOLT), BLACK, BROWN)
    c.put(20, 18, '▓', BROWN, YELLOW)                   # the base's two corners
    c.put(59, 18, '▀', BROWN)

    # the lettering
    font = fonts.load('gallery_voltage')
    text = 'HIGH VOLTAGE'
    x = (80 - font.width(text)) // 2
    paint = [YELLOW, LIGHT_RED, LIGHT_RED, mix(LIGHT_RED, RED, 3), mix(LIGHT_RED, RED, 3),
             RED, RED, RED]
    fonts.letter(c, font, text, x, 39, paint, shadow=DARK_GREY, shadow_offset=(1, 1),
                 give_way=True)
    # a column of black between the letters: the shadows never join them up
    for ch in text[:-1]:
        x += len(font.glyph(ch)[0])
        for y in range(39, 48):
            c.pixel(x, y, BLACK)
        x += 1
    for col, row in SPARKS:
        c.put(col, row, '☼', WHITE)
        for dc, dr, ch in ((-1, -1, '\\'), (1, -1, '/'), (-1, 1, '/'), (1, 1, '\\'),
                           (1, 0, '─'), (2, 0, '·')):
            c.put(col + dc, row + dr, ch, YELLOW)
    c.put(39, 1, '▄', WHITE)                            # a glint at the apex
    # the next post of the fence, lit from the left, the wires nailed on
    c.put(76, 2, '▄', YELLOW)
    c.put(77, 2, '▄', BROWN)
    for row in range(3, 17):
        c.text(76, row, '█▓', BROWN)
    for row in WIRES:
        c.put(75, row, '┤', DARK_GREY)
        c.text(78, row, '├─', DARK_GREY)
        c.put(76, row, '∙', DARK_GREY, BROWN)                 # the staple
    c.text(72, 24, 'flux/nc', DARK_GREY)
    return c


build = row_by_row(draw, OPENING)


if __name__ == '__main__':
    run(PICTURE, build)
