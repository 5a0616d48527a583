"""Head pieces, in three-quarter view facing right.

The origin is the middle of the skull (about 124 wide, 148 high); the face's midline is x = 15.
"""
from math import atan2, degrees

from art.draw import (CREAM, GOLD, INK, SKIN_SHADE, WHITE, at, blend, box, brush, cel, clip, dark, fill, glow, inked,
                      light, line, linear, mix, oval, poly, ring, sheen, warp)

SKULL = "M-62-10C-64-52-34-74 2-74C40-74 62-50 61-14"
JAWS = {
    "heart": SKULL + "Q58 2 61 14C64 30 56 44 44 56Q28 71 17 71C-4 70-36 58-50 38Q-60 18-62-10Z",
    "round": SKULL + "Q59 0 63 14C70 42 50 70 14 70C-20 70-44 58-54 36Q-61 16-62-10Z",
    "sharp": SKULL + "Q57 2 61 16Q60 38 52 52L30 74Q20 79 8 76L-36 56Q-58 36-62-10Z",
    "square": SKULL + "Q58 2 63 16L62 56Q58 70 46 82Q20 90-6 85L-46 64Q-60 44-62-10Z",
    "long": SKULL + "Q57 2 62 16Q60 42 50 60Q40 81 20 81Q2 81-12 72L-40 52Q-59 30-62-10Z",
}
NOSES = {  # shadow, ink stroke
    "button": ("M18 22Q26 30 16 33Q10 30 18 22Z", "20 21 30 29 17 33"),
    "point": ("M16 8L26 29L12 34Q16 22 16 8Z", "18 12 38 34 16 34"),
    "broad": ("M3 30Q16 36 32 28Q28 38 16 38Q6 38 3 30Z", "24 18 40 32 24 35,6 24 -2 32 8 35,8 33 16 39 25 34"),
}
EYES = {  # half-width, height above and below the corners, lift of the outer corner
    "round": (15, 22, 17, 0), "almond": (17, 20, 14, 3), "wide": (18, 21, 16, 4), "small": (14, 16, 11, 0),
}
MOODS = {  # upper lid drop (inner, outer), brow (rise, tilt) near and far, mouth
    "ready": ((4, 0), (0, 13), (-1, 10), "grin"),
    "warm": ((0, 0), (-4, -3), (-4, -3), "open"),
    "sly": ((7, 5), (2, 12), (-7, -6), "smirk"),
    "roar": ((6, 0), (2, 18), (2, 18), "laugh"),
    "cocky": ((5, 2), (1, 10), (-6, -6), "grin"),
    "calm": ((3, 1), (-1, 6), (-1, 6), "smile"),
    "joy": (None, (-6, -8), (-6, -8), "laugh"),
    "fierce": ((12, -2), (4, 27), (4, 27), "shout"),
    "tired": ((5, 13), (-2, -20), (-2, -20), "groan"),
}
MOUTHS = {  # opening, upper teeth, tongue
    "grin": ("M-12 41Q14 49 37 40Q32 59 14 59Q-5 58-12 41Z", "M-20 30H50V70H-20Z", None),
    "open": ("M-6 43Q14 47 33 42Q29 62 14 62Q-1 61-6 43Z", "M-20 30H50V47Q14 53-20 47Z", (13, 63)),
    "laugh": ("M-13 37Q14 43 39 36Q35 67 14 67Q-8 65-13 37Z", "M-20 30H50V43Q14 51-20 43Z", (12, 65)),
    "shout": ("M-8 41Q14 37 33 40Q39 52 32 64Q14 68-9 62Q-15 52-8 41Z", "M-20 30H50V46Q14 44-20 48Z", (11, 66)),
    "groan": ("M-4 56Q0 44 14 45Q26 44 29 56Q26 60 14 56Q0 61-4 56Z", "M-20 30H50V48H-20Z", (12, 63)),
}


def eye(hero, mood, far=False):
    """One eye, pivoted at its centre. The far one is mirrored and foreshortened."""
    w, up, down, lift = EYES[hero.eyes]
    lids, side = MOODS[mood][0], -1 if far else 1
    if lids is None:
        art = brush(f"{-w - 2} 7 0 -16 {w} 7", 7) + line(f"M{-w} 6Q0-14 {w - 1} 6")
    else:
        lid = f"M{-w} {2 - lift}C{-w + 2} {lids[1] - up} {w - 5} {lids[0] - up} {w} 4"
        white = lid + f"C{w - 3} {down} {-w + 3} {down + 1} {-w} {2 - lift}Z"
        r = min(11, w * .68)
        iris = (inked(oval(0, 0, r, r * 1.25), linear(dark(hero.iris, .7), hero.iris, light(hero.iris)), 1)
                + fill(oval(.5, -1, r * .5, r * .68), INK)
                + fill(oval(4, -3.5, 3.4), WHITE) + fill(oval(-4, 6, 1.6), WHITE, .9))
        lash = lid + f"C{w - 2} {lids[0] - up - 5} {-w} {lids[1] - up - 7} {-w - 4} {2 - lift}Z"
        art = (inked(white, WHITE, 1.1, dark(hero.skin, .6))
               + clip(white, at(0, 3, line(lid, "#c5c2e8", 5)) + at(1.5 * side, .5, iris, flip=far))
               + inked(lash, INK, .6))
        if hero.lashes:
            art += fill(f"M{-w + 5} {-8 - lift + lids[1] / 2}Q{-w - 3} {-5 - lift} {-w - 10} {-11 - lift}"
                        f"Q{-w - 8} {1 - lift} {-w} {4 - lift}Z", INK)
    return warp("scale(-.76 .97)", art) if far else art


def brow(hero, far=False):
    t = hero.brow
    art = inked(f"M-19 3Q-9 {-3 - t} 16 {-t / 2}L17 {t / 2}Q-4 -3-19 3Z", hero.brow_colour or dark(hero.hair, .55), 1)
    return warp("scale(-.74 1)", art) if far else art


def mouth(hero, mood):
    kind = MOODS[mood][3]
    lip = brush("4 55 15 60 25 54", 5 if hero.lashes else 3, mix(hero.skin, "#c8304a", .5))
    if kind == "smirk":
        return lip + brush("-7 41 10 55 32 45", 4.5) + brush("-3 38 -8 39 -10 44", 2.5)
    if kind == "smile":
        return lip + brush("-7 41 14 58 33 41", 4.5)
    opening, teeth, tongue = MOUTHS[kind]
    inside = fill(oval(*tongue, 14, 9), "#ff6f7d") if tongue else ""
    inside += fill(teeth, WHITE)
    if kind == "grin":
        inside += brush("-12 47 6 55 24 52", 2, "#9c94c8")
    return inked(opening, "#6d1230", 2.2) + clip(opening, inside)


def face(hero, hairline):
    """Skull and markings, with the shadow that the front hair casts."""
    marks = glow(-24, 32, 20, 12, "#ff4f5e", .45) + glow(50, 30, 13, 11, "#ff4f5e", .45)
    marks += MARKS.get(hero.marks, "")
    marks += blend("multiply", at(-3, 8, fill(hairline, SKIN_SHADE)))
    return cel(JAWS[hero.jaw], hero.skin, marks, (15, -6), SKIN_SHADE)


def nose(hero):
    if hero.nose == "bulb":  # a solid piece, so that it can overlap whiskers
        edge = "M22 13Q36 22 34 31Q32 39 19 39Q3 40 3 30Q3 25 8 23"
        return cel(edge + "Z", mix(hero.skin, "#ff5a50", .16), fill(oval(23, 25, 4, 2.6), WHITE, .55),
                   (2, -5), SKIN_SHADE, 0, 2, edge)
    shadow, stroke = NOSES[hero.nose]
    return (fill(shadow, mix(hero.skin, "#8a2a40", .3)) + brush(stroke, 3, dark(hero.skin, .75))
            + fill(oval(21, 24, 2.6, 1.8), WHITE, .5))


def ear(hero):
    d = "M-52 6C-60-8-78-4-76 14C-74 30-62 38-51 32Z"
    art = cel(d, hero.skin, brush("-58 10 -76 2 -64 24", 4, mix(hero.skin, "#6a1a30", .5)),
              (4, -4), SKIN_SHADE, edge=d[:-1])
    if hero.earring:
        art += line(oval(-66, 41, 8), INK, 8) + line(oval(-66, 41, 8), GOLD, 3.5)
    return art


MARKS = {
    "freckles": fill("".join(oval(x, y, 1.5) for x, y in
                             ((-28, 27), (-20, 31), (-12, 27), (-25, 35), (42, 27), (49, 30), (53, 25))), "#b5583a"),
    "plaster": at(-30, 33, inked("M-11-5H11V5H-11Z", CREAM, 1.2, "#9a5a40") + fill("M-4-5H4V5H-4Z", "#ecc99a"), turn=-22),
    "paint": brush("-34 26 -18 28 -2 27,-32 33 -20 35 -8 34,36 26 48 27 60 24", 4.5, WHITE),
    "mole": fill(oval(-22, 27, 1.9), INK),
    "lines": brush("-30 16 -16 24 0 18,32 18 42 23 54 16,-34 2 -39 1 -44 -2,-34 8 -39 9 -43 12", 2, "#a05a48"),
}


# Hair styles. Each returns its pieces: back, tail (with its pivot), front, beard, and the
# hairline, the shape that casts a shadow on the face.

def _mass(d, colour, strands="", shine="", extra=""):
    inside = extra
    if shine:
        inside += brush(shine, 7, sheen(colour))
    if strands:
        inside += brush(strands, 3.4, mix(dark(colour, .45), "#a01830", .2))
    return cel(d, colour, inside, (11, -14), rim=3.2, ink=3.6)


def spiky(hero):
    d = ("M-58 4Q-76 12-90 2Q-78-2-73-9Q-96-18-106-42Q-90-36-78-40Q-96-60-98-88Q-80-74-62-74"
         "Q-68-98-56-122Q-46-98-26-92Q-18-118 10-132Q6-110 16-94Q38-112 70-108Q54-98 52-82"
         "Q76-84 96-66Q78-66 70-56Q86-42 84-18Q74-32 62-36Q62-28 56-20Q50-38 38-46Q34-26 14-14"
         "Q18-30 10-46Q-4-32-26-28Q-20-36-20-46Q-32-32-44-26Q-42-2-47 16Q-54 10-58 4Z")
    return dict(hairline=d, front=_mass(
        d, hero.hair,
        "-62 -74 -52 -60 -36 -54,-26 -92 -26 -76 -16 -62,16 -94 8 -84 6 -70,52 -82 40 -78 32 -68,"
        "-78 -40 -66 -34 -54 -34,10 -46 8 -54 2 -60,38 -46 36 -54 30 -60",
        "-52 -104 -48 -84 -36 -72,0 -116 -14 -98 -12 -78,50 -101 30 -96 20 -80,78 -71 60 -76 46 -68,"
        "-86 -72 -76 -58 -60 -52,20 -66 28 -52 24 -38,-6 -60 -2 -52 -8 -42"))


def ponytail(hero):
    d = ("M-58 6C-82-20-74-84-6-88C50-92 80-58 70-8Q68 14 58 32Q62-16 40-50Q22-24-22-20Q-12-28-8-38"
         "Q-26-22-42-18Q-47 14-35 44Q-54 28-58 6Z")
    tail = ("M10 0C6-54-62-62-82-10C-94 24-80 54-112 78Q-88 82-73 64Q-72 96-90 120C-50 108-34 72-36 40"
            "Q-34 18-16 18Z")
    tie = at(-44, -76, cel(oval(0, 0, 20, 9), hero.accent, shade=(0, -4)), turn=-42)
    return dict(
        hairline=d, tail_pivot=(-46, -76),
        tail=_mass(tail, hero.hair, "-10 -8 -60 -20 -58 50,-73 64 -66 40 -68 16,-48 40 -48 76 -68 100",
                   "-8 -26 -36 -46 -62 -20,-66 -10 -76 10 -75 30"),
        front=tie + _mass(d, hero.hair, "40 -50 36 -70 20 -82,-8 -38 10 -48 18 -66,-42 -18 -46 -44 -30 -66,"
                          "44 -56 58 -46 62 -24", "-22 -44 -4 -54 4 -74,-34 -40 -28 -58 -14 -72,"
                          "14 -42 28 -52 28 -70,48 -68 60 -58 64 -44"))


def puffs(hero):
    def puff(radius):
        points = ring(11, radius)
        d = "M%.1f %.1f" % points[-1] + "".join(f"A15 15 0 0 1 {x:.1f} {y:.1f}" for x, y in points) + "Z"
        curls = brush("-14 -22 -4 -36 8 -24,12 -16 26 -22 28 -6,-28 -4 -24 -18 -12 -10,-4 0 6 -10 14 2",
                      4, sheen(hero.hair))
        return _mass(d, hero.hair, extra=curls)
    d = "M-58 8C-80-24-66-82 0-84C52-84 72-50 62-12Q54-42 20-46Q-20-48-42-20Q-42 0-48 14Z"
    band = "M-69-22C-50-74 34-84 64-42L64-26C36-64-36-60-62-4Z"
    dots = "".join(at(x, y, fill(poly(ring(4, 5)), CREAM)) for x, y in
                   ((-54, -30), (-36, -47), (-12, -57), (14, -59), (38, -53)))
    return dict(hairline=d, back=at(54, -82, puff(36)) + at(-60, -76, puff(42)),
                front=_mass(d, hero.hair) + cel(band, hero.accent, dots, (2, -4)))


def mohawk(hero):
    crest = ("M-6-46Q-22-66-52-62Q-70-66-80-80L-56-80Q-66-92-66-108L-38-94Q-40-112-32-126L-10-102"
             "Q-4-120 12-130L20-102Q34-112 52-112Q44-98 50-88Q54-66 38-46Q18-36-6-46Z")
    stubble = clip(JAWS[hero.jaw], fill("M-70 10V-80H70V-34Q50-52 16-46Q-26-48-44-22L-46 10Z", dark(hero.hair), .3))
    beard = ("M-56-2L-46-4Q-46 30-28 44Q-14 28 16 34Q42 28 50 42Q62 34 63 18Q74 44 68 70L74 78L60 84"
             "Q56 102 44 110L40 102Q32 118 16 124L10 112L-4 118Q-18 108-22 98L-34 100Q-46 86-48 76"
             "L-58 74Q-64 40-56-2Z")
    return dict(hairline=crest,
                beard=_mass(beard, hero.hair, "-34 54 -34 74 -22 98,10 112 4 96 6 80,40 102 44 88 42 74,56 50 60 66 60 84",
                            "-16 72 -14 88 -6 100,22 78 26 92 22 106"),
                front=stubble + _mass(crest, hero.hair, "-38 -94 -22 -78 -8 -60,-10 -102 2 -82 8 -56,20 -102 26 -80 24 -56",
                                      "-28 -110 -18 -88 -6 -74,8 -114 12 -92 15 -74,38 -100 36 -84 37 -68"))


def locs(hero):
    def loc(curve, colour):
        x0, y0, cx, cy, x1, y1 = curve
        d = f"M{x0} {y0}Q{cx} {cy} {x1} {y1}"
        twists = f'<g stroke-dasharray="13 3" stroke-linecap="butt">{line(d, sheen(colour), 7, .55)}</g>'
        cuff = at((x0 + 8 * cx + 16 * x1) / 25, (y0 + 8 * cy + 16 * y1) / 25,
                  inked(box(-3.5, -9, 7, 18, 2), hero.accent, 1.8),
                  turn=degrees(atan2(cy - y0 + 4 * (y1 - cy), cx - x0 + 4 * (x1 - cx))))
        return line(d, INK, 24) + line(d, colour, 17) + at(2, -2, twists) + (cuff if y1 > -20 else "")
    d = "M-58 6C-76-24-64-80 0-82C50-82 68-52 61-22L52-44Q10-52-32-42L-44-20L-47 12Z"
    behind = ((20, -70, 92, -64, 78, 22), (-30, -50, -70, 0, -56, 62), (-20, -66, -92, -40, -80, 54),
              (-10, -76, -104, -80, -100, 28))
    before = ((0, -80, -76, -104, -96, -44), (14, -80, 76, -98, 86, -34), (8, -82, -22, -112, -54, -96),
              (14, -82, 34, -110, 58, -96), (6, -76, -72, -80, -72, -12), (8, -74, -44, -72, -48, -28),
              (18, -76, 64, -74, 66, -14), (12, -76, -12, -68, -16, -48), (14, -78, 38, -70, 36, -46))
    goatee = fill("M6 73Q20 70 34 71Q32 84 21 85Q9 84 6 73Z", hero.hair)
    return dict(hairline=d, back="".join(loc(c, dark(hero.hair, .4)) for c in behind), beard=goatee,
                front=_mass(d, hero.hair) + "".join(loc(c, hero.hair) for c in before))


def bob(hero):
    d = ("M-76 46C-98-10-78-88 0-88C70-88 90-20 76 40Q70 56 54 62Q66 24 56-28L34-27L30-44L24-27"
         "L-14-27L-18-42L-24-26L-42-23Q-48 30-28 66Q-62 68-76 46Z")
    streak = fill("M-14-88Q-64-50-58 20Q-56 50-44 70H-24L-40-18Q-38-60-14-88Z", hero.accent)
    shine = fill("M-34-56Q10-74 58-54L60-44L52-49L48-40L40-53L18-55L14-46L8-55L-12-53L-18-45L-21-51L-36-46Z",
                 sheen(hero.hair))
    return dict(hairline=d, back=cel("M-66 0H68Q74 40 60 60Q0 72-60 60Z", dark(hero.hair, .5), rim=0),
                front=_mass(d, hero.hair, "-62 -30 -76 10 -62 54,64 -26 74 10 66 46", extra=streak + shine),
                covers_ear=True)


def cap(hero):
    crown = "M-68-18C-76-70-40-96 4-96C44-96 66-72 64-42Q0-48-68-18Z"
    peak = "M-22-36Q20-62 64-52Q96-46 108-28Q84-20 60-30Q24-42-22-36Z"
    side = "M-64-24L-40-32Q-44-4-42 26L-52 24L-56 2Q-66 10-80 6L-72-4L-82-10Z"
    badge = at(22, -72, inked(poly(ring(10, 12, 6)), CREAM, 1.6), turn=6)
    whiskers = ("M17 35Q2 26-12 38Q-22 46-32 38Q-30 58-8 55Q10 54 17 45Q24 53 40 53Q60 54 60 35"
                "Q52 42 44 36Q30 26 17 35Z")
    return dict(hairline="M-70-60H70V-24Q10-36-70-20Z",
                moustache=cel(whiskers, hero.hair, brush("8 38 -2 44 -14 47,26 38 36 44 46 45", 2, dark(hero.hair)),
                              (0, -5), rim=0, ink=2.4),
                front=_mass(side, hero.hair) + inked(oval(-2, -97, 8, 5), hero.trim)
                + cel(crown, hero.accent, brush("-2 -96 -34 -80 -34 -32", 3, dark(hero.accent)) + badge, (10, -3))
                + cel(peak, hero.trim, brush("10 -46 56 -58 94 -36", 3, light(hero.trim)), (0, -5), rim=0))


def hijab(hero):
    opening = "M-44 4C-44-30-18-46 14-46C44-46 60-28 60 4C62 36 42 66 16 68C-16 66-44 44-44 4Z"
    hood = ("M-74-4C-78-58-42-86 2-86C50-86 74-54 71-8C74 30 62 58 48 74Q52 88 44 98Q4 116-44 90"
            "Q-50 78-46 66Q-72 40-74-4Z")
    band = fill("M-52-4C-50-44-14-58 16-58C50-58 68-34 66-4Z", hero.accent)
    folds = (brush("-60 10 -54 66 10 82,-40 76 -6 102 40 84,-62 -20 -56 -58 -22 -72", 4, dark(hero.hair, .4))
             + brush("-20 -66 16 -82 48 -60", 7, light(hero.hair, .4)))
    tail = "M8-14Q-30-20-56 4Q-70 14-86 10Q-74 32-50 30Q-56 44-68 52Q-20 56 10 14Z"
    return dict(hairline="M-70-60H70V0Q58-46 14-46Q-44-46-44 10H-70Z", covers_ear=True,
                tail=_mass(tail, hero.hair, "0 0 -26 8 -50 30"), tail_pivot=(-50, 50),
                front=cel(hood + opening, hero.hair, band + folds, (7, -5), rim=0))
