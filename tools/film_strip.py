#!/usr/bin/env python3
"""Draws evenly spaced frames of a baked timeline bundle side by side. See docs/timelines.md."""
import argparse
import json
import math
import sys
import zipfile
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parent.parent / "content"))

from art.draw import INK, NAVY, at, box, clip, document, fill, label
from art.motion.still import still
from baker import png
from baker.programs import run, scratch_folder

SHEET_WIDTH = 1920


def cut_regions(bundle, description, folder):
    """Unpacks the atlases into `folder`; returns the function that draws a region."""
    sizes = [png.size(Path(bundle.extract(name, folder)).read_bytes()) for name in description["atlases"]]

    def picture(name):
        region = description["regions"][name]
        (x, y, width, height), (pivot_x, pivot_y), page = region["rect"], region["pivot"], region["atlas"]
        image = (f'<image href="{description["atlases"][page]}" x="{-x}" y="{-y}" '
                 f'width="{sizes[page][0]}" height="{sizes[page][1]}"/>')
        return at(0, 0, at(-pivot_x, -pivot_y, clip(box(0, 0, width, height), image)), 1 / region["scale"])
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bundle", type=Path)
    parser.add_argument("png", type=Path)
    parser.add_argument("--frames", type=int, nargs=3, metavar=("FIRST", "LAST", "STEP"), default=(1, 48, 4))
    parser.add_argument("--columns", type=int, default=6)
    options = parser.parse_args()
    first, last, step = options.frames
    frames = range(first, last + 1, step)
    with zipfile.ZipFile(options.bundle) as bundle, scratch_folder() as folder:
        description = json.loads(bundle.read(f"{options.bundle.stem}.gaf"))
        picture = cut_regions(bundle, description, folder)
        timelines, root = description["timelines"], description["root"]
        width, height = timelines[root]["bounds"][2:]
        zoom, cell, art = SHEET_WIDTH / options.columns / width, box(0, 0, width, height), ""
        for i, frame in enumerate(frames):
            view = clip(cell, fill(cell, NAVY) + still(timelines, root, frame, picture))
            row, column = divmod(i, options.columns)
            art += at(column * width * zoom, row * height * zoom, at(0, 0, view, zoom * .99)
                      + label(8, 14, frame, 16, anchor="start"))
        rows = math.ceil(len(frames) / options.columns)
        (folder / "strip.svg").write_text(document(SHEET_WIDTH, math.ceil(rows * height * zoom), art))
        options.png.write_bytes(run("rsvg-convert", "--unlimited", "-b", INK, folder / "strip.svg"))


if __name__ == "__main__":
    main()
