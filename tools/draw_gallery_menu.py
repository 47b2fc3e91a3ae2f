#!/usr/bin/env python3
"""Writes issue/content/f/gallery/menu.ans, the ANSI Gallery menu in the
Fillers department: a banner with the initials A and G in double-line box
drawing, the five pictures [A]-[E] with their makers, a small framed
picture on an easel, and the [R] line.  The frame runs from column 2 to
column 79.  Each line is placed with ESC[r;cH; colours change only where
they differ from the last one used.  A SAUCE record follows the screen.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gallery_art import (BLK, BLU, BRN, CYN, DGR, GRN, LCY, LGR, LMG,  # noqa: E402
                         MAG, WHT, YEL, ESC, replay, sgr, with_sauce)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   '..', 'issue', 'content', 'f', 'gallery', 'menu.ans')
TARGET = 1240

FRAME = MAG
INIT = (LMG, YEL)           # the two initials

# (row, column, [(colour (fg, bg), text), ...]), 1-based as on screen
LINES = [
    (1, 3, [((LMG, BLK), "DialPaper Magazine ■ Fillers ■ June 1992")]),
    (2, 2, [((FRAME, BLK), "╔" + "═" * 76 + "╗")]),
    (3, 2, [((FRAME, BLK), "║  "), ((INIT[0], BLK), "╔═══════╗ "),
            ((INIT[1], BLK), "╔═══════"), ((WHT, BLK), "    ANSI Gallery"),
            ((FRAME, BLK), " " * 40 + "║")]),
    (4, 2, [((FRAME, BLK), "║  "), ((INIT[0], BLK), "╠═══════╣ "),
            ((INIT[1], BLK), "║   ═══╗"), ((LCY, BLK), "    Ansi Artwork"),
            ((FRAME, BLK), " " * 40 + "║")]),
    (5, 2, [((FRAME, BLK), "║  "), ((INIT[0], BLK), "╩       ╩ "),
            ((INIT[1], BLK), "╚══════╝"),
            ((CYN, BLK), "    five pictures drawn for this issue"),
            ((FRAME, BLK), " " * 18 + "║")]),
    (6, 2, [((FRAME, BLK), "╚" + "═" * 76 + "╝")]),
    # the pictures: letters, titles and makers, each set in one colour
    (8, 5, [((WHT, BLK), "[A]")]),
    (10, 5, [((WHT, BLK), "[B]")]),
    (12, 5, [((WHT, BLK), "[C]")]),
    (14, 5, [((WHT, BLK), "[D]")]),
    (16, 5, [((WHT, BLK), "[E]")]),
    (20, 5, [((WHT, BLK), "[R]")]),
    (8, 9, [((LCY, BLK), "Danger: High Voltage")]),
    (10, 9, [((LCY, BLK), "Keeper of the Point")]),
    (12, 9, [((LCY, BLK), "Via Appia")]),
    (14, 9, [((LCY, BLK), "Captain Comet")]),
    (16, 9, [((LCY, BLK), "Flower Power")]),
    (9, 9, [((MAG, BLK), "a warning sign, by Flux of Neon Cartel")]),
    (11, 9, [((MAG, BLK), "a lighthouse, by Sable of Lumen")]),
    (13, 9, [((MAG, BLK), "a Roman perspective, by Aurelian of Prism Arts")]),
    (15, 9, [((MAG, BLK), "a space hero, by Kid Nova of Neon Cartel")]),
    (17, 9, [((MAG, BLK), "a tribute to the sixties")]),
    # the little picture on its easel, right of the list
    (8, 58, [((BRN, BLK), "▄" * 16)]),
    (9, 58, [((BRN, BLK), "█"), ((YEL, BLU), "  ▄▄"), ((LGR, BLU), "          "),
             ((BRN, BLK), "█")]),
    (10, 58, [((BRN, BLK), "█"), ((YEL, BLU), "  ▀▀"), ((GRN, BLU), "  ▄▄▄▄▄▄▄▄"),
              ((BRN, BLK), "█")]),
    (11, 58, [((BRN, BLK), "█"), ((GRN, BLK), "▓▓▒▒▓▓▓▒▒░▒▓▓▒"), ((BRN, BLK), "█")]),
    (12, 58, [((BRN, BLK), "▀" * 16)]),
    (13, 60, [((BRN, BLK), "▐"), ((DGR, BLK), "          "), ((BRN, BLK), "▌")]),
    (14, 59, [((BRN, BLK), "▐            ▌")]),
    (15, 58, [((BRN, BLK), "▐              ▌")]),
    (19, 3, [((DGR, BLK), "─" * 46)]),
    (20, 9, [((YEL, BLK), "Return to Page One")]),
    (22, 5, [((LGR, BLK), "Press a picture's letter and up it goes.")]),
]


def build():
    out = [ESC + b'2J', ESC + b'0;37;40m', ESC + b'2J']
    cur = (LGR, BLK)
    for row, col, segs in LINES:
        out.append(ESC + (b'%d;%dH' % (row, col) if col > 1 else b'%dH' % row))
        for attr, text in segs:
            # spaces only need the right background
            if attr != cur and not (text.strip() == '' and attr[1] == cur[1]):
                out.append(sgr(cur, attr))
                cur = attr
            # runs of five blanks or more on black are stepped over
            for k, part in enumerate(re.split(r'( {5,})', text)):
                if k % 2 and attr[1] == BLK:
                    out.append(ESC + b'%dC' % len(part))
                elif part:
                    out.append(part.encode('cp437'))
    out.append(ESC + b'23;1H' + ESC + b'0m')
    return b''.join(out)


if __name__ == '__main__':
    data = build()
    cells, (x, y), trouble = replay(data)
    print('f/gallery/menu.ans: %d of %d bytes (%+d to go)' % (
        len(data), TARGET, TARGET - len(data)))
    for t in trouble:
        print('PROBLEM:', t)
    with open(OUT, 'wb') as f:
        f.write(with_sauce(data, 'ANSI Gallery menu', 'Sable', 'Lumen'))
    sys.exit(1 if trouble or len(data) != TARGET else 0)
