#!/usr/bin/env python3
"""Fails when an include goes against the order of the layers, or brings a third-party header where it must not be."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The folder of each layer, and the beginnings of the includes that it may use.
ALLOWED = {
    "src/platform/core": ["platform/core/"],
    "src/platform": ["platform/"],
    "src/library": ["platform/", "library/"],
    "src/framework": ["platform/", "library/", "framework/"],
    "src/game": ["platform/", "library/", "framework/", "game/"],
    "src/main": ["platform/", "library/", "framework/", "game/", "main/", "backend/"],
    "backend": ["platform/core/", "backend/"],
}
MAY_USE_THIRD_PARTIES = ("src/platform", "backend")
EVERYWHERE = re.compile(r"[a-z_]+$|nlohmann/|fmt/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault(layer, path, bracket, name):
    if bracket == '"':
        return None if name.startswith(tuple(ALLOWED[layer])) else f"{layer} must not include {name}"
    if name == "nlohmann/json.hpp" and path.suffix == ".h":
        return "a header includes platform/core/Json.h, not the whole JSON library"
    if not layer.startswith(MAY_USE_THIRD_PARTIES) and not EVERYWHERE.match(name):
        return f"<{name}> belongs behind src/platform"
    return None


def faults():
    for path in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("backend/**/*")]):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(ROOT)
        layer = next((folder for folder in ALLOWED if relative.is_relative_to(folder)), None)
        if layer is None:
            yield f"{relative}: lies in no layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if (include := INCLUDE.match(line)) and (message := fault(layer, path, *include.groups())):
                yield f"{relative}:{number}: {message}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
