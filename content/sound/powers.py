"""The sound of each power, by its id in the roster."""
from .instruments import (applause, bell, boom, bubble, cheer, coins, crackle, crowd, cymbal, horn, kick, metal, riser,
                          rumble, run, scatter, snap, sparkle, whoosh, wood)
from .synth import mix, saw, sine


def _steps(count, gap, pitch):
    return mix(kick(pitch + 6 * index).at(index * gap) for index in range(count))


def _ice(seconds):
    return scatter(lambda chance: metal(2800 + 2500 * chance, 0.14), round(seconds * 20), seconds)


def _spray(seconds):
    return scatter(lambda chance: bubble(400 + 900 * chance, 0.06), round(seconds * 22), seconds)


def _hum(seconds, pitch, speed):
    return saw(seconds, pitch).lowpass(1400, 3).tremolo(speed, 0.8).faded(0.1, 0.1).normalised()


RECIPES = {
    "blaze_run": lambda: whoosh(1.2, 250, 1400, 500, resonance=0.9) + crackle(1.1) * 0.4 + _steps(6, 0.11, 130) * 0.4,
    "firecracker": lambda: sine(0.4, (1100, 2800)).shaped(0, 1, 1, 0) * 0.25 + (boom() + crackle(0.9) * 0.8).at(0.4),
    "war_cry": lambda: crowd(1.2, "oaaa", (0.8, 1.2, 1.1)).driven(2).shaped(0, 1, 1, 0.6, 0)
    + run(horn, "C3 G3 C4", 0, 0.9) * 0.5 + _steps(2, 0.2, 90) * 0.7,
    "bulldozer": lambda: rumble(0.9) * 0.6 + _hum(0.7, (55, 100), (14, 26)) + (boom() + metal(220) * 0.6).at(0.6),
    "crunch_tackle": lambda: whoosh(0.45, 2600, 700) + (kick(110) + boom(0.6) * 0.7 + crackle(0.3) * 0.8).at(0.35),
    "earthquake": lambda: boom() + rumble(1.5) * 0.8 + boom(0.6).at(0.5) * 0.6
    + scatter(lambda chance: wood(160 + 300 * chance), 14, 1).at(0.2) * 0.5,
    "golden_pass": lambda: kick() + whoosh(0.8, 900, 4200, 1600) * 0.4
    + run(bell, "C6 D6 E6 G6 A6 C7", 0.08, 0.6).at(0.12) * 0.8,
    "spark_plug": lambda: _hum(0.7, (100, 420), 47) + crackle(0.7, 2) * 0.7
    + (sine(0.3, (3000, 500, 200)).struck() + bell(1568, 0.6) * 0.6).at(0.62),
    "dazzle": lambda: cymbal(0.4).reversed() * 0.6 + (run(bell, "C6 G6 D7 E7", 0.01, 1) + sparkle(0.7) * 0.6).at(0.38),
    "second_wind": lambda: whoosh(1.1, 500, 1500, 800) * 0.6 + run(bell, "E5 G5 C6 E6", 0.14, 0.8).at(0.2),
    "whirlwind": lambda: whoosh(1.4, 300, 1200, 500, 1900, 700, 2800, 900, resonance=6).tremolo((6, 16), 0.5)
    + scatter(lambda chance: wood(800 + 900 * chance), 9, 0.8).at(0.4) * 0.3,
    "team_spirit": lambda: run(horn, "C4 E4 G4", 0.13, 0.16) * 0.7 + run(horn, "E4 G4 C5", 0, 0.7).at(0.39)
    + cheer(1.2).at(0.2) * 0.5 + applause(1).at(0.3) * 0.4,
    "sea_wall": lambda: whoosh(0.6, 250, 900, resonance=0.8) + (boom(0.6) + cymbal() * 0.5 + _spray(0.6) * 0.3).at(0.4),
    "deep_freeze": lambda: whoosh(1.2, 5000, 2200, resonance=5) * 0.6 + _ice(1) * 0.6
    + run(bell, "B6 G6 E6 B5", 0.12, 0.6),
    "high_tide": lambda: whoosh(1.5, 200, 700, 2400, 1200, resonance=0.6) + _spray(1).at(0.4) * 0.4,
    "cloud_catch": lambda: whoosh(0.4, 2200, 500) * 0.6 + (
        kick(110).lowpass(600) + sine(0.5, (260, 520), (11, 0.08)).struck(0.02)).at(0.3)
    + run(bell, "G5 C6 E6", 0.09, 0.6).at(0.5) * 0.5,
    "pickpocket": lambda: run(wood, "C4 Eb4 F#4 G4", 0.12, 0.14) + whoosh(0.2, 1200, 5000).at(0.48) * 0.7
    + coins(5, 0.3).at(0.62) * 0.6,
    "mind_games": lambda: (sine(1.3, (440, 880, 415), (6, 0.05)) + sine(1.3, (622, 466, 932), (7, 0.05)))
    .shaped(0, 1, 1, 0.7, 0) + run(bell, "C6 D6 E6 F#6 G#6", 0.17, 0.5),
    "comet_shot": lambda: riser(0.3, 150, 600) * 0.4 + (
        kick() + whoosh(0.7, 4500, 600) * 0.8 + crackle(0.6) * 0.4).at(0.28) + boom().at(0.75),
    "avalanche": lambda: kick() + rumble(1.4) * 0.7 + whoosh(1.2, 3000, 1200, 400, resonance=0.7) * 0.7
    + _ice(0.8).at(0.2) * 0.3 + boom().at(0.7) * 0.8,
    "ball_magnet": lambda: _hum(0.9, (110, 220), (6, 22)) + _steps(3, 0.13, 170).at(0.55) * 0.7
    + (metal(520, 0.5) * 0.7 + snap(2500) * 0.5).at(0.85),
}
