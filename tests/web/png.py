"""Reads the PNG files a browser's screenshot gives (8-bit RGB or RGBA, not
interlaced) into rows of (r, g, b) tuples, with the standard library alone."""
import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


class Image:
    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        at, idat = 8, b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour}")
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        raw = zlib.decompress(idat)
        stride = self.width * self.channels
        rows, previous, at = [], bytearray(stride), 0
        n = self.channels
        for _ in range(self.height):
            kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
            at += 1 + stride
            for i in range(stride):
                left = line[i - n] if i >= n else 0
                up = previous[i]
                corner = previous[i - n] if i >= n else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 2:
                    line[i] = (line[i] + up) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                elif kind == 4:
                    line[i] = (line[i] + _paeth(left, up, corner)) & 255
            rows.append(bytes(line))
            previous = line
        self.rows = rows

    def pixel(self, x, y):
        row, at = self.rows[y], x * self.channels
        return row[at], row[at + 1], row[at + 2]

    def count(self, predicate, box=None):
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        return sum(1 for y in range(top, bottom) for x in range(left, right) if predicate(self.pixel(x, y)))

    def colours(self, box=None):
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        return {self.pixel(x, y) for y in range(top, bottom) for x in range(left, right)}
