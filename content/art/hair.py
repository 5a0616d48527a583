"""Hair styles, headgear and whiskers, around the skull of `heads`.

A style returns its pieces by name: `back` and `tail` (which swings on `tail_pivot`) lie behind the body; `beard`,
`moustache`, `front` and `eyewear` lie over the face in that order; `hairline` is the shape that shades the face.
"""
from math import atan2, degrees, dist

from art.draw import (CREAM, CYAN, GOLD, INK, WHITE, at, box, brush, cel, clip, dark, fill, inked, light, line, mix,
                      oval, poly, ring, sheen)
from art.heads import JAWS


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
    stubble = _shaved(hero, dark(hero.hair), .3)
    beard = ("M-56-2L-46-4Q-46 30-28 44Q-14 28 16 34Q42 28 50 42Q62 34 63 18Q74 44 68 70L74 78L60 84"
             "Q56 102 44 110L40 102Q32 118 16 124L10 112L-4 118Q-18 108-22 98L-34 100Q-46 86-48 76"
             "L-58 74Q-64 40-56-2Z")
    return dict(hairline=crest,
                beard=_mass(beard, hero.hair,
                            "-34 54 -34 74 -22 98,10 112 4 96 6 80,40 102 44 88 42 74,56 50 60 66 60 84",
                            "-16 72 -14 88 -6 100,22 78 26 92 22 106"),
                front=stubble + _mass(crest, hero.hair,
                                      "-38 -94 -22 -78 -8 -60,-10 -102 2 -82 8 -56,20 -102 26 -80 24 -56",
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


def _scallops(points, bulge=.58):
    """A closed outline that billows outward between clockwise points."""
    arcs = (f"A{dist(a, b) * bulge:.1f} {dist(a, b) * bulge:.1f} 0 0 1 {b[0]} {b[1]}"
            for a, b in zip(points, points[1:] + points[:1]))
    return "M%s %s" % points[0] + "".join(arcs) + "Z"


def _curls(points, colour, width=4):
    return "".join(at(x, y, brush("-11 4 -4 -14 11 -2", width, colour), turn=(x * 7 + y * 3) % 70 - 35)
                   for x, y in points)


def _plait(points, colour, size):
    """Overlapping lobes along a path; the first lies on top."""
    lobe = cel("M-15-8Q0-18 15-8Q18 8 0 18Q-18 8-15-8Z", colour,
               brush("-9 -6 -6 4 0 10", 4, sheen(colour)) + brush("12 -8 6 6 -2 16", 2.5, dark(colour)),
               (4, -4), rim=0, ink=3)
    links = [at(*a, lobe, size, degrees(atan2(b[1] - a[1], b[0] - a[0])) - 90) for a, b in zip(points, points[1:])]
    return "".join(reversed(links))


def _shaved(hero, colour, alpha=.35):
    return clip(JAWS[hero.jaw], fill("M-70 10V-80H70V-34Q50-52 16-46Q-26-48-44-22L-46 10Z", colour, alpha))


def cloud(hero):
    d = _scallops([(-52, 10), (-84, -6), (-96, -44), (-80, -82), (-44, -106), (0, -114), (44, -104), (78, -78),
                   (88, -42), (66, -18), (44, -38), (14, -38), (-16, -36), (-44, -22)])
    return dict(hairline=d, front=_mass(d, hero.hair, extra=_curls(
        ((-66, -40), (-48, -74), (-8, -88), (34, -80), (62, -52), (-20, -56), (20, -56), (-70, -8)),
        dark(hero.hair, .3))))


def long_straight(hero):
    d = ("M-66 20C-88-30-66-88 0-88C60-88 82-46 72 6Q72 56 56 96Q56 40 56 6Q54-22 44-42Q40-22 28-10Q30-28 22-46"
         "Q14-20-4-8Q2-28-2-44Q-14-24-36-18Q-42 40-34 104Q-62 76-66 20Z")
    veil = ("M40-20C20-60-30-50-34 10C-38 70-46 120-74 176Q-50 172-38 156Q-38 180-48 196Q-16 184-4 160Q2 180 14 188"
            "Q30 160 34 130Q70 150 104 150Q122 90 112 0Z")
    flake = "".join(at(0, 0, line("M0-15V15M-5-12L0-7L5-12M-5 12L0 7L5 12", paint, width), turn=turn)
                    for paint, width in ((INK, 7), (hero.accent, 3)) for turn in (0, 60, 120))
    return dict(hairline=d, covers_ear=True, tail_pivot=(-44, -30),
                tail=_mass(veil, dark(hero.hair, .1), "-20 20 -22 100 -38 156,6 60 6 120 -4 160"),
                front=_mass(d, hero.hair, "-2 -44 0 -64 10 -82,22 -46 22 -64 16 -82,-36 -18 -38 -50 -14 -78,"
                            "-54 -10 -58 40 -44 80,44 -42 42 -62 28 -80") + at(-50, -44, flake, turn=12))


def bowl(hero):
    d = ("M-72-2C-84-56-46-88 2-88C52-88 80-58 72-20L58-28L52-22L40-33L30-26L18-35L6-27L-8-35L-18-25L-32-30L-42-16"
         "L-52-18L-58-4Z")
    cowlick = "M-14-82Q-34-104-56-100Q-36-120-12-100Q-14-124 10-136Q0-112 6-98Q20-112 36-106Q16-98 12-82Z"
    return dict(hairline=d, front=_mass(cowlick, hero.hair) + _mass(
        d, hero.hair, "-32 -30 -34 -56 -14 -78,18 -35 18 -58 8 -80,-8 -35 -10 -56 -2 -78,40 -33 40 -58 22 -78",
        "-54 -44 -44 -64 -28 -72,28 -50 28 -64 20 -74,54 -42 52 -58 42 -68"))


def beanie(hero):
    crown = "M-66-36C-74-92-34-112 0-112C38-112 70-90 62-48Z"
    cuff = "M-72-42Q0-78 68-56Q72-42 67-30Q0-52-68-12Q-76-26-72-42Z"
    ribs = line("".join(f"M{x}-80v70" for x in range(-60, 66, 12)), dark(hero.accent, .3), 2.5)
    bands = line("M-80-62Q0-98 70-74", CREAM, 9)
    chops = "M-60-14L-44-20Q-44 22-22 36Q-12 48-22 64L-30 60L-36 72L-46 62L-58 64Q-68 30-60-14Z"
    far_chop = "M62 16Q76 40 70 66L60 64L54 72Q44 60 48 44Q60 36 62 16Z"
    bobble = _scallops([(round(x, 1), round(y, 1)) for x, y in ring(8, 16)])
    return dict(hairline="M-70-60H70V-30Q0-52-70-12Z",
                beard=_mass(chops, hero.hair, "-48 20 -46 44 -36 66") + _mass(far_chop, hero.hair),
                front=at(-8, -120, cel(bobble, CREAM, shade=(4, -5), rim=0)) + cel(crown, hero.accent, bands, (10, -3))
                + cel(cuff, hero.accent, ribs, (6, -4), rim=0))


def quiff(hero):
    d = ("M-58 6C-78-20-74-62-44-80C-24-104 20-128 70-126Q112-122 108-88Q102-56 60-46Q46-42 34-46Q34-30 22-24"
         "Q24-38 14-46Q-22-50-40-26L-36 34L-50 30Z")
    return dict(hairline=d, front=_mass(
        d, hero.hair, "-46 -40 -20 -70 14 -46,20 -52 90 -70 84 -104,-56 -20 -62 -46 -44 -66",
        "-30 -76 10 -112 62 -114,0 -72 34 -98 72 -98,36 -64 62 -70 72 -86,92 -114 104 -96 88 -72"))


def bandana(hero):
    cloth = "M-68-8C-80-60-44-88 2-88C46-88 72-62 64-32Q-6-66-68-8Z"
    knot = "M-64-26Q-88-62-112-54Q-100-34-74-24Q-104-26-114-2Q-84 4-64-16Z"
    spots = fill("".join(oval(x, y, 4.5) for x, y in ((-52, -42), (-30, -66), (-22, -46), (2, -72), (14, -54),
                                                     (36, -70), (48, -50))), CREAM)
    lock = "M-48-30Q-10-58 40-48Q20-26-6-26Q-2-32-2-38Q-22-22-42-18L-46 16L-58 6Z"
    braid = ((0, 0), (-12, 22), (-24, 44), (-32, 68), (-36, 92), (-36, 116), (-34, 140))
    tuft = at(-35, 134, _mass("M-8 0Q-20 20-6 40Q-2 30 4 36Q18 18 8 0Z", hero.hair)
              + inked(box(-10, -4, 20, 8, 3), hero.accent, 2))
    return dict(hairline=lock, tail_pivot=(-54, 16), tail=tuft + _plait(braid, hero.hair, 1.1),
                back=cel(knot, hero.accent, shade=(2, -6)),
                front=_mass(lock, hero.hair) + cel(cloth, hero.accent, spots, (8, -4)))


def ringlets(hero):
    mane = _scallops([(-60, 92), (-96, 72), (-110, 34), (-106, -8), (-92, -50), (-62, -86), (-20, -102), (26, -100),
                      (66, -78), (90, -40), (98, 2), (96, 44), (70, 78), (0, 60)])
    fringe = _scallops([(-52, 34), (-72, 4), (-72, -36), (-48, -72), (-8, -88), (34, -82), (64, -56), (68, -20),
                        (48, -42), (22, -52), (-4, -40), (-30, -30), (-46, -2)], .62)
    return dict(hairline=fringe, covers_ear=True,
                back=_mass(mane, dark(hero.hair, .14), extra=_curls(
                    ((-88, 52), (-92, 14), (-86, -28), (-58, -76), (82, -20), (82, 22), (76, 56), (-66, 76)),
                    sheen(hero.hair))),
                front=_mass(fringe, hero.hair, extra=_curls(
                    ((-58, -20), (-42, -52), (-10, -66), (24, -70), (52, -54), (-60, 14)), sheen(hero.hair), 5)))


def bald(hero):
    return dict(hairline="", front=_shaved(hero, hero.hair, .2) + brush("4 -64 30 -66 44 -48", 8, WHITE, .6)
                + fill(oval(-8, -64, 4, 2.5), WHITE, .6))


def _spectacles(rim, glass, width, radius):
    lenses = oval(-13, 6, radius) + oval(42, 6, radius * .78, radius)
    frame = lenses + f"M{radius - 13} 3Q16-3 {42 - radius * .78} 3"
    glints = brush("-26 -2 -22 -10 -14 -12,33 -2 36 -10 42 -12", 3, WHITE, .9)
    return fill(lenses, glass, .22) + line(frame, INK, width + 4) + line(frame, rim, width) + glints


def goggles(hero):
    d = ("M-58 6Q-76-2-82-20L-72-22Q-88-40-84-62L-70-56Q-70-84-46-98L-42-86Q-14-108 24-100L14-90Q50-94 74-68L62-66"
         "Q80-48 76-22L62-36Q56-44 44-46L46-34Q26-40 14-54Q0-34-26-32L-20-42Q-36-34-44-22L-47 14Z")
    strap = inked("M-36-2L-68-12L-70 2L-36 13Z", hero.accent, 2)
    return dict(hairline=d, eyewear=strap + _spectacles(hero.accent, CYAN, 6, 23), front=_mass(
        d, hero.hair, "14 -54 14 -72 4 -86,-20 -42 -18 -62 -6 -78,-70 -56 -58 -50 -48 -38",
        "-50 -66 -38 -78 -22 -84,26 -78 44 -74 54 -58,-6 -54 2 -62 2 -74"))


def pixie(hero):
    d = ("M-56 2Q-72 16-88 12Q-76 2-74-12Q-88-14-96-28Q-82-30-76-38C-72-80-30-98 8-92Q16-110 36-112Q28-102 28-90"
         "C66-82 84-50 80-18Q88-8 96-8Q80 6 64-4Q62-22 54-32Q52-20 42-12Q38-34 14-44Q16-36 20-30Q-12-34-26-54"
         "Q-40-36-42-14Q-40 8-34 24Q-52 16-56 2Z")
    slide = at(-50, -40, inked(box(-12, -3, 24, 6, 3), hero.accent, 2)
               + at(2, 11, inked(box(-12, -3, 24, 6, 3), hero.accent, 2)), turn=24)
    return dict(hairline=d, front=_mass(
        d, hero.hair, "-26 -54 -22 -72 -8 -86,14 -44 -4 -54 -12 -68,54 -32 44 -62 14 -76",
        "0 -70 24 -62 36 -42,24 -80 56 -70 66 -40,-58 -54 -50 -72 -32 -80") + slide)


def waves(hero):
    mane = ("M50-20C30-70-34-64-44-10Q-46 14-62 30Q-78 52-62 72Q-58 90-84 104Q-62 122-40 110Q-44 132-62 142"
            "Q-16 152 4 116Q60 140 104 124Q122 130 140 112Q122 108 124 90Q142 64 122 40Q110 20 112-10Z")
    d = ("M-62 10C-90-30-62-94-2-92Q18-102 40-88C78-76 80-36 72-6Q82 22 62 46Q62 20 57 0Q52-34 26-54Q14-28-22-22"
         "Q-42-16-40 10Q-34 34-46 52Q-50 66-38 78Q-74 74-68 44Q-60 28-62 10Z")
    petals = "".join(at(0, 0, cel(oval(0, -14, 10, 13), hero.accent, shade=(0, -5), rim=0, ink=2.2), turn=72 * i)
                     for i in range(5))
    return dict(hairline=d, covers_ear=True, tail_pivot=(-44, -30),
                tail=_mass(mane, dark(hero.hair, .06), "-30 20 -60 50 -40 80,-24 80 -20 104 -40 124",
                           "-46 34 -64 52 -54 68,-40 84 -46 102 -62 108,116 50 128 66 118 84"),
                front=_mass(d, hero.hair, "26 -54 26 -72 16 -90,-22 -34 4 -48 10 -74,-54 0 -48 30 -58 54",
                            "-36 -46 -14 -56 -6 -78,42 -70 62 -56 66 -24")
                + at(-56, -52, petals + inked(oval(0, 0, 6), GOLD, 2)))


def topknot(hero):
    top = "M-58-34C-56-74-24-86 4-85C42-84 64-62 60-34Q44-54 16-48Q-22-58-58-34Z"
    tuft = "M-10 2Q-40-2-54-26Q-36-22-28-26Q-40-38-36-58Q-24-42-12-42Q-10-60 8-68Q4-50 12-38Q24-46 40-40Q16-26 10 2Z"
    strand = "M30-52Q70-50 74-4Q62-34 28-42Z"
    return dict(hairline=top, tail_pivot=(-16, -86),
                tail=_mass(tuft, hero.hair, "0 0 -8 -20 -12 -42,-4 0 -16 -14 -28 -26",
                           "-28 -42 -18 -28 -8 -20,2 -52 0 -34 4 -22"),
                beard=fill("M9 68H25L18 80Z", "#5a3828"),
                front=_shaved(hero, "#4a2c28", .6)
                + at(-16, -86, inked(box(-14, -6, 28, 11, 4), hero.accent, 2.5), turn=-12)
                + _mass(top, hero.hair, "16 -48 8 -68 -12 -82,-20 -50 -24 -66 -18 -80,44 -48 30 -72 -4 -82")
                + _mass(strand, hero.hair))


def flat_top(hero):
    d = "M-60-16L-72-114Q0-132 68-120L62-30L54-46Q14-52-30-44L-42-22Z"
    crown = fill("M-72-114Q0-132 68-120Q4-102-72-114Z", sheen(hero.hair), .8)
    razor = line("M-64-46L-44-54M-66-58L-40-68", hero.skin, 3)
    beard = ("M-54-14L-44-18Q-44 34-20 48Q-12 30 16 33Q40 30 46 46Q60 38 63 18Q70 66 48 88Q20 98-8 90L-48 66"
             "Q-60 30-54-14Z")
    return dict(hairline=d, beard=cel(beard + oval(14, 54, 27, 15), hero.hair, brush("2 80 18 88 36 80", 5, "#b9b4d0"),
                                      (5, -4), rim=0, ink=1.5),
                front=_shaved(hero, hero.hair, .6) + _mass(d, hero.hair, extra=crown + razor))


def plait_crown(hero):
    wreath = ((-66, 4), (-72, -20), (-68, -44), (-54, -66), (-34, -81), (-10, -89), (14, -89), (36, -81), (54, -66),
              (64, -46), (66, -24))
    d = "M-58 8C-78-24-66-80 0-82C52-82 70-50 62-10Q50-36 20-54Q-14-34-42-22Q-42 0-48 14Z"
    return dict(hairline=d, front=_mass(d, hero.hair, "20 -54 18 -66 12 -78,-38 -32 -12 -48 4 -68,54 -30 44 -50 28 -66")
                + _plait(wreath, hero.hair, 1.16))


def high_bun(hero):
    d = "M-58 8C-80-24-66-82 0-84C52-84 72-50 63-4Q56-34 16-52Q-26-40-40-14Q-36 14-28 26Q-46 26-50 10Z"
    pins = "".join(line(pin, INK, 8) + line(pin, GOLD, 3.5) + inked(oval(x, y, 6), hero.accent, 2.5)
                   for pin, x, y in (("M-66-136L40-96", -66, -136), ("M48-140L-50-92", 48, -140)))
    bun = _mass(oval(-8, -112, 35, 30), hero.hair, "-36 -104 -22 -132 10 -136", "-18 -110 -4 -130 16 -120")
    circlet = "M-62-26Q-20-40 16-50Q46-40 62-22"
    return dict(hairline=d, back=pins + bun,
                front=_mass(d, hero.hair, "16 -52 14 -68 6 -82", "-44 -44 -30 -64 -8 -70,30 -68 46 -60 54 -44")
                + at(-6, -85, inked(box(-22, -5, 44, 10, 4), GOLD, 2.5), turn=-6)
                + at(0, -4, line(circlet, INK, 6) + line(circlet, GOLD, 2.5)))


def slick(hero):
    d = ("M-56 8Q-70 30-94 30Q-82 18-80 4Q-94 2-104-12Q-88-16-82-26Q-98-36-102-56Q-88-54-78-58C-60-98-10-108 26-98"
         "C60-90 70-56 62-22Q58-48 44-54Q26-50 16-36Q2-54-26-52Q-42-42-42-18L-42 22L-50 14Z")
    streak = fill("M16-36Q20-80-40-104L-10-110Q44-84 30-46Z", "#e6ebfa")
    whiskers = brush("14 38 0 36 -14 42,20 38 32 35 44 39", 4.5, hero.hair)
    return dict(hairline=d, moustache=whiskers, beard=inked("M6 70Q18 66 30 68Q28 86 16 98Q8 86 6 70Z", hero.hair, 2),
                front=_mass(d, hero.hair, "-26 -52 -46 -66 -78 -58,-42 -30 -62 -34 -82 -26",
                            "-8 -62 -28 -84 -58 -76,-50 -44 -66 -48 -82 -44,48 -60 52 -76 38 -90", streak))


def sage(hero):
    tufts = ("M-50-38Q-66-62-88-60Q-78-52-78-44Q-94-46-106-34Q-90-30-86-22Q-96-14-98 0Q-72 6-46-6Z",
             "M52-44Q66-64 84-60Q76-52 78-44Q90-42 96-30Q78-16 60-16Z")
    beard = ("M-56 4L-46 0Q-44 34-24 44Q16 30 50 42Q62 34 63 18Q78 56 60 90Q54 122 20 146Q20 134 12 126L2 132"
             "Q-10 112-24 104L-34 106Q-66 66-56 4Z")
    whiskers = "M17 33Q-8 24-30 54Q-2 58 17 43Q34 57 58 50Q42 24 17 33Z"
    wrinkles = brush("-14 -44 14 -51 42 -43,-6 -53 14 -59 34 -53", 2.4, dark(hero.skin, .35))
    return dict(hairline="", back=_mass(tufts[1], hero.hair), eyewear=_spectacles(GOLD, WHITE, 2.5, 20),
                beard=_mass(beard, hero.hair, "-34 60 -32 84 -24 104,12 126 4 102 6 82,40 110 46 92 44 76"),
                moustache=cel(whiskers, hero.hair, shade=(0, -5), rim=0, ink=2.4),
                front=_mass(tufts[0], hero.hair, "-78 -44 -64 -36 -56 -26") + wrinkles
                + brush("14 -68 34 -66 46 -54", 5, WHITE, .6))


def crop(hero):
    d = ("M-58 8C-76-20-72-56-52-72L-56-86L-34-84L-30-98L-8-90L4-104L20-90L40-98L44-82L66-82L60-66Q70-44 62-20"
         "Q56-44 40-48L28-40L18-49L2-41L-6-49Q-30-44-42-22L-46 16Z")
    return dict(hairline=d, front=_mass(d, hero.hair, "-6 -49 -12 -70 -8 -90,18 -49 16 -70 20 -90",
                                        "-30 -60 -30 -74 -26 -86,4 -58 2 -76 5 -92,36 -58 34 -74 37 -88"))


# How far each style reaches to the left, to the right and upward from the middle of the skull, for framing.
REACH = {
    spiky: (110, 100, 136), ponytail: (162, 78, 124), puffs: (112, 102, 130), mohawk: (84, 78, 134),
    locs: (114, 100, 114), bob: (88, 86, 92), cap: (86, 112, 106), hijab: (140, 76, 90), cloud: (108, 100, 126),
    long_straight: (104, 80, 92), bowl: (80, 78, 140), beanie: (80, 76, 144), quiff: (80, 112, 130),
    bandana: (118, 70, 92), ringlets: (124, 110, 114), bald: (80, 68, 78), goggles: (88, 82, 106),
    pixie: (100, 100, 116), waves: (132, 100, 100), topknot: (80, 78, 158), flat_top: (80, 74, 130),
    plait_crown: (94, 86, 110), high_bun: (80, 70, 150), slick: (108, 70, 106), sage: (110, 100, 78),
    crop: (80, 70, 108),
}
