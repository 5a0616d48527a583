#!/usr/bin/env python3
"""Bakes content/ into the application folder and the file host's files. See docs/content.md."""
import argparse
import os
import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parent.parent / "content"))

from baker.cache import Cache
from baker.contact_sheet import write_contact_sheet
from baker.oven import Oven
from baker.recipe import BakeError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="receives app/ and host/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--only", metavar="PATTERN", help="only the modules, or else the files, whose name holds this")
    parser.add_argument("--sheet", type=Path, metavar="PNG", help="also draw a contact sheet of what was selected")
    options = parser.parse_args()
    try:
        files = Oven(options.out, Cache.for_user(), options.jobs).bake(options.only)
        if options.sheet:
            for page in write_contact_sheet([options.out / file for file in files], options.sheet):
                print(page)
    except BakeError as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
