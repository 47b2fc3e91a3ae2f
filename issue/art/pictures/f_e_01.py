#!/usr/bin/python3
"""The NewsStand List's first page (f/e/01.ans), by Sable of Lumen.

NEWSSTAND as the list has always worn it, given a row's margin above and
set between two rules, the kicker on the upper and LIST on the lower.
Under it the map of where the boards are, north at the top: the river
down the middle, bending at Larkspur Bend and widening below it, lit from
the west in one ramp of blues, with the lakes of the lake country and Marl
Creek coming in; the highway through town over the bridge, the railways
and the country roads in greys; every town a white mark, its name in
grey, or in the yellow of the calling area or the brown of the toll towns
up and down the river, which the key explains.  The last row holds text,
so the page ends on it, after its 22 line feeds.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import page  # noqa: E402
from toolkit.canvas import Across, Canvas, smooth  # noqa: E402
from toolkit.paint import Ramp  # noqa: E402
from toolkit.colours import (BLACK, BLUE, BROWN, CYAN, DARK_GREY, GREY,  # noqa: E402
                             LIGHT_BLUE, LIGHT_CYAN, LIGHT_GREEN, WHITE, YELLOW)
from toolkit.picture import Picture  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('f/e/01.ans', Sauce('The DialPaper NewsStand List', 'Sable', 'Lumen',
                                      '19920607'), end_row=23)

# NEWSSTAND, as the list has always worn it: white caps over yellow going
# to brown, a grey shadow to the right, and a black column after it before
# the next letter, so that no two letters run together.  Cells, and their colours by the
# hex digit of the PC colour.
LOGO_AT = (5, 2)
LOGO = [
    ('██▄  ██  ██▀▀▀▀ ██   ██  ▄█▀▀▀▀ ▄█▀▀▀▀ ▀▀██▀▀ ▄█▀▀█▄  ██▄  ██  ██▀▀█▄',
     'fff..ff..ffffff.ff...ff..ffffff.ffffff.ffffff.ffffff..fff..ff..ffffff'),
    ('███▄ ██░ ██▄▄▄  ██░▄ ██░ ▀██▄▄  ▀██▄▄    ██░  ██░ ██░ ███▄ ██░ ██░ ██░',
     'eee6.ee8.ee666..ee86.ee8.6ee66..6ee66....ee8..ee8.ee8.eee6.ee8.ee8.ee8'),
    ('██░▀███░ ██░    ███▀███░    ▀██░   ▀██░  ██░  ██▀▀██░ ██░▀███░ ██░ ██░',
     'ee86eee8.ee8....eee6eee8....6ee8...6ee8..ee8..ee66ee8.ee86eee8.ee8.ee8'),
    ('█▓░  █▓░ █▓▓▓▓▓ █▓░  █▓░ █▓▓▓▓▀ █▓▓▓▓▀   █▓░  █▓░ █▓░ █▓░  █▓░ █▓▓▓▀',
     '668..668.666666.668..668.666666.666666...668..668.668.668..668.66666'),
]

# The map's labels: the regions in white on their tags, their towns in
# grey; the 319 calling area in yellow, the toll towns up and down the
# river in brown; the magazine's own town in white.  (row, column, text, colour); a tag is "<" and ">" round
# its area code.
REGION, TOWN, LOCAL, TOLL, HOME = WHITE, GREY, YELLOW, BROWN, WHITE
LABELS = [
    (9, 2, '<608>', REGION), (9, 9, 'LAKE COUNTRY 16', REGION), (9, 25, '·Hemlock Point', TOWN),
    (9, 40, '·Osprey', TOWN), (9, 53, '<815>', REGION), (9, 60, 'THE RAIL TOWNS 16', REGION),
    (10, 2, '·Pike Harbor', TOWN), (10, 24, '♦Bjorklund', TOWN), (10, 35, '·Still Lake', TOWN),
    (10, 53, '♦Switchback', TOWN), (10, 66, '·Harwell', TOWN),
    (11, 2, '·Two Loons', TOWN), (11, 24, '·Harlan Mills', TOLL), (11, 38, '·Gansey', TOLL),
    (11, 54, '·Iron Junction', TOWN), (11, 70, '·Tender', TOWN),
    (12, 2, '<515>', REGION), (12, 9, 'PRAIRIE LINE 16', REGION), (12, 25, '·Cedar Hollow', TOLL),
    (12, 39, '·Tamsen', TOLL), (12, 60, '·Dorrance', TOWN),
    (13, 3, '·Wick', TOWN), (13, 9, '·Honeyfield', TOWN), (13, 24, "·Wexler's Ford", TOLL),
    (13, 39, '<319>', REGION), (13, 51, '♦ hubs: PolarLink, FlareNet', TOWN),
    (14, 4, '·Corwin', TOWN), (14, 12, '·Elsmere', TOWN), (14, 25, '·Nordby', LOCAL),
    (14, 34, '·Tolliver', LOCAL), (14, 52, '<309>', REGION), (14, 59, 'ACROSS THE RIVER 8', REGION),
    (15, 2, '■FORT CALDER', TOWN), (15, 24, '·Oxbow', LOCAL), (15, 31, '■LARKSPUR BEND', HOME),
    (15, 55, '·Port Avril', TOWN),
    (16, 3, '·Bramble', TOWN), (16, 23, '·Kettle Rock', LOCAL), (16, 36, '·Marl Creek', LOCAL),
    (16, 55, '·Rook Island', TOWN),
    (17, 24, '·Pell', TOLL),
    (17, 30, "·Sawyer's Bar", TOLL), (17, 56, '·Tanner Flats', TOWN),
    (18, 25, '·Keel City', TOLL), (18, 37, '·Fallows', TOLL),
    (18, 57, '·Gannet', TOWN),
    (19, 27, '·Ashby', TOLL), (19, 56, '·Delphi Ferry', TOWN),
]
# The key to the 319 colours, its dots in the colours they stand for.
KEY = [
    (17, 2, [('319: ', REGION), ('·up the river 8', TOLL)]),
    (18, 7, [('·calling area 23', LOCAL)]),
    (19, 7, [('·down the river 8', TOLL)]),
]
# The area codes on shields, lit from the left like everything else.
TAG_INK, TAG_GROUND, TAG_LIT, TAG_SHADE = BLACK, GREY, WHITE, DARK_GREY
# Every town a white mark: a dot, a diamond for a network's hub, a square
# for a city.
MARKS, MARK = '·♦■', WHITE

# The river runs north to south down the middle of the map, bending at
# Larkspur Bend: its west bank and its east bank in half-block pixels,
# (x, y), from the top of the map to the bottom.  Water is blue, its
# western edge catching the light.
WEST_BANK = [(48.0, 18), (47.6, 21), (47.1, 24), (47.0, 27), (48.3, 29.5), (48.2, 32),
             (48.0, 34), (48.1, 36.5), (48.2, 38.5), (48.2, 40)]
EAST_BANK = [(50.4, 18), (50.2, 21), (50.0, 24), (49.9, 27), (51.2, 29.5), (51.3, 32),
             (51.8, 34), (53.0, 36.5), (53.8, 38.5), (54.2, 40)]
# Water in one ramp, lit from the west and the sky: light blue on the lit
# shore going to blue.
WATER_RAMP = Ramp(LIGHT_CYAN, CYAN, LIGHT_BLUE, BLUE)
# Roads in greys: the highway through town, the railway and the country
# roads darker.
HIGHWAY = GREY
# Where the railway (row 12) and the highway (row 15) cross the water.
BRIDGES = [(47, 12, '╪', DARK_GREY), (48, 12, '═', DARK_GREY), (49, 12, '╪', DARK_GREY),
           (48, 15, '═', HIGHWAY), (49, 15, '═', HIGHWAY), (50, 15, '═', HIGHWAY)]
# Country roads out of the calling area: (column, row, length).
ROADS = [(21, 13, 2), (21, 14, 3)]
# The lakes of the lake country in half-block pixels, (x, y, rows): light
# blue along the north shores that catch the light over a blue body, a bay
# cut into each shore.
LAKES = [(13, 20, ['...LLL..',
                   '.LLbbbL.',
                   'Lbbbbbbb',
                   '.bbb..b.']),
         (22, 20, ['.L',
                   'Lb',
                   'bb',
                   'b.'])]
LAKE_INKS = {'L': LIGHT_BLUE, 'b': BLUE}


# The river by hand, above the town and below it, where it kinks east at
# Larkspur Bend and widens a cell a row to its mouth.
def channel(col, row, width):
    """A row of the river by hand, in one ramp across it: the lit west
    shore a half cell of light cyan, the body light blue, the east shore
    falling to blue in its last half cell; where the water is wide, a
    ripple in the shade before it catches the light."""
    if width < 4:
        return (col, row, '▐' + '█' * (width - 2) + '▌', [LIGHT_CYAN] + [LIGHT_BLUE] * (width - 1),
                [BLACK] * (width - 1) + [BLUE])
    return (col, row, '▐' + '█' * (width - 3) + '≈▌',
            [LIGHT_CYAN] + [LIGHT_BLUE] * (width - 3) + [LIGHT_CYAN, LIGHT_BLUE],
            [BLACK] * (width - 2) + [BLUE, BLUE])


UPSTREAM = [channel(47, row, 3) for row in (9, 10, 11, 13)] + [channel(48, 14, 3)]
MOUTH = [channel(48, row, width) for row, width in ((16, 4), (17, 5), (18, 6), (19, 7))]

TEXT = [
    (1, 7, [('───────────── ', BLUE), ('T  H  E     ', WHITE), ('D I A L P A P E R', LIGHT_CYAN),
            (' ' + '─' * 22, BLUE)]),
    (6, 7, [('────────────────── ', BLUE), ('L   I   S   T ', WHITE), ('────────────── ', BLUE),
            ('June 1992 ', CYAN), ('───────', BLUE)]),
    (7, 7, [('compiled by ', GREY), ('Marla Venn', WHITE), (', editor  ', GREY), ('♦  ', YELLOW),
            ('107 boards that carry DialPaper', CYAN)]),
    (8, 2, [('WHERE THE BOARDS ARE  ', YELLOW),
            ('every town on this map has at least one of them', GREY)]),
    (20, 2, [('Off the map, Farther Afield: ', GREY),
             ('217 314 402 414 417 605 612 616 701 715 816 913', LIGHT_CYAN)]),
    (21, 2, [('To join the list, carry every issue, ', GREY), ('whole and free', WHITE),
             (', then leave ', GREY), ('Marla Venn', WHITE)]),
    (22, 2, [('a note on ', GREY), ('The Paper Route BBS', YELLOW), (', ', GREY),
             ('319/555-0142 ', LIGHT_GREEN), ('or ', GREY), ('555-0143', LIGHT_GREEN),
             ('. See the final page.', CYAN)]),
]


def draw_logo(c):
    col, row = LOGO_AT
    for dy, (cells, inks) in enumerate(LOGO):
        for dx, (ch, ink) in enumerate(zip(cells, inks)):
            if ink != '.':
                c.put(col + dx, row + dy, ch, int(ink, 16))


def draw_water(c):
    river = c.mask().polygon(smooth(WEST_BANK, closed=False) + smooth(EAST_BANK, closed=False)[::-1])
    c.text(43, 17, '▀▄▄▄▄', CYAN)               # Marl Creek coming in from the west
    for col, row, length in ROADS:
        c.text(col, row, '─' * length, DARK_GREY)
    c.text(12, 16, '═╪═╪═╪═╪═╪', DARK_GREY)    # the Prairie Line's railway
    for row in range(10, 15):                  # the river road, north out of town
        c.put(46, row, '│', DARK_GREY)
    c.put(46, 15, '╤', HIGHWAY)

    c.fill(river, Across(WATER_RAMP, river, sideways=True))
    for x, y, rows in LAKES:
        c.sprite(x, y, rows, LAKE_INKS)
    for col, row, cells, fgs, bgs in UPSTREAM + MOUTH:
        for dx, (ch, fg, bg) in enumerate(zip(cells, fgs, bgs)):
            c.put(col + dx, row, ch, fg, bg)



def draw_map(c):
    draw_water(c)
    c.text(14, 15, '═══╪════', HIGHWAY)       # to Fort Calder, over the railway
    c.text(30, 15, '═', HIGHWAY)
    c.text(45, 15, '══════════', HIGHWAY)     # the bridge, and on to Port Avril
    c.text(67, 15, '═' * 11, HIGHWAY)         # and on out of the map, east
    c.text(47, 12, '╪═╪═╪═╪═╪═╪═╪', DARK_GREY)   # the railway over the river
    c.text(70, 12, '═╪═╪═╪═╪', DARK_GREY)     # and through the rail towns
    # The bridges: the railway and the highway cross the river over water,
    # so the river runs on unbroken under them.
    for col, row, ch, ink in BRIDGES:
        c.put(col, row, ch, ink, BLUE)
    for row, col, text, ink in LABELS:
        if text.startswith('<'):
            c.put(col, row, '▐', TAG_LIT)
            c.text(col + 1, row, ' %s ' % text[1:-1], TAG_INK, TAG_GROUND)
            c.put(col + 6, row, '▌', TAG_SHADE)
        elif text[0] in MARKS:
            c.put(col, row, text[0], MARK)
            c.text(col + 1, row, text[1:], ink)
        else:
            c.text(col, row, text, ink)


def draw():
    c = Canvas()
    draw_logo(c)
    draw_map(c)
    return c


if __name__ == '__main__':
    page.run(PICTURE, draw, TEXT + KEY)
