#!/usr/bin/env python3
"""Times the game's own process in a real window: its start, its rest while minimised, and its end."""

import argparse
import contextlib
import mmap
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
from play_in_window import GUEST_BUTTON, HEIGHT, PATIENCE, WIDTH, virtual_display

LAUNCHES = 5
RESTING_SECONDS = 5
POLL_SECONDS = .002
TAP_INTERVAL = .5


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"Waited in vain for {what}.")
        time.sleep(POLL_SECONDS)


class Launch:
    """One run of the game. Times are milliseconds since just before its process was made."""

    def __init__(self, program, home, display):
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(home), "DISPLAY": display, "LANG": "C.UTF-8",
                            "SDL_AUDIODRIVER": "dummy"}
        self.log = home / "game.log"
        with (home / "Xvfb_screen0").open("rb") as screen:
            self.screen = mmap.mmap(screen.fileno(), 0, access=mmap.ACCESS_READ)
        wait_for("the last window to go", lambda: not self.shows_something())
        self.start = time.monotonic()
        with self.log.open("w") as log:
            self.process = subprocess.Popen([program, "--size", f"{WIDTH}x{HEIGHT}", "--seed", "1", "--debug"],
                                            env=self.environment, stdout=log, stderr=log)

    def close(self):
        self.process.kill()
        self.process.wait()

    def shows_something(self):
        row = len(self.screen) - WIDTH * 4 * (HEIGHT // 2)
        return any(self.screen[row:row + WIDTH * 4][::4])

    def time_until(self, what, condition):
        wait_for(what, condition)
        return (time.monotonic() - self.start) * 1000

    def first_picture(self):
        return self.time_until("a picture", self.shows_something)

    def logged(self, words):
        return self.time_until(f"'{words}' in the log", lambda: words.encode() in self.log.read_bytes())

    def shows_screen(self, tag):
        return f"The screen {tag} is on display".encode() in self.log.read_bytes()

    def tap(self, point):
        self.xdotool("mousemove", *point, "click", 1)
        time.sleep(TAP_INTERVAL)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True)

    def computed_seconds(self):
        threads = Path(f"/proc/{self.process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    def percent_of_a_core(self):
        before = self.computed_seconds()
        time.sleep(RESTING_SECONDS)
        return (self.computed_seconds() - before) / RESTING_SECONDS * 100

    def percent_of_a_core_while_minimised(self):
        self.xdotool("search", "--name", "Velkaro", "windowunmap")
        time.sleep(1)
        return self.percent_of_a_core()

    def time_to_end(self):
        """The signal reaches the game as the same event as the window's close button."""
        asked = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        wait_for("the end", lambda: self.process.poll() is not None)
        if self.process.returncode != 0:
            sys.exit("The game did not end cleanly.")
        return (time.monotonic() - asked) * 1000


def report(what, figures, aim, unit="ms"):
    spread = f"  ({min(figures):.0f} to {max(figures):.0f})" if len(figures) > 1 else ""
    print(f"{what:<32}{statistics.median(figures):8.1f} {unit}, aim {aim}{spread}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    program = parser.parse_args().build.resolve() / "velkaro"
    pictures, splashes, ends = [], [], []
    with tempfile.TemporaryDirectory() as folder, virtual_display("-fbdir", folder) as display:
        def launch():
            return contextlib.closing(Launch(program, Path(folder), display))

        with launch() as game:
            game.logged("SPLASH is on display")
            time.sleep(1)
            game.tap(GUEST_BUTTON)
            game.logged("TIME AFTER UPDATE")
            # The title moves; the opening scene that a tap leads to waits for the next tap, with nothing moving.
            wait_for("the opening scene", lambda: game.shows_screen("CAMPAIGN_DIALOGUE") or game.tap(GUEST_BUTTON))
            time.sleep(3)
            still = game.percent_of_a_core()
            minimised = game.percent_of_a_core_while_minimised()
            game.time_to_end()

        for _ in range(LAUNCHES):
            with launch() as game:
                pictures.append(game.first_picture())
                scripted_intro = game.logged("Start-up step 2 ") - pictures[-1]
                splashes.append(game.logged("SPLASH is ready") - scripted_intro)
                game.logged("SPLASH is on display")
                ends.append(game.time_to_end())

    print(f"Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    report("Launch to the first picture", pictures, 300)
    report("To a ready splash, intro aside", splashes, 1000)
    report("Closing to the process's end", ends, 200)
    report("On a still screen", [still], 1, "% of a core")
    report("While minimised", [minimised], 1, "% of a core")


if __name__ == "__main__":
    main()
