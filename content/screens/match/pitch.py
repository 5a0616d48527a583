"""The ball, the zones that it runs through, and the duel's gauge."""
import math

from art.controls import bar_fill, frames
from art.draw import CORAL, GOLD, ORANGE, WHITE, at, box, fill, glow, inked, line, linear, oval, poly, ring, rounded
from art.props import football
from art.widgets import GILT, well
from baker.assets import Sprite, atlas, centred

BALL_RADIUS = 17
ZONE_HEIGHT = 112
ZONE_X = (0, 109, 258, 378, 454)
ZONE_PIECES = (4, 3, 3, 3, 4)
FAR_BORDERS, NEAR_BORDERS = (62, 186, 262, 378, 454, 578), (0, 109, 258, 382, 531, 640)


def zone_pieces(area):
    """Each piece is a slice of the zone with one chevron. Piece 1 is the head of the run, which blinks last."""
    count, left = ZONE_PIECES[area], ZONE_X[area]
    width = max(FAR_BORDERS[area + 1], NEAR_BORDERS[area + 1]) - left

    def point(across, y):
        far, near = (borders[area] + across * (borders[area + 1] - borders[area])
                     for borders in (FAR_BORDERS, NEAR_BORDERS))
        return far + (near - far) * y / ZONE_HEIGHT - left, y

    for word, sign, colour in (("derecha", 1, "#fff38a"), ("izquierda", -1, "#ff7a6a")):
        for piece in range(1, count + 1):
            start, end = ((count - piece + k) / count if sign > 0 else (piece - k) / count for k in (0, 1))
            corners = [point(start, 0), point(end, 0), point(end, ZONE_HEIGHT), point(start, ZONE_HEIGHT)]
            middle = point((start + end) / 2, 64)
            chevron = at(*middle, fill("M-12-16H1L13 0L1 16H-12L0 0Z", WHITE, .9), flip=sign < 0)
            # The slice covers a little of the zone's width, and the rest is kept as the frame around it.
            first = min(min(x for x, _ in corners), middle[0] - 13)
            last = max(max(x for x, _ in corners), middle[0] + 13)
            yield Sprite(f"zona{area + 1}-{word}{piece}", width, ZONE_HEIGHT,
                         fill(poly(corners), linear(colour + "00", colour + "90")) + chevron,
                         inked=(first, 0, last - first, ZONE_HEIGHT))


def hit(phase):
    grown = 1 - (1 - phase) ** 2
    return (fill(poly(ring(16, 26 + 32 * grown, 12 + 12 * grown)), GOLD, 1 - phase)
            + fill(poly(ring(16, 20 + 22 * grown, 10 + 8 * grown, turn=22)), WHITE, 1 - phase)
            + line(oval(0, 0, 20 + 34 * grown), WHITE, 5 * (1 - phase), 1 - phase))


def danger(phase):
    """Fire that wraps the ball and leaves its face in sight."""
    def fire(reach, shift):
        points = []
        for i, (x, y) in enumerate(ring(18, 1)):
            lick = reach * (.6 + .4 * math.sin(math.tau * (phase + shift + i * .31))) * (i % 2 == 0) * (1 - y) / 2
            points.append((x * (BALL_RADIUS + 4 + lick * .3), y * (BALL_RADIUS + 4) - lick))
        return rounded(points, 3) + oval(0, 0, BALL_RADIUS - 2)
    return (glow(0, -4, 40, 44, ORANGE, .45) + fill(fire(28, 0), linear(CORAL, ORANGE))
            + fill(fire(15, .2), linear(GOLD, "#fff6b0")))


def gauge():
    pointer = rounded([(0, -15), (16, 13), (-16, 13)], 4)
    yield Sprite("progress_bg", 400, 34, inked(box(3, 3, 394, 28, 10), linear(*GILT), 2.5)
                 + well(9, 7, 382, 20, 6, "#10123a"))
    yield centred("separator", 16, 46, inked(box(-4, -19, 8, 38, 4), linear(WHITE, "#bfd4ff"), 2.5))
    yield centred("progress_tab", 40, 36, inked(pointer, linear(*GILT[:3])))
    yield bar_fill("attack_bar", 188, 20)
    yield Sprite("attack_bar_glow", 60, 20, fill(box(0, 0, 60, 20, 4), linear(WHITE + "00", WHITE, x=1, y=0)))
    yield centred("attack_shine", 240, 240, glow(0, 0, 118, 118, GOLD) + fill(poly(ring(16, 118, 18, 66, 18)), WHITE)
                  + line(oval(0, 0, 70), WHITE, 4, .6))


def sprites():
    yield centred("attack_ball", 40, 40, football(BALL_RADIUS))
    yield centred("ball_shine", 40, 40, at(-6, -9, glow(0, 0, 9, 5, WHITE), turn=-32))
    yield centred("ball_shadow", 48, 16, glow(0, 0, 24, 8, "#0a2a30", .9))
    yield from gauge()
    yield from frames("ball_hit_00", 12, 120, 120, hit)
    yield from frames("ball_danger_00", 12, 84, 104, danger)


def assets():
    yield atlas("app/assets/game/match_pitch", sprites())
    zones = [piece for area in range(len(ZONE_X)) for piece in zone_pieces(area)]
    yield atlas("app/assets/game/match_zones", zones, scale=1.5)
