"""The things that effects are made of. Each peaks near 1, so a recipe's factors are its balance."""
import random

from .synth import hertz, mix, noise, saw, sine

# The first three formants of an adult's vowels, in hertz.
VOWELS = {"a": (780, 1250, 2600), "e": (540, 1850, 2550), "i": (330, 2200, 2900), "o": (520, 880, 2500),
          "u": (350, 780, 2400)}


def _partials(pitch, seconds, partials):
    return mix(sine(seconds * life, pitch * ratio).struck() * gain
               for ratio, gain, life in partials if pitch * ratio < 15000).normalised()


def bell(pitch, seconds=0.5):
    return _partials(pitch, seconds, [(1, 1, 1), (2, 0.35, 0.6), (3.01, 0.18, 0.4), (5.43, 0.1, 0.2)])


def wood(pitch, seconds=0.16):
    return _partials(pitch, seconds, [(1, 1, 1), (3.93, 0.35, 0.35), (9.2, 0.1, 0.12)])


def metal(pitch, seconds=0.3):
    return _partials(pitch, seconds, [(1, 1, 1), (1.51, 0.6, 0.8), (2.76, 0.5, 0.6), (4.07, 0.3, 0.4)])


def horn(pitch, seconds=0.2):
    section = saw(seconds, pitch * 0.997) + saw(seconds, pitch * 1.003, (5.5, 0.004))
    brightness = tuple(min(pitch * ratio, 9000) for ratio in (3, 7, 5, 4.5, 3))
    return section.lowpass(brightness).faded(0.015, seconds * 0.4).normalised()


def run(instrument, notes, step, seconds, transpose=0):
    """Plays the notes `step` seconds apart; a step of 0 makes a chord."""
    return mix(instrument(hertz(note, transpose), seconds).at(index * step)
               for index, note in enumerate(notes.split())).normalised()


def scatter(make, count, seconds, seed=0):
    """Sprinkles `make(chance)` over a stretch of time, ever more quietly; each chance lies between 0 and 1."""
    draw = random.Random(seed).random
    return mix((make(draw()) * (1 - 0.7 * index / count)).at(seconds * (index + draw() * 0.9) / count)
               for index in range(count)).normalised()


def sparkle(seconds, seed=0):
    notes = ["C7", "D7", "E7", "G7", "A7", "C8"]
    return scatter(lambda chance: bell(hertz(notes[int(chance * len(notes))]), 0.2), round(seconds * 22), seconds, seed)


def bubble(pitch, seconds=0.09):
    return sine(seconds, (pitch, pitch * 1.7, pitch * 2.1)).struck()


def snap(centre, seconds=0.04):
    return noise(seconds, round(centre)).bandpass(centre, 1.2).struck(0.0005).normalised()


def whoosh(seconds, *centres, resonance=2.0):
    air = noise(seconds, centres[0]).bandpass(centres, resonance).lowpass(7000)
    return air.shaped(0, 0.45, 1, 0.6, 0.2, 0).normalised()


def riser(seconds, low, high):
    tone = saw(seconds, (low, low * 0.6 + high * 0.4, high), (18, 0.015)).lowpass((low * 3, high * 4), 2)
    return tone.shaped(0.3, 0.7, 1).faded(0.01, 0.04).normalised()


def kick(pitch=150):
    """A boot on a ball: the thud, the ring of the air inside and the slap of leather."""
    thud = sine(0.2, (pitch * 1.4, pitch * 0.6, pitch * 0.45, pitch * 0.4)).struck(0.001)
    return (thud + metal(pitch * 3.1, 0.1) * 0.25 + snap(1500, 0.05) * 0.7).driven(1.8)


def boom(seconds=0.8):
    blast = noise(seconds, 3).lowpass((3500, 700, 300, 150)).struck().normalised()
    return (blast + sine(seconds, (120, 55, 42, 36)).struck() * 0.8).driven(2.5)


def rumble(seconds):
    return noise(seconds, 5).lowpass(260, 1.5).tremolo((9, 14), 0.6).driven(2).faded(0.08, seconds * 0.5)


def cymbal(seconds=1.0):
    return noise(seconds, 7).bandpass((8000, 6000), 0.9).struck().normalised()


def crackle(seconds, seed=0):
    return scatter(lambda chance: snap(1200 + 4000 * chance, 0.025), round(seconds * 35), seconds, seed)


def coins(count, seconds):
    return scatter(lambda chance: metal(2300 + 1300 * chance, 0.18), count, seconds)


def whistle(seconds):
    """A referee's whistle, trilled by the pea inside."""
    tone = sine(seconds, (2780, 2900, 2910, 2900, 2840), (38, 0.035)).tremolo(38, 0.45)
    breath = noise(seconds).bandpass(2900, 3)
    return (tone + sine(seconds, 3420, (38, 0.03)) * 0.25 + breath * 0.5).faded(0.012, 0.04).normalised()


def spoken(source, vowels, size=1.0, resonance=6.0):
    """Passes a buzz or a hiss through a mouth that glides over the vowels; `size` scales its formants."""
    formants = zip(*(VOWELS[vowel] for vowel in vowels))
    return mix(source.bandpass(tuple(f * size for f in path), resonance) * gain
               for path, gain in zip(formants, (1, 0.8, 0.45))).normalised()


def crowd(seconds, vowels="aa", melody=(1, 1), seed=0):
    """Many throats on roughly the same vowels, their pitch following `melody`."""
    chance = random.Random(seed)
    throats = []
    for _ in range(18):
        pitch, length = chance.uniform(130, 420), seconds * chance.uniform(0.5, 1)
        wander = tuple(pitch * step * chance.uniform(0.9, 1.1) for step in melody)
        throat = saw(length, wander, (chance.uniform(3, 7), 0.02)).faded(length * 0.15, length * 0.3)
        throats.append(throat.at(chance.uniform(0, seconds - length)))
    roar = mix(throats) * 0.16 + noise(seconds, seed).lowpass(3500)
    return spoken(roar, vowels, 1.05, 2.2).lowpass(4500).normalised()


def cheer(seconds, seed=0):
    return crowd(seconds, "eaaa", (0.9, 1.15, 1.1, 0.95), seed).shaped(0.3, 1, 0.9, 0.7, 0.35, 0).faded(0.05)


def applause(seconds, seed=0):
    return scatter(lambda chance: snap(900 + 1500 * chance, 0.035), round(seconds * 45), seconds, seed)
