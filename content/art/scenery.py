"""Whole-screen backdrops, 640 wide."""
import random

from art import stadium
from art.controls import halftone
from art.draw import (CYAN, NAVY, NIGHT, ROYAL, WHITE, at, blend, blur, box, dark, fill, glow, inked, light, line, linear,
                      oval, rays)
from art.props import GEMS, drink, football, gem, shirt

WIDTH = 640
STAGE = 1136  # the height of a backdrop that is stretched over the stage
TALLEST_STAGE = 1600


def arena(height, horizon):
    """The stadium at dusk, seen from the centre circle; the grass begins at `horizon`."""
    roof = horizon - 180
    chalk = f"M0 {horizon + 20}H640M320 {horizon + 20}V{height}" + oval(320, horizon + 170, 290, 84)
    return (stadium.sky(roof) + stadium.floodlight(46, roof - 118, .9) + stadium.floodlight(594, roof - 118, .9, True)
            + stadium.stands(roof, horizon - 24, 56, 4.6) + stadium.hoardings(horizon - 28, 28)
            + stadium.turf(horizon, height, 4) + line(chalk, WHITE, 5, .45)
            + blend("screen", glow(320, horizon - 80, 330, 260, "#ffd88a", .5))
            + fill(box(0, horizon + 160, WIDTH, height - horizon - 160), linear(NIGHT + "00", NIGHT + "d0")))


def veiled(art, colour, alpha, height=STAGE):
    """Pushes a scene out of focus, so that text can stand on it."""
    whole = box(0, 0, WIDTH, height)
    return (fill(whole, colour) + blur(3, at(-10, -10, art, 1.03)) + blend("multiply", fill(whole, "#8c9cff", .8))
            + fill(whole, colour, alpha))


def sunburst(height, colour, centre=.42):
    y = height * centre
    return (fill(box(0, 0, WIDTH, height), linear(dark(colour, .55), (centre, dark(colour, .1)), dark(colour, .75)))
            + glow(320, y, 460, 520, light(colour, .35), .7) + rays(320, y, height, WHITE, .06, 16)
            + halftone(WIDTH, height, colour, .25, 14, 26))


def drifting_gems(height, alpha):
    """Faint gems down both sides."""
    rng, kinds = random.Random(2), [*GEMS, "ball"]
    gems = "".join(at(320 + (-1) ** i * rng.uniform(215, 310), y, gem(kinds[i % len(kinds)]), rng.uniform(.7, 1.3),
                      rng.uniform(-30, 30)) for i, y in enumerate(range(50, height, 105)))
    return f'<g opacity="{alpha}">{gems}</g>'


def rain(height):
    rng = random.Random(4)
    return line("".join(f"M{rng.uniform(0, 680):.0f} {rng.uniform(-40, height):.0f}l-14 52" for _ in range(170)),
                CYAN, 1.5, .2)


def dugout(height):
    """The bench seen from the touchline: two tiers of empty seats under the roof's light, hazy."""
    middle = height / 2
    wall = (fill(box(0, 0, WIDTH, height), linear("#2a3a8c", NAVY, NIGHT))
            + line("".join(f"M0 {y}H{WIDTH}" for y in range(30, int(height), 64)), CYAN, 2, .05))
    seat = (inked(box(-36, -64, 72, 62, 18), linear(ROYAL, dark(ROYAL, .45)), 3)
            + fill(box(-28, -58, 56, 14, 7), WHITE, .22) + inked(box(-42, -6, 84, 16, 6), dark(ROYAL, .3), 3))
    tiers = ""
    for y, shift in ((middle - 70, 0), (middle + 150, 53)):
        step = fill(box(0, y + 10, WIDTH, 34), linear(dark(NAVY, .1), dark(NAVY, .55))) + fill(box(0, y + 10, WIDTH, 3),
                                                                                               "#6a78d8", .5)
        tiers += step + "".join(at(x, y, seat) for x in range(shift - 53, WIDTH + 60, 106))
    return (wall + glow(320, 0, 520, 260, "#8fa8ff", .35) + tiers
            + fill(box(0, 0, WIDTH, height), NIGHT, .35) + glow(320, middle, 420, 300, ROYAL, .18))


def locker_room(height):
    """The dressing room where new players wait: a wall of lockers over a bench, on a floor at the bottom edge."""
    floor, seat = height - 150, height - 250
    lockers = ""
    for i, x in enumerate(range(-30, WIDTH + 30, 112)):
        door = box(x + 6, 120, 100, seat - 150, 8)
        vents = "".join(f"M{x + 30} {y}h52" for top in (150, seat - 120) for y in range(top, top + 60, 14))
        lockers += (inked(door, linear(dark(ROYAL, .2), dark(ROYAL, .55)), 3) + fill(box(x + 14, 128, 20, seat - 170, 6),
                                                                                  WHITE, .07)
                    + line(vents, NIGHT, 4, .8) + inked(box(x + 84, seat - 330, 10, 44, 5), "#8fa0d8", 2)
                    + fill(oval(x + 56, 260, 22), "#ffffff", .08 if i % 2 else .04))
    bench = (fill(box(0, seat + 40, WIDTH, 40), linear("#1a2060", NIGHT))
             + inked(box(-10, seat, WIDTH + 20, 34, 8), linear("#c8884a", "#8a5426"), 3)
             + line(f"M0 {seat + 12}H{WIDTH}", "#e8b070", 3, .6))
    kit = (at(120, seat - 30, shirt(), 1.1, -8) + at(420, seat - 22, football(26, 20))
           + at(520, seat - 31, drink(), .9, 12))
    tiles = line("".join(f"M{x} {floor}L{320 + (x - 320) * 1.8:.0f} {height}" for x in range(-160, WIDTH + 200, 80))
                 + "".join(f"M0 {y}H{WIDTH}" for y in (floor + 40, floor + 95)), CYAN, 2, .12)
    return (fill(box(0, 0, WIDTH, height), linear(NIGHT, NAVY, (.8, NAVY), NIGHT)) + lockers
            + fill(box(0, floor, WIDTH, height - floor), linear("#2a3a8c", NIGHT)) + tiles + bench + kit
            + glow(320, 40, 520, 360, "#8fa8ff", .3) + fill(box(0, 0, WIDTH, height), NIGHT, .3)
            + halftone(WIDTH, height, NIGHT, .3, 8, 22))
