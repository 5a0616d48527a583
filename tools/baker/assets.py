"""The vocabulary of content modules. Sizes are in stage units; a scale is pixels per unit."""
import json
import math
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

from art.draw import at, document
from baker import png, steps, trimming
from baker.packing import pack_rectangles
from baker.recipe import Asset, BakeError, Recipe
from baker.sources import CONTENT

SHARP = 2


@dataclass(frozen=True)
class Sprite:
    """A named drawing whose origin is its top left corner. `body` is SVG from the drawing kit.

    `inked` is x, y, width and height of what the drawing covers, where that is much less than the sprite: an atlas
    then keeps only those pixels, and records the rest as the frame around them.
    """
    name: str
    width: float
    height: float
    body: str
    inked: tuple = None

    def pixels(self, scale):
        return self.frame(scale)[2:]

    def frame(self, scale):
        """Left, top, width and height in pixels of the part that is kept, with a clear pixel around it."""
        whole = math.ceil(self.width * scale), math.ceil(self.height * scale)
        if self.inked is None:
            return 0, 0, *whole
        x, y, width, height = self.inked
        left, top = max(0, math.floor(x * scale) - 1), max(0, math.floor(y * scale) - 1)
        right = min(whole[0], math.ceil((x + width) * scale) + 1)
        bottom = min(whole[1], math.ceil((y + height) * scale) + 1)
        return left, top, right - left, bottom - top

    def render(self, scale=SHARP):
        """The recipe of its PNG."""
        left, top, width, height = self.frame(scale)
        body = at(-left / scale, -top / scale, self.body) if left or top else self.body
        svg = document(width / scale, height / scale, body)
        return Recipe(steps.rasterise, svg, width, height, scale, name=self.name)


@dataclass(frozen=True)
class Page:
    """One picture of an atlas; `regions` maps each name to (x, y, width, height) in pixels."""
    name: str
    picture: Recipe
    regions: dict


def centred(name, width, height, body, zoom=1):
    """A sprite from art that is drawn around the origin."""
    return Sprite(name, width, height, at(width / 2, height / 2, body, zoom))


def file(path, content):
    """Any file, from text, bytes, a source `Path` or a recipe."""
    if not path.startswith(("app/", "host/")) or ".." in path.split("/"):
        raise BakeError(f"{path} lies outside app/ and host/")
    return Asset(path, content if isinstance(content, Recipe) else Recipe(steps.verbatim, content))


def json_text(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"), allow_nan=False)


def json_file(path, value):
    return file(path, json_text(value))


def read_json(path):
    """A source file, by its path under content/."""
    return json.loads((CONTENT / path).read_text(encoding="utf-8"))


def picture(path, width, height, body, scale=SHARP, trim=False):
    """A PNG, or a JPEG. A JPEG cannot record a scale, so it always has one pixel per unit.

    A trimmed PNG leaves its clear margins out and records them in a "frame" text, which the game puts back as empty
    space. Trim only what is drawn whole, never what is cut into parts, tiled or stretched by its edges.
    """
    sprite = Sprite("", width, height, body)
    if path.endswith(".jpg"):
        return file(path, Recipe(steps.encode_jpeg, sprite.render(1)))
    return file(path, _trimmed(sprite.render(scale)) if trim else sprite.render(scale))


def pictures(folder, sprites, scale=SHARP, trim=False):
    """Each sprite as a PNG of its own; `trim` as for `picture`."""
    return [file(f"{folder}/{sprite.name}.png", _trimmed(sprite.render(scale)) if trim else sprite.render(scale))
            for sprite in sprites]


def _trimmed(render):
    return Recipe(trimming.trimmed_picture, render, name=render.name)


def pack(name, sprites, scale=SHARP):
    """Packs sprites into pages called `name`, `name`_2 and so on."""
    by_name = {}
    for sprite in sprites:
        if by_name.setdefault(sprite.name, sprite) != sprite:
            raise BakeError(f"{name} holds two sprites called {sprite.name}")
    pages = []
    for width, height, regions in pack_rectangles({key: sprite.pixels(scale) for key, sprite in by_name.items()}):
        placements = [(by_name[key].render(scale), *region) for key, region in regions.items()]
        # The page records its scale too, so that a loader can decode it at its size before the description comes.
        picture = Recipe(_with_scale, Recipe(steps.compose, width, height, placements), scale)
        pages.append(Page(f"{name}_{len(pages) + 1}" if pages else name, picture, dict(sorted(regions.items()))))
    return pages


def _with_scale(picture, scale):
    return png.with_scale(picture.read_bytes(), scale)


def atlas(path, sprites, scale=SHARP):
    """`path`.png and `path`.xml, and further pairs when one page is not enough."""
    folder, _, name = path.rpartition("/")
    sprites = list(sprites)
    by_name = {sprite.name: sprite for sprite in sprites}
    files = []
    for page in pack(name, sprites, scale):
        rows = "".join(f'  <SubTexture name={quoteattr(key)} x="{x}" y="{y}" width="{w}" height="{h}"'
                       f'{_frame(by_name[key], scale)}/>\n' for key, (x, y, w, h) in page.regions.items())
        xml = f'<TextureAtlas imagePath="{page.name}.png" scale="{scale:g}">\n{rows}</TextureAtlas>\n'
        files += [file(f"{folder}/{page.name}.png", page.picture), file(f"{folder}/{page.name}.xml", xml)]
    return files


def _frame(sprite, scale):
    """The attributes that place a trimmed sprite within its whole size."""
    if sprite.inked is None:
        return ""
    left, top, _, _ = sprite.frame(scale)
    width, height = math.ceil(sprite.width * scale), math.ceil(sprite.height * scale)
    return f' frameX="{-left}" frameY="{-top}" frameWidth="{width}" frameHeight="{height}"'


def particles(path, sprite, settings):
    """`path`.pex and `path`.png. A setting is a number, or a dictionary of attributes."""
    rows = ""
    for key, value in {"texture": {"name": f"{path.rpartition('/')[2]}.png"}, **settings}.items():
        attributes = value if isinstance(value, dict) else {"value": value}
        rows += f"  <{key} " + " ".join(f'{name}="{item}"' for name, item in attributes.items()) + "/>\n"
    return [file(f"{path}.pex", f"<particleEmitterConfig>\n{rows}</particleEmitterConfig>\n"),
            file(f"{path}.png", sprite.render())]


def zipped(entries):
    """The recipe of a zip, from {name: text, bytes, source `Path` or recipe}. Zips may nest."""
    return Recipe(steps.archive, entries)


def bundle(path, entries):
    """A timeline bundle or a downloadable pack."""
    return file(path, zipped(entries))


def sound(path, wave, kilobits=128):
    """An MP3 from the recipe of a WAV."""
    return file(path, Recipe(steps.encode_mp3, wave, kilobits))


def video(path, frames, frame_rate, soundtrack=None):
    """An MP4 from the recipes of its frames (PNG) and of its soundtrack (WAV)."""
    return file(path, Recipe(steps.encode_video, list(frames), frame_rate, soundtrack))
