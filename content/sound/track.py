"""Turns an effect or a score into a level-matched WAV."""
from array import array
from math import log10
from operator import mul
from pathlib import Path
from typing import Callable, NamedTuple

from baker.programs import run, scratch_folder
from baker.recipe import BakeError

from .score import Score
from .synth import RATE, Sound

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

# Loudness in dB below full scale: of an effect's loudest moment, and of the whole of a loop.
LOUD, NORMAL, QUIET, BED = -15, -19, -23, -28
# A loop's level is its average, an effect's its loudest moment: the music lies a good way under the effects, so that
# a swap or a falling gem is still heard over it.
MUSIC = -30
# Leaves room for the encoder's overshoot and for sounds that play together.
PEAK = -4
# An MP3's first and last samples are inexact; starting and ending at zero keeps a loop from clicking.
EDGE_SECONDS = 0.002
MOMENT_SECONDS = 0.1

# Chains of sox effects: a small room with its silent end cut off, and the ear's weak bass and keen upper middle.
ROOM = "highpass 30 pad 0 0.5 reverb 30 60 55 0 8 -5 reverse silence 1 1s -72d reverse"
EAR = "highpass 80 treble 4 1500"


class Effect(NamedTuple):
    recipe: Callable[[], Sound]
    loudness: float = NORMAL
    loops: bool = False

    def wave(self):
        samples = array("f", (self.recipe().normalised() * 0.25).samples)
        if not self.loops:
            samples = _processed(samples, 1, ROOM)
        return _master(samples, 1, self.loudness, self.loops)


class Music(NamedTuple):
    score: Score
    loudness: float = MUSIC

    def wave(self):
        # Without it, the synthesiser would go on with whatever instruments it finds.
        if not SOUND_FONT.exists():
            raise BakeError(f"{SOUND_FONT} is not installed; see tools/packages.txt")
        with scratch_folder() as folder:
            midi, raw = folder / "score.mid", folder / "score.raw"
            midi.write_bytes(self.score.midi())
            run("fluidsynth", "-niq", "-r", RATE, "-C", 0, "-o", "synth.reverb.room-size=0.6",
                "-O", "float", "-T", "raw", "-F", raw, SOUND_FONT, midi)
            samples = array("f", raw.read_bytes())
        # What rings on after the last bar belongs under the first.
        end = 2 * round(self.score.seconds * RATE)
        for index, sample in enumerate(samples[end:]):
            samples[index] += sample
        return _master(samples[:end], 2, self.loudness, loops=True)


def _master(samples, channels, loudness, loops):
    edge = round(EDGE_SECONDS * RATE) * channels
    for index in range(edge):
        samples[-1 - index] *= index / edge
        if loops:
            samples[index] *= index / edge

    heard = _processed(samples, channels, EAR)
    window = len(heard) if loops else round(MOMENT_SECONDS * RATE) * channels
    moments = (heard[start:start + window] for start in range(0, len(heard), window if loops else window // 4))
    power = max(sum(map(mul, moment, moment)) for moment in moments) / window
    if power < 1e-8:
        raise BakeError("the sound is silent")
    gain = min(loudness - 10 * log10(power), PEAK - 20 * log10(max(max(samples), -min(samples))))

    with scratch_folder() as folder:
        result = folder / "result.wav"
        run("sox", "--no-dither", *_raw(channels), "-b", 16, result, "gain", f"{gain:.2f}", stdin=samples.tobytes())
        return result.read_bytes()


def _processed(samples, channels, effects):
    return array("f", run("sox", *_raw(channels), *_raw(channels), *effects.split(), stdin=samples.tobytes()))


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]
