"""Each power's icon and its clip: a banner in the colour of its gem opens, and the emblem acts on it.

The scenes are staged around the banner's middle, and their hits fall on those of the power's sound.
"""
from art import emblems
from art.draw import (CYAN, GOLD, INK, LIME, ORANGE, WHITE, at, box, clip, dark, fill, glow, light, line, linear,
                      oval, radial, rays, sticker)
from art.emblems import EMBLEMS, ICE
from art.motion.effects import (BALL, CONFETTO, GLOW, PUFF, SPARK, burst, falling, fireball, flash, hops, impact, pop,
                                shockwave, speed_lines, sway, tremor, turning_rays)
from art.motion.timeline import Timeline, bundle_recipe, delayed, group, piece, show
from art.props import GEMS, gem
from baker.assets import centred, file, pictures
from config import roster

LAST = 42
BANNER = (-180, -90, 360, 180)
SCREEN = (-160, -480, 320, 800)  # the game stands the clip on the bottom of the stage, which may be taller
COLOURS = {**{kind: tones[1] for kind, (tones, *_) in GEMS.items()},
           "black": "#5a5c88", "yellow": "#f59a10", "green": "#28b038", "pink": "#e040c0", "ball": "#3a48c0"}


def prop(draw):
    return piece(draw.__name__, 128, 128, lambda: sticker(WHITE, 2, draw()), 3.5)


def debris(draw):
    return piece(f"{draw.__name__}_bit", 112, 112, draw, 1.5)


def gems():
    return [piece(kind, 84, 84, lambda kind=kind: gem(kind), 1.2) for kind in GEMS]


def dash(start, arrive, x=0):
    """Keys that rush in from the left, linger at `x` and rush on."""
    return [(start, -260, "quadOut"), (arrive, x), (LAST - 10, x + 24, "quadIn"), (LAST - 2, 280)]


def dust(frames, y, tints=()):
    """Puffs kicked up along a run from left to right."""
    return group(*(burst([PUFF], frame, -130 + 16 * i, y, 2, 70, .6, tints, 12, arc=(250, 320))
                   for i, frame in enumerate(frames)))


def blaze_run():
    trail = (show(debris(emblems.flame), x=-140 + 34 * i, y=52, scaleX=pop(3 + i * 2, .5),
                  scaleY=[*pop(3 + i * 2, .6, 4), *sway(.45, .75, 6, LAST, 9 + i * 2)]) for i in range(9))
    return [*trail, show(prop(emblems.blaze_run), x=dash(1, 13), y=hops(4, -10, 6, LAST), scale=1.6),
            burst([SPARK], 12, -40, 0, 12, 150, .6, (GOLD, ORANGE), 22, arc=(220, 340))]


def firecracker():
    return [show(prop(emblems.firecracker), frames=(1, 12), rotation=sway(-8, 8, 3, 13),
                 scale=[*pop(1, 1.4, 6), (13, 1.9)]),
            impact(13, 0, 0, 2.4), burst(gems(), 13, 0, 0, 12, 220, .55, frames=28, fall=80),
            *(group(impact(frame, x, y, .8), burst([SPARK], frame, x, y, 8, 70, .6, (GOLD, WHITE)))
              for frame, x, y in ((19, -84, -30), (24, 90, 24), (29, -10, 40))), flash(13, SCREEN)]


def war_cry():
    shouts = (4, 10, 16, 22, 28)
    return [*(group(shockwave(frame, 0, 0, 130, frames=12), x=[(frame, 0), (frame + 12, 130)], scaleX=.45)
              for frame in shouts),
            show(prop(emblems.war_cry), x=-56, rotation=sway(-5, 4, 6, LAST),
                 scale=[*pop(1, 1.5, 4), *sway(1.7, 1.5, 6, LAST, 7)])]


def bulldozer():
    return [dust(range(5, 19, 2), 50, ("#e8d0b0",)),
            *(show(debris(emblems.rock), x=x, y=y, scale=.62, frames=(1, 18))
              for x, y in ((104, 44), (120, 0), (102, -42))),
            show(prop(emblems.bulldozer), scale=1.45, y=hops(4, -6, 4, LAST),
                 rotation=[(4, 0), (12, 48), (19, 56, "backOut"), (28, 0)],
                 x=[(1, -220, "quadOut"), (7, -96, "backIn"), (19, 40, "quadOut"), (28, 0)]),
            impact(19, 100, 0, 1.5), burst([debris(emblems.rock)], 19, 100, 0, 9, 190, .45, frames=22, fall=90)]


def crunch_tackle():
    sole = piece("boot", 128, 128, lambda: sticker(WHITE, 2, emblems.boot("#9a45f0")), 3.5)
    return [dust(range(3, 13, 2), 56),
            show(BALL, scale=.8, x=[(11, 70, "quadOut"), (30, 220)], y=[(11, 10, "quadOut"), (30, -200)],
                 rotation=[(11, 0), (30, 700)]),
            impact(11, 46, 6, 2), burst([SPARK], 11, 46, 6, 12, 170, .8, (GOLD, WHITE), 22),
            show(sole, scale=1.6, x=[(2, -240, "quadIn"), (11, -6, "quadOut"), (18, -20), (LAST, 0)],
                 rotation=[(2, -20), (11, -62, "elasticOut"), (36, -40)]), flash(11, SCREEN, .5)]


def earthquake():
    rocks = [debris(emblems.rock)]
    return [*(burst(rocks, frame, 0, 20, 8, 220, .36, frames=24, fall=150, arc=(-70, 70)) for frame in (4, 16)),
            show(prop(emblems.earthquake), scale=pop(1, 1.8, 4), x=tremor(4, 12, 30), rotation=tremor(5, 5, 28)),
            *(shockwave(frame, 0, 64, 220, ORANGE, squash=.25) for frame in (4, 16)),
            burst([PUFF], 16, 0, 66, 6, 150, .7, arc=(-100, 100))]


def golden_pass():
    flight = dict(x=[(3, -190), (28, 190)], y=[(3, 80, "quadOut"), (16, -70, "quadIn"), (28, 60)])
    return [show(prop(emblems.golden_pass), y=14, scale=pop(5, 1.4, 10), rotation=[(5, -40, "quadOut"), (26, 10)]),
            *(delayed(show(SPARK, scale=1.1 - lag * .07, tint="#fff38a", **flight), lag * .8) for lag in range(1, 13)),
            show(BALL, scale=.62, rotation=[(1, 0), (30, 800)], **flight)]


def spark_plug():
    cells = [(frame, piece(f"battery_{charge}", 80, 110,
                           lambda charge=charge: sticker(WHITE, 2, emblems.battery(charge)), 3.5))
             for charge, frame in enumerate((1, 8, 13, 19))]
    strikes = (show(prop(emblems.bolt), frames=(frame - 4, frame), x=[(frame - 4, x * 3), (frame, x)],
                    y=[(frame - 4, -170), (frame, -30)],
                    rotation=x * .6) for frame, x in ((8, -44), (13, 44), (19, 0)))
    return [show(GLOW, tint=LIME, blend="add", scale=pop(19, 2.6)),
            show(cells, x=tremor(8, 4, 14), scale=[*pop(1, 1.4, 5), (19, 1.4, "elasticOut"), (34, 1.7)]),
            *strikes, shockwave(19, 0, 0, 170), burst([debris(emblems.bolt)], 19, 0, 0, 8, 170, .45, frames=22),
            flash(19, SCREEN, .6)]


def dazzle():
    return [group(turning_rays(0, 0, 380, LAST, alpha=.9, notches=3), scale=pop(11, frames=6)),
            show(prop(emblems.dazzle), y=[(1, 110, "backOut"), (11, 0)], rotation=sway(-10, 10, 24, LAST),
                 scale=[(1, .6), (11, 1.2, "elasticOut"), (30, 1.75)]),
            burst([SPARK], 12, 0, 0, 14, 230, 1, frames=26), flash(12, SCREEN, .9, 12)]


def second_wind():
    leaves = (group(show(debris(emblems.leaf), x=[(1, 220, "quadOut"), (18, 92 + i % 2 * 22)], scale=.3,
                         rotation=[(1, 0), (LAST, 500)]),
                    rotation=[(1, 45 * i), (LAST, 45 * i + 330)]) for i in range(8))
    return [*(shockwave(frame, 0, 0, 130, "#dcff9a", 12) for frame in (13, 23)), *leaves,
            show(prop(emblems.heart), scale=[*pop(3, 1.2), *sway(1.2, 1.55, 10, LAST, 12)])]


def whirlwind():
    coils = (show(debris(emblems.coil), y=72 - 20 * i, x=sway(-14, 14, 12, LAST, 1 - 1.4 * i),
                  scale=pop(1 + i, .36 + .19 * i)) for i in range(8))
    swept = (show(part, x=sway(-60 - 14 * i, 60 + 14 * i, 14, LAST, -3 * i), y=[(1, 90 - 10 * i), (LAST, -20 - 26 * i)],
                  scale=pop(4 + i, .42), rotation=[(1, 0), (LAST, 600)]) for i, part in enumerate(gems()))
    return [group(*coils, *swept, x=[(1, -70, "sineInOut"), (LAST, 60)])]


def team_spirit():
    flag = group(show(prop(emblems.team_spirit), x=36, y=-70, scale=1.55), x=-30, y=[(1, 180, "backOut"), (10, 76)],
                 rotation=sway(-14, 16, 16, LAST))
    return [falling(CONFETTO, (-160, -200, 320, 400), LAST, LAST, 20, size=.6), flag,
            burst([debris(emblems.heart)], 12, 0, 0, 9, 190, .34, frames=28, fall=-40)]


def sea_wall():
    return [show(prop(emblems.high_tide), y=14, x=[(1, -230, "quadIn"), (13, -28, "quadOut"), (LAST, -100)],
                 scale=[(13, 1.5), (LAST, 1)],
                 rotation=[(13, 0, "quadOut"), (24, -24)]),
            show(prop(emblems.wall), x=tremor(13, 6, rest=66), y=[(1, 190, "backOut"), (9, 0)], scale=1.7),
            burst([PUFF], 13, 20, -20, 12, 170, .55, (WHITE, ICE), 24, 70, (-100, 10)), shockwave(13, 24, 0, 130, ICE)]


def deep_freeze():
    spikes = (group(show(debris(emblems.icicle), y=-44, scaleX=.9), x=x, y=92 * side, rotation=x / 9 * side,
                    scaleY=pop(5 + abs(x) / 12, side * (.4 + abs(x) / 260), 6)) for side in (1, -1)
              for x in range(-150, 151, 30))
    return [*spikes, shockwave(8, 0, 0, 200, ICE, 14),
            show(prop(emblems.deep_freeze), scale=pop(2, 1.5, 10), rotation=[(1, -200, "quadOut"), (28, 0)]),
            falling(SPARK, (-160, -200, 320, 400), LAST, LAST, 18, (WHITE, ICE), .5)]


def high_tide():
    swell = (show(prop(emblems.high_tide), x=[(1, x - 120), (LAST, x + 40)], y=sway(66, 56, 14, LAST, -x / 20),
                  scale=pop(1, .75)) for x in range(-170, 280, 66))
    return [show(prop(emblems.high_tide), x=dash(1, 18, -10), y=[(1, 40, "quadOut"), (18, -14)],
                 scale=[(1, 1), (18, 2)], rotation=[(1, -20), (LAST, 12)]),
            *swell, burst([PUFF], 16, 60, -50, 10, 130, .4, (WHITE, ICE), 22, 90, (0, 120))]


def cloud_catch():
    give = [(10, 0, "quadOut"), (14, 22, "elasticOut"), (38, 0)]
    return [group(show(prop(emblems.glove), y=-14, scale=1.5),
                  show(BALL, scale=.78, x=[(2, 190), (10, 4)], y=[(2, -190), (10, -12)], rotation=[(2, 400), (10, 0)]),
                  show(prop(emblems.cushion), y=58,
                       scaleX=[(10, 1.7, "quadOut"), (14, 2.1, "elasticOut"), (38, 1.7)], scaleY=1.3),
                  y=give, scale=pop(1, frames=5)),
            shockwave(10, 4, -12, 120), burst([PUFF, SPARK], 11, 0, 50, 10, 170, .6, frames=24)]


def pickpocket():
    loot = show(prop(emblems.bolt), x=[(16, 96, "quadInOut"), (21, 16), (31, 0, "backIn"), (39, -250)],
                y=[(16, 10), (21, 44)],
                scale=[*pop(1, .9), (16, .9), (21, .66)], rotation=[(16, 0), (21, -340)])
    thief = show(prop(emblems.mask), scale=1.5, y=hops(-6, -20, 7, LAST), rotation=sway(-7, 7, 14, LAST),
                 x=[(1, -220), (13, -70, "quadIn"), (16, 30, "quadOut"), (21, -20), (31, -36, "backIn"), (39, -280)])
    return [thief, loot, burst([SPARK], 17, 96, 10, 9, 90, .7, (GOLD, WHITE))]


def mind_games():
    iris = show(prop(emblems.spiral), scale=1.02, x=sway(-12, 12, 22, LAST), rotation=[(1, 0), (LAST, -900)])
    return [show(prop(emblems.spiral), scale=pop(2, 3.6, 16), alpha=.3, rotation=[(1, 0), (LAST, 400)]),
            *(shockwave(frame, 0, 0, 220, "#ffd0fa", 16) for frame in (8, 16, 24)),
            group(show(prop(emblems.eye_white), scale=1.9), iris, scaleY=pop(3))]


def comet_shot():
    return [fireball(LAST, -16, frames=(1, 22), x=[(1, -220, "quadOut"), (9, -30), (17, 10, "quadIn"), (23, 130)],
                     y=[(1, 60, "quadOut"), (9, 8), (17, -4, "quadIn"), (23, -36)], scale=[(1, .6), (9, 1.3), (23, 1)]),
            shockwave(9, -30, 8, 130, GOLD), impact(23, 100, -28, 2.2),
            burst([debris(emblems.flame), SPARK], 23, 100, -28, 14, 260, .55, frames=19), flash(23, SCREEN)]


def avalanche():
    return [dust(range(4, 22, 2), 46, (WHITE, ICE)),
            show(prop(emblems.snowball), x=[(1, -200), (22, 30, "quadOut"), (LAST, 50)],
                 y=[(1, -110, "bounceOut"), (24, 4)],
                 scale=[(1, .6), (22, 1.75)], rotation=[(1, 0), (22, 640, "quadOut"), (LAST, 760)]),
            burst([debris(emblems.icicle), PUFF], 22, 30, 0, 14, 240, .6, frames=20, fall=50),
            shockwave(22, 30, 0, 200, ICE)]


def ball_magnet():
    pulls = (group(shockwave(frame, 0, 0, 80, CYAN), x=[(frame, 150), (frame + 10, -10)], scaleX=.35)
             for frame in range(3, 22, 5))
    balls = (group(show(BALL, scale=.62, x=[(frame - 12, 220, "quadIn"), (frame, x)],
                        y=[(frame - 12, y * 3, "quadIn"), (frame, y)],
                        rotation=[(frame - 12, 400), (frame, 0)]),
                   burst([SPARK], frame, x - 20, y, 5, 50, .6, (GOLD,), 10))
             for frame, x, y in ((17, 24, -44), (21, 24, 44), (25, 44, 0)))
    return [*pulls, show(prop(emblems.magnet), x=tremor(17, 4, 14, -58), scale=pop(1, 1.5, 6)), *balls]


SCENES = {scene.__name__: scene for scene in (
    blaze_run, firecracker, war_cry, bulldozer, crunch_tackle, earthquake, golden_pass, spark_plug, dazzle, second_wind,
    whirlwind, team_spirit, sea_wall, deep_freeze, high_tide, cloud_catch, pickpocket, mind_games,
    comet_shot, avalanche,
    ball_magnet)}


def banner(colour):
    dots = "".join(oval(x + 5 * (row % 2), side * (86 - row * 8), 3.6 - row * .6)
                   for side in (1, -1) for row in range(5) for x in range(-180, 181, 10))
    edges = "M-190-90H190M-190 90H190"
    return (fill(box(-190, -90, 380, 180), linear(dark(colour, .35), colour, dark(colour, .35)))
            + fill(dots, dark(colour, .55), .6)
            + glow(0, 0, 170, 88, light(colour, .6), .8) + line(edges, INK, 9) + line(edges, GOLD, 4.5))


def timeline(power):
    colour = COLOURS[power.gem]
    ribbon = group(show(piece("banner", 372, 192, lambda: banner(colour))), speed_lines(BANNER, LAST, 9, alpha=.4),
                   scaleY=[*pop(1, frames=6), (LAST - 6, 1, "quadIn"), (LAST, 0)])
    stage = group(turning_rays(0, 0, 340, LAST, light(colour, .2), .55), group(ribbon, rotation=-7),
                  *SCENES[power.id](),
                  x=160, y=270, alpha=[(1, 0), (3, 1), (LAST - 5, 1), (LAST, 0)])
    return Timeline(power.id, LAST, (0, 0, 320, 568), [stage])


def icon(power):
    colour, face = COLOURS[power.gem], oval(0, 0, 31)
    ground = fill(face, radial(light(colour, .45), colour, dark(colour, .3))) + clip(face, rays(0, 0, 40, WHITE, .2, 8))
    return line(face, INK, 9) + ground + line(face, linear(WHITE, "#9fb8ee"), 3.5) + at(0, 0, EMBLEMS[power.id](), .52)


def assets():
    for power in roster.POWERS:
        folder, name = f"app/assets/firstLaunch/powers/power_{power.id}", f"{power.id}_power_anim"
        yield pictures(folder, [centred(f"{power.id}_power_icon", 72, 72, icon(power))], scale=3)
        yield file(f"{folder}/{name}.zip", bundle_recipe(name, timeline(power)))
