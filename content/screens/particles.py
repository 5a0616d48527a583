"""Every particle system. Angles are degrees from +x toward +y; systems that are drawn flipped have +y upward."""
from art.draw import CYAN, GOLD, ORANGE, WHITE, fill, glow, oval, poly, ring, rounded, sparkle
from baker.assets import centred, particles

ONE, SOURCE_ALPHA, ONE_MINUS_SOURCE_ALPHA = 1, 770, 771

STAR = glow(0, 0, 16, 16, WHITE, .7) + sparkle(0, 0, 16)
DOT = glow(0, 0, 16, 16, WHITE) + fill(oval(0, 0, 5), WHITE)
GLINT = glow(0, 0, 7, 7, WHITE, .5) + sparkle(0, 0, 16)
SHARD = fill(poly([(0, -15), (11, -2), (3, 15), (-10, 4)]), "#d0d0d0") + fill(poly([(0, -15), (11, -2), (-10, 4)]),
                                                                              WHITE)
PAPER = fill("M-13-6Q0-12 13-5V7Q0 0-13 6Z", WHITE)
FIVE_POINTS = fill(rounded(ring(10, 16, 8), 2), WHITE)
DROP = fill("M0-15Q9 2 8 7A8 8 0 0 1-8 7Q-9 2 0-15Z", WHITE)


def rgba(colour, alpha):
    channels = (round(int(colour[i:i + 2], 16) / 255, 3) for i in (1, 3, 5))
    return dict(zip(("red", "green", "blue", "alpha"), (*channels, alpha)))


def emitter(count, life, speed, size, *, colours=(WHITE, WHITE), hues=0, angle=(0, 180), source=(0, 0), area=(0, 0),
            gravity=0, drag=0, spin=0, duration=-1, is_additive=True, end_alpha=0):
    """`count` is the most that live at once, so `count` / `life` are born each second. Pairs are (start, end) for
    `size` and `colours`, (mean, variance) for `angle`, and (x, y) otherwise."""
    def point(pair):
        return dict(zip("xy", pair))
    return {
        "emitterType": 0, "maxParticles": count, "duration": duration,
        "sourcePosition": point(source), "sourcePositionVariance": point(area),
        "particleLifeSpan": life, "particleLifespanVariance": round(life * .25, 3),
        "speed": speed, "speedVariance": round(speed * .5), "angle": angle[0], "angleVariance": angle[1],
        "gravity": point((0, gravity)), "radialAcceleration": -drag, "radialAccelVariance": 0,
        "tangentialAcceleration": 0, "tangentialAccelVariance": 0,
        "startColor": rgba(colours[0], 1), "startColorVariance": {"red": hues, "green": hues, "blue": hues, "alpha": 0},
        "finishColor": rgba(colours[1], end_alpha),
        "finishColorVariance": {"red": hues, "green": hues, "blue": hues, "alpha": 0},
        "startParticleSize": size[0], "startParticleSizeVariance": round(size[0] * .35),
        "finishParticleSize": size[1], "FinishParticleSizeVariance": 0,
        "rotationStart": 0, "rotationStartVariance": 180 if spin else 0, "rotationEnd": 0, "rotationEndVariance": spin,
        "maxRadius": 0, "maxRadiusVariance": 0, "minRadius": 0, "rotatePerSecond": 0, "rotatePerSecondVariance": 0,
        "blendFuncSource": SOURCE_ALPHA, "blendFuncDestination": ONE if is_additive else ONE_MINUS_SOURCE_ALPHA,
    }


# The board colours its systems with opaque gem colours, so they leave by shrinking.
SYSTEMS = {
    "game/gemExplosion": (SHARD, emitter(70, .6, 300, (26, 0), gravity=-700, spin=540, area=(24, 24),
                                         is_additive=False)),
    "game/match4": (STAR, emitter(110, .55, 110, (46, 0), spin=200)),
    "game/match5_1": (SHARD, emitter(90, .8, 420, (32, 0), gravity=-700, spin=540, is_additive=False)),
    "game/match5_2": (STAR, emitter(70, .7, 320, (58, 0), drag=300, spin=200)),
    "game/match5_3": (DOT, emitter(50, .6, 150, (90, 0))),
    "game/gemparticles2b": (STAR, emitter(110, .5, 190, (36, 4), colours=(WHITE, GOLD), source=(146, 48), drag=200,
                                          spin=200)),
    "game/attack_particle": (STAR, emitter(70, .4, 170, (24, 2), colours=(WHITE, GOLD), area=(2, 8))),
    "game/ball_particles": (DOT, emitter(60, .5, 60, (26, 4), colours=("#fff6b0", ORANGE), angle=(160, 16),
                                         area=(5, 6))),
    "game/result_ps": (STAR, emitter(110, .6, 280, (36, 4), colours=(WHITE, GOLD), drag=280, spin=200)),
    "results/confeti1": (PAPER, emitter(220, 6, 170, (20, 18), colours=("#c0a0a0", "#c0a0a0"), hues=.7, angle=(270, 25),
                                        source=(0, 20), area=(340, 0), gravity=-25, spin=1400, duration=8,
                                        is_additive=False, end_alpha=.8)),
    # A firework emits for a hundredth of a second, which at this rate is some 65 sparks. They are born small, since
    # so many added up at one point would flash as a white blob, and open out as they fly apart.
    "results/fuego1": (GLINT, emitter(6000, .9, 210, (10, 30), colours=("#ffe0a0", "#ff6ac8"), hues=.3, gravity=-120,
                                      drag=110)),
    "results/lose_particles": (DROP, emitter(36, 1.4, 150, (15, 11), colours=("#9fd8ff", "#6a9af0"), angle=(90, 3),
                                             source=(140, 0), area=(190, 10), gravity=260, is_additive=False)),
    "open_packet/background_particle": (DOT, emitter(90, 2.2, 220, (12, 34), colours=(WHITE, CYAN), hues=.2,
                                                     area=(40, 60))),
    "open_packet/star_particle": (FIVE_POINTS, emitter(170, 1.2, 520, (44, 6), colours=("#fff38a", ORANGE), gravity=420,
                                                       spin=400, duration=.35, is_additive=False, end_alpha=.6)),
}


def assets():
    for path, (art, settings) in SYSTEMS.items():
        yield particles(f"app/assets/{path}", centred("", 32, 32, art), settings)
