import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "content")]

from baker.recipe import BakeError
from config.text import Text
from texts.bundles import read_bundles

GOAL = 'goal.en = "&1 beat &2"\ngoal.es = "&2 cae ante &1"\n'


def read(files):
    with tempfile.TemporaryDirectory() as root:
        for name, source in files.items():
            path = Path(root, name)
            path.parent.mkdir(exist_ok=True)
            path.write_text(source, encoding="utf-8")
        return read_bundles(Path(root))


class TextsTest(unittest.TestCase):
    def test_each_folder_is_one_bundle(self):
        bundles = read({"common/a.toml": GOAL, "common/b.toml": 'yes = {en = "Yes", es = "Sí"}',
                        "shop/a.toml": 'to = {en = " to ", es = " al "}'})
        self.assertEqual(bundles, {"common": {"goal": Text("&1 beat &2", "&2 cae ante &1"), "yes": Text("Yes", "Sí")},
                                   "shop": {"to": Text(" to ", " al ")}})

    def test_a_faulty_text_is_refused_with_its_file(self):
        cases = {
            GOAL: "goal is already defined in common/a.toml",
            'x.en = "a"\nx.en = "b"': "overwrite",
            'x.en = "a"': "x has no text in es",
            'x = "a"': "x has no text in en",
            'x = {en = "a", es = "b", fr = "c"}': "unknown language fr",
            'x = {en = "Day &1", es = "Día &2"}': "different placeholders",
        }
        for source, complaint in cases.items():
            with self.subTest(source), self.assertRaisesRegex(BakeError, f"shop/b.toml: .*{complaint}"):
                read({"common/a.toml": GOAL, "shop/b.toml": source})
