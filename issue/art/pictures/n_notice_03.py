#!/usr/bin/python3
"""NewsStand News, KiteNet's conference list (n/notice/03.ans), by Mica of
Cobalt Union.

KITENET drawn large and bevelled, white along the top, each stroke light
cyan on its lit left and cyan on its right, its blue shadow down and right
with black kept between the letters and in their notches; beside it the
list's title and the key to the colours; the thirty conferences in two columns under blue header bars,
coloured by kind, and how a board joins.  The page is full: the join
paragraph ends on row 24, which the reader leaves alone (the cursor ends
on row 23, the key line comes on row 25).  Opens with a clear, a black
background and a second clear and is drawn by cursor positioning.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from toolkit import fonts  # noqa: E402
from toolkit.canvas import Canvas  # noqa: E402
from toolkit.colours import BLACK, BLUE, CYAN, GREY, LIGHT_CYAN, WHITE, YELLOW  # noqa: E402
from toolkit.picture import Picture, positioned, run  # noqa: E402
from toolkit.sauce import Sauce  # noqa: E402

PICTURE = Picture('n/notice/03.ans', Sauce('KiteNet conference list', 'Mica', 'Cobalt Union',
                                           '19920614'), end_row=23)

# The conferences by kind, each kind in its colour.
NET, COMPUTING, TALK = WHITE, LIGHT_CYAN, CYAN
CONFERENCES = [
    (1, 'KITEMAIN', 'KiteNet Main', NET), (2, 'SYSOPS', 'Sysops Only *', NET),
    (3, 'NETNEWS', 'Net Announcements', NET), (4, 'NEWUSER', 'New Users & Help', NET),
    (5, 'MODEMS', 'Modems & Hardware', COMPUTING), (6, 'DOSHELP', 'DOS & Utilities', COMPUTING),
    (7, 'PROGRAM', "Programmers' Pit", COMPUTING),
    (8, 'SHAREWARE', 'Shareware Authors', COMPUTING), (9, 'DOORS', 'Door Games', TALK),
    (10, 'ANSIART', 'ANSI Artists', COMPUTING), (11, 'FORSALE', 'For Sale & Trade', TALK),
    (12, 'HAMRADIO', 'Ham Radio & Scanners', TALK), (13, 'SCIFI', 'Science Fiction', TALK),
    (14, 'WRITERS', "Writers' Corner", TALK), (15, 'MUSIC', 'Music Talk', TALK),
    (16, 'POLITICS', 'Politics (Gloves Off)', TALK), (17, 'SPORTS', 'Sports Desk', TALK),
    (18, 'KITCHEN', 'Kitchen Table', TALK), (19, 'LARKSPUR', 'Larkspur Bend Local', TALK),
    (20, 'RPG', 'Role-Playing Games', TALK), (21, 'TEENS', 'Teen Scene', TALK),
    (22, 'GARDEN', 'House & Garden', TALK), (23, 'JOKES', 'Jokes & Humor', TALK),
    (24, 'CRITTERS', 'Pets & Critters', TALK), (25, 'MOTORS', 'Cars & Motorcycles', TALK),
    (26, 'ROOTS', 'Family History', TALK), (27, 'OUTDOORS', 'Outdoors & Fishing', TALK),
    (28, 'MOVIES', 'Movies & Video', TALK), (42, 'DIALPAPER', 'DialPaper', TALK),
    (99, 'ECHOTEST', 'Echo Test (no chat)', NET),
]
LIT, BODY, SHADE = [WHITE, LIGHT_CYAN, LIGHT_CYAN], [WHITE, LIGHT_CYAN, CYAN], [WHITE, CYAN, CYAN]
GROUND_SHADOW_ONLY = {'K'}
TABLE_ROW, COLUMNS = 5, (2, 41)  # the first row of conferences, the columns' left edges


def table(c):
    for col in COLUMNS:
        c.text(col, TABLE_ROW - 1, '%-37s' % 'No. Echo tag  Conference', YELLOW, BLUE)
    for i, (number, tag, name, colour) in enumerate(CONFERENCES):
        col, row = COLUMNS[i // 15], TABLE_ROW + i % 15
        c.runs(col, row, [('%3d  ' % number, YELLOW), ('%-10s' % tag, GREY), (name, colour)])
    c.text(COLUMNS[1] + 25, TABLE_ROW + 13, '« ours', YELLOW)
    for row in range(TABLE_ROW - 1, TABLE_ROW + 16):
        c.put(COLUMNS[1] - 2, row, '│', BLUE)


def heading(c):
    """KITENET bevelled, lit from the upper left, half a row below the top
    edge: white along the top, then the left pixel of every stroke a step
    lighter than the right.  Every stroke casts one blue shadow a pixel down
    and right; where it falls in the gap against the next letter's lit side
    it is half a column wide so the letters stay apart.  Inside a letter it
    falls only under a bar, never in a one-pixel notch (it would close the
    E's arms), and the K's diagonals cast theirs on the ground alone, so its
    mouth stays black."""
    font = fonts.load('kitenet')
    x, y, text = 1, 1, 'KITENET'
    inked = fonts.slanted(font, text)
    left, boxes = 0, {}
    for ch in text:
        width = len(font.glyph(ch)[0])
        boxes.update((col, ch) for col in range(left, left + width))
        left += width + 1
    for px, py in sorted(inked):
        sx, sy = px + 1, py + 1
        if (sx, sy) in inked or (sx, sy + 1) in inked:
            continue
        under_bar = (sx, sy - 1) in inked
        beside_stem = (sx - 1, sy) in inked and (sx - 1, sy - 1) in inked
        if sx in boxes and sy < font.height:
            if boxes[sx] in GROUND_SHADOW_ONLY or (sx + 1, sy) in inked:
                continue
            if not (under_bar or beside_stem):
                continue
        narrow = not under_bar and sy < font.height + 1 and (sx not in boxes or beside_stem)
        c.rectangle((x + sx, y + sy, x + sx + (0.5 if narrow else 1), y + sy + 1), BLUE)
    for px, py in sorted(inked):
        band = (y + py) // 2
        if (px - 1, py) not in inked:
            ink = LIT[band]
        elif (px + 1, py) not in inked:
            ink = SHADE[band]
        else:
            ink = BODY[band]
        c.pixel(x + px, y + py, ink)
    c.runs(45, 0, [('NewsStand News ■ ', CYAN), ('CONFERENCE LIST', WHITE)])
    c.text(45, 1, '30 areas in all, as of June 1, 1992', CYAN)
    c.runs(45, 2, [('■ net business  ', NET), ('■ computing', COMPUTING)])
    c.text(45, 3, '■ talk, hobbies and town', TALK)


def draw():
    c = Canvas()
    heading(c)
    table(c)
    c.text(COLUMNS[0] + 5, 20, '* for KiteNet sysops only', CYAN)
    c.text(COLUMNS[1] + 5, 20, 'gaps are retired numbers', CYAN)
    c.text(72, 3, 'mica/cu', CYAN)
    c.runs(1, 21, [('JOIN KITENET ', YELLOW), ('Any board with a ', GREY), ('mail door', LIGHT_CYAN),
                   (' can be a node. There are ', GREY), ('no dues', LIGHT_CYAN), (',', GREY)])
    c.runs(1, 22, [('just a call to the ', GREY), ('Kite Tail', LIGHT_CYAN),
                   (' hub, at least nightly, and ', GREY), ('three rules', LIGHT_CYAN),
                   (': sign your', GREY)])
    c.runs(1, 23, [('posts, stay on topic, no flames in Main. Coordinator: ', GREY),
                   ('Walt Denholm', WHITE), (', ', GREY), ('555-0109', WHITE), ('.', GREY)])
    return c


if __name__ == '__main__':
    run(PICTURE, positioned(draw, PICTURE.end_row))
