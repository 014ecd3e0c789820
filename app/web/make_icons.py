#!/usr/bin/env python3
"""Draws the browser app's icons: a yellow plane on the grey deck over the blue sea, in the
deck's own colours, as PNG files (icon-192.png, icon-512.png, icon-maskable-512.png,
apple-touch-icon.png) in the folder given.

    make_icons.py OUTPUT-FOLDER

Shapes are polygons on a unit square (y down), filled with 4x4 supersampling."""
import math
import os
import struct
import sys
import zlib

SEA_TOP = (66, 147, 245)
SEA_BOTTOM = (40, 104, 184)
HULL = (44, 52, 64)
DECK = (146, 161, 188)
LANE = (96, 108, 130)
MARK = (240, 243, 248)
SHADOW = (112, 124, 148)
PLANE = (255, 210, 90)
PLANE_DARK = (226, 170, 52)
TIPS = (226, 62, 62)
CANOPY = (150, 214, 246)
PROPELLER = (40, 44, 52)

# The deck and the plane lie along the screen's up-right diagonal, as the deck camera sees them.
HEADING = math.radians(60)


def turned(points, centre=(0.5, 0.5), angle=HEADING, scale=1.0, offset=(0.0, 0.0)):
    c, s = math.cos(angle), math.sin(angle)
    return [(centre[0] + offset[0] + scale * (x * c - y * s),
             centre[1] + offset[1] + scale * (x * s + y * c)) for x, y in points]


def box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def plane_parts(scale, offset=(0.0, 0.0)):
    """The plane from above, nose first along the heading: (colour, polygon) back to front."""
    body = [(0, -0.30), (0.045, -0.25), (0.05, 0.18), (0.022, 0.29), (-0.022, 0.29),
            (-0.05, 0.18), (-0.045, -0.25)]
    wings = [(-0.31, -0.05), (0.31, -0.05), (0.31, 0.05), (-0.31, 0.05)]
    tail = [(-0.13, 0.21), (0.13, 0.21), (0.13, 0.27), (-0.13, 0.27)]
    parts = [
        (PLANE_DARK, [(0.0, -0.05), (0.31, -0.05), (0.31, 0.05), (0.0, 0.05)]),
        (PLANE, body),
        (PLANE, [(-0.31, -0.05), (0.0, -0.05), (0.0, 0.05), (-0.31, 0.05)]),
        (TIPS, box(-0.31, -0.05, -0.25, 0.05)),
        (TIPS, box(0.25, -0.05, 0.31, 0.05)),
        (PLANE, tail),
        (TIPS, box(-0.13, 0.21, -0.09, 0.27)),
        (TIPS, box(0.09, 0.21, 0.13, 0.27)),
        (CANOPY, box(-0.025, -0.17, 0.025, -0.07)),
        (PROPELLER, box(-0.10, -0.295, 0.10, -0.275)),
    ]
    shape = [body, wings, tail]
    return parts, shape


def scene(maskable):
    """(colour, polygon) back to front. A maskable icon keeps its picture in the middle 80 %."""
    scale = 0.78 if maskable else 1.0
    polygons = []
    deck_half, hull_half = 0.25 * scale, 0.29 * scale
    polygons.append((HULL, turned(box(-hull_half, -1, hull_half, 1))))
    polygons.append((DECK, turned(box(-deck_half, -1, deck_half, 1))))
    polygons.append((LANE, turned(box(-0.16 * scale, -1, 0.16 * scale, 1))))
    for step in range(-6, 7):
        y = step * 0.16 * scale
        polygons.append((MARK, turned(box(-0.012 * scale, y, 0.012 * scale, y + 0.08 * scale))))
    for side in (-1, 1):
        x = side * 0.15 * scale
        polygons.append((MARK, turned(box(x - 0.006 * scale, -1, x + 0.006 * scale, 1))))
    parts, shape = plane_parts(scale)
    for outline in shape:
        polygons.append((SHADOW, turned(outline, scale=1.25 * scale, offset=(0.035, 0.05))))
    for colour, outline in parts:
        polygons.append((colour, turned(outline, scale=1.25 * scale)))
    return polygons


def fill(canvas, size, colour, polygon):
    """Fills the polygon (unit coordinates) on a size x size RGB bytearray, even-odd rule."""
    points = [(x * size, y * size) for x, y in polygon]
    top = max(0, int(math.floor(min(y for _, y in points))))
    bottom = min(size - 1, int(math.ceil(max(y for _, y in points))))
    pixel = bytes(colour)
    edges = list(zip(points, points[1:] + points[:1]))
    for row in range(top, bottom + 1):
        y = row + 0.5
        crossings = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                           for (x0, y0), (x1, y1) in edges if (y0 <= y) != (y1 <= y))
        for left, right in zip(crossings[0::2], crossings[1::2]):
            start = max(0, int(math.ceil(left - 0.5)))
            end = min(size, int(math.floor(right - 0.5)) + 1)
            if end > start:
                canvas[(row * size + start) * 3:(row * size + end) * 3] = pixel * (end - start)


def draw(size, maskable, samples=4):
    big = size * samples
    canvas = bytearray(big * big * 3)
    for row in range(big):
        t = row / (big - 1)
        colour = bytes(round(a + (b - a) * t) for a, b in zip(SEA_TOP, SEA_BOTTOM))
        canvas[row * big * 3:(row + 1) * big * 3] = colour * big
    for colour, polygon in scene(maskable):
        fill(canvas, big, colour, polygon)
    # Each pixel is the mean of its samples x samples block.
    out = bytearray(size * size * 3)
    area = samples * samples
    stride = samples * 3
    for row in range(size):
        block = canvas[row * samples * big * 3:(row + 1) * samples * big * 3]
        for channel in range(3):
            sums = [0] * size
            for sub in range(samples):
                line = block[sub * big * 3:(sub + 1) * big * 3]
                for k in range(samples):
                    sums = [a + b for a, b in zip(sums, line[k * 3 + channel::stride])]
            out[row * size * 3 + channel:(row + 1) * size * 3:3] = bytes(v // area for v in sums)
    return out


def write_png(path, size, rgb):
    rows = b''.join(b'\x00' + bytes(rgb[row * size * 3:(row + 1) * size * 3]) for row in range(size))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9)) +
                chunk(b'IEND', b''))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, size, maskable in (('icon-192.png', 192, False), ('icon-512.png', 512, False),
                                 ('icon-maskable-512.png', 512, True),
                                 ('apple-touch-icon.png', 180, True)):
        write_png(os.path.join(out, name), size, draw(size, maskable))


if __name__ == '__main__':
    main()
