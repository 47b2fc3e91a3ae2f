#!/usr/bin/env python3
"""Writes the site's favicon.ico: the cover's red telephone, drawn in the VGA
palette on the screen's black, at 16x16 and (each pixel doubled) 32x32.

  tools/make_favicon.py OUT.ico
"""
import struct
import sys
import zlib

# The VGA colours the cover draws its telephone with.
COLOURS = {".": (0x00, 0x00, 0x00), "R": (0xAA, 0x00, 0x00), "L": (0xFF, 0x55, 0x55),
           "W": (0xFF, 0xFF, 0xFF)}
TELEPHONE = [
    "................",
    "..LLLLLLLLLLLL..",
    ".LLLLLLLLLLLLLL.",
    ".LLL........LLL.",
    ".LLL..RRRR..LLL.",
    "......RRRR......",
    "....RRRRRRRR....",
    "...RRRRRRRRRR...",
    "..RRRRWWWWRRRR..",
    "..RRRWWRRWWRRR..",
    "..RRRWRRRRWRRR..",
    "..RRRWWRRWWRRR..",
    "..RRRRWWWWRRRR..",
    "..RRRRRRRRRRRR..",
    "..RRRRRRRRRRRR..",
    "................",
]


def png(rows):
    """An RGB PNG of rows of colour letters."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + b"".join(bytes(COLOURS[c]) for c in row) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def doubled(rows):
    wide = ["".join(c * 2 for c in row) for row in rows]
    return [row for row in wide for _ in (0, 1)]


def ico(images):
    """An icon file of (size, PNG) images: its header, a directory entry
    each, then the PNGs."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main():
    with open(sys.argv[1], "wb") as out:
        out.write(ico([(16, png(TELEPHONE)), (32, png(doubled(TELEPHONE)))]))


if __name__ == "__main__":
    main()
