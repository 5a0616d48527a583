"""Ready-made sprites and surfaces that many screens share."""
import math

from art.draw import (CYAN, GOLD, INK, NAVY, NIGHT, ORANGE, ROYAL, WHITE, at, box, clip, crescent, dark, fill, glow,
                      inked, label, light, line, linear, oval, poly, rays, ring, rounded, sticker)
from art.widgets import GILT, STEEL, button, frame, well
from baker.assets import Sprite, centred

STAGE_WIDTH = 640
GEM_ICONS = {"pink": ("gemamorada", "iconomorado"), "blue": ("gemaazul", "iconoazul"),
             "yellow": ("gemaamarilla", "iconoamarillo"), "green": ("gemaverde", "iconoverde"),
             "red": ("gemaroja", "iconorojo"), "black": ("gemanegra", "icononegro"), "ball": ("gemab", "iconob")}


def icon(name, size, art):
    """A square sprite of art that is about 76 across."""
    return centred(name, size, size, art, size / 86)


def skin(name, width, height, tone, state="normal", art="", art_x=None):
    """A button that fills its sprite, shadow included. `art` is centred on its face, or at `art_x`."""
    w, h = width - 6, height - 12
    depth = min(10, h * .13)
    y = (h - depth) / 2 + (depth * .7 if state == "down" else 0)
    return Sprite(name, width, height, button(3, 3, w, h, tone, state=state,
                                              art=at(w / 2 if art_x is None else art_x, y, art)))


def skins(names, width, height, tone, art="", art_x=None):
    """The up, down and perhaps disabled skins of one button."""
    return [skin(name, width, height, tone, state, art, art_x)
            for name, state in zip(names, ("normal", "down", "disabled"))]


def page_dots(selected, other):
    return [centred(selected, 22, 22, inked(oval(0, 0, 8), linear(*GILT[:3]), 2.5) + fill(oval(-2, -3, 3, 2), WHITE)),
            centred(other, 22, 22, inked(oval(0, 0, 6), linear("#39407e", "#6a78b8"), 2.5))]


def track(name, width, height):
    """The recess of a bar; it stretches horizontally."""
    return Sprite(name, width, height, well(2, 2, width - 4, height - 6, min(6, height / 3), "#10123a"))


def bar_fill(name, width, height, radius=4, inset=0):
    """A white bar to be tinted; it stretches horizontally."""
    d = box(inset, inset, width - 2 * inset, height - 2 * inset, radius)
    return Sprite(name, width, height, fill(d, linear(WHITE, (.42, WHITE), (.5, "#dcdcdc"), "#a8a8a8")))


def halftone(w, h, paint, alpha, rows=8, pitch=18):
    """Dots that shrink upward from the bottom edge."""
    dots = "".join(oval(x + pitch / 2 * (row % 2), h - row * pitch * .83, pitch * .38 * (1 - row / rows))
                   for row in range(rows) for x in range(0, int(w) + pitch, pitch))
    return fill(dots, paint, alpha)


def slashes(w, h, paint=WHITE, alpha=.05, pitch=56):
    return fill("".join(poly([(x, h), (x + h * .5, 0), (x + h * .5 + pitch / 2, 0), (x + pitch / 2, h)])
                        for x in range(-int(h), int(w), pitch)), paint, alpha)


def trim(y, w=STAGE_WIDTH, metal=GILT, thickness=4):
    """A metal edge across a band, centred on `y`."""
    return (fill(box(0, y - thickness / 2 - 2, w, thickness + 4), INK)
            + fill(box(0, y - thickness / 2, w, thickness), linear(*metal[:3])))


def band(h, colour=ROYAL, metal=GILT, w=STAGE_WIDTH):
    """An opaque strip between two metal edges."""
    return (fill(box(0, 0, w, h), linear(colour, dark(colour, .5))) + slashes(w, h)
            + glow(w / 2, 0, w * .6, h, light(colour, .4), .35) + halftone(w, h, INK, .16, min(8, int(h / 24) + 1))
            + (trim(4, w, metal) + trim(h - 4, w, metal) if metal else ""))


def plate(w, h, colour=ROYAL, metal=STEEL, radius=18, inside=""):
    """A framed board that fills w by h, outline included."""
    d = box(4, 4, w - 8, h - 8, radius)
    face = fill(d, linear(colour, dark(colour, .55))) + slashes(w, h, alpha=.04) + inside + crescent(d, 0, 9, INK, .3)
    return clip(d, face) + at(3, 3, frame(w - 6, h - 6, radius, metal, 4))


def burst(w, h, colour, y=.45):
    """Rays and halftone for behind a prize."""
    return (glow(w / 2, h * y, w * .6, w * .6, light(colour, .7), .8) + rays(w / 2, h * y, w + h, WHITE, .12, 10)
            + halftone(w, h, dark(colour, .6), .3, 6, 14))


def level_shield():
    """A pale shield, 50 by 56 around the origin, for dark figures."""
    d = "M-21-24H21V8Q21 19 0 27Q-21 19-21 8Z"
    return line(d, INK, 9) + inked(d, linear(WHITE, "#ffe9b0"), 2, GOLD)


def hexagon(radius):
    return rounded(ring(6, radius), radius * .1)


def hexagon_frame(radius, metal=STEEL):
    d = hexagon(radius)
    studs = "".join(at(x, y, inked(oval(0, 0, 7), linear(*GILT[:3]), 2.5)) for x, y in ring(6, radius - 3))
    return line(d, INK, 17) + line(d, linear(*metal), 10) + studs


def hexagon_mask():
    return centred("hex_mask", 300, 340, fill(hexagon(168), WHITE))


def dashed_ring(name, size, count, width):
    """A white ring of arcs, to be tinted and turned."""
    r = size / 2 - width / 2 - 2

    def point(angle):
        return f"{r * math.sin(angle):.2f} {-r * math.cos(angle):.2f}"
    step = math.tau / count
    arcs = "".join(f"M{point(i * step)}A{r} {r} 0 0 1 {point((i + .62) * step)}" for i in range(count))
    return centred(name, size, size, line(oval(0, 0, r), WHITE, 1.5, .5) + line(arcs, WHITE, width))


def frames(prefix, count, width, height, draw):
    """An animation; `draw` gets the phase, from 0 up to 1, and draws around the origin."""
    return [centred(f"{prefix}{i:02}", width, height, draw(i / count)) for i in range(count)]


def lit_ground(w, h, colour=ROYAL):
    """A quiet backdrop for busy screens: a chalk pitch on dark cloth under a floodlight."""
    x, y = w / 2, h / 2
    chalk = (box(36, 40, w - 72, h - 80) + f"M36 {y}H{w - 36}" + oval(x, y, 110)
             + f"M{x - 150} 40v150h300v-150M{x - 150} {h - 40}v-150h300v150M{x - 60} 190q60 60 120 0"
             + f"M{x - 60} {h - 190}q60-60 120 0")
    return (fill(box(0, 0, w, h), linear(dark(colour, .2), NAVY, NIGHT)) + slashes(w, h, alpha=.025, pitch=120)
            + glow(x, h * .2, w * .9, h * .45, light(colour, .2), .55) + line(chalk, CYAN, 4, .1)
            + halftone(w, h, colour, .16, 14, 26))


def headline(words, size, paint=None):
    """Big lettering around the origin, as on the logo."""
    paint = paint or linear("#fffbd0", (.5, "#ffdc3a"), (.52, "#ffb81a"), ORANGE)
    return sticker(WHITE, size / 22, label(0, 0, words, size, paint))
