"""Inks: what a half-block pixel is painted with.

An ink is a VGA colour 0-15, or a shade mix(a, b, q): colour a laid over
colour b at q quarters (1 is ░, 2 ▒, 3 ▓ of a on b).  Either a or b must be
a dim colour, the mix's background.  A Ramp runs through colours in steps
of a quarter; Linear and Radial are gradients along a ramp that paint a
shape by position.
"""
import math

from .colours import RGB


def mix(a, b, quarters):
    """Colour a over colour b at quarters/4 (▓ is 3: mostly a)."""
    if quarters == 0 or a == b:
        return b
    if quarters == 4:
        return a
    if not 1 <= quarters <= 3:
        raise ValueError('a shade is 1 to 3 quarters')
    if a >= 8 and b >= 8:
        raise ValueError('no shade lies between two bright colours (%d, %d)' % (a, b))
    return a | b << 4 | quarters << 8


def parts(ink):
    """(a, b, quarters); a solid colour c is (c, c, 4)."""
    q = ink >> 8
    if q == 0:
        return ink, ink, 4
    return ink & 15, ink >> 4 & 15, q


def rgb(ink):
    a, b, q = parts(ink)
    return tuple((q * x + (4 - q) * y) / 4 for x, y in zip(RGB[a], RGB[b]))


class Ramp:
    """Colours from dark to light (or any order); tone(t), t in 0..1, walks
    them a quarter at a time: c0, ░ of c1 on c0, ▒, ▓, c1, ░ of c2 on c1...
    With shades=False it steps from colour to colour: flat bands."""

    def __init__(self, *colours, shades=True):
        self.colours = colours
        self.tones = [colours[0]]
        for lo, hi in zip(colours, colours[1:]):
            self.tones += ([mix(hi, lo, q) for q in (1, 2, 3)] if shades else []) + [hi]

    def tone(self, t):
        t = min(max(t, 0.0), 1.0)
        return self.tones[int(round(t * (len(self.tones) - 1)))]


class Linear:
    """The ramp from start (t = 0) to end (t = 1), in pixels."""

    def __init__(self, ramp, start, end):
        self.ramp, self.start = ramp, start
        dx, dy = end[0] - start[0], end[1] - start[1]
        self.axis = (dx, dy)
        self.length2 = dx * dx + dy * dy or 1.0

    def __call__(self, x, y):
        t = ((x - self.start[0]) * self.axis[0] + (y - self.start[1]) * self.axis[1]) / self.length2
        return self.ramp.tone(t)


class Radial:
    """The ramp from a centre (t = 0) out to a radius (t = 1): the light
    falling off from a highlight."""

    def __init__(self, ramp, centre, radius, squash=1.0):
        self.ramp, self.centre, self.radius, self.squash = ramp, centre, radius, squash

    def __call__(self, x, y):
        dx, dy = x - self.centre[0], (y - self.centre[1]) * self.squash
        return self.ramp.tone(math.hypot(dx, dy) / self.radius)


class Bands:
    """Inks a cell row at a time, the first for the cell row that holds
    pixel row `top`, the last carried on below: the two half-block pixels
    of a cell always share one tone, so a ramp of shades (which fill whole
    cells) can run down lettering without a cell that cannot show it."""

    def __init__(self, inks, top):
        self.inks, self.first_row = list(inks), int(top // 2)

    def __call__(self, x, y):
        band = int(y // 2) - self.first_row
        return self.inks[max(0, min(band, len(self.inks) - 1))]
