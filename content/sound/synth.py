"""A small synthesiser: oscillators, noise, filters and envelopes over mono samples.

Wherever a parameter is a *curve* it is a number, or a tuple of values spread evenly over the sound's length.
"""
import random
from itertools import accumulate, pairwise
from math import exp, pi, sin, tan, tanh, tau

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_number(note):
    """The MIDI key of a note such as "C4", "F#5" or "Bb3"."""
    return SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)


def hertz(note, semitones=0):
    return 440 * 2 ** ((key_number(note) + semitones - 69) / 12)


def _count(seconds):
    return round(seconds * RATE)


def _trace(curve, count):
    if not isinstance(curve, tuple):
        return [curve] * count
    values = []
    for index, (start, end) in enumerate(pairwise(curve), 1):
        steps = count * index // (len(curve) - 1) - len(values)
        slope = (end - start) / max(steps, 1)
        values += [start + slope * step for step in range(steps)]
    return values


class Sound:
    """Immutable samples. `a + b` mixes, `a * 0.5` scales, `a.at(0.2)` starts later."""

    def __init__(self, samples, start=0):
        self._samples = samples
        self._start = start

    @property
    def samples(self):
        return [0.0] * self._start + self._samples

    def _with(self, samples):
        return Sound(samples, self._start)

    def __add__(self, other):
        return mix([self, other])

    def __mul__(self, gain):
        return self._with([sample * gain for sample in self._samples])

    def at(self, seconds):
        return Sound(self._samples, self._start + _count(seconds))

    def normalised(self):
        return self * (1 / max(map(abs, self._samples)))

    def reversed(self):
        return self._with(self._samples[::-1])

    def shaped(self, *gains):
        return self._with([s * g for s, g in zip(self._samples, _trace(gains, len(self._samples)))])

    def faded(self, attack=0.003, release=0.02):
        samples = self._samples[:]
        rise, fall = (min(_count(seconds), len(samples)) for seconds in (attack, release))
        for index in range(rise):
            samples[index] *= index / rise
        for index in range(fall):
            samples[-1 - index] *= index / fall
        return self._with(samples)

    def struck(self, attack=0.002):
        """Dies away over the whole length, like something hit."""
        fall = -5.5 / len(self._samples)
        return self._with([s * exp(fall * i) for i, s in enumerate(self._samples)]).faded(attack, 0.01)

    def tremolo(self, speed, depth=1.0):
        phases = _phases(_trace(speed, len(self._samples)))
        return self._with([s * (1 - depth * sin(pi * phase) ** 2) for s, phase in zip(self._samples, phases)])

    def driven(self, amount):
        return self._with([tanh(sample * amount) for sample in self.normalised()._samples])

    def lowpass(self, cutoff, resonance=0.7):
        return self._filtered(cutoff, resonance, low=1, band=0)

    def bandpass(self, centre, resonance=2.0):
        return self._filtered(centre, resonance, low=0, band=1 / resonance)

    def _filtered(self, frequency, resonance, low, band):
        # A state-variable filter in its trapezoidal form, which stays stable under fast sweeps.
        block = 32
        out, first, second = [], 0.0, 0.0
        for index, cutoff in enumerate(_trace(frequency, len(self._samples) // block + 1)):
            g = tan(pi * cutoff / RATE)
            scale = 1 / (1 + g * (g + 1 / resonance))
            for sample in self._samples[index * block:(index + 1) * block]:
                banded = scale * (first + g * (sample - second))
                lowered = second + g * banded
                first, second = 2 * banded - first, 2 * lowered - second
                out.append(low * lowered + band * banded)
        return self._with(out)

    def looped(self, overlap):
        """Blends the last `overlap` seconds into the first, at the even power that noise needs."""
        samples, count = self.samples, _count(overlap)
        body, tail = samples[:-count], samples[-count:]
        for index in range(count):
            body[index] = body[index] * (index / count) ** 0.5 + tail[index] * (1 - index / count) ** 0.5
        return Sound(body)


def mix(sounds):
    sounds = list(sounds)
    out = [0.0] * max(sound._start + len(sound._samples) for sound in sounds)
    for sound in sounds:
        span = slice(sound._start, sound._start + len(sound._samples))
        out[span] = [a + b for a, b in zip(out[span], sound._samples)]
    return Sound(out)


def _phases(frequencies):
    return accumulate(frequency / RATE for frequency in frequencies)


def _frequencies(seconds, pitch, vibrato):
    frequencies = _trace(pitch, _count(seconds))
    if not vibrato:
        return frequencies
    speed, depth = vibrato
    return [f * (1 + depth * sin(tau * speed * i / RATE)) for i, f in enumerate(frequencies)]


def sine(seconds, pitch, vibrato=None):
    """`vibrato` is a speed in hertz and a depth as a share of the pitch."""
    return Sound([sin(tau * phase) for phase in _phases(_frequencies(seconds, pitch, vibrato))])


def saw(seconds, pitch, vibrato=None):
    out, phase = [], 0.5
    for frequency in _frequencies(seconds, pitch, vibrato):
        step = frequency / RATE
        phase = (phase + step) % 1
        # Rounding the jump off keeps high notes from aliasing.
        if phase < step:
            out.append(2 * phase - 1 + (1 - phase / step) ** 2)
        elif phase > 1 - step:
            out.append(2 * phase - 1 - (1 - (1 - phase) / step) ** 2)
        else:
            out.append(2 * phase - 1)
    return Sound(out)


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return Sound([2 * draw() - 1 for _ in range(_count(seconds))])
