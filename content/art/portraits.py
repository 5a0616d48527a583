"""Heroes framed for the screens. Boxes are placed by their top left corner."""
from dataclasses import replace

from art.cast import POSES
from art.draw import (CREAM, GOLD, INK, NAVY, NIGHT, WHITE, at, box, brush, clip, fill, inked, light, line, linear,
                      oval, rounded, sparkle, sticker)
from art.hair import REACH
from art.rig import BUILDS, SOLE, figure
from art.widgets import GILT, STEEL, backdrop, frame

BRONZE = ("#ffdcb0", "#e0904a", "#a0522a", "#e8a468")
TIER_METALS = {1: BRONZE, 2: STEEL, 3: GILT}
COVER_SIZE = 237, 335
ATTACK_SIZE = 310, 297


def shadow(x, y, radius):
    return fill(oval(x, y, radius, radius * .18), "#0a2a30", .35)


def signature(billing):
    """The pose and face that a hero is known by."""
    return replace(POSES[billing.pose], mood=billing.mood)


def _sidestep(hero):
    """How far right a figure moves so that hair which trails behind it stays in the frame."""
    return 16 if REACH[hero.style][0] > 125 else 0


def standing(billing, x, ground, zoom, mirrored=False):
    """The whole hero with its soles on `ground`, at its own height."""
    zoom *= billing.hero.stature
    return at(x, ground - SOLE * zoom, figure(billing.hero, signature(billing), mirrored), zoom)


def body(billing, width, height):
    broad = BUILDS[billing.hero.build][0] > 52
    zoom, x = .85 if broad else .91, width / 2 + _sidestep(billing.hero) - (0 if billing.pose == "flex" else 5)
    return shadow(x + 8, height - 20, 92) + sticker(INK, 1.6, standing(_numberless(billing), x, height - 22, zoom))


def bust(billing, width, height, mood=None, shoulders=26):
    """Head and shoulders, as large as the hair allows and cut off by the bottom edge only."""
    left, right, top = REACH[billing.hero.style]
    zoom = min((width - 6) / max(left + right, 196), (height - 3) / (max(top, 100) + 68 + shoulders))
    pose = replace(POSES["stand"], mood=mood or billing.mood, head=0)
    x, y = width / 2 + (left - right - 4) / 2 * zoom, height + (108 - shoulders) * zoom
    return sticker(INK, 1.2, at(x, y, figure(billing.hero, pose), zoom))


def face(billing, width, height):
    """The bust on its own backdrop, clear of the frame and the level badge that the game lays over it."""
    return (backdrop(width, height, billing.colour)
            + sticker(WHITE, 2.5, at(10, 12, bust(billing, width - 14, height - 12, shoulders=46))))


def _numberless(billing):
    """For pictures that the game also shows mirrored."""
    return billing._replace(hero=replace(billing.hero, number=""))


def attack(billing):
    """The duel: the hero bursts in from the left, trailing its colour."""
    hero, pose = _numberless(billing).hero, POSES[billing.duel]
    zoom = .53 * (1 + hero.stature) / 2
    trail = (brush("2 120 70 112 190 126,6 214 70 214 170 200", 16, billing.colour, .85)
             + brush("0 166 80 164 200 164", 30, light(billing.colour), .85)
             + brush("14 92 50 88 110 96,10 142 50 140 120 144,20 240 60 240 110 232", 5, WHITE, .9))
    return trail + sticker(WHITE, 3, sticker(INK, 1.2, at(150, 182, figure(hero, pose), zoom)))


def cover(billing, tier):
    """The collectible card. The game writes level, stars, position and name over its left side and its foot."""
    w, h = COVER_SIZE
    metal = TIER_METALS[tier]
    hero = sticker(WHITE, 3, at(128, 278, figure(billing.hero, signature(billing)), .77))
    glints = "".join(sparkle(*spot) for spot in ((206, 36, 13), (216, 76, 7), (104, 26, 8))[:2 * tier - 2])
    plate = inked(f"M0 270L{w} 260V{h}H0Z", linear(NAVY, NIGHT), 2) + line(f"M0 272L{w} 262", metal[1], 3)
    tab = rounded([(0, 0), (98, 0), (88, 58), (0, 62)], 12)
    level = line(tab, INK, 10) + inked(tab, linear(WHITE, CREAM), 2.5, GOLD)
    position = inked("M0 232H82L74 270H0Z", linear(WHITE, CREAM), 2)
    return (clip(box(5, 5, w - 10, h - 10, 18), backdrop(w, h, billing.colour) + glints + level + hero + position + plate)
            + at(3, 3, frame(w - 6, h - 6, 18, metal, 6)))
