#!/usr/bin/env python3
"""Writes each plug-in's icon files into its res/ folder: every icon that a
registration names, as a 16x16 uncompressed RGB TIFF. The files are kept in
the repository; run this again after adding a registration.

    scripts/make_icons.py
"""
import pathlib
import re
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLUGINS = ("Quellary", "Torsandi", "Brimwick")
SIZE = 16


def icon_names(plugin):
    names = set()
    for source in (ROOT / plugin / "source").rglob("*.cpp"):
        names.update(re.findall(r'"([a-z0-9_]+\.tif)"', source.read_text(encoding="utf-8")))
    return sorted(names)


def pixels(name):
    # A frame in a colour of the name's own, a lighter square inside it.
    seed = zlib.crc32(name.encode())
    frame = (64 + seed % 160, 64 + (seed >> 8) % 160, 64 + (seed >> 16) % 160)
    inner = tuple(min(255, c + 70) for c in frame)
    rows = []
    for y in range(SIZE):
        for x in range(SIZE):
            edge = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            centre = 4 <= x < SIZE - 4 and 4 <= y < SIZE - 4
            rows.append(frame if edge or centre else inner)
    return b"".join(bytes(p) for p in rows)


def tiff(data):
    entries = 12
    ifd_end = 8 + 2 + 12 * entries + 4
    bits_at, xres_at, yres_at = ifd_end, ifd_end + 6, ifd_end + 14
    data_at = ifd_end + 22
    short, long_, rational = 3, 4, 5
    fields = [
        (256, short, 1, SIZE),            # width
        (257, short, 1, SIZE),            # height
        (258, short, 3, bits_at),         # 8 bits per sample
        (259, short, 1, 1),               # no compression
        (262, short, 1, 2),               # RGB
        (273, long_, 1, data_at),         # strip offset
        (277, short, 1, 3),               # samples per pixel
        (278, short, 1, SIZE),            # rows per strip
        (279, long_, 1, len(data)),       # strip bytes
        (282, rational, 1, xres_at),      # 72 dpi
        (283, rational, 1, yres_at),
        (296, short, 1, 2),               # inches
    ]
    out = bytearray(b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", entries))
    for tag, kind, count, value in fields:
        packed = struct.pack("<HI", value, 0)[:4] if kind == short and count == 1 else struct.pack("<I", value)
        out += struct.pack("<HHI", tag, kind, count) + packed
    out += struct.pack("<I", 0)
    out += struct.pack("<HHH", 8, 8, 8) + struct.pack("<II", 72, 1) * 2
    return bytes(out + data)


def main():
    for plugin in PLUGINS:
        res = ROOT / plugin / "res"
        for name in icon_names(plugin):
            (res / name).write_bytes(tiff(pixels(name)))
            print(res.relative_to(ROOT) / name)


if __name__ == "__main__":
    main()
