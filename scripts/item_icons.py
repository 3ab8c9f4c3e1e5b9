#!/usr/bin/env python3
"""Draws the item pictures: one 32x32 cell per item definition, in the order the item tables
list them (10 cells a row), into data/items/icons.png. Standard library only.

    python3 scripts/item_icons.py
"""
import colorsys
import json
import os
import struct
import zlib

CELL = 32
COLUMNS = 10
ROOT = os.path.join(os.path.dirname(__file__), "..")
TABLES = ["potions", "spells", "rigs", "food", "melee_weapons", "shields"]


def hue(index, count, saturation=0.65, value=0.85):
    r, g, b = colorsys.hsv_to_rgb((index / max(count, 1)) % 1.0, saturation, value)
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def shade(color, factor):
    return tuple(min(255, int(c * factor)) for c in color[:3]) + (255,)


class Cell:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * CELL for _ in range(CELL)]

    def put(self, x, y, color):
        if 0 <= x < CELL and 0 <= y < CELL:
            self.px[y][x] = color

    def rect(self, x0, y0, x1, y1, color):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, color)

    def disc(self, cx, cy, r, color):
        for y in range(CELL):
            for x in range(CELL):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, color)

    def outline(self, color=(20, 16, 14, 255)):
        grid = [row[:] for row in self.px]
        for y in range(CELL):
            for x in range(CELL):
                if grid[y][x][3]:
                    continue
                near = any(0 <= x + dx < CELL and 0 <= y + dy < CELL and grid[y + dy][x + dx][3]
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if near:
                    self.put(x, y, color)


COLORS = {"HP": (200, 30, 40, 255), "MP": (40, 80, 210, 255), "SP": (40, 170, 60, 255)}


def potion(item, _i, _n):
    c = COLORS[item.get("pointsType", "HP")]
    size = {"Small": 6, "Medium": 8, "Big": 10}[next(s for s in ("Small", "Medium", "Big") if s in item["itemId"])]
    cell = Cell()
    glass = (200, 220, 230, 255)
    cell.rect(14, 4, 17, 9, glass)
    cell.rect(13, 3, 18, 4, (120, 80, 50, 255))
    cell.disc(16, 30 - size - 1, size, glass)
    cell.disc(16, 30 - size - 1, size - 1, c)
    cell.disc(13, 28 - size - 3, 2, shade(c, 1.6))
    return cell


def spell(_item, i, n):
    c = hue(i, n, 0.7, 0.95)
    cell = Cell()
    cell.disc(16, 16, 10, shade(c, 0.6))
    cell.disc(16, 16, 7, c)
    cell.disc(14, 13, 3, shade(c, 1.5))
    for k in range(4):
        cell.rect(15, 1 + k, 16, 1 + k, c)
        cell.rect(15, 27 + k, 16, 27 + k, c)
        cell.rect(1 + k, 15, 1 + k, 16, c)
        cell.rect(27 + k, 15, 27 + k, 16, c)
    return cell


def rig(_item, i, _n):
    c = [(150, 150, 160, 255), (90, 60, 150, 255)][i % 2]
    cell = Cell()
    cell.rect(8, 6, 23, 26, c)
    cell.rect(4, 6, 8, 14, shade(c, 0.8))
    cell.rect(23, 6, 27, 14, shade(c, 0.8))
    cell.rect(13, 6, 18, 9, (0, 0, 0, 0))
    cell.rect(15, 12, 16, 24, shade(c, 1.3))
    return cell


def food(_item, i, n):
    c = hue(i, n * 3, 0.6, 0.8)
    cell = Cell()
    cell.disc(13, 13, 8, shade(c, 0.9))
    cell.disc(12, 12, 5, shade(c, 1.2))
    cell.rect(19, 19, 24, 22, (235, 225, 200, 255))
    cell.disc(26, 24, 3, (235, 225, 200, 255))
    return cell


def sword(_item, i, n):
    blade = hue(i, n, 0.35, 0.95)
    hilt = hue(i * 7, n, 0.7, 0.6)
    cell = Cell()
    for k in range(19):
        cell.rect(8 + k, 22 - k, 9 + k, 23 - k, blade)
    for k in range(5):
        cell.put(4 + k, 26 - k, hilt)
        cell.put(5 + k, 26 - k, hilt)
    for k in range(7):
        cell.put(5 + k, 19 + k, shade(hilt, 1.4))
    cell.disc(4, 28, 2, shade(hilt, 1.2))
    return cell


def shield(_item, i, n):
    c = hue(i, n, 0.6, 0.75)
    cell = Cell()
    for y in range(4, 29):
        half = 11 if y < 18 else max(1, 11 - (y - 18))
        cell.rect(16 - half, y, 15 + half, y, c)
    for y in range(7, 25):
        cell.rect(15, y, 16, y, shade(c, 1.5))
    cell.rect(9, 12, 22, 13, shade(c, 1.5))
    return cell


DRAW = {"PotionObject": potion, "SpellObject": spell, "RigObject": rig, "FoodObject": food,
        "MeleeWeaponObject": sword, "ShieldObject": shield}


def png(width, height, rows):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    cells = []
    for table in TABLES:
        data = json.load(open(os.path.join(ROOT, "data", "items", table + ".json")))
        items = data["items"]
        for i, item in enumerate(items):
            expected = "items/icons.png#%d" % len(cells)
            if item.get("itemSprite") != expected:
                raise SystemExit("%s: %s should use %s" % (table, item["itemId"], expected))
            cell = DRAW[data["class"]](item, i, len(items))
            cell.outline()
            cells.append(cell)
    rows_count = (len(cells) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows_count * CELL
    rows = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for index, cell in enumerate(cells):
        ox, oy = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        for y in range(CELL):
            rows[oy + y][ox:ox + CELL] = cell.px[y]
    open(os.path.join(ROOT, "data", "items", "icons.png"), "wb").write(png(width, height, rows))
    print("%d item pictures" % len(cells))


if __name__ == "__main__":
    main()
