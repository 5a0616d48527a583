import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from itertools import combinations
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "content")]

from art.draw import box, fill
from baker import png, steps
from baker.assets import Sprite, atlas
from baker.packing import PADDING, PAGE_SIZE, pack_rectangles

HEADER = """from art.draw import box, fill
from baker.assets import *
RED = Sprite("red", 10, 6, fill(box(0, 0, 10, 6), "#ff0000"))
"""
LOGGED_STEP = """
from fixture.words import WORD
def shout(log):
    with open(log, "a") as file:
        file.write("x")
    return WORD.upper()
"""


class Baking(unittest.TestCase):
    """Runs the real command on a small project of its own."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        for source in (ROOT / "tools/bake.py", *ROOT.glob("tools/baker/*.py"), ROOT / "content/art/draw.py"):
            self.write(source.relative_to(ROOT), source.read_text(encoding="utf-8"))

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text, encoding="utf-8")

    def declare(self, module, *assets):
        self.write(f"content/fixture/{module}.py", f"{HEADER}def assets():\n    return [{', '.join(assets)}]\n")

    def bake(self, *options, cache="cache", is_expected_to_fail=False):
        result = subprocess.run([sys.executable, "-B", self.root / "tools/bake.py", "--out", self.out, "--jobs=2",
                                 *options],
                                env=os.environ | {"XDG_CACHE_HOME": str(self.root / cache)}, capture_output=True,
                                text=True, check=False)
        self.assertEqual(result.returncode != 0, is_expected_to_fail, result.stderr)
        return result.stderr

    def files(self):
        files = (path for path in self.out.glob("*/**/*") if path.is_file())
        return {str(path.relative_to(self.out)): path.read_bytes() for path in files}

    def test_records_scales_and_bakes_the_same_bytes_twice(self):
        self.declare("a", 'atlas("app/ui/set", [RED])', 'pictures("app", [RED])',
                     'picture("app/flat.jpg", 16, 16, RED.body)',
                     'bundle("host/pack.zip", {"in/red.png": RED.render()})')
        self.bake()
        first = self.files()
        self.assertEqual((png.size(first["app/red.png"]), png.scale_of(first["app/red.png"])), ((20, 12), 2))
        self.assertRegex(first["app/ui/set.xml"].decode(),
                         re.compile(r'imagePath="set.png" scale="2".*name="red" .*width="20" height="12"', re.DOTALL))
        with zipfile.ZipFile(self.out / "host/pack.zip") as bundle:
            self.assertEqual(bundle.read("in/red.png"), first["app/red.png"])

        self.out = self.root / "second"
        self.bake(cache="empty")
        self.assertEqual(self.files(), first)

    def test_cooks_again_only_what_an_edit_reaches(self):
        log = self.root / "log"
        self.write("content/fixture/words.py", 'WORD = "goal"\n')
        self.write("content/fixture/step.py", LOGGED_STEP)
        self.write("content/fixture/data.json", "1")
        self.write("content/fixture/a.py", f"""{HEADER}from fixture import step
def assets():
    yield file("app/word", Recipe(step.shout, "{log}"))
    yield json_file("app/data", read_json("fixture/data.json"))
""")
        self.bake()
        self.write("content/fixture/data.json", "2")
        (self.out / "app/word").unlink()
        self.bake()
        self.assertEqual((self.files(), log.read_text()), ({"app/word": b"GOAL", "app/data": b"2"}, "x"))

        self.write("content/fixture/words.py", 'WORD = "save"\n')
        self.bake()
        self.assertEqual((self.files()["app/word"], log.read_text()), (b"SAVE", "xx"))

    def test_only_a_complete_bake_removes_what_is_no_longer_declared(self):
        self.declare("a", 'file("app/old/a", "a")')
        self.declare("b", 'file("app/b", "b")')
        self.bake()
        self.declare("a", 'file("app/new", "a")')
        self.bake("--only", "fixture.b")
        self.assertEqual(self.files().keys(), {"app/old/a", "app/b"})
        self.bake()
        self.assertEqual(self.files().keys(), {"app/new", "app/b"})
        self.assertFalse((self.out / "app/old").exists())

    def test_a_faulty_source_stops_the_bake_by_name_every_time(self):
        for asset, complaint in (('atlas("app/set", [RED, Sprite("ghost", 4, 4, "")])', r"\(ghost\): draws nothing"),
                                 ('picture("app/torn.png", 4, 4, "<g>")', r"app/torn.png: rsvg-convert failed"),
                                 ("1 / 0", r"(?s)fixture.a: .*ZeroDivisionError"),
                                 ('file("app/x", "1"), file("app/x", "2")', r"app/x is declared twice"),
                                 ('file("app/../../x", "1")', r"lies outside")):
            with self.subTest(asset):
                self.declare("a", asset)
                for _ in range(2):
                    self.assertRegex(self.bake(is_expected_to_fail=True), complaint)


class Packing(unittest.TestCase):
    def test_rectangles_keep_their_padding_across_pages(self):
        sizes = {str(i): (20 + i * 37 % 600, 20 + i * 91 % 500) for i in range(120)}
        pages = pack_rectangles(sizes)
        self.assertGreater(len(pages), 1)
        self.assertEqual({name: region[2:] for _, _, regions in pages for name, region in regions.items()}, sizes)
        for width, height, regions in pages:
            self.assertLessEqual(max(width, height), PAGE_SIZE)
            for (ax, ay, aw, ah), (bx, by, bw, bh) in combinations(regions.values(), 2):
                self.assertGreaterEqual(max(bx - ax - aw, ax - bx - bw, by - ay - ah, ay - by - bh), 2 * PADDING)

    def test_a_page_is_as_narrow_as_its_least_area_allows(self):
        # Laid out along the top of a page 2048 wide, a tall piece and twelve squares would leave most of it empty.
        sizes = {"tall": (100, 400), **{f"square{i}": (100, 100) for i in range(12)}}
        [(width, height, _)] = pack_rectangles(sizes)
        padded = sum((w + 2 * PADDING) * (h + 2 * PADDING) for w, h in sizes.values())
        self.assertLessEqual(width * height, 1.1 * padded)


class Trimming(unittest.TestCase):
    def test_an_atlas_keeps_only_the_inked_part_of_a_sprite_and_the_frame_that_puts_it_back(self):
        dot = Sprite("dot", 20, 10, fill(box(12.5, 2, 4, 4), "#ff0000"), inked=(12.5, 2, 4, 4))
        picture, description = atlas("app/ui/set", [dot])
        self.assertRegex(description.recipe.arguments[0], r'name="dot" x="2" y="2" width="10" height="10" '
                                                          r'frameX="-24" frameY="-3" frameWidth="40" frameHeight="20"')
        # The dot lies within the pixels that are kept, or the drawing would be refused as blank.
        self.assertEqual(png.size(steps.rasterise(*dot.render().arguments)), (10, 10))


if __name__ == "__main__":
    unittest.main()
