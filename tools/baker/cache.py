"""Results by key, shared by every checkout of one user."""
import os
import time
from pathlib import Path

UNUSED_SECONDS = 14 * 24 * 3600


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    """Entries appear whole and never change, so bakes that run side by side need no lock."""

    def __init__(self, root):
        self._root = root

    @staticmethod
    def for_user():
        return Cache(Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velkaro" / "baked")

    def path(self, key):
        return self._root / key[:2] / key

    def holds(self, key):
        """Asking counts as a use, which keeps the entry from being pruned."""
        try:
            os.utime(self.path(key))
        except FileNotFoundError:
            return False
        return True

    def load(self, key):
        return self.path(key).read_bytes()

    def store(self, key, data):
        write_atomically(self.path(key), data)

    def prune(self):
        oldest = time.time() - UNUSED_SECONDS
        for entry in self._root.glob("*/*"):
            try:
                if entry.stat().st_mtime < oldest:
                    entry.unlink()
            except FileNotFoundError:
                pass  # Another bake was quicker.
