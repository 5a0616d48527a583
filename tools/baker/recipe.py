"""Recipes: work that is described now and done later, unless the cache already holds its result."""
import dataclasses
from pathlib import Path

from baker.sources import code_digest, digest, file_digest


class BakeError(Exception):
    """A fault of the content, worded for its author."""


class Recipe:
    """A call of `step`, a module-level function that returns bytes or text.

    The key covers the step's code and its arguments, which are plain values, dataclasses, module-level functions,
    source files (`Path`) and other recipes. The step receives each inner recipe as the `Path` of its result.
    """

    def __init__(self, step, *arguments, name=""):
        self.step = step
        self.arguments = arguments
        self.name = name
        self.ingredients = []
        self.key = digest(self._describe(step), self._describe(arguments))

    def _describe(self, value):
        if isinstance(value, Recipe):
            self.ingredients.append(value)
            return f"recipe {value.key}"
        if isinstance(value, Path):
            return f"file {file_digest(value)}"
        if value is None or isinstance(value, (str, bytes, int, float)):
            return repr(value)
        if isinstance(value, dict):
            return "dict " + self._describe(list(value.items()))
        if isinstance(value, (list, tuple)):
            return digest(*map(self._describe, value))
        if dataclasses.is_dataclass(value) and not isinstance(value, type):
            return self._describe([type(value), *(getattr(value, field.name) for field in dataclasses.fields(value))])
        if callable(value) and "<" not in getattr(value, "__qualname__", "<"):
            return f"{value.__module__}.{value.__qualname__} {code_digest(value.__module__)}"
        raise BakeError(f"a recipe cannot hold {value!r}")

    def cook(self, cache):
        """Runs the step. Every ingredient must be in the cache."""
        def resolve(value):
            if isinstance(value, Recipe):
                return cache.path(value.key)
            if type(value) is dict:
                return {key: resolve(item) for key, item in value.items()}
            return type(value)(map(resolve, value)) if type(value) in (list, tuple) else value

        result = self.step(*resolve(self.arguments))
        cache.store(self.key, result.encode() if isinstance(result, str) else result)


@dataclasses.dataclass(frozen=True)
class Asset:
    """One baked file. `path` begins with "app/" or "host/"."""
    path: str
    recipe: Recipe
