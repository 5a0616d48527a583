"""The little that the baker needs to know about PNG files."""
import struct
import zlib

_HEADER_END = 33
_RGBA = 6


def _chunks(png):
    position = 8
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        yield kind, png[position + 8:position + 8 + length]
        position += length + 12


def size(png):
    return struct.unpack_from(">II", png, 16)


def is_blank(png):
    """Rows of zeros stay zeros under every row filter, so nothing needs unfiltering."""
    if png[25] != _RGBA:
        return False
    rows = bytearray(zlib.decompress(b"".join(data for kind, data in _chunks(png) if kind == b"IDAT")))
    del rows[::size(png)[0] * 4 + 1]
    return rows.count(0) == len(rows)


def with_scale(png, scale):
    """Records the pixels per stage unit in a text chunk; a picture without one has scale 1."""
    if scale == 1:
        return png
    chunk = b"tEXtscale\0" + f"{scale:g}".encode()
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:_HEADER_END] + framed + png[_HEADER_END:]


def scale_of(png):
    texts = (data for kind, data in _chunks(png) if kind == b"tEXt")
    return next((float(text[6:]) for text in texts if text.startswith(b"scale\0")), 1)
