#!/usr/bin/env python3
"""Draws the menu of the BBS NewsStand Ads gallery: issue/content/b/menu.ans.

A double-ruled banner with the section's initials, B and A, drawn large
in double-line box characters over a shadow, the name, subtitle and a
line of copy beside them; the ten boards with their numbers; a newsstand
kiosk; the way back to Page One.  Signed sable/lumen.  Like every menu it
opens with a clear, a black background and a second clear, is drawn by
cursor positioning, and ends with ESC[23;1H ESC[0m.  Uses the canvas and
the row encoder of tools/draw_ad_f.py.

    tools/draw_ad_menu.py             write the file (with its SAUCE record)
    tools/draw_ad_menu.py --check     compare only, write nothing
    tools/draw_ad_menu.py --preview   write /tmp/ad_menu.ans and a PNG
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_ad_f import (Canvas, encode_row, unchain, blank, finish, ESC, W,  # noqa: E402
                       BLK, RED, GRN, BRN, BLU, MAG, CYN, GRY,
                       DGY, LRD, LGN, YEL, LBL, LMG, LCY, WHT)

TARGET = 1488

# The initials, five rows of double-line box drawing.
BIG = {
    'B': ["╔══════╗ ",
          "║      ║ ",
          "╠══════╩╗",
          "║       ║",
          "╚═══════╝"],
    'A': ["╔═══════╗",
          "║       ║",
          "╠═══════╣",
          "║       ║",
          "╩       ╩"],
}

BOARDS = [('A', 'The Rusty Anchor', '555-0117'),
          ('B', 'Midnight Foundry', '555-0123'),
          ('C', 'Starlight Exchange', '555-0131'),
          ('D', "The Dragon's Hoard", '555-0138'),
          ('E', 'Crystal Cavern', '555-0145'),
          ('F', 'Byte Bayou', '555-0152'),
          ('G', 'Northern Lights Online', '555-0158'),
          ('H', 'The Gravel Pit', '555-0163'),
          ('J', 'Phoenix Nest', '555-0171'),
          ('K', 'Thunder Road', '555-0186')]


def draw_banner(cv):
    cv.text(2, 0, "DialPaper Magazine ■ Volume 2, Number 6 ■ June 1992", LBL)
    cv.text(1, 1, '═' * 78, BLU)
    cv.text(1, 7, '═' * 62 + '╡ ', BLU)
    cv.text(65, 7, 'sable/lumen', DGY)
    cv.text(76, 7, ' ╞═', BLU)
    x = 4
    for letter in "BA":
        for r, line in enumerate(BIG[letter]):
            for dx, c in enumerate(line):
                if c != ' ':
                    cv.text(x + dx, 2 + r, c, YEL)
        x += 11
    cv.text(28, 2, "BBS Ads", WHT)
    cv.text(28, 3, "NewsStand Advertisements", LCY)
    cv.text(28, 4, "ten boards, ten numbers, one long night of dialing", CYN)


def draw_items(cv):
    for i, (key, name, number) in enumerate(BOARDS):
        y = 9 + i
        cv.text(4, y, '[' + key + ']', WHT)
        cv.text(8, y, name, LCY)
        cv.text(32, y, number, WHT)
    cv.text(2, 19, '─' * 44, BLU)
    cv.text(4, 20, '[R]', WHT)
    cv.text(8, 20, 'Return to Page One', YEL)
    cv.text(4, 21, "Press a board's letter to see its ad and dial.", GRY)


def draw_kiosk(cv):
    """A newsstand: striped awning, a counter of magazines."""
    x0, y0 = 52, 9
    cv.text(x0 + 1, y0, '▄' * 14, WHT)
    cv.text(x0, y0 + 1, '▐', WHT)
    cv.text(x0 + 1, y0 + 1, '  NEWSSTAND   ', YEL, BLU)
    cv.text(x0 + 15, y0 + 1, '▌', WHT)
    cv.text(x0, y0 + 2, '▀▄' * 8, LRD)
    for y in range(y0 + 3, y0 + 8):
        cv.text(x0 + 1, y, '▐', BLU)
        cv.text(x0 + 14, y, '▌', BLU)
    cv.text(x0 + 3, y0 + 4, '█▌▐█ █▌', LMG)
    cv.text(x0 + 3, y0 + 5, '▀▀▀▀▀▀▀▀▀', BLU)
    cv.text(x0 + 3, y0 + 6, '▐█ █▌▐█', YEL)
    cv.text(x0 + 1, y0 + 8, '▀' * 14, BLU)


def build():
    cv = Canvas()
    draw_banner(cv)
    draw_items(cv)
    draw_kiosk(cv)
    return cv


def encode_menu(cv):
    """Clear, black, clear; each row from its first drawn cell, reached by
    ESC[r;cH; then ESC[23;1H ESC[0m."""
    head = ESC + b'2J' + ESC + b'0;37;40m' + ESC + b'2J'
    best = {(GRY, BLK): (len(head), (None, head))}
    for y in range(25):
        row = cv.cells[y]
        end = W
        while end and blank(row[end - 1]):
            end -= 1
        if not end:
            continue
        x0 = 0
        while blank(row[x0]):
            x0 += 1
        at = ESC + (b'%d;%dH' % (y + 1, x0 + 1) if x0 else b'%dH' % (y + 1))
        best = {a: (n + len(at), (c, at)) for a, (n, c) in best.items()}
        best = encode_row(row[x0:] + [row[-1]], end - x0, best)
    a = min(best, key=lambda k: best[k][0])
    return unchain(best[a][1]) + ESC + b'23;1H' + ESC + b'0m'


def main():
    cv = build()
    data = encode_menu(cv)
    finish('menu.ans', data, TARGET,
           ('BBS Ads: the NewsStand menu', 'Sable', 'Lumen', '19920601'), cv, 22)


if __name__ == '__main__':
    main()
