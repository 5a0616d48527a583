"""The title: the squad leaps in under the logo, and Tavo juggles until the player taps."""
from art.cast import BRAM, KOFI, LIV, TAVO, YUKI
from art.draw import GOLD
from art.motion.effects import (BALL, CONFETTO, PUFF, SHADOW, SPARK, burst, falling, hops, pop, shockwave, sway,
                                turning_rays, twinkles)
from art.motion.puppet import alternating, pose, puppet
from art.motion.timeline import VERY_LONG, Timeline, bundle_recipe, group, nest, piece, show
from art.props import GEMS, gem
from art.rig import SOLE
from art.widgets import logo
from baker.assets import file

STAGE = (0, 0, 640, 1136)
LOOP = 120
LOGO = piece("logo", 620, 320, logo, 1.8)
GEM_PIECES = [piece(f"gem_{kind}", 84, 84, lambda kind=kind: gem(kind)) for kind in GEMS]


def juggler(zoom, last):
    """Standing on the origin."""
    beat = 20
    touch = pose("idle", near_arm=(70, -50, -10, "open"), far_arm=(-96, -50, -8, "fist"), near_leg=(8, 6, -6),
                 far_leg=(-64, 22, 22), hips=-8, torso=6, head=10)
    rest = pose("idle", near_arm=(54, -64, -6, "open"), far_arm=(-84, -66, -8, "fist"), near_leg=(-6, 22, -14),
                far_leg=(-44, 62, 6), hips=-2, torso=0, head=-8)
    return group(puppet(TAVO, alternating(1, last + 1, beat, touch, rest), zoom,
                        y=sway(-SOLE * zoom, (4 - SOLE) * zoom, beat, last + 1)),
                 show(BALL, x=196 * zoom, y=hops(-152 * zoom, -400 * zoom, beat, last + 1), scale=zoom * 1.1,
                      rotation=[(1, 0), (last + 1, -last * 9)]))


def team_mate(hero, zoom, period, poses, mirrored=False, last=LOOP):
    """Standing on the origin, and shifting between two poses."""
    zoom *= hero.stature
    return puppet(hero, alternating(1, last + 1, period, *poses), zoom, mirrored, y=-SOLE * zoom)


def squad(last=LOOP):
    """Each player's x, ground line, shadow size and layer, back to front."""
    flexing = pose("flex", mood="roar"), pose("flex", mood="roar", near_arm=(78, 96, 20, "fist"),
                                              far_arm=(-78, -96, -20, "fist"), head=-4)
    grooving = pose("proud", head=6, torso=3), pose("proud", far_arm=(-78, -84, 0, "fist"), head=-7, torso=-6)
    waving = pose("wave"), pose("wave", far_arm=(-70, -62, 14, "open"), head=-2, tail=10)
    poised = pose("akimbo", mood="calm"), pose("akimbo", mood="calm", torso=-1, head=1, tail=9)
    return [(206, 770, 1.3, team_mate(BRAM, .62, 40, flexing, last=last)),
            (446, 770, 1.3, team_mate(KOFI, .62, 30, grooving, True, last)),
            (118, 900, 1.4, team_mate(LIV, .66, 20, waving, last=last)),
            (532, 900, 1.4, team_mate(YUKI, .66, 60, poised, True, last)),
            (296, 1010, 2.1, juggler(.88, last))]


def landing(frame, x, ground, size, player):
    """The player drops onto the pitch, reaching it at `frame`."""
    start = frame - 7
    return group(show(SHADOW, x=8, scale=[(start, 0), (frame, size)]),
                 group(player, frames=(start, VERY_LONG), y=[(start, -260, "quadIn"), (frame, 0)],
                       alpha=[(start, 0), (start + 3, 1)],
                       scaleY=[(frame - 1, 1.1), (frame + 1, .84, "backOut"), (frame + 9, 1)]),
                 burst([PUFF], frame, 0, 0, 3, 80 * size, .7, arc=(70, 100)),
                 burst([PUFF], frame + 1, 0, 0, 3, 80 * size, .7, arc=(260, 290)), x=x, y=ground)


def assets():
    def loop(name, *layers, **fields):
        return nest(Timeline(name, LOOP, STAGE, list(layers)), **fields)

    spots = ((84, 86, -16), (556, 70, 14), (70, 420, 10), (574, 404, -12), (176, 440, -8), (470, 446, 16))
    gems = loop("gems", *(show(part, x=x - 320, y=sway(y - 246, y - 234, 60, LOOP + 1, 1 - 11 * i), scale=.85
                               if i < 4 else .6,
                               rotation=sway(turn, -turn, LOOP, LOOP + 1))
                          for i, (part, (x, y, turn)) in enumerate(zip(GEM_PIECES, spots))), x=320, y=240,
                scale=pop(8, frames=12))
    wordmark = loop("logo", group(show(LOGO), twinkles(((-226, -36, 1.7), (40, -46, 1.2), (236, -56, 1.5)), 60, LOOP),
                                  y=sway(0, -8, LOOP, LOOP + 1)),
                    x=320, y=240, scale=[(1, .92, "quadOut"), (6, .8, "elasticOut"), (36, .92)])
    players = [landing(12 + 4 * i, x, ground, size, loop(f"player_{i}", layer))
               for i, (x, ground, size, layer) in enumerate(squad())]
    title = Timeline("title", VERY_LONG, STAGE, [
        loop("rays", turning_rays(320, 240, 400, LOOP, GOLD, .45, 1), alpha=[(4, 0), (16, 1)]),
        shockwave(7, 320, 240, 380, frames=14), gems, wordmark, burst([SPARK], 7, 320, 240, 18, 340, 1.4, frames=22),
        *players, loop("confetti", falling(CONFETTO, (0, 0, 640, 1000), LOOP, LOOP, 30), alpha=[(20, 0), (34, 1)])])
    yield file("app/assets/splash/Splah.zip", bundle_recipe("Splah", title))
