"""Bakes a timeline bundle. Its pieces lose their transparent margins before they are packed: a piece is drawn
around its pivot, so the margin costs memory and shows nothing."""
import json
import struct
import zlib

from baker import png
from baker.assets import json_text
from baker.packing import pack_rectangles
from baker.programs import ffmpeg, scratch_folder
from baker.steps import archive, compose

MARGIN = 1  # clear pixels kept around what a piece draws, so that filtering fades its edges as it did before


def bake_bundle(name, draft, pieces):
    """The zip of the bundle called `name`. `draft` is its description without atlases and regions; each piece is
    (region, picture, pivot in pixels, scale)."""
    description = json.loads(draft)
    with scratch_folder() as folder:
        trimmed = {}
        for number, (region, picture, (pivot_x, pivot_y), scale) in enumerate(pieces):
            left, top, width, height, file = _trimmed(picture, folder / f"{number}.png")
            trimmed[region] = (file, (width, height), [round(pivot_x - left, 3), round(pivot_y - top, 3)], scale)
        atlases, regions = {}, {}
        for number, (width, height, places) in enumerate(pack_rectangles({key: piece[1]
                                                                              for key, piece in trimmed.items()})):
            atlases[f"{name}_{number + 1}.png" if number else f"{name}.png"] = compose(
                width, height, [(trimmed[region][0], *rect) for region, rect in places.items()])
            for region, rect in sorted(places.items()):
                _, _, pivot, scale = trimmed[region]
                regions[region] = {"atlas": number, "rect": list(rect), "pivot": pivot, "scale": scale}
    text = json_text({"version": description["version"], "fps": description["fps"], "root": description["root"],
                      "atlases": list(atlases), "regions": regions, "timelines": description["timelines"]})
    return archive({f"{name}.gaf": text, **atlases})


def _trimmed(picture, file):
    """Left, top, width, height of what the picture draws, with `MARGIN`, and the file that holds just that."""
    width, height = png.size(picture.read_bytes())
    pixels = ffmpeg(".raw", "-i", picture, "-f", "rawvideo", "-pix_fmt", "rgba")
    alpha = pixels[3::4]
    rows = [alpha[y * width:(y + 1) * width] for y in range(height)]
    inked = [y for y, row in enumerate(rows) if row.count(0) < width]
    left = max(0, min(width - len(rows[y].lstrip(b"\0")) for y in inked) - MARGIN)
    right = min(width, max(len(rows[y].rstrip(b"\0")) for y in inked) + MARGIN)
    top, bottom = max(0, inked[0] - MARGIN), min(height, inked[-1] + 1 + MARGIN)
    if (left, top, right, bottom) == (0, 0, width, height):
        return 0, 0, width, height, picture
    stride = width * 4
    kept = b"".join(b"\0" + pixels[y * stride + left * 4:y * stride + right * 4] for y in range(top, bottom))
    file.write_bytes(_png(right - left, bottom - top, kept))
    return left, top, right - left, bottom - top, file


def _png(width, height, filtered_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits of straight RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(filtered_rows))
            + chunk(b"IEND", b""))
