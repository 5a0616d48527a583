"""Bakes a timeline bundle. Its pieces lose their transparent margins before they are packed: a piece is drawn
around its pivot, so the margin costs memory and shows nothing. An opaque piece has an atlas of its own, as large as it
is: on a shared page the clear padding around it would keep the game from knowing that it hides what lies beneath."""
import json

from baker import png
from baker.assets import json_text
from baker.packing import pack_rectangles
from baker.programs import scratch_folder
from baker.recipe import BakeError
from baker.steps import archive, compose
from baker.trimming import encode, is_opaque, trimmed


def bake_bundle(name, draft, pieces):
    """The zip of the bundle called `name`. `draft` is its description without atlases and regions; each piece is
    (region, picture, pivot in pixels, scale, whether it is opaque)."""
    description = json.loads(draft)
    with scratch_folder() as folder:
        kept, alone = {}, []
        for number, (region, picture, (pivot_x, pivot_y), scale, opaque) in enumerate(pieces):
            if opaque:
                if not is_opaque(picture):
                    raise BakeError(f"{region} is marked opaque, but has pixels that are not")
                alone.append((region, picture, png.size(picture.read_bytes()), [pivot_x, pivot_y], scale))
                continue
            left, top, width, height, rows = trimmed(picture)
            file = picture
            if rows is not None:
                file = folder / f"{number}.png"
                file.write_bytes(encode(width, height, rows))
            kept[region] = (file, (width, height), [round(pivot_x - left, 3), round(pivot_y - top, 3)], scale)
        atlases, regions = {}, {}
        sizes = {region: piece[1] for region, piece in kept.items()}
        pages = [(width, height, {region: (kept[region][0], rect) for region, rect in places.items()})
                 for width, height, places in pack_rectangles(sizes)]
        pages += [(width, height, {region: (picture, (0, 0, width, height))})
                  for region, picture, (width, height), _, _ in alone]
        details = {**{region: (piece[2], piece[3]) for region, piece in kept.items()},
                   **{region: (pivot, scale) for region, _, _, pivot, scale in alone}}
        for number, (width, height, places) in enumerate(pages):
            atlases[f"{name}_{number + 1}.png" if number else f"{name}.png"] = compose(
                width, height, [(file, *rect) for file, rect in places.values()])
            for region, (_, rect) in sorted(places.items()):
                pivot, scale = details[region]
                regions[region] = {"atlas": number, "rect": list(rect), "pivot": pivot, "scale": scale}
    made_for = {"density": description["density"]} if "density" in description else {}
    text = json_text({"version": description["version"], "fps": description["fps"], **made_for,
                      "root": description["root"],
                      "atlases": list(atlases), "regions": regions, "timelines": description["timelines"]})
    return archive({f"{name}.gaf": text, **atlases})

