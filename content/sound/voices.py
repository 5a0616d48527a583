"""A hero's shout on an attack. The roster gives the kind of voice; the id picks the cry and detunes it."""
import random

from .instruments import spoken
from .synth import mix, noise, saw

# The pitch in hertz, and the formants as a multiple of a man's.
THROATS = {"man": (165, 0.98), "boy": (290, 1.15), "woman": (320, 1.14), "girl": (400, 1.27)}

# Each syllable is its vowels, its length in seconds and its relative pitch.
CRIES = [
    [("aaa", 0.26, 1)],
    [("eeei", 0.32, 1.05)],
    [("iaaa", 0.34, 1)],
    [("ooou", 0.28, 1)],
    [("aai", 0.14, 0.9), ("iaaa", 0.28, 1.12)],
    [("uu", 0.1, 0.88), ("aaa", 0.26, 1.1)],
    [("eei", 0.13, 1.1), ("oou", 0.24, 0.98)],
]


def _syllable(vowels, seconds, pitch, size):
    contour = tuple(pitch * step for step in (0.88, 1.12, 1.14, 1.02, 0.78))
    # The fast flutter roughens the tone, as a strained voice does.
    cords = saw(seconds, contour, (43, 0.012)).shaped(0, 1, 1, 0.9, 0.7, 0.4, 0)
    breath = noise(seconds).shaped(0.7, 0.3, 0.2, 0.2, 0.2, 0.2, 0)
    return spoken(cords + breath, vowels, size).driven(1.6).lowpass(6000).faded(0.015, 0.03)


def shout(hero_id, voice):
    chance = random.Random(hero_id)
    pitch, size = THROATS[voice]
    pitch *= chance.uniform(0.86, 1.16)
    size *= chance.uniform(0.95, 1.05)
    syllables, start = [], 0
    for vowels, seconds, step in chance.choice(CRIES):
        syllables.append(_syllable(vowels, seconds, pitch * step, size).at(start))
        start += seconds
    return mix(syllables)
