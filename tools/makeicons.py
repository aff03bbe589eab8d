#!/usr/bin/env python3
"""Draws the program's small button icons (print, search, next, previous,
envelope, calendar) as 16x16 and 32x32 PNG files in src/platform/icons/.

The shapes are laid out on a 16-unit grid with edges on whole units, so both
sizes stay sharp; each pixel is sampled 8 x 8 times for smooth edges. Only
the standard library is needed:  python3 tools/makeicons.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "platform", "icons")
SAMPLES = 8


def rgba(hexcode, alpha=255):
    h = hexcode.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


# --- shapes: each is inside(x, y) on the 16-unit grid -----------------------

def rect(x0, y0, x1, y1, r=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        if r <= 0:
            return True
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def ring(cx, cy, outer, inner=0.0):
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return inner * inner <= d <= outer * outer
    return inside


def segment(ax, ay, bx, by, width):
    """A stroke from a to b with round ends."""
    half = width / 2.0
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half * half
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > y) != (y1 > y):
                if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                    result = not result
        return result
    return inside


# --- the icons: layers of (shape, colour), painted in order ------------------

INK = rgba("#2b3440")
PAPER = rgba("#ffffff")
BODY = rgba("#5d6b7a")
BODY_LIGHT = rgba("#8a99a8")
BLUE = rgba("#2f6db5")
BLUE_DARK = rgba("#1f4f88")
LENS = rgba("#cfe3f7", 200)
HANDLE = rgba("#4a3a2a")
GREEN = rgba("#3ec43e")
LINE = rgba("#9aa4ae")


def arrow(pointing_down):
    # Shaft and head; mirrored for the upward arrow.
    def p(x, y):
        return (x, y) if pointing_down else (x, 16 - y)
    outer = [p(5, 1), p(11, 1), p(11, 7), p(15, 7), p(8, 15), p(1, 7), p(5, 7)]
    inner = [p(6, 2), p(10, 2), p(10, 8), p(12.8, 8), p(8, 13.5), p(3.2, 8), p(6, 8)]
    return [(polygon(outer), BLUE_DARK), (polygon(inner), BLUE)]


ICONS = {
    "print": [
        (rect(4, 1, 12, 7), INK), (rect(5, 2, 11, 7), PAPER),                 # sheet going in
        (rect(1, 6, 15, 12, 1.5), INK), (rect(2, 7, 14, 11, 0.8), BODY),      # body
        (rect(2, 7, 14, 8), BODY_LIGHT),
        (rect(12, 9, 13, 10), GREEN),                                         # light
        (rect(4, 10, 12, 15), INK), (rect(5, 10, 11, 14), PAPER),             # sheet coming out
        (rect(6, 11, 10, 12), LINE), (rect(6, 13, 9, 14), LINE),
    ],
    "search": [
        (ring(6.5, 6.5, 4.2), LENS),
        (ring(6.5, 6.5, 5.5, 4.0), INK),
        (segment(10.4, 10.4, 14, 14, 3.0), HANDLE),
    ],
    "next": arrow(True),
    "previous": arrow(False),
    "envelope": [
        (rect(1, 3, 15, 13), INK), (rect(2, 4, 14, 12), PAPER),
        (segment(2.2, 4.2, 8, 8.6, 1.0), INK), (segment(8, 8.6, 13.8, 4.2, 1.0), INK),
    ],
    "calendar": [
        (rect(1, 2, 15, 15, 1.0), INK), (rect(2, 3, 14, 14), PAPER),          # sheet
        (rect(2, 3, 14, 6), BLUE),                                            # month bar
        (rect(4, 1, 5, 4), INK), (rect(11, 1, 12, 4), INK),                   # rings
        (rect(4, 8, 6, 10), LINE), (rect(7, 8, 9, 10), LINE), (rect(10, 8, 12, 10), LINE),
        (rect(4, 11, 6, 13), LINE), (rect(7, 11, 9, 13), BLUE_DARK), (rect(10, 11, 12, 13), LINE),
    ],
}


def over(dst, src, coverage):
    a = src[3] / 255.0 * coverage
    if a <= 0:
        return dst
    da = dst[3] / 255.0
    out_a = a + da * (1 - a)
    channels = [(src[i] * a + dst[i] * da * (1 - a)) / out_a for i in range(3)]
    return (channels[0], channels[1], channels[2], out_a * 255.0)


def render(layers, size):
    scale = 16.0 / size
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            colour = (0.0, 0.0, 0.0, 0.0)
            for shape, paint in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (px + (sx + 0.5) / SAMPLES) * scale
                        y = (py + (sy + 0.5) / SAMPLES) * scale
                        if shape(x, y):
                            hits += 1
                colour = over(colour, paint, hits / (SAMPLES * SAMPLES))
            row.append(tuple(int(round(c)) for c in colour))
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        for size in (16, 32):
            write_png(os.path.join(OUT, "%s-%d.png" % (name, size)), render(layers, size))


if __name__ == "__main__":
    main()
