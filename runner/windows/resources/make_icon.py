#!/usr/bin/env python3
"""Draws the program's icon: a 128 x 128, 32-bit image in a .ico file.

A rounded tile in the accent colour carrying a white remote with a play mark. Run it again after changing
the drawing: python3 make_icon.py app_icon.ico
"""
import struct
import sys

SIZE = 128
SAMPLES = 4  # per axis, for smooth edges
ACCENT = (0x00, 0xBC, 0xD4)
WHITE = (0xFF, 0xFF, 0xFF)


def rounded_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def triangle(x, y, a, b, c):
    def side(p, q):
        return (x - q[0]) * (p[1] - q[1]) - (p[0] - q[0]) * (y - q[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def shade(x, y):
    """Colour and coverage of one sample point; None outside the tile."""
    if not rounded_rect(x, y, 4, 4, 124, 124, 26):
        return None
    body = rounded_rect(x, y, 38, 14, 90, 114, 16)
    screen = rounded_rect(x, y, 46, 22, 82, 62, 8)
    play = triangle(x, y, (57, 31), (57, 53), (74, 42))
    buttons = any((x - bx) ** 2 + (y - by) ** 2 <= 36 for bx, by in ((54, 78), (74, 78), (54, 98), (74, 98)))
    if body and not screen and not buttons:
        return WHITE
    if screen and play:
        return WHITE
    return ACCENT


def pixels():
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            if a:
                row.append((r // a, g // a, b // a, a * 255 // (SAMPLES * SAMPLES)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def ico_bytes():
    rows = pixels()
    xor = bytearray()
    for row in reversed(rows):  # bitmaps run bottom-up
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((SIZE + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "app_icon.ico"
    with open(target, "wb") as out:
        out.write(ico_bytes())
