"""What follows a pair of moves in a match: a save, a great pass, a lost ball or a goal, and the crowd's answer."""
import random

from art import stadium
from art.cast import KEEPER, RIVAL, STOPPER, TAVO, WINGER
from art.draw import (CORAL, CYAN, GOLD, INK, NIGHT, ROYAL, SKIN_SHADE, WHITE, box, brush, cel, clip, fill,
                      inked, label, line, linear, oval, sticker)
from art.motion.effects import (BALL, CONFETTO, PUFF, SHADOW, SPARK, burst, cover, falling, fireball,
                                flash, hops, impact,
                                pop, speed_lines, sway, tremor, turning_rays)
from art.motion.puppet import pose, puppet, running
from art.motion.timeline import bundle_recipe, delayed, group, piece, reel, show
from art.rig import Piece
from baker.assets import file

# The action stays within the middle, which every stage shows; a taller stage shows more of the stands and the turf.
ACTION = (0, 0, 640, 300)
VIEW = (0, -150, 640, 600)
SHAKEN_VIEW = (0, -170, 640, 640)
ZOOM = .52
GROUND = 282
HIPS = GROUND - 96
SCORED = 30  # the frame on which a goal's ball meets the net
GOAL_FRAMES = 84


def _terraces():
    boards = "".join(inked(box(i * 80, 168, 80, 22), linear(colour, NIGHT), 1, NIGHT)
                     for i, colour in enumerate((ROYAL, "#a03070") * 4))
    return (fill(box(*SHAKEN_VIEW), NIGHT) + stadium.stands(-166, 170, 0, 5) + boards + stadium.turf(190, 470, 1))


def _net():
    d = "M0-196L92-176L140 0H0L-44 30V-176Z"
    mesh = ("".join(f"M{x} -200v240" for x in range(-44, 150, 13))
            + "".join(f"M-50 {y}h200" for y in range(-190, 40, 13)))
    return fill(d, NIGHT, .3) + clip(d, line(mesh, WHITE, 1.6, .8)) + line(d, WHITE, 3)


def _posts():
    d = "M0-30V-196L-44-176V30"
    return line(d, INK, 15) + line(d, WHITE, 9)


# The terraces carry no lettering, because some of the clips are also shown mirrored.
TERRACES = Piece("terraces", SHAKEN_VIEW, _terraces, 1.25)
NET = Piece("net", (-50, -202, 196, 238), _net)
POSTS = Piece("posts", (-54, -206, 64, 246), _posts)


def camera(length, pan, *layers, jolt=None):
    """The stadium sliding `pan` to the left behind `layers`. `jolt` is the frame of a hit that shakes the picture."""
    tiles = (show(TERRACES, x=x, scaleX=side) for x, side in ((0, 1), (1279, -1), (1278, 1)))
    view = group(group(*tiles, x=[(1, -20, "quadOut"), (length, -20 - pan)]), *layers, y=tremor(jolt, 9) if jolt else 0)
    return [view, flash(1, VIEW), cover(VIEW, tint="#000000", alpha=[(length - 4, 0), (length, 1)])]


def player(hero, moves, x, y=HIPS, mirrored=False, **fields):
    return group(show(SHADOW, y=GROUND, scale=1.2), puppet(hero, moves, ZOOM, mirrored, y=y, **fields), x=x)


def loose_ball(x, y, length, **fields):
    return show(BALL, x=x, y=y, scale=.62, rotation=[(1, 0), (length, length * 22)], **fields)


def goalmouth(x, bulge=1):
    return group(show(NET, scaleX=bulge), show(POSTS), x=x, y=GROUND - 22)


def strides(last):
    return hops(HIPS + 4, HIPS - 6, 6, last, -2)


def save():
    length, parry = 46, 16
    keeper = player(KEEPER, [(1, pose("guard", mood="stern")),
                             (6, pose("crouch", mood="stern"), "quadOut"), (13, "dive"),
                             (22, "dive"), (31, "crouch"), (38, pose("cheer", mood="roar"))],
                    [(6, 470, "quadOut"), (30, 396)],
                    [(1, HIPS + 6), (6, HIPS + 16, "quadOut"), (parry, 160, "quadIn"), (31, HIPS + 16), (38, HIPS)],
                    True,
                    rotation=[(6, 0, "quadOut"), (parry, -34), (22, -40, "quadInOut"), (31, 0)])
    shot = fireball(parry, -8, x=[(3, -90), (parry, 296)], y=[(3, 170), (parry, 112)], scale=.66, frames=(1, parry - 1))
    rebound = loose_ball([(parry, 296), (36, -50)], [(parry, 112, "quadOut"), (28, 24, "quadIn"), (40, 110)], length,
                         frames=(parry, length))
    return length, camera(length, 90, speed_lines(ACTION, length, 8, alpha=[(parry, .5), (parry + 4, 0)]),
                          goalmouth(560), keeper,
                          impact(parry, 300, 112, 1.1), shot, rebound,
                          burst([SPARK], parry, 300, 112, 10, 170, 1, (WHITE, GOLD)),
                          burst([PUFF], 31, 396, GROUND, 5, 90, .6, arc=(-100, 100)), jolt=parry)


def great_pass():
    length, touch = 54, 15
    winger = player(WINGER, [*running(1, 7, 12), (11, "wind_up", "quadIn"), (touch, "kick"), (21, "volley"),
                             *running(27, length, 12, "warm")],
                    [(1, 40, "quadOut"), (touch, 160), (26, 190, "quadIn"), (length, 560)], strides(length))
    marker = player(STOPPER, [(1, pose("guard", mood="stern")), (touch, pose("guard", mood="stern")),
                              (22, pose("crouch", mood="shock", head=-26)),
                              (32, pose("crouch", mood="shock", head=-34)), (42, pose("slump", mood="shock"))],
                    [(1, 560, "quadOut"), (touch, 430), (26, 390, "quadIn"), (length, 110)],
                    [(touch, HIPS + 6, "quadOut"), (22, HIPS + 18), (32, HIPS + 18), (42, HIPS + 4)], True)
    flight = dict(x=[(1, 130), (touch, 262), (40, 700)],
                  y=[(1, 262), (touch - 1, 250, "quadOut"), (23, 22, "quadIn"), (42, 200)])
    trail = (delayed(show(SPARK, tint=GOLD, scale=1.4 - lag * .16, frames=(touch, 42), **flight), lag)
             for lag in range(1, 8))
    return length, camera(length, 900, speed_lines(ACTION, length, 10, tint=GOLD), marker, winger,
                          impact(touch, 262, 232, .7),
                          *trail, loose_ball(length=length, **flight))


def steal():
    """As drawn, the tackler comes from the right, the rival's side."""
    length, hit = 48, 18
    dribbler = player(WINGER, [*running(1, 16, 12), (hit + 3, "tumble"), (34, pose("tumble", hips=50)), (42, "slump")],
                      [(1, 60), (hit, 230, "quadOut"), (42, 480)],
                      [*strides(16), (hit, HIPS, "quadOut"), (28, 156, "quadIn"), (40, HIPS + 4)])
    tackler = player(STOPPER, [*running(1, 7, 12, "fierce"), (13, "slide"), (30, "slide"),
                               *running(37, length + 3, 12, "cocky")],
                     [(1, 720), (hit, 420, "quadOut"), (35, 240, "quadIn"), (length, 130)],
                     [(7, HIPS, "quadIn"), (13, GROUND - 40), (30, GROUND - 40, "quadOut"), (37, HIPS)], True)
    dust = (burst([PUFF], frame, x, GROUND - 6, 3, 70, .7, arc=(10, 90))
            for frame, x in ((13, 540), (16, 490), (20, 430), (25, 360)))
    ball = loose_ball([(1, 150), (hit, 306, "quadOut"), (length, 30)],
                      [(hit, 260, "quadOut"), (25, 190, "bounceOut"), (44, 260)], length)
    return length, camera(length, 380, speed_lines(ACTION, length, 9, tint=CYAN), dribbler, *dust, tackler,
                          impact(hit, 306, 250), ball, jolt=hit)


def goal(scorer, colour, mirrored):
    """Staged from left to right; the rival's goal is its mirror image."""
    strike, cut, party = 13, 20, 44
    run_up = player(scorer, [*running(1, 4, 12, "fierce"), (9, "wind_up", "quadIn"), (strike, "kick"), (cut, "volley")],
                    [(1, 90, "quadOut"), (cut, 250)], [(9, HIPS, "quadOut"), (cut, HIPS - 22)])
    shot = group(run_up, loose_ball(330, [(1, 110, "quadIn"), (strike, 200)], strike, frames=(1, strike - 1)),
                 impact(strike, 340, 196), fireball(cut, -8, x=[(strike, 340), (cut, 760)],
                                                    y=[(strike, 200), (cut, 140)],
                                                    scale=.7, frames=(strike, cut)), frames=(1, cut - 1))
    keeper = player(KEEPER, [(cut, pose("crouch", mood="stern")), (26, "dive"),
                             (SCORED + 3, pose("dive", mood="shock"))],
                    [(cut, 420, "quadOut"), (party, 300)],
                    [(cut, HIPS + 12, "quadOut"), (26, 206, "quadIn"), (38, 250)], True,
                    rotation=[(cut, -10, "quadOut"), (31, -78)])
    net = group(goalmouth(470, [(SCORED - 1, 1, "quadOut"), (SCORED + 2, 1.4, "elasticOut"), (party + 8, 1)]), keeper,
                fireball(SCORED, -2, x=[(cut, -60), (SCORED, 560)], y=[(cut, 70), (SCORED, 104)], scale=.66,
                         frames=(cut, SCORED - 1)),
                impact(SCORED, 570, 108, 1.2),
                loose_ball([(SCORED, 570, "quadOut"), (party, 540)],
                           [(SCORED, 104, "bounceOut"), (party + 6, 244)], party,
                           frames=(SCORED, party)), frames=(cut, party - 1))
    cheer = group(cover(SHAKEN_VIEW, tint=colour, alpha=.8), turning_rays(140, 150, 620, GOAL_FRAMES, notches=4),
                  puppet(scorer, [(party, "crouch"), (party + 8, "hooray"), (party + 17, "crouch"),
                                  (party + 26, "celebrate"),
                                  (party + 36, "crouch")], .6, x=140, y=hops(246, 200, 18, GOAL_FRAMES, party)),
                  frames=(party, GOAL_FRAMES))
    scene = camera(GOAL_FRAMES, 500, speed_lines(ACTION, party, 10, alpha=[(SCORED, .55), (SCORED + 3, 0)]),
                   shot, net, cheer,
                   flash(cut, VIEW, .5, 3), flash(party, VIEW), jolt=SCORED)
    return GOAL_FRAMES, [group(*scene, x=640, scaleX=-1)] if mirrored else scene


def fan(side, number, shirt):
    """A supporter from the chest up, arms in the air. Every other one holds a scarf."""
    skin = stadium.FACES[number % 3]
    locks = ("#3a2a48", "#f0b838", "#2a2040", "#c8502a")[number]

    def draw():
        arms = "M-20 40Q-42 22-40-22M20 40Q42 22 40-22"
        stripes = fill("".join(box(x, -60, 12, 40) for x in range(-42, 50, 24)), WHITE)
        scarf = cel("M-52-44Q0-54 52-44V-26Q0-36-52-26Z", shirt, stripes, (0, -3), rim=0, ink=2.4) if number % 2 else ""
        face = (fill("M-24 2Q-26-26 0-26Q26-26 24 2Q16-14 4-12Q-14-14-24 2Z", locks)
                + brush("-14 3 -9 -4 -4 3,4 3 9 -4 14 3", 3.4) + inked("M-8 9H8Q7 19 0 19Q-7 19-8 9Z", "#8a1838", 1.2))
        return (line(arms, INK, 18) + line(arms, skin, 13) + scarf
                + inked(oval(-40, -26, 8) + oval(40, -26, 8), skin, 2.4)
                + cel("M-28 100V40Q-28 24 0 24Q28 24 28 40V100Z", shirt, fill(box(-7, 20, 14, 90), WHITE),
                      rim=0, ink=2.6)
                + cel(oval(0, 2, 22, 23), skin, face, (4, -3), SKIN_SHADE, 0, 2.6))
    return Piece(f"fan_{side}_{number}", (-58, -56, 116, 160), draw)


# The supporters' cry in each language, a letter and its centre at a time; the rival's stands 240 further left.
CRIES = {"en": tuple(zip("GOAL!", (300, 388, 474, 546, 600))),
         "es": tuple(zip("¡GOL!", (284, 352, 442, 524, 582)))}


def supporters(side, shirt, paint, language):
    """They rise over the foot of the goal's clip as the ball goes in."""
    rng, crowd = random.Random(1), []
    rows = ((268, .66, "#a8a0d8"), (296, .8, "#d8d4f4"), (348, .94, WHITE), (414, 1.08, WHITE))
    for row, (y, size, tint) in enumerate(rows):
        for i in range(8 + row % 2):
            x = 80 * i + 40 * (1 - row % 2)
            crowd.append(show(fan(side, rng.randrange(4), shirt), x=x, scale=size, tint=tint,
                              y=hops(y, y - 18, rng.choice((9, 10, 12)), GOAL_FRAMES, -rng.randrange(9)),
                              rotation=sway(-6, 6, rng.choice((16, 20)), GOAL_FRAMES)))
    rise = [(SCORED, 250, "quadOut"), (SCORED + 12, 0), (GOAL_FRAMES - 7, 0, "quadIn"), (GOAL_FRAMES, 250)]
    letters = []
    for i, (letter, x) in enumerate(CRIES[language]):
        glyph = piece(f"{side}_{i}", 130, 140, lambda letter=letter: sticker(WHITE, 4,
                                                                             label(0, -4, letter, 108, paint)))
        letters.append(show(glyph, x=x if side == "user" else x - 240, y=sway(112, 128, 14, GOAL_FRAMES, -2 * i),
                            scale=[*pop(SCORED + 14 + 2 * i), (GOAL_FRAMES - 6, 1, "backIn"), (GOAL_FRAMES, 0)]))
    confetti = group(falling(CONFETTO, SHAKEN_VIEW, 84, GOAL_FRAMES, 48, (shirt, WHITE, GOLD)),
                     alpha=[(SCORED, 0), (SCORED + 6, 1), (GOAL_FRAMES - 6, 1), (GOAL_FRAMES, 0)])
    return GOAL_FRAMES, [*letters, group(*crowd, y=rise), confetti]


def assets():
    moves = reel("moves", VIEW, {"save": save(), "pass": great_pass(), "steal": steal(),
                                 "goal_user": goal(TAVO, ROYAL, False),
                                 "goal_rival": goal(RIVAL, "#a81840", True)})
    yield file("app/assets/game/moves.zip", bundle_recipe("moves", moves))
    # The match looks for the bundle in its language's folder before its own.
    for language in CRIES:
        crowd = reel("supporters", VIEW, {"goal_user": supporters("user", "#2f7df0", GOLD, language),
                                          "goal_rival": supporters("rival", CORAL, "#ff9a8a", language)})
        yield file(f"app/assets/localized/game/{language}/goal_supportes.zip", bundle_recipe("goal_supportes", crowd))
