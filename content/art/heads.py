"""Head pieces, in three-quarter view facing right.

The origin is the middle of the skull (about 124 wide, 148 high); the face's midline is x = 15.
"""
from art.draw import (CREAM, GOLD, INK, SKIN_SHADE, WHITE, at, blend, brush, cel, clip, dark, fill, glow, inked, light,
                      line, linear, mix, oval, warp)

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
    "sleepy": (17, 13, 15, -2), "narrow": (18, 16, 11, 5),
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
    "stern": ((8, 1), (3, 18), (3, 18), "set"),
    "shock": ((-3, -3), (-8, -14), (-8, -14), "gasp"),
    "blow": ((8, 0), (2, 20), (2, 20), "gasp"),
    "tired": ((5, 13), (-2, -20), (-2, -20), "groan"),
}
MOUTHS = {  # opening, upper teeth, tongue
    "grin": ("M-12 41Q14 49 37 40Q32 59 14 59Q-5 58-12 41Z", "M-20 30H50V70H-20Z", None),
    "open": ("M-6 43Q14 47 33 42Q29 62 14 62Q-1 61-6 43Z", "M-20 30H50V47Q14 53-20 47Z", (13, 63)),
    "laugh": ("M-13 37Q14 43 39 36Q35 67 14 67Q-8 65-13 37Z", "M-20 30H50V43Q14 51-20 43Z", (12, 65)),
    "shout": ("M-8 41Q14 37 33 40Q39 52 32 64Q14 68-9 62Q-15 52-8 41Z", "M-20 30H50V46Q14 44-20 48Z", (11, 66)),
    "gasp": (oval(14, 53, 10, 12), "M-20 30H50V45H-20Z", (13, 66)),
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
    if kind == "set":
        return at(0, 2, lip) + brush("-5 51 14 44 32 50", 4.5)
    opening, teeth, tongue = MOUTHS[kind]
    inside = fill(oval(*tongue, 14, 9), "#ff6f7d") if tongue else ""
    inside += fill(teeth, WHITE)
    if hero.marks == "gap":
        inside += fill("M10 38h8v15h-8Z", "#6d1230")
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
    "plaster": at(-30, 33, inked("M-11-5H11V5H-11Z", CREAM, 1.2, "#9a5a40")
                  + fill("M-4-5H4V5H-4Z", "#ecc99a"), turn=-22),
    "paint": brush("-34 26 -18 28 -2 27,-32 33 -20 35 -8 34,36 26 48 27 60 24", 4.5, WHITE),
    "gap": brush("-36 30 -28 26 -18 30,-34 36 -28 33 -22 36", 3, "#8a5a40", .6),
    "scar": brush("-30 -40 -22 -4 -26 34", 4, "#b0504a") + line("M-31 24h11M-32-28l11-2", "#b0504a", 2),
    "stubble": fill("M-60 20Q-40 44-16 40Q14 26 44 38Q58 34 64 20V100H-60Z", "#3a3060", .22),
    "jewel": at(15, -25, inked("M0-6L4 0L0 6L-4 0Z", "#ff3b6b", 1.2, GOLD)),
    "mole": fill(oval(-22, 27, 1.9), INK),
    "lines": brush("-30 16 -16 24 0 18,32 18 42 23 54 16,-34 2 -39 1 -44 -2,-34 8 -39 9 -43 12", 2, "#a05a48"),
}
