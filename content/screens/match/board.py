"""The board, its gems, their markers and what flashes when they match."""
from art import icons
from art.draw import (CORAL, INK, ROYAL, WHITE, at, blur, box, dark, fill, glow, halo, inked, light, line, linear, oval,
                      poly, ring, rounded)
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
    yield centred("light", 260, 260, glow(0, 0, 110, 110, "#fff6c0") + fill(poly(ring(24, 128, 16, 80, 16)), WHITE, .9)
                  + glow(0, 0, 56, 56, WHITE))
    yield centred("damage_splash", 330, 180, splash())


def assets():
    return atlas("app/assets/game/match_board", sprites())
