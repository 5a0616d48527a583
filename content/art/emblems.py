"""What the powers look like. Each drawing is centred on the origin and about 100 across."""
import math

from art.draw import (CORAL, CREAM, CYAN, GOLD, INK, LIME, ORANGE, VIOLET, WHITE, at, box, brush, cel,
                      clip, fill, inked,
                      line, linear, oval, poly, ring, rounded, sparkle, sticker)
from art.props import BOLT, football

STEEL = "#c4cef0"
ICE = "#b8f0ff"
HEART = "M0-22C10-48 50-40 46-6C43 14 20 30 0 44C-20 30-43 14-46-6C-50-40-10-48 0-22Z"


def _solid(d, colour, inside="", shade=(-5, -6)):
    return cel(d, colour, inside, shade, rim=0, ink=3)


def flame():
    d = "M2-50C8-26 36-20 36 14C36 36 18 46 0 46C-20 46-36 36-36 12Q-36-6-22-22Q-20-8-10-6Q-16-32 2-50Z"
    return inked(d, linear(CORAL, ORANGE)) + at(0, 18, fill(d, linear(GOLD, CREAM)), .58)


def boot(colour):
    d = "M-38-30Q-20-18-2-30Q6-8 30-4Q52 0 48 20H-40Q-48-8-38-30Z"
    studs = "".join(inked(poly([(x - 6, 24), (x + 6, 24), (x + 3.5, 36), (x - 3.5, 36)]), STEEL, 2.5)
                    for x in (-31, -13, 17, 35))
    marks = fill("M-42-6L-16-2L-19-10L18 8L-8 6L-5 13Z", WHITE) + line("M4-18l-6 7M14-10l-5 7", INK, 3)
    return studs + _solid(d, colour, marks, (0, -6)) + inked(box(-42, 18, 92, 7, 3), WHITE, 2.5)


def blaze_run():
    return at(-16, -8, flame(), .88, -62) + at(14, 12, boot(GOLD), .8, 8)


def firecracker():
    stick = _solid(box(-17, -30, 34, 76, 6), CORAL,
                   fill("M-20-14L20-26v12L-20-2ZM-20 22L20 10v12L-20 34Z", CREAM), (-8, 0))
    fuse = line("M0-30Q0-46 14-46", INK, 8) + line("M0-30Q0-46 14-46", CREAM, 3.5)
    return at(-4, 6, fuse + stick + at(18, -46, inked(poly(ring(16, 17, 8)), GOLD, 2) + sparkle(0, 0, 10)), .92, 22)


def war_cry():
    horn = (_solid(box(-30, 6, 15, 32, 5), "#3a3566") + _solid(box(-48, -13, 20, 26, 6), CORAL)
            + _solid("M-32-14Q0-18 16-36V36Q0 18-32 14Z", WHITE, fill(box(-12, -40, 11, 80), CORAL))
            + _solid(oval(18, 0, 9, 37), GOLD))
    return at(0, 0, horn + sticker(INK, 2, brush("34 -16 44 0 34 16,42 -30 60 0 42 30", 6, WHITE)), turn=-12)


def bulldozer():
    horn = _solid("M26-2Q56-6 48-48Q42-24 20-24Z", CREAM)
    rivets = fill("".join(oval(x, 20, 2.6) for x in range(-28, 29, 14)), INK)
    return at(0, 4, horn + at(0, 0, horn, flip=True)
              + _solid("M-35 16C-38-42 38-42 35 16Z", STEEL, inked(box(-6, -40, 12, 60), GOLD, 2))
              + _solid(box(-40, 12, 80, 16, 5), GOLD, rivets) + _solid("M-7 26H7L5 42H-5Z", STEEL))


def crunch_tackle():
    return at(16, -2, inked(poly(ring(16, 40, 20, 32, 18)), linear(CREAM, ORANGE))) + at(-10, 2, boot(VIOLET), .84, -52)


def rock():
    return _solid(rounded([(-40, 22), (-34, -18), (-4, -36), (34, -22), (42, 16), (10, 34)], 6), "#b08868",
                  brush("-4 -34 2 -10 -8 6,-8 6 14 8 40 14", 4, "#6a4838"), (-8, -10))


def earthquake():
    def slab(d):
        return _solid(d, "#b07848", inked(box(-60, -20, 120, 28), LIME, 2))
    return (fill(poly([(-16, 0), (16, 0), (4, 42), (-6, 42)]), linear(GOLD, CORAL))
            + at(-4, 4, slab("M-46-4H-4L-12 12L-2 22L-8 38H-38Z"), turn=-10)
            + at(4, 4, slab("M46-4H6L-2 12L8 22L2 38H38Z"), turn=12)
            + at(-20, -28, rock(), .3, 20) + at(6, -38, rock(), .24) + at(28, -22, rock(), .22, 80))


def golden_pass():
    d = "M-46 44C-48-4-24-26 12-28L10-46L52-16L14 16L13-2C-14-2-34 12-46 44Z"
    return _solid(d, GOLD, brush("-36 12 -24 -18 14 -20", 5, WHITE, .9)) + sparkle(-32, -30, 13) + sparkle(16, 34, 11)


def bolt():
    return at(0, 0, inked(BOLT, linear(WHITE, GOLD), 1.3), 2.5)


def battery(charge=3):
    cells = "".join(fill(box(-19, 20 - 20 * i, 38, 16, 4), LIME) for i in range(charge))
    return (_solid(box(-10, -44, 20, 14, 3), STEEL)
            + _solid(box(-27, -34, 54, 78, 9), STEEL, inked(box(-22, -24, 44, 63, 5), "#27306e", 1) + cells))


def spark_plug():
    return at(-10, 2, battery(), turn=-12) + at(20, 0, bolt(), .92, 6)


def dazzle():
    shades = (inked("M-24-10H24Q24 8 12 8Q3 8 2-3H-2Q-3 8-12 8Q-24 8-24-10Z", "#3a2a70", 1.5)
              + line("M-18-5l5 5M8-5l5 5", WHITE, 2.5))
    return (inked(rounded(ring(24, 53, 35), 2), linear(GOLD, ORANGE)) + _solid(oval(0, 0, 30), "#ffe860") + shades
            + brush("-12 14 0 26 13 13", 4))


def leaf():
    return _solid("M-44 30Q-46-36 46-34Q44 40-44 30Z", LIME, brush("-42 28 -4 4 34 -24", 6, "#1f7a24"))


def heart():
    return _solid(HEART, "#ff4f7a", brush("-34 -8 -34 -28 -14 -26", 7, WHITE, .8))


def second_wind():
    gusts = brush("-50 4 -44 52 14 46,50 -4 44 -52 -14 -46", 7, WHITE)
    return gusts + at(0, 2, heart(), .78) + at(32, 30, leaf(), .34, -10) + at(-34, -30, leaf(), .32, 170)


def coil():
    return _solid(oval(0, 0, 46, 14), "#e4fff4", brush("-34 -4 0 10 36 -4", 4, "#58c8b0"), (0, -5))


def whirlwind():
    return "".join(at(x, y, coil(), size) for x, y,
                   size in ((2, 42, .26), (9, 30, .44), (6, 14, .62), (-3, -6, .84), (0, -28, 1.04)))


def team_spirit():
    flag = _solid("M-30-40Q0-44 14-30Q32-16 52-18Q30 8 8 6Q-12 4-30 18Z", WHITE, at(-6, -14, fill(HEART, CORAL), .34))
    return at(0, 2, flag + _solid(box(-36, -42, 8, 90, 3), "#b8763a") + inked(oval(-32, -44, 7), GOLD), turn=-8)


def high_tide():
    d = "M-50 38C-48-14-22-44 14-44C40-44 52-24 44-8C36-24 12-20 10 0C8 20 30 30 50 26V38Q0 52-50 38Z"
    foam = fill("M-34-14Q-20-50 30-52L58-20L44-4L34-20Q28-12 22-24Q10-18 4-30Q-6-20-14-28Q-22-14-34-14Z", WHITE)
    return _solid(d, "#2ab8ff", foam + brush("-34 30 -32 0 -12 -14,-16 34 -18 12 -6 -2", 4, ICE), (6, -6))


def wall():
    joints = line("M-30-8H30M-30 18H30M0-30V-8M-12-8V18M14-8V18M0 18V44", "#6a70a8", 2.5)
    return _solid("M-26 44V-44h14v13h6v-13h12v13h6v-13h14V44Z", STEEL, joints)


def sea_wall():
    return (at(-20, 12, high_tide(), .68) + at(24, 0, wall(), .92)
            + inked(oval(-12, -36, 5) + oval(-28, -30, 3), WHITE, 2))


def deep_freeze():
    arm = "M0 0V-46M-12-38L0-27L12-38M-9-20L0-13L9-20"
    arms = "".join(at(0, 0, line(arm, paint, width), turn=60 * i)
                   for paint, width in ((INK, 13), (CYAN, 7.5), (WHITE, 3)) for i in range(6))
    return arms + inked(poly(ring(6, 9)), WHITE, 2)


def icicle():
    d = "M-20 50L-14-16L0-50L16-10L20 50Z"
    return _solid(d, ICE, fill("M0-50L-3 50H-20L-14-16Z", WHITE, .7), (-7, 0))


def cushion():
    return _solid("M-34 24Q-56 22-50 2Q-46-10-32-8Q-28-28-6-22Q10-36 26-16Q50-20 48 0Q60 20 34 24Q0 32-34 24Z", WHITE)


def glove():
    d = ("M-20 26L-42-4Q-40-16-29-9L-21 0V-32Q-14-42-8-32V-10H-6V-38Q1-48 8-38V-10H10V-34Q18-42 23-32V-8H25V-20"
         "Q32-28 37-18Q39 14 23 26Z")
    return _solid(d, GOLD, fill(oval(3, 8, 15, 12), ORANGE)) + _solid(box(-22, 24, 47, 14, 4), CORAL)


def cloud_catch():
    return at(2, -10, glove(), .92, 8) + at(0, 28, cushion(), .88)


def mask():
    holes = "M-34-4Q-22-14-9 2Q-24 12-34-4ZM34-4Q22-14 9 2Q24 12 34-4Z"
    return _solid("M0-12Q30-32 52-18Q48 24 18 20Q6 18 0 10Q-6 18-18 20Q-48 24-52-18Q-30-32 0-12Z", "#4a3a88",
                  inked(holes, WHITE, 1.5) + fill(oval(-16, 0, 4.5) + oval(27, -1, 4.5), INK)
                  + brush("-44 -16 -28 -24 -10 -13", 4, "#9a88e0"))


def pickpocket():
    return at(0, -12, mask(), .96, -8) + at(18, 28, bolt(), .5, 24) + sparkle(-18, 30, 11)


def spiral():
    turns = (f"{t * 1.25 * math.cos(t * .5):.1f} {t * 1.25 * math.sin(t * .5):.1f}"
             for t in (i / 3 for i in range(118)))
    return inked(oval(0, 0, 46), VIOLET) + clip(oval(0, 0, 46), line("M" + "L".join(turns), "#ffd0fa", 7))


def eye_white():
    lashes = brush("-30 -20 -36 -30 -42 -36,0 -30 0 -40 0 -50,30 -20 36 -30 42 -36", 8)
    return lashes + _solid("M-52 0Q0-62 52 0Q0 62-52 0Z", WHITE)


def mind_games():
    return eye_white() + at(0, 0, spiral(), .58)


def comet_shot():
    return at(-10, 10, flame(), 1.04, -135) + at(14, -14, football(28))


def snowball():
    d = "M%.1f %.1f" % ring(9, 40)[-1] + "".join(f"A17 17 0 0 1 {x:.1f} {y:.1f}" for x, y in ring(9, 40)) + "Z"
    return _solid(d, "#eef8ff") + football(25)


def avalanche():
    return (at(-28, -12, icicle(), .6, -58) + at(-8, -28, icicle(), .56, -22) + at(-32, 14, icicle(), .44, -92)
            + at(8, 8, snowball(), .9))


def magnet():
    """Open to the right."""
    return _solid("M40-42H-2A42 42 0 0 0-2 42H40V16H-2A16 16 0 0 1-2-16H40Z", CORAL,
                  inked(box(20, -50, 30, 100), WHITE, 2) + brush("-34 -6 -30 -34 4 -34", 5, WHITE, .7))


def ball_magnet():
    return at(-14, 10, magnet(), .76, -32) + at(30, -22, football(18))


EMBLEMS = {draw.__name__: draw for draw in (
    blaze_run, firecracker, war_cry, bulldozer, crunch_tackle, earthquake, golden_pass, spark_plug, dazzle, second_wind,
    whirlwind, team_spirit, sea_wall, deep_freeze, high_tide, cloud_catch, pickpocket, mind_games,
    comet_shot, avalanche,
    ball_magnet)}
