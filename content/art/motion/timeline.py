"""Builds timelines and turns them into bundles.

A layer is the dictionary that the description holds, except that it refers to pieces and timelines themselves.
Beside the format's tracks it takes `scale` for both axes, and tints are written as colours.
"""
from dataclasses import dataclass, field

from art.draw import at, warp
from art.rig import Piece
from art.motion.bundling import bake_bundle
from baker.assets import Sprite, json_text
from baker.recipe import Recipe

FPS = 30
# The pixels a unit of the densest window, 1080 pixels across a stage 640 units wide: the pieces are drawn for it, and a
# less dense window shrinks the atlases to its share.
DENSITY = 1080 / 640
TRACKS = ("x", "y", "rotation", "scaleX", "scaleY", "alpha", "tint")
VERY_LONG = 3000 * FPS  # the length of a clip that must not start over while its nested loops run


@dataclass
class Timeline:
    name: str
    frames: int
    bounds: tuple
    layers: list
    labels: dict = field(default_factory=dict)
    sequences: dict = field(default_factory=dict)


def piece(name, width, height, draw, sharpness=2):
    """A piece that is drawn around its middle."""
    return Piece(name, (-width / 2, -height / 2, width, height), draw, sharpness)


def _layer(content, scale=None, **fields):
    return {**content, **({} if scale is None else {"scaleX": scale, "scaleY": scale}), **fields}


def show(region, **fields):
    """A picture: one piece, or (frame, piece) keys."""
    return _layer({"region": region}, **fields)


def group(*layers, **fields):
    return _layer({"layers": list(layers)}, **fields)


def nest(timeline, **fields):
    return _layer({"timeline": timeline}, **fields)


def delayed(layer, frames):
    """The layer with everything in it happening `frames` later."""
    moved = dict(layer)
    for key in (*TRACKS, "region"):
        if isinstance(layer.get(key), list):
            moved[key] = [(frame + frames, *rest) for frame, *rest in layer[key]]
    if "frames" in layer:
        moved["frames"] = tuple(frame + frames for frame in layer["frames"])
    if "layers" in layer:
        moved["layers"] = [delayed(child, frames) for child in layer["layers"]]
    return moved


def reel(name, bounds, scenes):
    """A timeline of sequences that follow each other, cut to its bounds.

    `scenes` maps a sequence's name to its length and its layers, whose frames count from 1.
    """
    layers, sequences, elapsed = [], {}, 0
    for sequence, (length, content) in scenes.items():
        layers.append(delayed(group(*content, frames=(1, length)), elapsed))
        sequences[sequence] = (elapsed + 1, elapsed + length)
        elapsed += length
    return Timeline(name, elapsed, bounds, [group(*layers, clip=bounds)], sequences=sequences)


class Description:
    """A timeline in the form of the file, and the sprite of each region that it shows."""

    def __init__(self, root):
        self.root = root.name
        self.timelines = {}
        self._pieces = {}
        self._add_timeline(root)

    def sprites(self):
        """Measured in pixels."""
        def sprite(part):
            x, y, width, height = part.extent
            return Sprite(part.name, width * part.sharpness, height * part.sharpness,
                          warp(f"scale({part.sharpness})", at(-x, -y, part.draw())))
        return [sprite(part) for part in self._pieces.values()]

    def region(self, name, atlas, rect):
        part = self._pieces[name]
        x, y, _, _ = part.extent
        return {"atlas": atlas, "rect": rect, "pivot": _rounded((-x * part.sharpness, -y * part.sharpness)),
                "scale": part.sharpness}

    def is_opaque(self, name):
        return self._pieces[name].opaque

    def _add_timeline(self, timeline):
        if timeline.name not in self.timelines:
            self.timelines[timeline.name] = {
                "frames": timeline.frames, "bounds": timeline.bounds, "labels": timeline.labels,
                "sequences": timeline.sequences, "layers": [self._add_layer(layer) for layer in timeline.layers]}
        return timeline.name

    def _add_piece(self, part):
        known = self._pieces.setdefault(part.name, part)
        if known.extent != part.extent or known.opaque != part.opaque:
            raise ValueError(f"two pieces are called {part.name}")
        if part.sharpness > known.sharpness:
            self._pieces[part.name] = part
        return part.name

    def _add_layer(self, layer):
        def written(key, value):
            if key == "layers":
                return [self._add_layer(child) for child in value]
            if key == "timeline":
                return self._add_timeline(value)
            if key == "region":
                return _track(value, self._add_piece)
            if key == "tint":
                return _track(value, lambda colour: int(colour[1:], 16))
            return _track(value, _rounded) if key in TRACKS else value
        return {key: written(key, value) for key, value in layer.items()}


def _rounded(value):
    return [round(number, 3) for number in value] if isinstance(value, tuple) else round(value, 3)


def _track(track, convert):
    if not isinstance(track, list):
        return convert(track)
    keys = [[_rounded(frame), convert(value), *easing] for frame, value, *easing in track]
    if any(earlier[0] >= later[0] for earlier, later in zip(keys, keys[1:])):
        raise ValueError(f"keys are out of order: {keys}")
    return keys if any(key[1] != keys[0][1] for key in keys) else keys[0][1]


def bundle_recipe(name, root):
    """The recipe of the bundle called `name`: a zip of the description and its atlases."""
    description = Description(root)
    draft = json_text({"version": 1, "fps": FPS, "density": DENSITY, "root": root.name,
                       "timelines": description.timelines})
    pieces = []
    for sprite in description.sprites():
        region = description.region(sprite.name, 0, None)
        pieces.append((sprite.name, sprite.render(1), region["pivot"], region["scale"],
                       description.is_opaque(sprite.name)))
    return Recipe(bake_bundle, name, draft, pieces)
