#!/usr/bin/env python3
"""What the game's own process costs in a real window while a finger drags its lists, at two window sizes, beside what
an empty window that sends its whole picture 30 times a second costs in the same run.

A veteran's data folder, made by velkaro-veteran, is copied for each start; the game logs in by itself against its
embedded backend and is led to each list by taps. Every half second the mouse drags the list up and down in turn (left
and right for the sideways ones), as the finger of the bench's `waitingScreens` does, and the process's time, all of
its threads and the graphics driver's included, is counted from /proc. Given several build folders, it measures them in
turn within each round, so that a change is seen beside what it changes under the same load."""

import argparse
import contextlib
import mmap
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
from play_in_window import PATIENCE, virtual_display

SIZES = ((540, 960), (640, 1136))
# The stage is laid out for this width, and the window shows it scaled to its own.
STAGE_WIDTH = 640
# Places on the stage.
TITLE = (320, 980)
TEAM, RESERVE, BACK = (480, 1083), (320, 1083), (44, 40)
EVENTS, EVENT, RANKING = (420, 855), (320, 880), (480, 118)
PACKS = (160, 1083)
# Seconds for a screen's bars and entry animations to end, and for the figures.
SETTLING_SECONDS = 2.5
MEASURED_SECONDS = 5
# A drag every half second, up and down in turn, along this much of the stage in this many steps of a sixtieth of a
# second, across the middle of the stage.
DRAG_EVERY = .5
DRAG_LENGTH = 300
DRAG_STEPS = 12
DRAG_STEP = 1 / 60
# The share of the sampled pixels that change clearly, by more than so many levels, when a tap leads to another
# screen; the ambient motion of the title, the most of any screen's, changes a third.
NEW_SCREEN = .6
CLEARLY = 32
# A screen holds still when less changes clearly in half a second, though its ambient motion goes on.
STILL, STILL_SECONDS = .4, .5
# Long enough for a screen that a tap leads to to begin to come in on a busy machine, so that a tap again is one that
# the screen had not taken.
RETAP_SECONDS = 5
POLL_SECONDS = .25
RESERVES = (40, 40_000)
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Failure(Exception):
    pass


class Picture:
    """A picture in the X server's own format, as Xvfb keeps its screen in a file and xwd writes one."""

    def __init__(self, pixels):
        self.pixels = pixels
        header = [int.from_bytes(pixels[at:at + 4], "big") for at in range(0, 100, 4)]
        self.width, self.height, self.row_bytes = header[4], header[5], header[12]
        self.start = header[0] + header[19] * 12

    def row(self, y, width):
        at = self.start + y * self.row_bytes
        return self.pixels[at:at + width * 4]

    def sample(self):
        """Every sixteenth pixel of every sixteenth row, as its rows of blue, green and red."""
        return [[self.row(y, self.width)[channel::64] for channel in range(3)] for y in range(0, self.height, 16)]

    def changed_share(self, before):
        """Of the pixels sampled, those of which a channel shows clearly otherwise."""
        changed = total = 0
        for old, new in zip(before, self.sample()):
            for pixel in zip(*old, *new):
                changed += max(abs(pixel[channel] - pixel[channel + 3]) for channel in range(3)) > CLEARLY
                total += 1
        return changed / max(total, 1)

    def write_png(self, path, width, height):
        def red_green_blue(row):
            return bytes(value for x in range(0, width * 4, 4) for value in (row[x + 2], row[x + 1], row[x]))

        rows = b"".join(b"\0" + red_green_blue(self.row(y, width)) for y in range(height))

        def chunk(kind, data):
            return len(data).to_bytes(4, "big") + kind + data + zlib.crc32(kind + data).to_bytes(4, "big")

        header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                         chunk(b"IEND", b""))


class Game:
    """The game's process on a copy of a veteran's data folder, in a window of its own."""

    def __init__(self, build, data, heroes, size, display, screen, pictures):
        self.build, self.heroes, self.size, self.screen, self.pictures = build, heroes, size, screen, pictures
        self.scale = size[0] / STAGE_WIDTH
        home = data.parent / f"{data.name}-home"
        home.mkdir()
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(home), "DISPLAY": display, "LANG": "C.UTF-8",
                            "SDL_AUDIODRIVER": "dummy", "DBUS_SESSION_BUS_ADDRESS": "unix:path=/dev/null"}
        self.log = home / "game.log"
        with self.log.open("w") as log:
            self.process = subprocess.Popen(
                [build / "velkaro", "--size", f"{size[0]}x{size[1]}", "--data-dir", data, "--seed", "1"],
                env=self.environment, stdout=log, stderr=log)
        self.window = self.wait_for("a window", lambda: self.xdotool("search", "--name", "Velkaro").split()[:1])[0]

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def wait_for(self, what, condition, meanwhile=lambda: time.sleep(POLL_SECONDS)):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.picture(f"failed on the way to {what}")
                raise Failure(f"waited in vain for {what} at {self.size[0]}x{self.size[1]}: "
                              f"{self.log.read_text()[-2000:]}")
            meanwhile()
        return result

    def picture(self, name):
        """Taken by the server between two of the game's requests, so that it shows no frame half drawn."""
        if self.pictures:
            shown = subprocess.run(["xwd", "-root", "-silent"], env=self.environment, capture_output=True).stdout
            Picture(shown).write_png(self.pictures / f"{name.replace(' ', '-')}-{self.size[0]}x{self.size[1]}.png",
                                     *self.size)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True,
                              text=True).stdout

    def at(self, point):
        return "mousemove", "--window", self.window, round(point[0] * self.scale), round(point[1] * self.scale)

    def tap(self, point):
        self.xdotool(*self.at(point), "mousedown", 1, "sleep", .05, "mouseup", 1)

    def go(self, what, point):
        """Taps there once the screen holds still, and again while the window shows no other screen, and lets that
        screen open."""
        self.wait_for("a screen that holds still", self.holds_still)
        before = self.screen.sample()
        tapped = 0

        def tap_again_at_times():
            nonlocal tapped
            if time.monotonic() - tapped > RETAP_SECONDS:
                self.tap(point)
                tapped = time.monotonic()
            time.sleep(POLL_SECONDS)

        self.wait_for(what, lambda: self.screen.changed_share(before) > NEW_SCREEN, tap_again_at_times)
        time.sleep(SETTLING_SECONDS)

    def holds_still(self):
        before = self.screen.sample()
        time.sleep(STILL_SECONDS)
        return self.screen.changed_share(before) < STILL

    def computed_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def percent_while_dragged(self, sideways, seconds):
        """From the first drag, for `seconds`."""
        middle = (STAGE_WIDTH / 2, self.size[1] / self.scale / 2)
        start, computed, drags = time.monotonic(), self.computed_seconds(), []
        while (due := start + len(drags) * DRAG_EVERY) < start + seconds:
            time.sleep(max(0, due - time.monotonic()))
            length = (-1 if len(drags) % 2 == 0 else 1) * DRAG_LENGTH
            way = (length, 0) if sideways else (0, length)
            points = [(middle[0] + way[0] * (step / DRAG_STEPS - .5), middle[1] + way[1] * (step / DRAG_STEPS - .5))
                      for step in range(DRAG_STEPS + 1)]
            steps = [word for point in points[1:] for word in ("sleep", DRAG_STEP, *self.at(point))]
            drags.append(subprocess.Popen(["xdotool", *map(str, (*self.at(points[0]), "mousedown", 1, *steps,
                                                                  "mouseup", 1))], env=self.environment))
        time.sleep(max(0, start + seconds - time.monotonic()))
        percent = (self.computed_seconds() - computed) / (time.monotonic() - start) * 100
        for drag in drags:
            drag.wait()
        return percent


def empty_window(build, size, display, seconds):
    result = subprocess.run([build / "velkaro-empty-window", *map(str, size), str(seconds)], capture_output=True,
                            text=True, check=True, env=os.environ | {"DISPLAY": display, "SDL_AUDIODRIVER": "dummy"})
    return float(result.stdout.split()[0])


def measure_lists(game, rows, seconds):
    """From the title: the reserve, then, with the smaller one, the events, the ranking and the packs."""
    def measure(row, sideways):
        rows.setdefault(row, []).append(game.percent_while_dragged(sideways, seconds))
        print(f"{game.build}, {game.size[0]}x{game.size[1]}, {row}: {rows[row][-1]:.1f}", file=sys.stderr, flush=True)
        game.picture(row)

    # The logo of the loading screen, and then the title, which takes a tap only once the game has started. The
    # window does not show when, so the tap is given again until it leads on.
    game.wait_for("a picture", lambda: any(any(channel) for row in game.screen.sample() for channel in row))
    loading = game.screen.sample()
    game.wait_for("the title", lambda: game.screen.changed_share(loading) > NEW_SCREEN)
    game.go("the main menu", TITLE)
    game.go("the team", TEAM)
    game.go("the reserve", RESERVE)
    measure(f"reserve of {game.heroes:,}", False)
    if game.heroes != RESERVES[0]:
        return
    game.go("the team again", BACK)
    game.go("the main menu again", BACK)
    game.go("the events", EVENTS)
    measure("events (sideways)", True)
    game.go("the event", EVENT)
    game.go("the ranking", RANKING)
    measure("ranking", False)
    game.go("the packs", PACKS)
    measure("packs shop (sideways)", True)


def measure_round(builds, veterans, figures, options, folder):
    for size in SIZES:
        for number, build in enumerate(builds, 1):
            with tempfile.TemporaryDirectory(dir=folder) as run, virtual_display("-fbdir", run, size=size) as display:
                rows = figures[number - 1][size]
                rows.setdefault("empty window", []).append(empty_window(build, size, display, options.seconds))
                print(f"{build}, {size[0]}x{size[1]}, empty window: {rows['empty window'][-1]:.1f}", file=sys.stderr,
                      flush=True)
                with (Path(run) / "Xvfb_screen0").open("rb") as file:
                    screen = Picture(mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ))
                pictures = options.pictures and options.pictures / (str(number) if len(builds) > 1 else "")
                if pictures:
                    pictures.mkdir(parents=True, exist_ok=True)
                for heroes, data in veterans.items():
                    copy = Path(run) / f"data-{heroes}"
                    shutil.copytree(data, copy)
                    with contextlib.closing(Game(build, copy, heroes, size, display, screen, pictures)) as game:
                        measure_lists(game, rows, options.seconds)


def median_and_spread(values):
    return f"{statistics.median(values):.1f} ({min(values):.0f} to {max(values):.0f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", type=Path, nargs="+", help="the build folders")
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--seconds", type=float, default=MEASURED_SECONDS, help="measured of each list")
    parser.add_argument("--veteran", type=Path, help="the program that prepares the veteran, velkaro-veteran of the "
                        "first build folder unless given")
    parser.add_argument("--pictures", type=Path, help="a folder for a picture of each list as it was measured")
    options = parser.parse_args()
    builds = [build.resolve() for build in options.builds]
    figures = [{size: {} for size in SIZES} for _ in builds]
    loads = []
    with tempfile.TemporaryDirectory() as folder:
        veterans = {heroes: Path(folder) / f"veteran-{heroes}" for heroes in RESERVES}
        for heroes, data in veterans.items():
            subprocess.run([options.veteran or builds[0] / "velkaro-veteran", data, str(heroes)], check=True)
        for _ in range(options.rounds):
            loads.append(os.getloadavg()[0])
            measure_round(builds, veterans, figures, options, folder)

    print(f"Load average {', '.join(f'{load:.1f}' for load in loads)} as the rounds began, on {os.cpu_count()} "
          f"cores. % of a core: the median of {options.rounds} rounds, and their spread.")
    for number, build in enumerate(builds, 1):
        print(f"\n{number}: {build}\n{'':<28}" + "".join(f"{f'{width}x{height}':>24}" for width, height in SIZES))
        for row in figures[number - 1][SIZES[0]]:
            cells = [figures[number - 1][size][row] for size in SIZES]
            print(f"{row:<28}" + "".join(f"{median_and_spread(values):>24}" for values in cells))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")
