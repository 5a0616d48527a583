"""A notation for short looping pieces, and its conversion to MIDI.

Everything is in four-four. A bar is a row of equal steps, in which "." holds the step before and "-" rests.
A melody's steps are notes, with "|" between bars. An accompaniment's are characters, repeated for every bar:
"x" is the whole chord, and 1 to 6 are its root, third and fifth, then the same an octave up.
A drum's are "x" for a hit and "o" for a soft one.
"""
import random
import struct
from typing import NamedTuple

from .synth import key_number

BEAT = 480
BAR = 4 * BEAT
DRUM_CHANNEL = 9
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7)}


class Player(NamedTuple):
    program: int  # General MIDI, counted from 0
    volume: int
    pan: int = 64
    reverb: int = 45


def _held(steps):
    """The start, length and symbol of every sounding step of a run of bars."""
    notes = []
    for bar, row in enumerate(steps):
        if len(row) not in (1, 2, 4, 8, 16):
            raise ValueError(f"The bar {' '.join(row)} has {len(row)} steps")
        length = BAR // len(row)
        for index, symbol in enumerate(row):
            if symbol == ".":
                notes[-1][1] += length
            else:
                notes.append([bar * BAR + index * length, length, symbol])
    return [note for note in notes if note[2] != "-"]


def _triad(chord, lowest):
    """The chord's keys, with its root in the octave that starts at `lowest`."""
    root = chord[:2] if chord[1:2] in ("#", "b") else chord[0]
    key = lowest + (key_number(root + "0") - lowest) % 12
    return [key + interval for interval in CHORDS[chord[len(root):]]]


# A part takes its section's chords and yields notes as (player, start, length, key, velocity).

def melody(player, text, octave=0):
    def part(chords):
        bars = [bar.split() for bar in text.split("|")]
        if len(bars) != len(chords):
            raise ValueError(f"A melody of {len(bars)} bars lies over {len(chords)} chords")
        for start, length, note in _held(bars):
            yield player, start, length, key_number(note) + 12 * octave, 100
    return part


def backing(player, pattern, lowest):
    floor = key_number(lowest)

    def part(chords):
        for start, length, symbol in _held([pattern] * len(chords)):
            triad = _triad(chords[start // BAR], floor)
            if symbol == "x":
                # Inverted into one octave, so that chords change by small steps.
                keys = [floor + (key - floor) % 12 for key in triad]
            else:
                octave, tone = divmod(int(symbol) - 1, 3)
                keys = [triad[tone] + 12 * octave]
            for key in keys:
                yield player, start, length, key, 92 if start % BEAT == 0 else 82
    return part


def drums(patterns, bars=slice(None)):
    """`patterns` maps a General MIDI drum key to its bar; `bars` picks the section's bars that have them."""
    def part(chords):
        for bar in range(len(chords))[bars]:
            for key, pattern in patterns.items():
                for start, length, symbol in _held([pattern]):
                    yield None, bar * BAR + start, length, key, 100 if symbol == "x" else 62
    return part


def section(chords, *parts):
    return chords.split(), parts


class Score(NamedTuple):
    tempo: int
    sections: list

    @property
    def seconds(self):
        return sum(len(chords) for chords, _ in self.sections) * 4 * 60 / self.tempo

    def midi(self, tail_bars=2):
        """A standard MIDI file, with silent bars at the end for the last notes to ring out."""
        events = [(0, b"\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big"))]
        channels, free = {None: DRUM_CHANNEL}, [n for n in range(16) if n != DRUM_CHANNEL]
        touch, offset = random.Random(0), 0
        for chords, parts in self.sections:
            for player, start, length, key, velocity in (note for part in parts for note in part(chords)):
                if player not in channels:
                    channels[player] = free.pop(0)
                    events += [(0, message) for message in _set_up(player, channels[player])]
                channel = channels[player]
                events.append((offset + start, bytes([0x90 | channel, key, velocity + touch.randint(-6, 6)])))
                events.append((offset + start + length - BEAT // 24, bytes([0x80 | channel, key, 0])))
            offset += len(chords) * BAR
        events.append((offset + tail_bars * BAR, b"\xff\x2f\x00"))

        track, now = bytearray(), 0
        for time, message in sorted(events, key=lambda event: event[0]):
            track += _variable_length(time - now) + message
            now = time
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, BEAT, b"MTrk", len(track)) + track


def _set_up(player, channel):
    controls = {7: player.volume, 10: player.pan, 91: player.reverb}
    return [bytes([0xC0 | channel, player.program])] + [bytes([0xB0 | channel, *pair]) for pair in controls.items()]


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
