"""The board, its gems, their markers and what flashes when they match; also the marks of the board with special gems."""
import math

from art import icons
from art.draw import (CORAL, CYAN, GOLD, INK, ORANGE, ROYAL, VIOLET, WHITE, at, blur, box, clip, crescent, dark, fill,
                      glow, halo, inked, light, line, linear, mix, oval, poly, radial, ring, rounded, sparkle)
from art.props import EMBLEMS, GEMS, football, gem
from baker.assets import Sprite, atlas, centred

CELL, COLUMNS, ROWS = 78, 8, 7
BOARD_WIDTH, BOARD_HEIGHT = 627, 550
OWNERS = {"user": ROYAL, "rival": CORAL}
SWORD = "M0-34L9-22V8H20V17H5V31H-5V17H-20V8H-9V-22Z"
MARKERS = {"attack": at(0, 0, fill(SWORD, WHITE), 1.1, 40), "defense": fill(icons.SHIELD, WHITE),
           "damage": fill(icons.HEART, WHITE)}


def grid():
    left, top = (BOARD_WIDTH - COLUMNS * CELL) / 2, (BOARD_HEIGHT - ROWS * CELL) / 2
    cells = "".join(fill(box(left + column * CELL + 1, top + row * CELL + 1, CELL - 2, CELL - 2, 10),
                         "#303a7c" if (row + column) % 2 else "#262e68")
                    for row in range(ROWS) for column in range(COLUMNS))
    outline = box(1, 1, BOARD_WIDTH - 2, BOARD_HEIGHT - 2, 14)
    return fill(outline, "#161a48") + cells + line(outline, "#c4d2ff", 2.5)


def outline_of(kind):
    return rounded(GEMS[kind][1], 6) if kind in GEMS else oval(0, 0, 33)


def colour_of(kind):
    return light(GEMS[kind][0][1], .3) if kind in GEMS and kind != "black" else "#c4d2ff"


def gem_glow(kind):
    d = outline_of(kind)
    return at(0, 2, blur(2.6, line(d, colour_of(kind), 9)) + fill(d, WHITE, .1) + line(d, WHITE, 3.5), .94)


def symbol(kind):
    sign = football(16) if kind == "ball" else inked(EMBLEMS[GEMS[kind][2]], WHITE, 1.5, dark(colour_of(kind), .5))
    return at(0, 0, halo(colour_of(kind), 2.4, sign), 2)


def marker(sign, colour):
    """Brackets in the owner's colour and a badge in one corner, which leave the gem itself in sight."""
    brackets = "M-33-16V-26Q-33-33-26-33H-16M16-33H26Q33-33 33-26V-16M-33 16V26Q-33 33-26 33H-16"
    return (line(brackets, INK, 9) + line(brackets, light(colour, .3), 5)
            + at(18, 18, line(oval(0, 0, 16), INK, 8) + inked(oval(0, 0, 15), linear(light(colour, .2), colour), 2,
                                                              WHITE)
                 + at(0, 0, sign, .33)))


def selection():
    """A gold frame round the chosen cell, lit from within, that leaves the gem in sight."""
    d = box(-34, -34, 68, 68, 14)
    return (blur(2.5, line(d, GOLD, 7, .8)) + line(d, INK, 7.5) + line(d, linear("#fff38a", GOLD, ORANGE), 4)
            + line(box(-30, -30, 60, 60, 10), "#fff6c0", 1.5, .7) + sparkle(-31, -31, 7))


RAINBOW = ("#ff3b3b", ORANGE, "#ffd21f", "#46d42a", "#2aa2ff", VIOLET, "#ff52dc")


def prism():
    """The gem that clears a colour: a cut stone whose bevels go round every colour, about a white-hot star."""
    outline = ring(14, 37)
    inner = [(x * .62, y * .62) for x, y in outline]
    facets = ""
    for i, a in enumerate(outline):
        b, tone = outline[(i + 1) % len(outline)], RAINBOW[i % len(RAINBOW)]
        lit = (.85 * (b[0] - a[0]) - .52 * (b[1] - a[1])) / math.dist(a, b)
        tone = mix(tone, WHITE if lit > 0 else INK, abs(lit) * .35)
        facets += inked(poly([a, b, inner[(i + 1) % len(inner)], inner[i]]), tone, .3, tone)
    d, table = rounded(outline, 5), rounded(inner, 2)
    facets += fill(table, radial(WHITE, (.5, "#fff3b0"), "#ff9ad8"))
    star = rounded(ring(10, 17, 7.5), 1.5)
    facets += at(0, 1.2, fill(star, "#c0308a", .55)) + inked(star, linear(WHITE, "#fff6c0"), 1.4, "#e05aa8")
    facets += crescent(d, -1.2, -2, WHITE, .5) + crescent(d, 1, 1.6, INK, .35)
    return (at(0, 3.5, inked(d, "#0a0a28", 2.4, "#0a0a28")) + line(d, INK, 4.8) + clip(d, facets)
            + sparkle(-22, -24, 8))


ARROW = "M1-12L15 0L1 12V5H-10V-5H1Z"


def arrows(turn):
    """What a striped gem wears over its own picture: an arrow out to each end of the line that it clears, leaving the
    middle to the count of its marker."""
    head = inked(ARROW, linear(WHITE, "#c8f6ff"), 2.2)
    return at(0, 0, halo(CYAN, 2.2, at(21, 0, head) + at(-21, 0, head, flip=True)), 1, turn)


def splash():
    points = [(x * 1.5, y * .78) for x, y in ring(26, 96, 58, 78, 54, 104, 62, 84, 56, turn=7)]
    d = rounded(points, 3)
    return inked(d, "#e0e0e0", 4, "#303030") + at(0, 0, fill(d, WHITE), .8)


def sprites():
    yield Sprite("grid_bg", BOARD_WIDTH, BOARD_HEIGHT, grid())
    for kind in (*GEMS, "ball"):
        yield centred(kind, CELL, CELL, at(0, 2, gem(kind), .94))
        yield centred(f"{kind}_glow", 88, 88, gem_glow(kind))
        yield centred(f"{kind}_effect", 110, 110, symbol(kind))
    for name, sign in MARKERS.items():
        for owner, colour in OWNERS.items():
            yield centred(f"{name}_{owner}", CELL, CELL, marker(sign, colour))
    yield centred("effect", CELL, CELL, selection())
    yield centred("special", CELL, CELL, at(0, 2, prism(), .94))
    yield centred("flechas_horizontales", CELL, CELL, arrows(0))
    yield centred("flechas_verticales", CELL, CELL, arrows(90))
    yield centred("light", 260, 260, glow(0, 0, 110, 110, "#fff6c0") + fill(poly(ring(24, 128, 16, 80, 16)), WHITE, .9)
                  + glow(0, 0, 56, 56, WHITE))
    yield centred("damage_splash", 330, 180, splash())


def assets():
    return atlas("app/assets/game/match_board", sprites())
