"""The stadium backdrop, 640 wide, built from far to near."""
import random

from art.draw import (CORAL, CYAN, GOLD, INK, NAVY, NIGHT, ROYAL, VIOLET, WHITE, at, blend, blur, box, fill, glow,
                      inked, label, line, linear, mix, oval, poly, ring, sparkle)

FANS = (CORAL, GOLD, CYAN, WHITE, ROYAL, ROYAL, "#ff7ac8")
FACES = ("#ffd0a8", "#d9996a", "#965a36")
HAZE = "#2e2a80"


def sky(height):
    clouds = "".join(at(x, height * y,
                        fill("M-90 0Q-86-16-62-14Q-54-38-24-30Q-4-52 22-30Q48-36 56-14Q84-18 92 0Q0 14-90 0Z",
                             linear("#ffd0c8", "#ffb08a00"), .5), size)
                     for x, y, size in ((70, .66, 1.3), (560, .6, 1.5), (330, .82, 1.1), (470, .36, .7)))
    rng = random.Random(3)
    twinkle = "".join(sparkle(rng.uniform(0, 640), rng.uniform(0, height * .5), rng.uniform(2, 5)) for _ in range(26))
    return (fill(box(0, 0, 640, height + 80), linear("#16186a", "#4a34b8", "#c850b8", "#ff9a6a", "#ffd88a"))
            + twinkle + clouds)


def stands(top, bottom, bow, size):
    """Tiers of fans that curve up toward the screen's sides; upper rows fade into haze."""
    def curve(y):
        lift = bow * (bottom - y) / (bottom - top)
        return f"M0 {y - lift}Q320 {y + lift} 640 {y - lift}"

    rng, rows = random.Random(7), int((bottom - top) / (size * 2.5))
    art = fill(curve(top) + f"V{bottom}H0Z", linear(NIGHT, HAZE))
    for row in range(rows):
        depth = 1 - row / rows
        y, r, fog = bottom - (bottom - top) * depth + size * 2, size * (1.1 - .35 * depth), .46 + .34 * depth
        if row % 6 == 5:
            art += line(curve(y), NIGHT, size * 3.4) + line(curve(y - size), mix(CYAN, HAZE, .3), size * .6)
            continue
        shirts, heads = {}, {}
        for i in range(int(640 / (r * 2.9)) + 2):
            x = round(i * r * 2.9 + rng.uniform(-r, r) * .6, 1)
            fy = round(y - bow * (bottom - y) / (bottom - top) * ((x - 320) / 320) ** 2 + rng.uniform(-r, r) * .4, 1)
            shirts.setdefault(rng.choice(FANS), []).append(oval(x, fy + r * 1.7, r * 1.2))
            heads.setdefault(rng.choice(FACES), []).append(oval(x, fy, r * .8))
        art += "".join(fill("".join(d), mix(c, HAZE, fog)) for c, d in (*shirts.items(), *heads.items()))
    flashes = "".join(sparkle(rng.uniform(0, 640), rng.uniform(top, bottom), rng.uniform(4, 9)) for _ in range(14))
    return blur(.7, art) + line(curve(top - 4), NIGHT, size * 5) + line(curve(top + size), "#ffd8a0", 2) + flashes


def floodlight(x, y, scale, flip=False):
    lamps = "".join(oval(i * 17, j * 17, 6.5) for i in (-1.5, -.5, .5, 1.5) for j in (-.5, .5))
    beam = blend("screen", blur(6, fill("M-34 0L34-10L420 400L90 480Z", linear("#bfefff90", "#bfefff00"))))
    return at(x, y, line("M-6 10L-12 130M6 10L8 130M-7 30L7 55L-10 80L8 105", NIGHT, 5) + beam
              + at(0, 0, inked(box(-38, -21, 76, 42, 7), NAVY, 2, NIGHT) + fill(lamps, WHITE), turn=10)
              + blend("screen", glow(0, 0, 100, 84, "#bfefff", .85) + glow(0, 0, 150, 6, WHITE)), scale, flip=flip)


def hoardings(y, height):
    """Boards that carry the game's name or stars, which read the same in every language."""
    lettering, size = "#dfe6ff80", height * .3
    star = fill(poly(ring(10, size, size * .45)), lettering)

    def board(i, colour):
        x, middle = i * 128, y + height / 2
        marks = (label(x + 64, middle, "VELKARO", height * .6, lettering, ink=None) if i % 2 == 0
                 else "".join(at(x + 64 + dx * size * 2.6, middle, star) for dx in (-1, 0, 1)))
        return inked(box(x, y, 128, height), linear(mix(colour, HAZE, .4), mix(colour, HAZE, .7)), 1, NIGHT) + marks
    return "".join(board(i, colour) for i, colour in enumerate((ROYAL, CORAL, VIOLET, CORAL, ROYAL)))


def turf(top, bottom, spread):
    """Mown stripes that fan out toward the viewer by the factor `spread`."""
    stripes = "".join(poly([(320 + x, top), (366 + x, top), (320 + (x + 46) * spread, bottom),
                            (320 + x * spread, bottom)])
                      for x in range(-368, 368, 92))
    rng = random.Random(5)
    tufts = "".join(f"M{rng.uniform(0, 640):.0f} {rng.uniform(top + 20, bottom):.0f}l-2-5m5 5l1-7m3 7l3-4"
                    for _ in range(int((bottom - top) / 4)))
    return (fill(box(0, top, 640, bottom - top), linear("#2a9a4a", (.35, "#58c836"), "#2f9e3a"))
            + fill(stripes, "#d8ff7a", .16)
            + line(tufts, "#1c7a38", 1.5, .35) + fill(box(0, top, 640, 16), linear(INK + "80", INK + "00")))


def confetti(top, bottom, count):
    rng = random.Random(11)
    return "".join(at(rng.uniform(0, 640), rng.uniform(top, bottom), fill("M-5-3Q0-5 5-2V3Q0 0-5 2Z", rng.choice(FANS)),
                      rng.uniform(.7, 1.5), rng.uniform(0, 180)) for _ in range(count))
