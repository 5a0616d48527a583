#!/usr/bin/env python3
"""Installs a build in a temporary folder and plays it as a person would: in a real window, with the mouse."""

import argparse
import contextlib
import itertools
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 640, 1136
PATIENCE = 90
# However much the savegame holds, the game ends so soon after it is told to.
PROMPTLY = 5
# Whatever its frame is doing, a game that has been told to end is gone within a second; the rest allows for a machine
# that is busy with other work.
AT_ONCE = 2
HOARD = 40_000
# Reserve heroes who waited longer than their seven days, whom the start removes and lists.
EXPIRED_HOARD = 200_000
EXPIRED_AGE_MS = 8 * 24 * 3600 * 1000

GUEST_BUTTON = (426, 492)
NEXT_LINE_BUTTON = (426, 1073)
CORNER = (2, HEIGHT - 2)
FIRST_CELL, CELL_SIZE, COLUMNS, ROWS = (46, 612), 78, 8, 7


class Failure(Exception):
    pass


@contextlib.contextmanager
def virtual_display(*options, size=(WIDTH, HEIGHT)):
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp", "-noreset"]
    with subprocess.Popen([*command, *options], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            yield ":" + server.stdout.readline().strip()
        finally:
            server.terminate()


class Game:
    """The installed game, with a home folder of its own."""

    def __init__(self, program, home, display):
        self.program = program
        self.home = home
        self.log = home / "game.log"
        # Without a session bus the window's set-up would fork a helper to start one, which can hang behind us.
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(home), "DISPLAY": display, "LANG": "C.UTF-8",
                            "DBUS_SESSION_BUS_ADDRESS": "unix:path=/dev/null"}
        self.process = None

    def start(self, command, output):
        """In a process group of its own, which `end` ends as a whole."""
        self.process = subprocess.Popen(command, env=self.environment, stdout=output, stderr=output,
                                        start_new_session=True)

    def end(self):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()

    @contextlib.contextmanager
    def running(self, *arguments):
        command = [self.program, "--size", f"{WIDTH}x{HEIGHT}", "--seed", "1", "--debug", *arguments]
        with self.log.open("a") as log:
            self.start(command, log)
        try:
            self.wait_for("a window", lambda: self.xdotool("search", "--name", "Velkaro"))
            yield
            self.process.send_signal(signal.SIGTERM)
            if self.process.wait(PATIENCE) != 0 or "Uncaught error" in self.log.read_text():
                raise Failure("the game did not end cleanly")
        finally:
            self.end()

    def ends_promptly(self, when, limit=PROMPTLY):
        """Started again, it ends within `limit` seconds of a SIGTERM that comes `when` seconds after its window, or on
        its first screen when that is None."""
        command = [self.program, "--size", f"{WIDTH}x{HEIGHT}", "--seed", "1", "--debug"]
        start = self.log.stat().st_size
        with self.log.open("a") as log:
            self.start(command, log)
        try:
            self.wait_for("a window", lambda: self.xdotool("search", "--name", "Velkaro"))
            if when is None:
                self.wait_for("a screen", lambda: "is on display" in self.log.read_text()[start:])
            else:
                time.sleep(when)
            self.process.send_signal(signal.SIGTERM)
            try:
                status = self.process.wait(limit)
            except subprocess.TimeoutExpired:
                raise Failure(f"the game went on for {limit} s after a SIGTERM") from None
            # However soon it had to end, it ended as it was asked to.
            if status != 0:
                raise Failure(f"the game ended with status {status} after a SIGTERM")
        finally:
            self.end()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True).stdout

    def click(self, point):
        self.xdotool("mousemove", *point, "mousedown", 1, "sleep", 0.05, "mouseup", 1)

    def drag(self, start, end):
        self.xdotool("mousemove", *start, "mousedown", 1, "sleep", 0.05, "mousemove", *end, "sleep", 0.05, "mouseup", 1)

    def screen(self):
        return "".join(re.findall(r"The screen (\w+) is on display", self.log.read_text())[-1:])

    def wait_for(self, what, condition, meanwhile=lambda: time.sleep(0.2)):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"waited in vain for {what}")
            meanwhile()

    def expect_refusal(self, reason, *arguments, **environment):
        result = subprocess.run([self.program, *arguments], env=self.environment | environment, capture_output=True,
                                text=True, timeout=PATIENCE)
        ours = [line for line in result.stderr.splitlines() if line.startswith("velkaro: ")]
        if result.returncode <= 0 or len(ours) != 1 or reason not in ours[0]:
            raise Failure(f"expected one line about '{reason}', got status {result.returncode}: {result.stderr}")


def check_refusals(game):
    game.expect_refusal("--nonsense", "--nonsense")
    game.expect_refusal("no display", DISPLAY="")
    game.expect_refusal("cannot be written", "--data-dir", "/proc/velkaro")
    settings = game.home / "broken/velkaro/settings.json"
    settings.parent.mkdir(parents=True)
    settings.write_text("{")
    game.expect_refusal("settings file", XDG_CONFIG_HOME=str(game.home / "broken"))
    if (game.home / ".local").exists():
        raise Failure("a refused start left files behind")


def swaps():
    """Every pair of neighbouring cells, as points of the window."""
    for row, column in itertools.product(range(ROWS), range(COLUMNS)):
        x, y = FIRST_CELL[0] + column * CELL_SIZE, FIRST_CELL[1] + row * CELL_SIZE
        if column + 1 < COLUMNS:
            yield (x, y), (x + CELL_SIZE, y)
        if row + 1 < ROWS:
            yield (x, y), (x, y + CELL_SIZE)


def drivers(game):
    """How many software drivers the game has started: each names its first rasterising thread alike."""
    count = 0
    for name in Path(f"/proc/{game.process.pid}/task").glob("*/comm"):
        with contextlib.suppress(FileNotFoundError):
            count += name.read_text().strip() == "llvmpipe-0"
    return count


def play(game):
    with game.running():
        game.wait_for("the title", lambda: game.screen() == "SPLASH")
        if drivers(game) > 1:
            raise Failure(f"the window started {drivers(game)} graphics drivers")
        game.expect_refusal("in use")
        game.wait_for("the opening scene", lambda: game.screen() == "CAMPAIGN_DIALOGUE", lambda: game.click(GUEST_BUTTON))
        game.wait_for("the match", lambda: game.screen() == "GAME", lambda: game.click(NEXT_LINE_BUTTON))
        attempts = itertools.cycle(swaps())

        def follow_the_tutorial():
            """It lets through only the swap that it points at, and then waits for taps."""
            game.drag(*next(attempts))
            game.click(CORNER)

        game.wait_for("a swap", lambda: "Move completed" in game.log.read_text(), follow_the_tutorial)


def hoard_the_reserve(game, count=HOARD, age=0):
    """A reserve of many thousand heroes, won `age` milliseconds ago, in the savegame on the device, newer than the
    backend's."""
    record = game.home / ".local/share/velkaro/embedded/records/savegame.json.record"
    document = json.loads(record.read_text())
    client = document["object"]["clientData"]
    now = time.time() * 1000
    client["pendingHeroes"] = [{"id": "wren", "creationDate": now - age - index} for index in range(count)]
    client["version"] += 1
    record.write_text(json.dumps(document))


def end_at_any_moment(game):
    hoard_the_reserve(game)
    for when in (0, 0.5, 1.5, 3, None):
        game.ends_promptly(when)
    # The start removes the expired ones and lists them, so each run is given them again.
    for when in (0, 0.5, 1.5, 3, 4.5, None):
        hoard_the_reserve(game, EXPIRED_HOARD, EXPIRED_AGE_MS)
        game.ends_promptly(when, AT_ONCE)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    build = parser.parse_args().build
    with tempfile.TemporaryDirectory() as folder, virtual_display() as display:
        home = Path(folder)
        subprocess.run(["cmake", "--install", build, "--prefix", home / "installed"], check=True, capture_output=True)
        game = Game(home / "installed/bin/velkaro", home, display)
        try:
            check_refusals(game)
            play(game)
            end_at_any_moment(game)
        except Failure as failure:
            sys.exit(f"{game.log.read_text()[-4000:] if game.log.exists() else ''}\nFAILED: {failure}")
    print("The installed game was played in a window, from the login to a swap, and ended promptly at any moment, also "
          "with a huge reserve of fresh or expired heroes.")


if __name__ == "__main__":
    main()
