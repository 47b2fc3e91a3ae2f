"""The sixteen VGA text colours, numbered as the PC numbers them.

0-7 are the dim colours (and the only backgrounds: a bright background is
the blink bit); 8-15 are their bright twins, colour + 8.  SGR names colours
in ANSI order (red before blue), hence ANSI_OF.
"""

BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY = range(8)
DARK_GREY, LIGHT_BLUE, LIGHT_GREEN, LIGHT_CYAN = range(8, 12)
LIGHT_RED, LIGHT_MAGENTA, YELLOW, WHITE = range(12, 16)

# The VGA palette as ansilove and the web edition show it.
RGB = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170),
       (170, 0, 0), (170, 0, 170), (170, 85, 0), (170, 170, 170),
       (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255),
       (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]

# PC colour 0-7 -> the digit of its SGR 30-37 / 40-47
ANSI_OF = [0, 4, 2, 6, 1, 5, 3, 7]


def is_bright(colour):
    return colour >= 8


def dim(colour):
    return colour & 7
