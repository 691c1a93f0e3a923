#!/usr/bin/env python3
"""Draws the program icon and writes it as hirameki.ico.

Three images, in this order: 32 x 32 at 1 bit, 32 x 32 at 4 bits and
16 x 16 at 4 bits (the standard 16-colour palette), each with its
transparency mask. The picture is a window in perspective: a white pane
with a black outline and a cyan caption bar, and a small grey wedge by its
lower right corner, on a transparent background.

Run it again after changing the picture: python3 make_icon.py
"""
import os
import struct
import zlib

# The standard 16-colour palette, as (red, green, blue).
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
PALETTE2 = [(0, 0, 0), (255, 255, 255)]
BLACK, GREY, CYAN, WHITE = 0, 8, 14, 15
TRANSPARENT = None


def geometry(size):
    """The picture's shapes at a size: pane corners, caption bar, wedge."""
    s = size / 32.0
    left, right = 3 * s, 25 * s
    top_left, bottom_left = 4 * s, 27 * s
    top_right, bottom_right = 8 * s, 23 * s
    bar = 0.22
    return {
        "pane": [(left, top_left), (right, top_right), (right, bottom_right), (left, bottom_left)],
        "caption": [(left, top_left), (right, top_right),
                    (right, top_right + (bottom_right - top_right) * bar),
                    (left, top_left + (bottom_left - top_left) * bar)],
        "wedge": [(26 * s, 21 * s), (30 * s, 27 * s), (23 * s, 27 * s)],
    }


def picture(size, outline_width=1.0):
    """Colour index (16-colour palette) or TRANSPARENT for each pixel, top row first."""
    s = size / 32.0
    left, right = 3 * s, 25 * s
    top_left, bottom_left = 4 * s, 27 * s      # the near edge is taller:
    top_right, bottom_right = 8 * s, 23 * s    # the pane recedes to the right
    wedge = [(26 * s, 21 * s), (30 * s, 27 * s), (23 * s, 27 * s)]

    def pane_edges(x):
        t = (x - left) / (right - left)
        return top_left + (top_right - top_left) * t, bottom_left + (bottom_right - bottom_left) * t

    def in_pane(x, y):
        if not left <= x <= right:
            return False
        top, bottom = pane_edges(x)
        return top <= y <= bottom

    def in_wedge(x, y):
        (ax, ay), (bx, by), (cx, cy) = wedge
        d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
        d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
        d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
        return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))

    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            if in_pane(x, y):
                w = outline_width
                outline = not all(in_pane(x + dx * w, y + dy * w) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                top, bottom = pane_edges(x)
                if outline:
                    row.append(BLACK)
                elif y < top + (bottom - top) * 0.22:
                    row.append(CYAN)
                else:
                    row.append(WHITE)
            elif in_wedge(x, y):
                row.append(GREY)
            else:
                row.append(TRANSPARENT)
        rows.append(row)
    return rows


def to_mono(index):
    # One bit: the outline, caption bar and wedge stay dark on the white pane.
    return 1 if index == WHITE else 0


def pack_rows(rows, bits):
    """Bottom-up rows of `bits`-per-pixel values, each padded to 4 bytes."""
    out = b""
    for row in reversed(rows):
        acc, nbits, line = 0, 0, bytearray()
        for v in row:
            acc = (acc << bits) | v
            nbits += bits
            if nbits == 8:
                line.append(acc)
                acc, nbits = 0, 0
        if nbits:
            line.append(acc << (8 - nbits))
        while len(line) % 4:
            line.append(0)
        out += bytes(line)
    return out


def image(size, bits):
    rows = picture(size)
    palette = PALETTE2 if bits == 1 else PALETTE16
    colours = [[0 if v is TRANSPARENT else (to_mono(v) if bits == 1 else v) for v in row] for row in rows]
    mask = [[1 if v is TRANSPARENT else 0 for v in row] for row in rows]
    xor = pack_rows(colours, bits)
    andmask = pack_rows(mask, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, len(xor) + len(andmask), 0, 0, 0, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette)
    return header + pal + xor + andmask


SUPERSAMPLE = 4


def rgba_rows(size):
    """RGBA pixels, top row first. Up to 32 pixels the crisp 16-colour picture
    of the Windows icon; larger ones drawn four times over in each direction
    with an outline one thirty-second of the size wide, then averaged, so the
    edges are smooth."""
    if size <= 32:
        return [[PALETTE16[v] + (255,) if v is not TRANSPARENT else (0, 0, 0, 0) for v in row]
                for row in picture(size)]
    n = SUPERSAMPLE
    big = picture(size * n, outline_width=size * n / 32.0)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0
            for v in (big[py * n + j][px * n + i] for j in range(n) for i in range(n)):
                if v is not TRANSPARENT:
                    cr, cg, cb = PALETTE16[v]
                    r, g, b, a = r + cr, g + cg, b + cb, a + 1
            row.append((r // a, g // a, b // a, 255 * a // (n * n)) if a else (0, 0, 0, 0))
        rows.append(row)
    return rows


def svg():
    """The same picture as scalable vector graphics, on a 32-unit canvas."""
    g = geometry(32)

    def points(shape):
        return " ".join("%g,%g" % p for p in shape)

    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <polygon points="%s" fill="#808080"/>\n'
            '  <polygon points="%s" fill="#ffffff"/>\n'
            '  <polygon points="%s" fill="#00ffff"/>\n'
            '  <polygon points="%s" fill="none" stroke="#000000" stroke-width="1" stroke-linejoin="miter"/>\n'
            '</svg>\n') % (points(g["wedge"]), points(g["pane"]), points(g["caption"]), points(g["pane"]))


def png(size):
    """The picture as an RGBA PNG, for the desktop's icon theme."""
    raw = b""
    for row in rgba_rows(size):
        raw += b"\0" + b"".join(bytes(p) for p in row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


IMAGES = [(30001, 32, 1), (30002, 32, 4), (30003, 16, 4)]
# The desktop's icon theme sizes.
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    blobs = [(rid, size, bits, image(size, bits)) for rid, size, bits in IMAGES]

    # hirameki.ico: the icon file, for Qt and the desktop.
    ico = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for _, size, bits, data in blobs:
        ico += struct.pack("<BBBBHHII", size, size, 1 << bits, 0, 1, bits, len(data), offset)
        offset += len(data)
    ico += b"".join(data for *_, data in blobs)
    with open(os.path.join(here, "hirameki.ico"), "wb") as f:
        f.write(ico)

    # The same images as Windows icon resources 30001..30003 and their group
    # directory, which the resource script names one by one.
    group = struct.pack("<HHH", 0, 1, len(blobs))
    for rid, size, bits, data in blobs:
        group += struct.pack("<BBBBHHIH", size, size, 1 << bits, 0, 1, bits, len(data), rid)
        with open(os.path.join(here, "icon-%d.bin" % rid), "wb") as f:
            f.write(data)
    with open(os.path.join(here, "icon-group.bin"), "wb") as f:
        f.write(group)

    for size in PNG_SIZES:
        with open(os.path.join(here, "hirameki-%d.png" % size), "wb") as f:
            f.write(png(size))
    with open(os.path.join(here, "hirameki.svg"), "w") as f:
        f.write(svg())


if __name__ == "__main__":
    main()
