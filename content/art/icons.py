"""Symbols of the interface. All are centred on the origin and about 76 across, unless they say otherwise."""
import math
import random

from art.draw import (CORAL, CREAM, CYAN, GOLD, INK, LIME, NAVY, ORANGE, ROYAL, VIOLET, WHITE, at, box, brush, cel,
                      clip, crescent, dark, fill, glow, inked, label, light, line, linear, oval, poly, ring, rounded,
                      sparkle, sticker)
from art.props import coin, premium_coin, shirt

PLUS = rounded([(-9, -28), (9, -28), (9, -9), (28, -9), (28, 9), (9, 9), (9, 28), (-9, 28), (-9, 9), (-28, 9),
                (-28, -9), (-9, -9)], 4)
ARROW = rounded([(-30, -12), (0, -12), (0, -30), (33, 0), (0, 30), (0, 12), (-30, 12)], 5)
PLAY = rounded([(-20, -28), (30, 0), (-20, 28)], 8)
TICK = rounded([(-33, 2), (-20, -11), (-8, 2), (21, -29), (34, -16), (-8, 29)], 4)
HEART = "M0 31C-46 2-35-30-16-30Q-5-30 0-18Q5-30 16-30C35-30 46 2 0 31Z"
SHIELD = "M0-32Q14-23 29-23Q32 18 0 34Q-32 18-29-23Q-14-23 0-32Z"


def glossy(d, colour, ink=4):
    """Any outline as a piece of candy."""
    return (inked(d, linear(light(colour, .55), colour, dark(colour, .15)), ink)
            + clip(d, crescent(d, 1.5, 2.5, WHITE, .75) + crescent(d, -1, -3.5, dark(colour, .4), .6)))


def glyph(d, ink=INK):
    """A white sign for the face of a button."""
    return at(0, 4, inked(d, ink, 4.5, ink)) + inked(d, linear(WHITE, WHITE, "#cfe0ff"), 4.5, ink)


def cross():
    return at(0, 0, glyph(PLUS), turn=45)


def double_play():
    return at(-16, 0, glyph(PLAY), .85) + at(17, 0, glyph(PLAY), .85)


def pause():
    return glyph(box(-22, -26, 15, 52, 5) + box(7, -26, 15, 52, 5))


def refresh():
    arc = "M20 14A24 24 0 1 1 14-20"
    head = rounded([(4, -8), (33, -5), (26, -35)], 3)
    return line(arc, INK, 19) + inked(head, WHITE, 4) + line(arc, WHITE, 11)


def padlock():
    shackle, body = "M-15-4V-17A15 15 0 0 1 15-17V-4", box(-27, -8, 54, 42, 10)
    return (line(shackle, INK, 16) + line(shackle, "#c4d2f5", 8.5) + line("M-16-17A16 16 0 0 1-2-33", WHITE, 2.5)
            + glossy(body, GOLD, 3.6) + fill("M-3 12A7 7 0 1 1 3 12L5 24H-5Z", "#7a3410"))


def medal():
    tails = (inked(poly([(-26, -36), (-8, -36), (8, -4), (-8, 2)]), ROYAL)
             + inked(poly([(26, -36), (8, -36), (-8, -4), (8, 2)]), CORAL))
    return tails + at(0, 10, coin(), .72)


def podium():
    def step(x, top, colour, place):
        return glossy(box(x, top, 24, 32 - top, 3), colour, 3) + label(x + 12, top + 13, place, 18, slant=0)
    return (step(-36, -2, "#a9c0f5", 2) + step(12, 6, ORANGE, 3) + step(-12, -14, GOLD, 1)
            + at(0, -28, inked(poly(ring(10, 10, 4.6)), GOLD, 2)))


def gamepad(colour=WHITE):
    d = "M-18-20H18Q33-20 38 12Q40 26 29 25Q22 24 14 11H-14Q-22 24-29 25Q-40 26-38 12Q-33-20-18-20Z"
    return (glossy(d, colour) + at(-19, -4, fill(PLUS, NAVY), .32) + fill(oval(24, -8, 4), CORAL)
            + fill(oval(15, 0, 4), ROYAL))


def friends():
    person = oval(0, -14, 13) + "M-22 28Q-23 3 0 3Q23 3 22 28Z"
    return at(17, -3, glossy(person, CYAN), .85) + at(-10, 2, glossy(person, WHITE))


def cart():
    basket = rounded([(-22, -17), (34, -17), (26, 13), (-15, 13)], 5)
    handle = "M-35-27H-25L-14 19H24"
    return (line(handle, INK, 14) + inked(oval(-9, 29, 5) + oval(19, 29, 5), WHITE, 4) + line(handle, WHITE, 6)
            + inked(basket, linear(WHITE, "#cfe0ff"), 4) + line("M-6-9L-4 5M6-9V5M18-9L16 5", "#1f7a24", 4))


def surprise():
    """A wrapped gift with a question mark."""
    bow = "M0-19Q-10-42-22-33Q-28-21 0-19Q10-42 22-33Q28-21 0-19Z"
    return (glossy(bow, GOLD, 2.4) + glossy(box(-27, -8, 54, 43, 5), VIOLET, 2.4)
            + glossy(box(-32, -20, 64, 15, 4), light(VIOLET, .2), 2.4) + inked(box(-6, -20, 12, 15), GOLD, 1.2)
            + label(0, 14, "?", 32, GOLD) + sparkle(-29, -25, 8))


def silhouette(colour):
    """A footballer's head and shoulders, 150 across, standing on the origin."""
    d = ("M-74 0Q-74-46-22-54L-17-66Q-38-80-40-108L-52-118L-39-125L-46-146L-25-142L-20-164L-3-149L14-166L21-145"
         "L44-150L38-128L52-120L40-108Q38-80 17-66L22-54Q74-46 74 0Z")
    return (inked(d, linear(light(colour, .15), dark(colour, .25)), 3, dark(colour, .55))
            + clip(d, crescent(d, 3, 2, WHITE, .22) + line("M-24-54Q0-26 24-54", light(colour, .3), 5)))


def whistle():
    """Its mouthpiece is on the origin, and it is being blown."""
    d = "M-4-9H52A24 24 0 1 1 28 12V8H-4Z"
    toots = brush("58 -20 62 -34 70 -46, 76 -12 86 -22 96 -28, 44 -22 42 -34 42 -46", 5, WHITE)
    marks = inked(box(30, -12, 12, 8, 2), INK, 1) + line(oval(52, 15, 12), "#7a8ac8", 3)
    return cel(d, linear(WHITE, "#b4c4ee"), marks, (-3, -5), rim=0) + sticker(INK, 2, toots) + sparkle(64, 2, 9)


def locker():
    door = box(-24, -35, 48, 70, 5)
    return (glossy(door, ROYAL, 2.2) + inked(box(-19, -20, 38, 49, 3), "#18205a", 1)
            + line("M-12-29H12M-12-25H12", NAVY, 1.8) + line("M0-20V-12M-10-8L0-13L10-8", CREAM, 1.4)
            + at(0, 6, shirt(), .52) + at(23, 23, glossy(PLUS, LIME, 5), .44))


def hand(is_pressing=False):
    """A gloved hand, 135 by 130 from the origin, whose fingertip is at (115, 65)."""
    tip = 102 if is_pressing else 109
    palm = f"M26 52Q40 34 60 40Q72 44 74 54H{tip}A11 11 0 0 1 {tip} 76H80V108Q60 122 42 114Q30 110 26 102Z"
    fingers = "".join(cel(box(58, y, w, 15, 9), WHITE, shade=(0, -4), rim=0, ink=2.4)
                      for y, w in ((102, 26), (89, 32), (76, 36)))
    thumb = cel("M42 58Q56 50 66 62L76 80Q76 91 65 88L52 76", WHITE, shade=(3, -4), rim=0, ink=2.2)
    lines = brush("118 44 122 40 127 34, 118 86 122 90 127 96", 4, GOLD) if is_pressing else ""
    return (cel(palm, WHITE, shade=(0, -6), rim=0, ink=3.4) + fingers + thumb
            + glossy(box(8, 46, 20, 62, 8), ORANGE, 3.2) + line("M18 52V102", CREAM, 3) + lines)


def heap(count, piece=coin):
    """A mound of up to 15 pieces, about 150 by 120."""
    rng = random.Random(count)
    base = math.ceil((math.sqrt(8 * count + 1) - 1) / 2)
    rows, left = [], count
    for width in range(base, 0, -1):
        if left:
            rows.append(min(width, left))
            left -= rows[-1]
    size = 1.9 / (1 + .62 * (base - 1)) if base > 2 else .95
    step, rise = size * 46, size * 36
    art = ""
    for level, width in reversed(list(enumerate(rows))):
        for i in range(width):
            art += at((i - (width - 1) / 2) * step, ((len(rows) - 1) / 2 - level) * rise + rng.uniform(-2, 2),
                      piece(), size, rng.uniform(-22, 22))
    return glow(0, 0, 75, 60, GOLD if piece is coin else "#e0a0ff", .6) + art


def chest(piece=coin):
    """An open chest that overflows, about 150 by 130."""
    wood = "#b0562a" if piece is coin else "#4a3ab8"
    lid, body = "M-56-6L-50-46Q0-62 50-46L56-6Z", rounded([(-60, 4), (60, 4), (54, 58), (-54, 58)], 7)
    bands = "".join(glossy(box(x, 4, 13, 54, 2), GOLD, 1.6) for x in (-46, 33))
    return (glossy(lid, dark(wood, .3), 3) + at(0, -14, heap(10, piece), .78) + glossy(body, wood, 3)
            + line("M-56 26H56M-54 42H54", dark(wood, .35), 1.5) + bands + glossy(box(-63, 0, 126, 12, 4), GOLD, 2.4)
            + at(0, 24, padlock(), .38) + at(-58, 50, piece(), .36, -14) + at(56, 52, piece(), .32, 12)
            + sparkle(40, -44, 11))


def premium_heap(count):
    return heap(count, premium_coin)
