import io
import json
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "content")]

from art.draw import box, document, fill
from art.motion.bundling import bake_bundle
from art.motion.effects import BALL
from art.motion.timeline import Description, Timeline, group, reel, show
from baker import png
from baker.assets import Sprite
from baker.packing import PADDING
from baker.recipe import BakeError
from baker.steps import rasterise
from timelines import menu, moves

VIEW = (0, 0, 100, 100)


def descriptions(module):
    """The description in each of the module's bundles, by its file name, before its pieces are packed."""
    return {f"{asset.recipe.arguments[0]}.gaf": json.loads(asset.recipe.arguments[1]) for asset in module.assets()
            if asset.recipe.step is bake_bundle}


def named(timeline):
    return {layer["name"]: layer for layer in timeline["layers"] if "name" in layer}


def resting(track, frame):
    return [key[1] for key in track if key[0] <= frame][-1] if isinstance(track, list) else track


class BuilderTest(unittest.TestCase):
    def test_a_reel_moves_each_scene_to_its_own_frames(self):
        scene = [group(show(BALL, frames=(2, 4), x=[(1, 0, "quadOut"), (5, 9)], tint="#ff8000"))]
        written = Description(reel("film", VIEW, {"first": (10, scene), "second": (5, scene)})).timelines["film"]
        self.assertEqual(written["sequences"], {"first": (1, 10), "second": (11, 15)})
        self.assertEqual(written["layers"][0]["layers"][1]["layers"][0]["layers"],
                         [{"region": "ball", "frames": (12, 14), "x": [[11, 0, "quadOut"], [15, 9]], "tint": 0xff8000}])

    def test_what_the_player_could_not_read_is_refused(self):
        cases = {"out of order": [show(BALL, x=[(5, 0), (5, 1)])],
                 "two pieces": [show(BALL), show(BALL._replace(extent=VIEW))]}
        for message, layers in cases.items():
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                Description(Timeline("clip", 9, VIEW, layers))


class BundleTest(unittest.TestCase):
    def test_a_piece_is_packed_without_its_clear_margin_and_keeps_its_pivot_on_the_same_pixel(self):
        # A red square in the lower right of a piece 40 pixels wide, whose pivot is its centre.
        sprite = Sprite("square", 40, 30, fill(box(24, 14, 10, 10), "#ff0000"))
        with tempfile.TemporaryDirectory() as folder:
            picture = Path(folder, "square.png")
            picture.write_bytes(rasterise(document(40, 30, sprite.body), 40, 30, 1))
            draft = json.dumps({"version": 1, "fps": 30, "root": "clip", "timelines": {}})
            bundle = zipfile.ZipFile(io.BytesIO(bake_bundle("clip", draft, [("square", picture, [20, 15], 2, False)])))
        description = json.loads(bundle.read("clip.gaf"))
        region = description["regions"]["square"]
        x, y, width, height = region["rect"]
        self.assertEqual((width, height, region["pivot"], region["scale"]), (12, 12, [-3, 2], 2))
        self.assertEqual(description["atlases"], ["clip.png"])
        self.assertEqual(png.size(bundle.read("clip.png")), (x + width + PADDING, y + height + PADDING))

    def test_an_opaque_piece_has_a_whole_atlas_of_its_own_and_one_with_a_clear_pixel_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            pictures = {}
            for name, body in (("sky", fill(box(0, 0, 40, 30), "#2040a0")), ("gap", fill(box(0, 0, 39, 30), "#2040a0")),
                               ("ball", fill(box(10, 10, 10, 10), "#ffffff"))):
                pictures[name] = Path(folder, f"{name}.png")
                pictures[name].write_bytes(rasterise(document(40, 30, body), 40, 30, 1))
            draft = json.dumps({"version": 1, "fps": 30, "root": "clip", "timelines": {}})
            bundle = zipfile.ZipFile(io.BytesIO(bake_bundle("clip", draft, [
                ("ball", pictures["ball"], [20, 15], 2, False), ("sky", pictures["sky"], [0, 5], 1.25, True)])))
            with self.assertRaisesRegex(BakeError, "gap is marked opaque"):
                bake_bundle("clip", draft, [("gap", pictures["gap"], [0, 0], 1, True)])
        description = json.loads(bundle.read("clip.gaf"))
        self.assertEqual(description["atlases"], ["clip.png", "clip_2.png"])
        self.assertEqual(description["regions"]["sky"], {"atlas": 1, "rect": [0, 0, 40, 30], "pivot": [0, 5],
                                                         "scale": 1.25})
        self.assertEqual(png.size(bundle.read("clip_2.png")), (40, 30))
        self.assertEqual(description["regions"]["ball"]["atlas"], 0)


class ClipsTest(unittest.TestCase):
    def test_the_menu_offers_what_its_screen_and_the_tutorial_look_for(self):
        description = descriptions(menu)["main_menu.gaf"]
        timelines = description["timelines"]
        inner = timelines[named(timelines[description["root"]])["obj"]["timeline"]]
        children = named(inner)
        self.assertEqual(list(inner["sequences"]), ["opening", "campaign", "events"])
        for number in range(1, 7):
            self.assertIn("loop", timelines[children[f"hex{number}"]["timeline"]]["sequences"])
        for name in ("campaignBtn", "campaignLbl", "campaignMC", "eventsBtn", "eventsLbl", "eventsMC"):
            self.assertEqual(list(timelines[children[name]["timeline"]]["labels"]),
                             "en es ja ko zh de it fr pt".split())

        def edges(name, stage_height):
            x, y = (resting(children[name][axis], inner["sequences"]["opening"][1]) for axis in "xy")
            left, top, width, height = timelines[children[name]["timeline"]]["bounds"]
            y += (stage_height - 960) / 2
            return x + left, y + top, x + left + width, y + top + height

        for height in (960, 1136, 1500):
            with self.subTest(height=height):
                left, top, right, bottom = edges("campaignBtn", height)
                hole = .15 * height
                self.assertTrue(20 <= left and right <= 420 and hole <= top and bottom <= hole + 420)
                self.assertGreater(edges("eventsBtn", height)[1], hole + 420)

    def test_the_match_finds_its_sequences(self):
        found = {name: set(description["timelines"][description["root"]]["sequences"])
                 for name, description in descriptions(moves).items()}
        self.assertEqual(found, {"moves.gaf": {"save", "pass", "steal", "goal_user", "goal_rival"},
                                 "goal_supportes.gaf": {"goal_user", "goal_rival"}})
