"""One bake: declare what changed, cook what the cache lacks, and bring the output folder up to date."""
import fcntl
import fnmatch
import importlib
import json
import sys
import time
import traceback
from collections import defaultdict
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait

from baker import sources
from baker.cache import write_atomically
from baker.recipe import Asset, BakeError

PROGRESS_SECONDS = 2


class Oven:
    def __init__(self, out, cache, jobs, content=sources.CONTENT):
        self._out = out
        self._cache = cache
        self._jobs = jobs
        self._content = content

    def bake(self, only=None):
        """Returns the paths of the selected files, relative to the output folder."""
        started = time.monotonic()
        modules = sources.content_modules(self._content)
        named = [module for module in modules if only and _matches(module, only)]
        path_pattern = None if named else only
        with ProcessPoolExecutor(self._jobs) as pool:
            try:
                keys, recipes = self._declare(pool, named or modules)
                keys = {path: key for path, key in keys.items() if _matches(path, path_pattern)}
                cooked = self._cook(pool, {path: recipes[path] for path in keys if path in recipes})
            finally:
                pool.shutdown(cancel_futures=True)
        if only and not keys:
            raise BakeError(f"no module and no file matches {only}")
        written = self._serve(keys, is_complete=not only)
        if cooked and not only:
            self._cache.prune()
        print(f"bake: {len(keys)} files, {written} written, {time.monotonic() - started:.1f} s")
        return list(keys)

    def _declare(self, pool, modules):
        """The key of every file, and the recipes of the modules that had to be run for it."""
        data = sources.data_digest(self._content)
        list_keys = {module: sources.digest("files", sources.code_digest(module), module, data) for module in modules}
        lists = {module: self._recall(key) for module, key in list_keys.items()}
        runs = {module: pool.submit(_declare, module) for module in modules if lists[module] is None}
        recipes = {}
        for module, run in runs.items():
            assets = run.result()
            recipes.update((asset.path, asset.recipe) for asset in assets)
            lists[module] = [(asset.path, asset.recipe.key) for asset in assets]
            self._cache.store(list_keys[module], json.dumps(lists[module]).encode())

        keys, owners = {}, {}
        for module in modules:
            for path, key in lists[module]:
                if path in keys:
                    raise BakeError(f"{path} is declared twice, by {owners[path]} and {module}")
                keys[path], owners[path] = key, module
        return keys, recipes

    def _recall(self, list_key):
        """A module's files from an earlier bake, provided that all of them are still at hand."""
        if not self._cache.holds(list_key):
            return None
        files = json.loads(self._cache.load(list_key))
        return files if all(self._cache.holds(key) for _, key in files) else None

    def _cook(self, pool, recipes):
        """Cooks each missing recipe as soon as its ingredients are done; returns how many there were."""
        missing, awaited, users = {}, {}, defaultdict(list)

        def plan(recipe, path):
            if recipe.key not in missing and not self._cache.holds(recipe.key):
                missing[recipe.key] = recipe, f"{path} ({recipe.name})" if recipe.name else path
                awaited[recipe.key] = {part.key for part in recipe.ingredients if plan(part, path)}
                for key in awaited[recipe.key]:
                    users[key].append(recipe.key)
            return recipe.key in missing

        def start(key):
            return pool.submit(_cook, *missing[key], self._cache)

        for path, recipe in recipes.items():
            plan(recipe, path)
        running = {start(key) for key in missing if not awaited[key]}
        done, reported = 0, time.monotonic()
        while running:
            finished, running = wait(running, return_when=FIRST_COMPLETED)
            for key in (run.result() for run in finished):
                done += 1
                for user in users[key]:
                    awaited[user].remove(key)
                    if not awaited[user]:
                        running.add(start(user))
            if time.monotonic() - reported > PROGRESS_SECONDS:
                reported = time.monotonic()
                print(f"bake: [{done}/{len(missing)}] {missing[key][1]}", file=sys.stderr, flush=True)
        return done

    def _serve(self, keys, is_complete):
        """Copies what differs. Only a complete bake knows which files are no longer declared."""
        self._out.mkdir(parents=True, exist_ok=True)
        record = self._out / ".baked.json"
        with open(self._out / ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            served = json.loads(record.read_text()) if record.exists() else {}
            stale = [path for path, key in keys.items() if served.get(path) != key or not (self._out / path).exists()]
            gone = served.keys() - keys.keys() if is_complete else ()
            for path in gone:
                self._remove(self._out / path)
                del served[path]
            for path in stale:
                write_atomically(self._out / path, self._cache.load(keys[path]))
            if stale or gone:
                write_atomically(record, json.dumps(served | keys, indent=0).encode())
        return len(stale)

    def _remove(self, file):
        """Empty folders go too: the game takes a folder beside a bundle for its unpacked form."""
        file.unlink(missing_ok=True)
        for folder in file.parents:
            if folder == self._out or not folder.is_dir() or any(folder.iterdir()):
                break
            folder.rmdir()


def _matches(name, pattern):
    return not pattern or fnmatch.fnmatchcase(name, f"*{pattern}*")


def _flatten(declared):
    return [declared] if isinstance(declared, Asset) else [asset for item in declared for asset in _flatten(item)]


def _declare(module):
    try:
        return _flatten(importlib.import_module(module).assets())
    except Exception as error:
        raise _blame(module, error) from None


def _cook(recipe, name, cache):
    try:
        recipe.cook(cache)
    except Exception as error:
        raise _blame(name, error) from None
    return recipe.key


def _blame(name, error):
    return BakeError(f"{name}: {error if isinstance(error, BakeError) else traceback.format_exc()}")
