"""Scenery that several places share."""
import random

from art.draw import (CORAL, CREAM, CYAN, GOLD, INK, LIME, WHITE, at, box, cel, dark, fill, inked, light, line, linear,
                      oval, poly, sparkle)

HALF = 460
PENNANTS = (CORAL, GOLD, CYAN, WHITE, LIME)


def band(top, height, paint, alpha=1):
    return fill(box(-HALF, top, 2 * HALF, height), paint, alpha)


def solid(d, colour, inside="", shade=(-12, 0)):
    """The house look, softened for scenery: its outline is a dark of its own colour."""
    return line(d, dark(colour, .6), 5) + cel(d, colour, inside, shade, rim=0, ink=0)


def cloud(x, y, size, top=WHITE, bottom="#cfeaff", alpha=.9):
    d = "M-90 0Q-92-22-64-20Q-58-48-26-38Q-6-66 24-40Q52-48 60-20Q92-24 94 0Q0 10-90 0Z"
    return at(x, y, fill(d, linear(top, bottom), alpha), size)


def starfield(top, bottom, count):
    rng = random.Random(4)
    return "".join(sparkle(rng.uniform(-HALF, HALF), rng.uniform(top, bottom), rng.uniform(2, 6)) for _ in range(count))


def bunting(start, end, sag, count, colours=PENNANTS):
    (x0, y0), (x1, y1) = start, end
    art = line(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", INK, 3)
    for i in range(count):
        t, colour = (i + .5) / count, colours[i % len(colours)]
        slope = (y1 - y0 + 4 * sag * (1 - 2 * t)) / (x1 - x0)
        flag = inked("M-20 0H20L0 46Z", linear(light(colour, .2), dark(colour, .15)), 2)
        art += at(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t), flag, turn=slope * 50)
    return art


def grass(colours, depth, patches=None):
    """A mown field from y = 0 toward the viewer. `patches` colours its worn or frosted spots."""
    rng = random.Random(5)
    stripes = "".join(poly([(x, 0), (x + 50, 0), ((x + 50) * (1 + depth / 220), depth), (x * (1 + depth / 220), depth)])
                      for x in range(-500, 500, 100))
    tufts = "".join(f"M{rng.uniform(-HALF, HALF):.0f} {rng.uniform(20, depth):.0f}l-2-5m5 5l1-7m3 7l3-4"
                    for _ in range(depth // 3))
    art = band(0, depth, linear(*colours)) + fill(stripes, "#f0ffb0", .14)
    for _ in range(12 if patches else 0):
        x, y, r = rng.uniform(-HALF, HALF), rng.uniform(24, depth), rng.uniform(20, 46)
        art += (fill(oval(x, y, r, r * .17), patches, .4)
                + fill(oval(x + r * .7, y + r * .14, r * .6, r * .11), patches, .4))
    return art + line(tufts, dark(colours[0], .25), 1.5, .4) + band(0, 18, linear(INK + "70", INK + "00"))


def windows(x, y, columns, rows, size, paint=CREAM, alpha=1, rng=None):
    """A grid of panes; with `rng`, only some are lit."""
    panes = (box(x + c * size * 2, y + r * size * 2.4, size, size * 1.3, 1) for c in range(columns)
             for r in range(rows))
    return fill("".join(pane for pane in panes if not rng or rng.random() < .55), paint, alpha)
