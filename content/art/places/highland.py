"""The snowy sierra."""
import random

from art.draw import CORAL, CREAM, GOLD, NAVY, WHITE, at, box, clip, fill, glow, inked, line, linear, mix, oval, poly
from art.places.common import HALF, band, cloud, solid, starfield, windows

SKY = ("#2a2488", "#7a48c0", "#f078a8", "#ffc888")
GRASS = ("#3a9480", "#6cc8a0", "#2f8878")
PATCHES = "#f0faff"
SNOW = "#f6f4ff"


def peak(rock, snow=SNOW):
    """A mountain 600 wide and 340 high, lit from the left."""
    d = "M-300 0L-170-140L-130-160L-60-280L0-340L50-270L90-250L170-130L300 0Z"
    cap = "M-200-400V-130L-120-150L-100-110L-56-176L-20-130L20-186L60-140L90-176L150-120L220-130V-400Z"
    lee = "M0-340L-14-250L26-190L0-110L50 0H310V-340Z"
    return clip(d, fill(d, linear(rock, mix(rock, "#ffc0c0", .4))) + fill(cap, snow) + fill(lee, "#4a38a8", .34))


def pine(colour="#1f7868"):
    """Standing on the origin, 200 high."""
    def tier(y, w):
        snow = fill(f"M-80 {y - 90}H80V{y - 20}l-20-8l-18 8l-16-12l-22 12l-18-12l-20 10l-46-6Z", SNOW)
        return solid(f"M0 {y - 84}Q{w * .4} {y - 30} {w} {y}Q0 {y + 16} {-w} {y}Q{-w * .4} {y - 30} 0 {y - 84}Z",
                     colour, snow, (-14, 0))
    return solid(box(-8, -30, 16, 30), "#7a4a3a") + tier(-26, 62) + tier(-72, 48) + tier(-116, 34)


def ridge(y, size, colour, seed):
    rng = random.Random(seed)
    trees = "".join(fill(poly([(x - size * .4, y + 40), (x, y - size * rng.uniform(.3, 1)), (x + size * .4, y + 40)]),
                         colour)
                    for x in range(-HALF, HALF + 1, int(size * .42)))
    drift = f"M-460 {y + 16}Q-230 {y - 14} 0 {y + 18}T460 {y + 10}V860H-460Z"
    return trees + fill(drift, linear("#f0d8f4", (.2, "#a898e0"), "#8880d0"))


def observatory():
    return (solid(poly([(10, -70), (58, -112), (68, -98), (22, -56)]), GOLD)
            + solid("M-44-40A44 44 0 0 1 44-40Z", "#dce4ff", fill("M8-90L24-84L30-40H12Z", NAVY))
            + solid(box(-50, -40, 100, 44, 3), "#b8b0e8", windows(-34, -28, 4, 1, 10, GOLD)))


def far():
    cabin = (line("M0 0V22", NAVY, 4) + solid(box(-26, 20, 52, 44, 12), CORAL, windows(-18, 28, 2, 1, 12, CREAM)))
    return (starfield(-640, -330, 46) + glow(-40, -90, 330, 240, "#fff0b0") + fill(oval(-40, -110, 58), "#fff8d8")
            + cloud(-260, -330, 1.5, "#ffd0d8", "#f090b8", .6) + cloud(280, -400, 1.2, "#ffd0d8", "#d078c0", .5)
            + at(40, 30, peak("#b080c8", "#ffe0e8"), .5) + at(-270, 40, peak("#7a60b8"), 1.05)
            + at(250, 60, peak("#6a58b0"), 1.2)
            + band(20, 100, "#a888c8") + at(146, 100, peak("#8068c0"), .72) + at(146, -84, observatory(), .9)
            + ridge(70, 44, "#6a62b4", 1) + line("M-460 120Q-120 40 104-104", NAVY, 2.5) + at(-90, 1, cabin)
            + ridge(190, 62, "#50589c", 2) + ridge(320, 84, "#3a5484", 3))


def chalet():
    logs = line("".join(f"M-90 {y}H90" for y in range(-150, 0, 16)), "#6a3828", 2.5, .6)
    lit = "".join(glow(x, y, 40, 40, GOLD, .7) + inked(box(x - 15, y - 16, 30, 32, 3),
                                                       linear(CREAM, GOLD), 3, "#5a3028")
                  + line(f"M{x} {y - 16}v32m-15-16h30", "#5a3028", 2.5) for x, y in ((-40, -66), (40, -66), (0, -134)))
    return (solid(box(40, -200, 24, 70), "#8a86b4") + solid("M-80 0V-110L0-186L80-110V0Z", "#b06a40", logs + lit)
            + solid("M-108-92Q-116-106-102-118L0-212L102-118Q116-106 108-92Q90-90 0-176Q-90-90-108-92Z", SNOW,
                    shade=(0, -7)))


def near():
    trees = "".join(at(x, -14, pine(), size) for x,
                    size in ((-430, 1.9), (-330, 1.5), (-236, 1.1), (-164, .7), (440, 1.8), (366, 1.3), (146, .6)))
    rails = "M-460-44H460M-460-22H460" + "".join(f"M{x} -56V0" for x in range(-440, 460, 80))
    bank = "M-470 4V-8" + "q40-18 80-2t80 0" * 6 + "V4Z"
    return (trees + at(262, -20, chalet()) + line(rails, "#4a2838", 12) + line(rails, "#a86a48", 8)
            + line("M-460-48H460", WHITE, 4) + solid(bank, SNOW, shade=(0, -5)))


def overhead():
    def bough(x, y, size, turn, flip):
        needles = "M0-40Q120-30 260 20L214 22L232 50L180 40L190 76L136 54L136 96L88 62L76 106L40 66L0 100Z"
        snow = fill("M-10-60H280V18Q220 20 190 8Q160 26 120 4Q80 22 50 0Q20 14-10 4Z", SNOW)
        return at(x, y, solid(needles, "#18605c", snow, (0, -12)), size, turn, flip)
    rng = random.Random(8)
    flakes = "".join(oval(round(rng.uniform(-HALF, HALF)), round(rng.uniform(10, 450)), rng.choice((2, 3, 4)))
                     for _ in range(60))
    return (fill(flakes, WHITE, .8) + "".join(bough(side * -470, y, size, side * turn, side < 0) for side in (1, -1)
                                             for y, size, turn in ((290, .85, 10), (150, 1.05, 8), (10, 1.35, 2))))
