"""The capital on the night of the cup."""
import random

from art import stadium
from art.draw import (CORAL, CYAN, GOLD, NIGHT, ORANGE, VIOLET, WHITE, at, blend, box, brush, clip, fill, glow, inked,
                      light, line, linear, oval, poly, ring, rounded, sparkle)
from art.places.common import HALF, band, bunting, starfield, windows
from art.props import trophy

SKY = ("#0c0e3c", "#1c1c78", "#5a2ca8", "#d0509c")
GRASS = ("#22884a", "#50c038", "#1f8040")
PATCHES = None


def firework(colour, radius=80):
    def spokes(count, inner, outer, turn):
        pairs = zip(ring(count, inner, turn=turn), ring(count, outer, turn=turn))
        return ",".join(f"{x:.1f} {y:.1f} {(x + 3 * u) / 4:.1f} {(y + 3 * v) / 4 - 2:.1f} {u:.1f} {v:.1f}"
                        for (x, y), (u, v) in pairs)
    embers = "".join(oval(round(x, 1), round(y, 1), 2.6) for x, y in ring(16, 88))
    return at(0, 0, glow(0, 0, 96, 96, colour, .45) + brush(spokes(16, 30, 80, 0), 4.5, colour)
              + fill(embers, light(colour, .6))
              + brush(spokes(8, 10, 48, 11), 3.5, WHITE), radius / 80)


def skyline(y, tallest, colour, lit, seed):
    rng, x, art = random.Random(seed), -HALF, ""
    while x < HALF:
        columns, height = rng.randint(3, 6), rng.uniform(.35, 1) * tallest
        w, top = columns * 12 + 10, y - height
        roof = rng.choice((poly([(x, top), (x + w / 2, top - 46), (x + w, top)]), box(x + 10, top - 18, w - 20, 18),
                           box(x + w / 2 - 1.5, top - 44, 3, 44), f"M{x} {top}q{w / 2} -56 {w} 0Z"))
        art += (fill(roof, colour) + fill(box(x, top - 1, w, height + 200), colour)
                + fill(box(x, top, 4, height + 200), "#ff9ad8", .2)
                + windows(x + 8, top + 10, columns, int((height + 90) / 14.4), 6,
                          rng.choice((GOLD, GOLD, CYAN)), lit, rng))
        x += w + rng.randint(2, 14)
    return art + band(y + 20, 860 - y, linear("#d0509c00", (.12, "#7a34a0"), NIGHT))


def far():
    beams = "".join(at(x, 40, fill("M-6 0L-60-680H60L6 0Z", linear("#bfefff00", "#bfefff60")), turn=turn)
                    for x, turn in ((-200, 18), (230, -14)))
    bursts = "".join(at(x, y, firework(colour, radius)) for x, y, colour, radius in
                     ((-210, -350, "#ff6ac8", 92), (200, -400, GOLD, 110), (20, -300, CYAN, 56),
                      (-40, -520, ORANGE, 70)))
    return (starfield(-640, -200, 70) + beams + bursts + skyline(0, 250, "#4a309c", .45, 1)
            + skyline(150, 230, "#30247c", .7, 2)
            + skyline(300, 190, "#201c5c", .9, 5))


def near():
    bowl = clip("M0 -224Q320-76 640-224V0H0Z", stadium.stands(-140, -22, 70, 3.6))
    roof = "M-470-330Q0-116 470-330"
    ribs = "".join(f"M{x} {-223 - 107 * (x / 470) ** 2:.0f}l{x / 24:.0f} -30" for x in range(-440, 441, 55))
    crest = inked(rounded([(0, -52), (50, -40), (46, 24), (0, 54), (-46, 24), (-50, -40)], 8),
                  linear(VIOLET, NIGHT), 5, GOLD)
    masts = stadium.floodlight(-270, -370, .8) + stadium.floodlight(270, -370, .8, True)
    return (clip(box(-HALF, -520, 2 * HALF, 520), masts)
            + at(-HALF, 0, bowl + stadium.hoardings(-26, 26), 2 * HALF / 640)
            + line(ribs, "#c9850c", 5) + at(0, -30, line(roof, GOLD, 3)) + line(roof, "#7a3a10", 24)
            + line(roof, GOLD, 17)
            + at(0, -4, line(roof, "#fff6b0", 4)) + blend("screen", glow(0, -236, 130, 110, GOLD, .7))
            + at(0, -236, crest + trophy()))


def overhead():
    def banner(x, length, colour):
        d = f"M-36-10H36V{length}L0 {length - 30}L-36 {length}Z"
        return at(x, 0, inked(d, linear(NIGHT, colour)) + line(f"M-27 0V{length - 18}M27 0V{length - 18}", GOLD, 3)
                  + at(0, length - 80, inked(poly(ring(10, 20, 9)), GOLD, 2)) + sparkle(14, length - 100, 8))
    return (at(-HALF, 0, stadium.confetti(20, 310, 50), 1.44)
            + bunting((-470, 0), (470, 0), 60, 16, (GOLD, VIOLET, WHITE, CORAL))
            # None on the right, where the map writes the act's title.
            + banner(-400, 440, VIOLET) + banner(-300, 370, CORAL) + banner(-200, 300, VIOLET))
