"""Runs the outside programs that do the heavy work."""
import contextlib
import subprocess
import tempfile
from pathlib import Path

from baker.recipe import BakeError


def run(*command, stdin=b""):
    """Returns the program's standard output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; see tools/packages.txt") from None
    if result.returncode:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@contextlib.contextmanager
def scratch_folder():
    with tempfile.TemporaryDirectory(prefix="bake-") as folder:
        yield Path(folder)


def ffmpeg(suffix, *arguments):
    """Returns the file that ffmpeg writes, free of dates and version stamps."""
    with scratch_folder() as folder:
        result = folder / f"result{suffix}"
        run("ffmpeg", "-v", "error", "-nostdin", *arguments, "-map_metadata", "-1", "-fflags", "+bitexact",
            "-flags", "+bitexact", result)
        return result.read_bytes()
