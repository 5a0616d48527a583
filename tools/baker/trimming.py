"""Cuts the clear margins off pictures. Clear pixels are kept around what they draw, so that filtering fades their
edges as it did before."""
import struct
import zlib

from baker import png
from baker.programs import ffmpeg


def trimmed(picture, margin=1, step=1):
    """Left, top, width and height of the part of the picture at `picture` that is kept, and its rows for `encode`,
    or None when nothing is cut off. `margin` clear pixels stay on each side; the part starts and, unless it reaches
    the picture's edge, ends on whole steps."""
    width, height = png.size(picture.read_bytes())
    pixels = ffmpeg(".raw", "-i", picture, "-f", "rawvideo", "-pix_fmt", "rgba")
    alpha = pixels[3::4]
    rows = [alpha[y * width:(y + 1) * width] for y in range(height)]
    inked = [y for y, row in enumerate(rows) if row.count(0) < width]
    left = max(0, min(width - len(rows[y].lstrip(b"\0")) for y in inked) - margin)
    right = min(width, max(len(rows[y].rstrip(b"\0")) for y in inked) + margin)
    top, bottom = max(0, inked[0] - margin), min(height, inked[-1] + 1 + margin)
    left, top = left - left % step, top - top % step
    right, bottom = min(width, right + -(right - left) % step), min(height, bottom + -(bottom - top) % step)
    if (left, top, right, bottom) == (0, 0, width, height):
        return 0, 0, width, height, None
    stride = width * 4
    kept = b"".join(b"\0" + pixels[y * stride + left * 4:y * stride + right * 4] for y in range(top, bottom))
    return left, top, right - left, bottom - top, kept


def is_opaque(picture):
    """Whether every pixel of the picture at `picture` is opaque."""
    pixels = ffmpeg(".raw", "-i", picture, "-f", "rawvideo", "-pix_fmt", "rgba")
    return pixels[3::4].count(255) == len(pixels) // 4


def trimmed_picture(picture):
    """The picture without its margins. Its "frame" text gives its whole size and, in x and y, the (negative) place of
    the whole picture's corner as seen from the pixels kept."""
    # Halving the picture as it loads, and each level of its mipmaps down to an eighth, then average the same pixels
    # as before, and still find a clear pixel around them.
    left, top, width, height, rows = trimmed(picture, margin=4, step=8)
    whole = picture.read_bytes()
    if rows is None:
        return whole
    (whole_width, whole_height), scale = png.size(whole), png.scale_of(whole)
    return encode(width, height, rows, {"scale": f"{scale:g}", "frame": f"{-left} {-top} {whole_width} {whole_height}"})


def encode(width, height, filtered_rows, texts=None):
    """A PNG of straight RGBA rows, each led by its filter byte."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    notes = b"".join(chunk(b"tEXt", f"{key}\0{value}".encode()) for key, value in (texts or {}).items()
                     if (key, value) != ("scale", "1"))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + notes + chunk(b"IDAT", zlib.compress(filtered_rows))
            + chunk(b"IEND", b""))

