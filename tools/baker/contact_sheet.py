"""Draws baked textures side by side, with their names and their sizes in stage units."""
import struct
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.sax.saxutils import escape

from baker import png
from baker.programs import run, scratch_folder
from baker.recipe import BakeError

WIDTH, HEIGHT = 1800, 1400
GAP, CAPTION, LETTER = 10, 16, 6
TALLEST = 440


@dataclass(frozen=True)
class Tile:
    name: str
    file: Path
    file_size: tuple
    region: tuple
    scale: float


def write_contact_sheet(files, target):
    """Writes `target`, and numbered pages beside it when one is not enough; returns them all."""
    tiles = [tile for file in files if file.suffix in (".png", ".jpg") for tile in _tiles(file)]
    if not tiles:
        raise BakeError("nothing selected is a picture")
    targets = []
    for number, placed in enumerate(_flow(tiles), 1):
        targets.append(target if number == 1 else target.with_stem(f"{target.stem}_{number}"))
        targets[-1].write_bytes(_draw(placed))
    return targets


def _tiles(file):
    data = file.read_bytes()
    size = png.size(data) if file.suffix == ".png" else _jpeg_size(data)
    if not file.with_suffix(".xml").exists():
        return [Tile(file.stem, file, size, (0, 0, *size), png.scale_of(data) if file.suffix == ".png" else 1)]
    atlas = ElementTree.parse(file.with_suffix(".xml")).getroot()
    return [Tile(entry.get("name"), file, size, tuple(int(entry.get(key)) for key in ("x", "y", "width", "height")),
                 float(atlas.get("scale"))) for entry in atlas]


def _jpeg_size(data):
    position = 2
    while data[position + 1] != 0xC0:
        position += 2 + struct.unpack_from(">H", data, position + 2)[0]
    return struct.unpack_from(">HH", data, position + 5)[::-1]


def _flow(tiles):
    """Pages of (tile, caption, x, y, width, height), in rows of similar height."""
    pages, x, y, row_height = [[]], GAP, GAP, 0
    for tile in sorted(tiles, key=lambda tile: -min(TALLEST, tile.region[3] / tile.scale)):
        width, height = (side / tile.scale for side in tile.region[2:])
        caption = f"{tile.name} {width:g}x{height:g}"
        zoom = min(1, TALLEST / height)
        advance = max(width * zoom, len(caption) * LETTER) + GAP
        if x + advance > WIDTH:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        if y + height * zoom + CAPTION > HEIGHT:
            pages.append([])
            x, y, row_height = GAP, GAP, 0
        pages[-1].append((tile, caption, round(x), round(y), width * zoom, height * zoom))
        x, row_height = x + advance, max(row_height, height * zoom)
    return pages


def _draw(placed):
    with scratch_folder() as folder:
        copies, body = {}, ""
        for tile, caption, x, y, width, height in placed:
            if tile.file not in copies:
                copies[tile.file] = f"{len(copies)}{tile.file.suffix}"
                (folder / copies[tile.file]).write_bytes(tile.file.read_bytes())
            body += (f'<svg x="{x}" y="{y}" width="{width}" height="{height}" '
                     f'viewBox="{" ".join(map(str, tile.region))}"><rect x="0" y="0" width="9999" height="9999" '
                     f'fill="#4a5596"/><image href="{copies[tile.file]}" width="{tile.file_size[0]}" '
                     f'height="{tile.file_size[1]}"/></svg><text x="{x}" y="{y + height + 12}" font-size="11" '
                     f'font-family="sans-serif" fill="#dfe6ff">{escape(caption)}</text>')
        bottom = round(max(y + height for _, _, _, y, _, height in placed)) + CAPTION + GAP
        sheet = folder / "sheet.svg"
        sheet.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{bottom}">{body}</svg>')
        return run("rsvg-convert", "--background-color=#34418f", sheet)
