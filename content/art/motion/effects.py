"""Key patterns, and the light, dust and debris that all clips share. White pieces are there to be tinted."""
import math
import random

from art.draw import (CORAL, CREAM, GOLD, INK, ORANGE, WHITE, box, brush, fill, glow, inked, line, linear, oval, poly,
                      radial, ring, sparkle)
from art.motion.timeline import group, piece, show
from art.portraits import shadow
from art.props import football
from art.rig import Piece
from art.stadium import FANS


def _sunburst():
    tips = ring(28, 200)
    wedges = "".join(poly([(0, 0), a, b]) for a, b in zip(tips[::2], tips[1::2]))
    return fill(wedges, radial(WHITE, (.45, WHITE + "90"), WHITE + "00"))


def _comet_tail():
    flame = "M8-35Q-50-44-130-22L-84-16L-170 0L-90 12L-124 26Q-50 44 8 35Z"
    core = "M0-30Q-40-28-84-12L-56-6L-104 2L-54 10L-72 18Q-36 30 0 30Z"
    return fill(flame, linear(CORAL + "00", ORANGE, GOLD, x=1, y=0)) + fill(core, linear(GOLD + "00", CREAM, x=1, y=0))


def _puff():
    d = "M-24 14Q-40 10-34-4Q-34-20-16-18Q-8-34 10-24Q30-28 30-8Q42 2 30 14Q22 28 4 20Q-14 28-24 14Z"
    return fill(d, linear(WHITE, WHITE, "#c8c8ec"))


BALL = piece("ball", 76, 76, lambda: football(33))
SHADOW = piece("shadow", 104, 22, lambda: shadow(0, 0, 50))
GLOW = piece("glow", 128, 128, lambda: glow(0, 0, 64, 64, WHITE), 1)
RAYS = piece("rays", 400, 400, _sunburst, 1)  # soft light, always drawn larger than this: fewer pixels look the same
RING = piece("ring", 128, 128, lambda: line(oval(0, 0, 58), WHITE, 6), 3)
SPARK = piece("spark", 32, 32, lambda: sparkle(0, 0, 15), 3)
STREAK = piece("streak", 160, 10, lambda: brush("-80 0 0 0 80 0", 6, WHITE))
PUFF = piece("puff", 80, 64, _puff)
CONFETTO = piece("confetto", 20, 16, lambda: fill("M-8-4Q0-8 8-3V5Q0 0-8 4Z", WHITE))
SHEET = piece("sheet", 8, 8, lambda: fill(box(-8, -8, 16, 16), WHITE))
IMPACT = piece("impact", 132, 132, lambda: inked(poly(ring(18, 60, 30, 48, 28, 56, 26)), GOLD, 3, INK)
               + fill(poly(ring(18, 38, 18, 30, 17, 35, 16)), WHITE))
COMET_TAIL = Piece("comet_tail", (-172, -42, 184, 84), _comet_tail)


def sway(low, high, period, last, first=1):
    """Keys that ease back and forth."""
    count = math.ceil((last - first) * 2 / period)
    return [(first + i * period / 2, high if i % 2 else low, "sineInOut") for i in range(count + 1)]


def hops(ground, apex, period, last, first=1):
    """Keys that leave `ground` and fall back to it, again and again."""
    count = math.ceil((last - first) * 2 / period)
    return [(first + i * period / 2, *((apex, "quadIn") if i % 2 else (ground, "quadOut"))) for i in range(count + 1)]


def pop(frame, size=1, frames=8):
    return [(frame, 0, "backOut"), (frame + frames, size)]


def tremor(frame, strength, frames=9, rest=0):
    """A shake that dies away."""
    return [(frame + i, rest + (-1) ** i * strength * (1 - i / frames) * (i > 0)) for i in range(frames + 1)]


def cover(rect, **fields):
    """A plain sheet over `rect`."""
    x, y, width, height = rect
    return show(SHEET, x=x + width / 2, y=y + height / 2, scaleX=width / 8, scaleY=height / 8, **fields)


def flash(frame, rect, strength=.8, frames=6):
    return cover(rect, frames=(frame, frame + frames), alpha=[(frame, strength, "quadOut"), (frame + frames, 0)])


def shockwave(frame, x, y, radius, tint=WHITE, frames=10, squash=1):
    return group(show(RING, tint=tint, scale=[(frame, .2, "quadOut"), (frame + frames, radius / 58)],
                      alpha=[(frame, 1, "quadIn"), (frame + frames, 0)]),
                 x=x, y=y, scaleY=squash, frames=(frame, frame + frames))


def impact(frame, x, y, size=1):
    star = show(IMPACT, x=x, y=y, frames=(frame, frame + 6), rotation=[(frame, 0), (frame + 7, 24)],
                scale=[(frame, size * .5, "quadOut"), (frame + 2, size, "quadIn"), (frame + 7, 0)])
    return group(shockwave(frame, x, y, 110 * size), star)


def burst(pieces, frame, x, y, count, reach, size=1, tints=(), frames=16, fall=0, arc=(0, 360)):
    """Debris that flies from a point. `arc` limits its directions, clockwise from straight up."""
    rng, last, debris = random.Random(frame * 1000 + count), frame + frames, []
    for i in range(count):
        angle = math.radians(arc[0] + (arc[1] - arc[0]) * (i + rng.random()) / count)
        distance, scale = reach * rng.uniform(.5, 1), size * rng.uniform(.6, 1.15)
        debris.append(show(pieces[i % len(pieces)], **({"tint": tints[i % len(tints)]} if tints else {}),
                           x=[(frame, 0, "quadOut"), (last, distance * math.sin(angle))],
                           y=[(frame, 0, "quadOut"), (last, -distance * math.cos(angle))],
                           rotation=[(frame, rng.uniform(-40, 40)), (last, rng.uniform(-220, 220))],
                           scale=[(frame, scale * .4), (frame + 3, scale),
                                  (last - frames * .4, scale, "quadIn"), (last, 0)]))
    return group(*debris, x=x, y=[(frame, y, "quadIn"), (last, y + fall)], frames=(frame, last))


def _wrapping(start, end, period, phase, last):
    """Keys that travel from `start` to `end` every `period` frames, beginning `phase` of the way along."""
    keys, frame = [], 1 - phase * period
    while frame <= last:
        keys += [(frame, start), (frame + period - .01, end, "hold")]
        frame += period
    return keys


def speed_lines(rect, last, count=12, period=9, tint=WHITE, alpha=.55):
    """Streaks that rush leftward through `rect`."""
    x, y, width, height = rect
    rng = random.Random(count)
    return group(*(show(STREAK, tint=tint, y=y + height * (i + rng.random()) / count, scaleX=rng.uniform(.7, 1.8),
                        scaleY=rng.uniform(.4, 1), x=_wrapping(x + width + 150, x - 150, period, rng.random(), last))
                   for i in range(count)), alpha=alpha)


def falling(part, rect, period, last, count, tints=FANS, size=1):
    """Confetti or snow that drifts down through `rect`. It loops when `period` divides `last`."""
    x, y, width, height = rect
    rng, flakes = random.Random(count), []
    for i in range(count):
        column, phase = x + width * (i + rng.random()) / count, rng.random()
        begin = 1 - phase * period
        flakes.append(group(show(part, tint=tints[i % len(tints)], scale=size * rng.uniform(.6, 1.2),
                                 rotation=_wrapping(0, rng.choice((-720, -360, 360, 720)), period, phase, last)),
                            x=sway(column - 12, column + 12, period / 2, last + 1, begin),
                            y=_wrapping(y, y + height, period, phase, last), alpha=sway(0, 3, period, last + 1, begin)))
    return group(*flakes)


def twinkles(spots, period, last):
    """Sparks at (x, y, size) that glint in turn."""
    return group(*(show(SPARK, x=x, y=y, scale=sway(0, size, period, last + 1, 1 - period * i / len(spots)))
                   for i, (x, y, size) in enumerate(spots)))


def turning_rays(x, y, radius, last, tint=WHITE, alpha=.5, notches=2):
    """Loops over `last` frames, in which it turns by a whole number of rays. Its light ends at `radius`, so it is cut to
    the upright square around that: the turned corners of its picture, which show nothing, are then not drawn."""
    return group(show(RAYS, x=x, y=y, scale=radius / 200, tint=tint, alpha=alpha, blend="add",
                      rotation=[(1, 0), (last + 1, notches * 360 / 14)]),
                 clip=(x - radius, y - radius, 2 * radius, 2 * radius))


def fireball(last, heading=0, **fields):
    """A spinning ball whose tail flickers behind it. `heading` is in degrees, 0 being to the right."""
    tail = show(COMET_TAIL, scaleX=sway(1, 1.3, 4, last), rotation=heading)
    return group(show(GLOW, tint=GOLD, scale=1.3), tail, show(BALL, rotation=[(1, 0), (last, last * 40)]), **fields)
