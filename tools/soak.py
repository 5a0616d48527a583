#!/usr/bin/env python3
"""Tries to break a build for a while: the monkey over many seeds, the real process killed at random, and the fuzzers."""

import argparse
import collections
import concurrent.futures
import itertools
import json
import os
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from play_in_window import HEIGHT, WIDTH, Failure, Game, swaps, virtual_display

FUZZ_TARGETS = ("savegame", "configuration", "archive", "timeline", "brackets", "requests")
MONKEY_ACTIONS = 1200
KILLS_PER_PLAYER = 6
FUZZ_SECONDS = 30
FUZZ_UNIT_SECONDS = 20
HANG_SECONDS = 900
SWAPS = list(swaps())
# Where a screen's ways onward lie, so that the kills also fall in matches: the chapters on the map and on its panel,
# the panel's Play, and the lineup's Start.
CHAPTERS = [(x, y) for x in (60, 190, 320, 450, 580) for y in (150, 960)]
WAYS_ON = {"CAMPAIGN_MAIN": [*CHAPTERS, (320, 877), (320, 877)], "BATTLE_PREVIOUS": [(320, 1085)]}


# What a starved machine alone can make a trial say: it outlived its time, a test waited in vain for the work of other
# threads or for the backend's reply, or the fuzzer timed a unit out. A fault does the same again, so such a trial is
# tried once more.
STARVED_SIGNS = ("Pending work never completed", "libFuzzer: timeout", "No reply from the test backend")


class Starved(Failure):
    pass


def run(command, log, **variables):
    """Fails with the line that replays the run."""
    with tempfile.TemporaryDirectory() as scratch, log.open("a") as output:
        try:
            passed = subprocess.run(command, env=os.environ | variables | {"TMPDIR": scratch}, stdout=output,
                                    stderr=output, timeout=HANG_SECONDS).returncode == 0
            starved = any(sign in log.read_text(errors="replace") for sign in STARVED_SIGNS)
        except subprocess.TimeoutExpired:
            passed, starved = False, True
    if not passed:
        replay = " ".join([*(f"{name}={value}" for name, value in variables.items()), *map(str, command)])
        raise Starved(replay) if starved else Failure(replay)


def again_if_starved(trial):
    """Runs the trial, and once more if it failed only as a starved machine would make it."""
    try:
        trial()
    except Starved:
        trial()


def monkey(build, seed, log):
    again_if_starved(lambda: run([build / "velkaro-tests", "--gtest_filter=Monkey.CannotBreakTheGame"], log,
                                 VELKARO_MONKEY_SEED=str(seed), VELKARO_MONKEY_ACTIONS=str(MONKEY_ACTIONS)))


def fuzz(build, seed, log):
    target = FUZZ_TARGETS[seed % len(FUZZ_TARGETS)]
    corpus = build / "soak/corpus" / target
    corpus.mkdir(parents=True, exist_ok=True)
    fuzzer = build / "velkaro-fuzz"
    prefix = log.with_suffix("")
    variables = {"VELKARO_FUZZ_TARGET": target, "VELKARO_FUZZ_CORPUS": str(corpus)}
    try:
        run([fuzzer, corpus, f"-seed={seed}", f"-max_total_time={FUZZ_SECONDS}", f"-timeout={FUZZ_UNIT_SECONDS}",
             "-max_len=65536", "-detect_leaks=0", f"-artifact_prefix={prefix}-"], log, **variables)
    except Starved:
        # The unit that was timed out, on its own.
        units = list(prefix.parent.glob(f"{prefix.name}-timeout-*"))
        if not units:
            raise
        for unit in units:
            run([fuzzer, unit, f"-timeout={FUZZ_UNIT_SECONDS}", "-detect_leaks=0"], log, **variables)
            unit.unlink()


def stored_progress(home):
    """What the device's savegame holds; None before the first run has ended."""
    for record in home.rglob("savegame.json.record"):
        try:
            document = json.loads(record.read_text())["object"]
        except ValueError:
            raise Failure(f"{record.name} is damaged") from None
        client = document.get("clientData") or {}
        if client.get("firstRun") is False:
            return {"version": client["version"], "coins": document["coins"]["coins"],
                    "squad": [hero["templateId"] for hero in client["heroes"]],
                    "ids": [hero["id"] for hero in client["heroes"]], "lineup": client["selectedHeroes"]}
    return None


def expect_no_damage(home, when):
    """Every record is whole, and no start has found one damaged and put it aside."""
    stored_progress(home)
    if damaged := [path.name for path in home.rglob("*.damaged")]:
        raise Failure(f"{when} damaged {', '.join(damaged)}")


def click_about(game, dice):
    game.xdotool("mousemove", dice.randrange(WIDTH), dice.randrange(HEIGHT // 3, HEIGHT * 2 // 3), "click", 1)


def play_about(game, dice):
    """Taps anywhere on a menu; in a match mostly swaps gems, so that turns are played and matches end."""
    screen = game.screen()
    if screen == "GAME" and dice.random() < 0.8:
        game.drag(*dice.choice(SWAPS))
    elif screen in WAYS_ON and dice.random() < 0.5:
        game.click(dice.choice(WAYS_ON[screen]))
    elif dice.random() < 0.3:
        game.xdotool("mousemove", dice.randrange(WIDTH), dice.randrange(HEIGHT), "click", 1)
    else:
        click_about(game, dice)


def prepare_a_veteran(build, seed, data, log):
    """The savegame of a player well into the story, with what the seed leaves waiting (see the monkey's test)."""
    run([build / "velkaro-tests", "--gtest_filter=Monkey.LeavesAVeteranForTheRealGame"], log.with_suffix(".home.log"),
        VELKARO_SOAK_HOME=str(data), VELKARO_MONKEY_SEED=str(seed))
    log.with_suffix(".home.log").unlink()


def kill(build, seed, log):
    """Kills the game again and again at random moments: a new player's on even seeds, a veteran's in the middle of
    the story on odd ones. Then it must still start and save, with no record damaged, a sound squad, and a new player
    with one protagonist and no coins lost."""
    dice = random.Random(seed)
    is_veteran = seed % 2 == 1
    with tempfile.TemporaryDirectory() as folder, virtual_display() as display:
        game = Game(build.resolve() / "velkaro", Path(folder), display)
        game.log = log
        game.environment["ASAN_OPTIONS"] = "detect_leaks=0"
        data = Path(folder) / "data"
        if is_veteran:
            prepare_a_veteran(build, seed, data, log)
        command = [game.program, "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", data, "--debug"]
        for kill_number in range(1, KILLS_PER_PLAYER + 1):
            with log.open("a") as output:
                game.start(command, output)
            deadline = time.monotonic() + dice.uniform(0.2, 6 if is_veteran else 3.5) ** 2
            while time.monotonic() < deadline and game.process.poll() is None:
                play_about(game, dice)
                time.sleep(0.05)
            ended_by_itself = game.process.poll() is not None
            game.end()
            if ended_by_itself or "Uncaught error" in log.read_text():
                raise Failure(f"the game failed before kill {kill_number}")
            expect_no_damage(game.home, f"kill {kill_number}")

        before = stored_progress(game.home)

        def has_saved():
            click_about(game, dice)
            now = stored_progress(game.home)
            return now and (not before or now["version"] > before["version"])

        # What the kills left is looked at however this last run ends.
        unclean = None
        try:
            with game.running("--data-dir", data):
                game.wait_for("a save after the kills", has_saved)
        except Failure as failure:
            unclean = failure
        expect_no_damage(game.home, "the kills")
        after = stored_progress(game.home)
        if unclean:
            raise unclean
        is_sound = len(set(after["ids"])) == len(after["ids"]) and set(after["lineup"]) <= set(after["ids"])
        is_new_and_whole = after["squad"].count("H1") == 1 and not (before and after["coins"] < before["coins"])
        if not is_sound or not (is_veteran or is_new_and_whole):
            raise Failure(f"the savegame went from {before} to {after}")


TRIALS = {"monkey": monkey, "fuzz": fuzz, "kill": kill}
MIX = ("monkey", "fuzz", "monkey", "fuzz", "monkey", "kill")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    parser.add_argument("minutes", type=float, nargs="?", default=10, help="no new trial starts after this")
    parser.add_argument("--only", choices=TRIALS, help="one kind of trial")
    parser.add_argument("--seed", type=int, default=random.randrange(1, 10 ** 6), help="the first seed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    logs = options.build / "soak"
    logs.mkdir(exist_ok=True)

    deadline = time.monotonic() + options.minutes * 60
    kinds = itertools.cycle([options.only] if options.only else MIX)
    seeds = {kind: itertools.count(options.seed) for kind in TRIALS}

    def work():
        outcomes = []
        while time.monotonic() < deadline:
            kind = next(kinds)
            seed = next(seeds[kind])
            log = logs / f"{kind}-{seed}.log"
            try:
                TRIALS[kind](options.build, seed, log)
                log.unlink()
                outcomes.append(f"{kind} passed")
            except Failure as failure:
                print(f"FAILED: {kind} with seed {seed}, see {log}\n    {failure}", flush=True)
                outcomes.append(f"{kind} FAILED")
        return outcomes

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        workers = [pool.submit(work) for _ in range(options.jobs)]
        tally = collections.Counter(outcome for worker in workers for outcome in worker.result())
    print(", ".join(f"{count} {outcome}" for outcome, count in sorted(tally.items())))
    sys.exit(any("FAILED" in outcome for outcome in tally))


if __name__ == "__main__":
    main()
