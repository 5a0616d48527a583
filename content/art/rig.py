"""One paper-doll rig for every footballer.

Each piece is drawn once, around its own pivot, with limbs hanging straight down. A pose is
only a set of joint angles (degrees, clockwise), so a timeline can tween between any two.
"""
from dataclasses import dataclass
from typing import Callable, NamedTuple

from art import heads
from art.draw import (GOLD, INK, SKIN_SHADE, WHITE, at, box, brush, cel, dark, fill, inked, label, line, oval, poly,
                      ring)

BUILDS = {  # half-widths of shoulders, waist and hips; limb thickness
    "slim": (39, 28, 35, .96), "athletic": (49, 34, 37, 1.12), "heavy": (66, 54, 50, 1.45),
    "round": (56, 66, 54, 1.35), "sturdy": (53, 40, 43, 1.22), "giant": (76, 48, 46, 1.6), "baggy": (44, 46, 46, .86),
}
UPPER_ARM, FOREARM, THIGH, SHIN = 50, 46, 72, 68
SOLE = 186  # below the hips, when standing
PATTERNS = {
    "stripes": "".join(box(x, -120, 13, 140) for x in (-56, -28, 0, 28, 56)),
    "hoops": "".join(f"M-80 {y}q80 18 160 0v15q-80 18-160 0Z" for y in (-86, -56, -26)),
    "sash": "M-60-104L-34-116L70 0L40 14Z",
    "chevron": "M-70-98L8-62L70-98V-76L8-40L-70-76Z",
    "half": "M6-120Q14-50 6 20H80V-120Z",
    "quarters": "M6-120H90V-50H6ZM-90-50H6V20H-90Z",
    "band": "M-90-72q90 18 180 0v26q-90 18-180 0Z",
    "yoke": "M-90-120H90V-80Q6-56-90-80Z",
    "pinstripes": "".join(box(x, -120, 3, 140) for x in range(-66, 80, 15)),
    "peaks": "M-90 20V-14L-46-52L-24-30L6-70L34-32L52-48L90-10V20Z",
    "sunburst": "".join(poly([(7, 14), (7 + a[0], 14 + a[1]), (7 + b[0], 14 + b[1])])
                        for a, b in zip(ring(24, 150, turn=-7)[::2], ring(24, 150, turn=8)[::2])),
    "waves": "M-90-34q15-16 30 0t30 0t30 0t30 0t30 0t30 0V20H-90Z",
    "diamonds": "".join(f"M{x} -76l16 26l-16 26l-16-26Z" for x in (-57, -25, 7, 39, 71)),
    "zip": "M4-90h6V20H4ZM-90-76q90 18 180 0v7q-90 18-180 0Z",
    "zigzag": ("M-80-50l20-16 20 16 20-16 20 16 20-16 20 16 20-16 20 16v20"
               "l-20-16-20 16-20-16-20 16-20-16-20 16-20-16-20 16Z"),
}


@dataclass(frozen=True)
class Hero:
    name: str
    role: str
    number: int | str
    build: str
    skin: str
    jaw: str
    nose: str
    eyes: str
    iris: str
    style: object
    hair: str
    accent: str
    shirt: str
    trim: str
    shorts: str
    pattern: str
    boots: str
    brow: float = 6
    brow_colour: str = ""  # darkened hair colour unless given
    lashes: bool = False
    earring: bool = False
    marks: str = ""
    underlayer: str = ""  # colour of long sleeves and leggings
    stature: float = 1  # applied by pictures that show the whole figure


@dataclass(frozen=True)
class Pose:
    mood: str
    near_arm: tuple  # shoulder, elbow, wrist, hand shape
    far_arm: tuple
    near_leg: tuple = (16, -6, -10)  # hip, knee, ankle
    far_leg: tuple = (-24, 18, 6)
    hips: float = 0
    torso: float = 0
    head: float = 0
    tail: float = 0


def _limb(hero, length, top, swell, end, inside=""):
    """A tapered limb with a round cap at each end; its outline is open at the upper joint."""
    edge = (f"M{-top} 0C{-swell} {length * .35} {-end - 1} {length * .7} {-end} {length}"
            f"A{end} {end} 0 0 0 {end} {length}C{end + 1} {length * .7} {swell * .92} {length * .35} {top} 0")
    return cel(edge + f"A{top} {top} 0 0 0 {-top} 0Z", hero.underlayer or hero.skin, inside, (8, 0),
               None if hero.underlayer else SKIN_SHADE, edge=edge, form=edge + f"V-40H{-top - 16}Z")


def upper_arm(hero, k, far=False):
    w = 17 * k
    edge = f"M{w - 1} 10L{w + 1} 28Q0 34 {-w - 1} 28L{2 - w} 0Q{2 - w} {2 - w} 0 {2 - w}"
    d = edge + f"Q{w - 2} {2 - w} {w - 1} 10Z"
    sleeve = cel(d, hero.shirt, line("M-30 25Q0 32 30 25", hero.trim, 9), (9, 0), edge=None if far else edge)
    return _limb(hero, UPPER_ARM, 13 * k, 16 * k, 11 * k) + sleeve


def forearm(hero, k):
    return _limb(hero, FOREARM, 11 * k, 16 * k, 9 * k, inked(box(-20, 33, 40, 22), hero.trim, 2))


HANDS = {  # outline, finger creases
    "fist": ("M-9-1Q-17 6-17 18Q-17 31-9 31Q-5 35 0 32Q5 35 9 31Q16 31 16 22Q23 16 19 8Q15 1 9-1Z",
             "-9 31 -10 25 -8 19,0 32 -1 26 0 20,9 31 8 26 8 21,17 22 4 20 3 11"),
    "open": ("M-9-1Q-15 6-16 16L-23 31Q-22 39-16 35L-10 26L-11 42Q-6 48-3 42L-1 28L3 43Q9 47 11 40L9 24L10 18"
             "L21 23Q28 20 24 15Q18 4 9-1Z", "8 17 2 14 2 7"),
    "vee": ("M-9-1Q-17 6-17 18Q-17 29-10 29L-6 29L-9 48Q-4 55 1 49L5 31L14 48Q22 51 23 43L15 22Q22 16 19 8Q15 1 9-1Z",
            "-6 29 -5 24 -4 18,16 22 2 22 0 12"),
}


def hand(hero, k, shape):
    d, creases = HANDS[shape]
    if hero.role != "GK":
        return at(0, 0, cel(d, hero.skin, brush(creases, 2.6), (5, -2), SKIN_SHADE, ink=3), 1.08 * k ** .7)
    glove = cel(d, WHITE, fill(oval(-2, 12, 11, 10), hero.accent) + brush(creases, 2), (4, -2), ink=2.3)
    return at(0, 0, glove + inked(box(-12, -5, 24, 8, 3), hero.accent, 2), 1.5)


def thigh(hero, k):
    w = 22 * k
    edge = f"M{-w + 2} -4L{-w - 1} 42Q0 50 {w + 1} 42L{w - 3} -4"
    stripe = line(f"M{-w + 9} -10L{-w + 7} 50", hero.trim, 5) + brush(f"{w} 16 8 20 0 28", 3, dark(hero.shorts))
    shorts = cel(edge + f"A{w - 2.5} {w - 2.5} 0 0 0 {-w + 2} -4Z", hero.shorts, stripe, (12, 0), edge=edge)
    return _limb(hero, THIGH, 18 * k, 23 * k, 14.5 * k) + shorts


def shin(hero, k):
    sock = inked("M-34 12Q0 20 34 12V90H-34Z", hero.shirt, 2.2) + line("M-34 21Q0 29 34 21", hero.trim, 6)
    return _limb(hero, SHIN, 14.5 * k, 22 * k, 10 * k, sock)


def boot(hero, k):
    d = "M-12-4Q0 2 11-5Q20 6 36 9Q52 12 50 24L-15 24Q-20 10-12-4Z"
    studs = "".join(inked(poly([(x - 4, 26), (x + 4, 26), (x + 2.5, 32), (x - 2.5, 32)]), "#dfe4f5", 2)
                    for x in (-9, 2, 26, 39))
    marks = (fill("M-16 8L2 11L0 6L24 17L6 16L8 20Z", WHITE) + brush("30 12 42 12 46 18", 3, WHITE, .7)
             + line("M16 1l-3 5M23 5l-3 5", INK, 2))
    return at(0, 0, studs + cel(d, hero.boots, marks, (2, -5)) + inked(box(-16, 23, 67, 4, 2), WHITE, 2),
              1.08 * k ** .5)


def pelvis(hero):
    h = BUILDS[hero.build][2]
    return cel(f"M{-h + 2}-8H{h - 2}L{h + 1} 16Q0 40 {-h - 1} 16Z", hero.shorts, rim=0)


def torso(hero, mirrored=False):
    s, w, h, k = BUILDS[hero.build]
    d = (f"M{-h - 1} 4C{-w} -18 {-w} -34 {3 - s} -62C{-s} -76 {-s - 2} -92 {8 - s} -98L-14-108H20L{s - 8} -99"
         f"C{s + 2} -92 {s + 4} -72 {s - 1} -58C{w + 2} -36 {w} -20 {h + 1} 4Q2 16 {-h - 1} 4Z")
    crest = at(s * .58, -76, inked("M-6-7H6V1Q6 6 0 9Q-6 6-6 1Z", GOLD, 1.6) + fill(poly(ring(10, 4, 2)), INK))
    folds = brush(f"{-w} -20 -10 -8 8 -8,{w} -12 {w - 8} -4 {w - 22} -1,{8 - s} -62 {14 - s} -48 {26 - s} -42",
                  3.4, dark(hero.shirt), .8)
    n = 13 * k
    collar = f"M{3 - n - 4} -112Q{3 - n} -94 7 -86Q{3 + n} -94 {3 + n + 4} -112"
    neck = f"M{3 - n} -132V-106Q{5 - n} -96 7 -90Q{1 + n} -96 {3 + n} -106V-132Z"
    marks = (fill(PATTERNS[hero.pattern], hero.trim) + folds + crest
             + at(7, -42, label(0, 0, hero.number, 30, slant=0), flip=mirrored)
             + line(collar, INK, 14) + line(collar, WHITE, 9))
    return cel(d, hero.shirt, marks, (18, -4)) + cel(neck, hero.skin, "", (4, 31), SKIN_SHADE, 0, 2.4)


def head(hero, mood):
    """All of the head that lies in front of the body, around the middle of the skull."""
    hair = hero.style(hero)
    _, near, far, _ = heads.MOODS[mood]
    front = (heads.face(hero, hair["hairline"]) + hair.get("beard", "")
             + at(0, 5 if hero.jaw in ("square", "long") else 0, heads.mouth(hero, mood))
             + hair.get("moustache", "") + heads.nose(hero)
             + at(-13, 6, heads.eye(hero, mood)) + at(40, 6, heads.eye(hero, mood, far=True))
             + ("" if hair.get("covers_ear") else heads.ear(hero)) + hair["front"]
             + at(-12, -17 + near[0], heads.brow(hero), turn=near[1])
             + at(41, -17 + far[0], heads.brow(hero, far=True), turn=-far[1]) + hair.get("eyewear", ""))
    if mood == "tired":
        front += at(-42, -6, inked("M0-13Q10 2 8 7Q0 16-8 7Q-10 2 0-13Z", "#8fe3ff", 2) + fill(oval(2, 5, 2, 3), WHITE))
    return front


class Piece(NamedTuple):
    """A picture around its pivot. Equal names mean equal pictures; `extent` is (x, y, width, height)."""
    name: str
    extent: tuple
    draw: Callable[[], str]
    sharpness: float = 2  # pixels per unit, once baked
    # Without a clear pixel, and so baked on an atlas of its own, which the game then draws as hiding what lies beneath.
    opaque: bool = False


class Joint(NamedTuple):
    """A pivot in its parent, with the pieces and joints that turn with it, back to front."""
    x: float
    y: float
    turn: float
    parts: tuple


def skeleton(hero, pose, mirrored=False):
    """The posed footballer as a tree from the hips. Every pose of one hero gives a tree of the same shape."""
    s, w, h, k = BUILDS[hero.build]
    hair = hero.style(hero)

    def piece(name, extent, draw):
        return Piece(f"{hero.name}_{name}", extent, draw)

    def limb(name, length, draw):
        return piece(name, (-24 * k - 6, -22 * k - 10, 48 * k + 12, length + 38 * k + 16), draw)

    def arm(x, shoulder, elbow, wrist, shape):
        far = x > 0
        flip = abs(shoulder + elbow) > 120 and not far  # thumbs stay toward the body
        end = piece(f"{shape}{'_raised' * flip}", (-46, -16, 92, 106),
                    lambda: at(0, 0, hand(hero, k, shape), flip=flip))
        lower = Joint(0, UPPER_ARM, elbow, (limb("forearm", FOREARM, lambda: forearm(hero, k)),
                                            Joint(0, FOREARM + 2, wrist, (end,))))
        return Joint(x, -83, shoulder, (limb(f"arm{'_far' * far}", UPPER_ARM, lambda: upper_arm(hero, k, far)), lower))

    def leg(x, hip, knee, ankle):
        foot = Joint(0, SHIN, ankle, (piece("boot", (-32, -14, 112, 64), lambda: boot(hero, k)),))
        lower = Joint(0, THIGH, knee, (limb("shin", SHIN, lambda: shin(hero, k)), foot))
        return Joint(x, 14, hip, (limb("thigh", THIGH, lambda: thigh(hero, k)), lower))

    def on_neck(*parts):
        return Joint(4, -114, pose.head, (Joint(-2, -62, 0, parts),))

    behind = []
    if "tail" in hair:
        behind.append(Joint(*hair["tail_pivot"], pose.tail,
                            (piece("tail", (-120, -76, 268, 280), lambda: hair["tail"]),)))
    if "back" in hair:
        behind.append(piece("back", (-128, -154, 244, 264), lambda: hair["back"]))
    reach = max(s, w, h) + 10
    chest = piece(f"torso{'_mirrored' * mirrored}", (-reach, -138, 2 * reach, 156), lambda: torso(hero, mirrored))
    face = piece(pose.mood, (-118, -146, 236, 298), lambda: head(hero, pose.mood))
    return Joint(0, 0, pose.hips, (
        Joint(0, 0, pose.torso, (on_neck(*behind), arm(s - 6, *pose.far_arm))),
        piece("pelvis", (-h - 6, -14, 2 * h + 12, 50), lambda: pelvis(hero)),
        leg(h * .45, *pose.far_leg), leg(-h * .45, *pose.near_leg),
        Joint(0, 0, pose.torso, (chest, on_neck(face), arm(4 - s, *pose.near_arm)))))


def figure(hero, pose, mirrored=False):
    """The whole footballer, pivoted at the hips.

    `mirrored` faces left and keeps the shirt number readable.
    """
    def paint(part):
        if isinstance(part, Piece):
            return part.draw()
        return at(part.x, part.y, "".join(map(paint, part.parts)), turn=part.turn)
    return at(0, 0, paint(skeleton(hero, pose, mirrored)), flip=mirrored)
