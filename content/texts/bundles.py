"""Joins each folder's TOML files into one JSON file per language."""
import re
import tomllib
from pathlib import Path

from baker.assets import json_file
from baker.recipe import BakeError
from config.text import LANGUAGES, Text, localise


def read_bundles(root):
    """Maps each folder's name to its texts by key. All bundles share one table in the game, so keys are global."""
    bundles, homes = {}, {}
    for path in sorted(root.glob("*/*.toml")):
        name = path.relative_to(root)
        try:
            entries = tomllib.loads(path.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise BakeError(f"{name}: {error}") from None
        for key, entry in entries.items():
            if key in homes:
                raise BakeError(f"{name}: {key} is already defined in {homes[key]}")
            homes[key] = name
            bundles.setdefault(path.parent.name, {})[key] = _checked(f"{name}: {key}", entry)
    return bundles


def _checked(place, entry):
    for language in LANGUAGES:
        text = entry.get(language) if isinstance(entry, dict) else None
        if not isinstance(text, str) or not text:
            raise BakeError(f"{place} has no text in {language}")
    if unknown := entry.keys() - set(LANGUAGES):
        raise BakeError(f"{place} has the unknown language {min(unknown)}")
    if len({frozenset(re.findall(r"&\d", text)) for text in entry.values()}) > 1:
        raise BakeError(f"{place} has different placeholders in its languages")
    return Text(**entry)


def assets():
    for bundle, texts in read_bundles(Path(__file__).parent).items():
        for language in LANGUAGES:
            yield json_file(f"app/texts/{bundle}/{language}.json", localise(texts, language))
