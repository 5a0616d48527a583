"""Bakes a timeline bundle. Its pieces lose their transparent margins before they are packed: a piece is drawn
around its pivot, so the margin costs memory and shows nothing."""
import json

from baker.assets import json_text
from baker.packing import pack_rectangles
from baker.programs import scratch_folder
from baker.steps import archive, compose
from baker.trimming import encode, trimmed


def bake_bundle(name, draft, pieces):
    """The zip of the bundle called `name`. `draft` is its description without atlases and regions; each piece is
    (region, picture, pivot in pixels, scale)."""
    description = json.loads(draft)
    with scratch_folder() as folder:
        kept = {}
        for number, (region, picture, (pivot_x, pivot_y), scale) in enumerate(pieces):
            left, top, width, height, rows = trimmed(picture)
            file = picture
            if rows is not None:
                file = folder / f"{number}.png"
                file.write_bytes(encode(width, height, rows))
            kept[region] = (file, (width, height), [round(pivot_x - left, 3), round(pivot_y - top, 3)], scale)
        atlases, regions = {}, {}
        sizes = {region: piece[1] for region, piece in kept.items()}
        for number, (width, height, places) in enumerate(pack_rectangles(sizes)):
            atlases[f"{name}_{number + 1}.png" if number else f"{name}.png"] = compose(
                width, height, [(kept[region][0], *rect) for region, rect in places.items()])
            for region, rect in sorted(places.items()):
                _, _, pivot, scale = kept[region]
                regions[region] = {"atlas": number, "rect": list(rect), "pivot": pivot, "scale": scale}
    made_for = {"density": description["density"]} if "density" in description else {}
    text = json_text({"version": description["version"], "fps": description["fps"], **made_for,
                      "root": description["root"],
                      "atlases": list(atlases), "regions": regions, "timelines": description["timelines"]})
    return archive({f"{name}.gaf": text, **atlases})

