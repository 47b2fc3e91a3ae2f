"""What each of the page's 256 glyphs must be, drawn from what its character
is: a box-drawing character's arms from its Unicode name (up, down, left,
right; none, single or double) and where they meet the cell's edges, a block
or shade from its name, a triangle from the way it points; every other one
the glyph a Debian console font draws for that character as its own (not a
stand-in shared with another character), unless the page draws it itself.
And on the PC only the three blank codes (0, the space, 0xFF) look alike.

glyph_faults(glyphs) takes 256 glyphs, 16 bytes each (top row first, bit 7
the left column), and lists what is wrong.
"""
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import make_vga_glyphs  # noqa: E402

BLANK_CODES = {0x00, 0x20, 0xFF}
WEIGHTS = {"LIGHT": 1, "SINGLE": 1, "DOUBLE": 2}
DIRECTIONS = {"UP": ["up"], "DOWN": ["down"], "LEFT": ["left"], "RIGHT": ["right"],
              "VERTICAL": ["up", "down"], "HORIZONTAL": ["left", "right"]}
OPPOSITE = {"up": "down", "down": "up", "left": "right", "right": "left"}


def lit(glyph, x, y):
    return bool(glyph[y] & (0x80 >> x))


def arms_of(name):
    """BOX DRAWINGS DOWN SINGLE AND LEFT DOUBLE: {down: 1, left: 2}; a weight
    before everything (DOUBLE DOWN AND LEFT) holds for every part."""
    words = name.removeprefix("BOX DRAWINGS ").split()
    overall = WEIGHTS.get(words[0])
    arms = {}
    for part in " ".join(words).split(" AND "):
        tokens = part.split()
        weight = next((WEIGHTS[t] for t in tokens if t in WEIGHTS), overall)
        for token in tokens:
            for side in DIRECTIONS.get(token, []):
                arms[side] = weight
    return arms


def edge(glyph, side):
    """The lit pixels along one edge of the cell, top to bottom or left to right."""
    if side in ("up", "down"):
        y = 0 if side == "up" else 15
        return tuple(lit(glyph, x, y) for x in range(8))
    x = 0 if side == "left" else 7
    return tuple(lit(glyph, x, y) for y in range(16))


def runs(pixels):
    return sum(1 for i, on in enumerate(pixels) if on and (i == 0 or not pixels[i - 1]))


def box_faults(glyphs, names):
    """Each arm meets its edge as one line (single) or two (double), no other
    edge is touched, and every arm of a kind meets the edge in the same place
    as every other, on the opposite edge too, so that frames join."""
    faults, seen = [], {}
    for code, name in names.items():
        if not name.startswith("BOX DRAWINGS"):
            continue
        arms = arms_of(name)
        for side in OPPOSITE:
            pixels = edge(glyphs[code], side)
            if runs(pixels) != arms.get(side, 0):
                faults.append(f"{code:02X} {name}: {runs(pixels)} lines meet the {side} edge, "
                              f"not {arms.get(side, 0)}")
            if side in arms:
                seen.setdefault((side, arms[side]), {}).setdefault(pixels, []).append(code)
    for (side, weight), patterns in seen.items():
        opposite = seen.get((OPPOSITE[side], weight), {})
        if len(patterns) > 1 or set(patterns) != set(opposite):
            codes = sorted(c for cs in patterns.values() for c in cs)
            faults.append(f"the {'double' if weight == 2 else 'single'} {side} arms of "
                          f"{' '.join(f'{c:02X}' for c in codes)} do not all join the "
                          f"{OPPOSITE[side]} arms")
    return faults


# Blocks: the lit rows and columns; shades: the share of pixels lit.
BLOCKS = {"FULL BLOCK": (range(16), range(8)), "UPPER HALF BLOCK": (range(8), range(8)),
          "LOWER HALF BLOCK": (range(8, 16), range(8)), "LEFT HALF BLOCK": (range(16), range(4)),
          "RIGHT HALF BLOCK": (range(16), range(4, 8))}
SHADES = {"LIGHT SHADE": 0.25, "MEDIUM SHADE": 0.5, "DARK SHADE": 0.75}


def block_faults(glyphs, names):
    faults = []
    for code, name in names.items():
        glyph = glyphs[code]
        if name in BLOCKS:
            rows, columns = BLOCKS[name]
            want = bytes(sum(0x80 >> x for x in columns) if y in rows else 0 for y in range(16))
            if glyph != want:
                faults.append(f"{code:02X} {name}: {glyph.hex()}, not {want.hex()}")
        elif name in SHADES:
            share = sum(lit(glyph, x, y) for x in range(8) for y in range(16)) / 128
            mixed = all(0 < bin(row).count("1") < 8 for row in glyph)
            if abs(share - SHADES[name]) > 1 / 16 or not mixed:
                faults.append(f"{code:02X} {name}: {share:.0%} lit{'' if mixed else ' in bars'}")
    return faults


def widths(glyph, across):
    """How many pixels each lit row (or column) has, in order, and whether
    each is one unbroken run."""
    lines = ([[lit(glyph, x, y) for x in range(8)] for y in range(16)] if across == "rows" else
             [[lit(glyph, x, y) for y in range(16)] for x in range(8)])
    lit_lines = [line for line in lines if any(line)]
    return [sum(line) for line in lit_lines], all(runs(line) == 1 for line in lit_lines)


# A solid triangle widens steadily towards its base: an arrow's stem does not.
POINTING = {"BLACK UP-POINTING TRIANGLE": ("rows", 1), "BLACK DOWN-POINTING TRIANGLE": ("rows", -1),
            "BLACK LEFT-POINTING POINTER": ("columns", 1),
            "BLACK RIGHT-POINTING POINTER": ("columns", -1)}


def triangle_faults(glyphs, names):
    faults = []
    for code, name in names.items():
        if name not in POINTING:
            continue
        across, growth = POINTING[name]
        sizes, solid = widths(glyphs[code], across)
        sizes = sizes[::growth]
        if not solid or sizes != sorted(sizes) or sizes[0] >= sizes[-1]:
            faults.append(f"{code:02X} {name}: not a solid triangle ({across}: {sizes})")
    return faults


def font_faults(glyphs, characters):
    """Each glyph not drawn by the page is the first console font's own for its character."""
    drawn_here = (set(make_vga_glyphs.DRAWN) | set(make_vga_glyphs.INVERTED)
                  | set(make_vga_glyphs.HALF_BLOCKS))
    missing = [f for f in make_vga_glyphs.FONTS if not Path(f).exists()]
    if missing:
        return [f"no {', '.join(missing)}: install console-setup-linux (tools/install-deps.sh test)"]
    wanted = [cp for cp in characters if cp not in (0x20, 0xA0)]
    fonts = [make_vga_glyphs.own_glyphs(font, wanted) for font in make_vga_glyphs.FONTS]
    faults = []
    for code, cp in enumerate(characters):
        if cp in drawn_here or cp in (0x20, 0xA0):
            continue
        reference = next((font[cp] for font in fonts if cp in font), None)
        if reference is None:
            faults.append(f"{code:02X} U+{cp:04X}: no console font has a glyph of its own for it")
        elif glyphs[code] != reference:
            faults.append(f"{code:02X} U+{cp:04X}: {glyphs[code].hex()}, the font's own is {reference.hex()}")
    return faults


def alike_faults(glyphs):
    faults, by_glyph = [], {}
    for code, glyph in enumerate(glyphs):
        by_glyph.setdefault(glyph, []).append(code)
    for glyph, codes in by_glyph.items():
        blank = not any(glyph)
        if (blank and set(codes) != BLANK_CODES) or (not blank and len(codes) > 1):
            faults.append(f"codes {' '.join(f'{c:02X}' for c in codes)} share the glyph {glyph.hex()}")
    return faults


def glyph_faults(glyphs):
    assert len(glyphs) == 256 and all(len(g) == 16 for g in glyphs)
    characters = make_vga_glyphs.cp437_unicode()
    names = {code: unicodedata.name(chr(cp), "") for code, cp in enumerate(characters)}
    return (alike_faults(glyphs) + box_faults(glyphs, names) + block_faults(glyphs, names)
            + triangle_faults(glyphs, names) + font_faults(glyphs, characters))
