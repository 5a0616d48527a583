"""Gems, the ball and item icons. All are centred on the origin and about 76 across."""
import math
from itertools import combinations, product

from art.draw import (CORAL, CYAN, GOLD, INK, LIME, ORANGE, VIOLET, WHITE, at, box, brush, cel, clip, crescent,
                      dark, fill, glow, inked, label, light, line, linear, mix, oval, poly, rays, ring, rounded,
                      sparkle)

BOLT = "M-2-17L-12 4H-3L-6 19L13-6H4L10-17Z"
EMBLEMS = {
    "flame": "M1-17C3-9 12-6 12 4C12 12 6 15 0 15C-7 15-12 11-12 4Q-12-2-7-7Q-6-2-3-2Q-5-11 1-17Z"
             "M0 12Q6 11 5 6Q4 3 1 1Q0 5-3 5Q-6 11 0 12Z",
    "boot": "M-16-13Q-9-7-2-13Q2-4 11-2Q20 0 19 7H-16Q-19-2-16-13ZM-15 9h6l-1 5h-4ZM-6 9h6l-1 5h-4ZM9 9h6l-1 5h-4Z",
    "bolt": BOLT,
    "chevrons": "M-16-13H-7L3 0L-7 13H-16L-6 0ZM-2-13H7L17 0L7 13H-2L8 0Z",
    "tower": "M-13-14h6v5h4v-5h6v5h4v-5h6v10l-4 3l2 15h-7v-7q-4-6-8 0v7h-7l2-15l-4-3Z",
    "glove": "M-8 10L-16-1Q-15-6-11-3L-8 0V-12Q-5-16-3-12V-4H-2V-14Q1-18 3-14V-4H4V-13Q7-16 9-12V-3H10V-8"
             "Q13-11 14-7Q15 5 9 10ZM-8 12H9V16H-8Z",
}
GEMS = {  # highlight, body, shadow; silhouette; emblem with its offset and scale
    "red": (("#ffb09a", "#ff3b3b", "#9a0a30"), [(-5, -34), (5, -34), (22, -10), (36, 22), (31, 31), (-31, 31), (-36, 22), (-22, -10)],
            "flame", 4, 1.08),
    "black": (("#c9cde6", "#3f4158", "#17162a"), ring(6, 36.5, turn=30), "boot", 0, .98),
    "yellow": (("#fffbc0", "#ffd21f", "#d06400"), [(x, y + 3) for x, y in ring(10, 39, 25.5)], "bolt", 3, .98),
    "green": (("#dcff9a", "#46d42a", "#0c7a38"),
              [(-22, -31), (22, -31), (31, -22), (31, 22), (22, 31), (-22, 31), (-31, 22), (-31, -22)], "chevrons", 0, 1),
    "blue": (("#c0f4ff", "#2aa2ff", "#1440b8"),
             [(0, -35), (31, -27), (30, 6), (19, 25), (0, 37), (-19, 25), (-30, 6), (-31, -27)], "tower", -1, 1.05),
    "pink": (("#ffd0fa", "#ff52dc", "#a010a8"),
             [(0, -21), (12, -32), (27, -31), (36, -18), (33, 2), (0, 36), (-33, 2), (-36, -18), (-27, -31), (-12, -32)],
             "glove", -1, .92),
}


def jewel(tones, outline, table=.7):
    """A cut stone: each bevel facet is toned by how squarely it faces the upper left."""
    high, body, low = tones
    inner = [(x * table, y * table - .5) for x, y in outline]
    facets = ""
    for i, a in enumerate(outline):
        j = (i + 1) % len(outline)
        b = outline[j]
        lit = (.85 * (b[0] - a[0]) - .52 * (b[1] - a[1])) / math.dist(a, b)
        tone = mix(body, high if lit > 0 else low, abs(lit) * .92)
        facets += inked(poly([a, b, inner[j], inner[i]]), tone, .3, tone)
    d, top = rounded(outline, 6), rounded(inner, 2)
    facets += fill(top, linear(mix(body, low, .3), body, mix(body, high, .35)))
    facets += clip(top, fill("M-40-40H40V-14Q0-12-40 8Z", WHITE, .24)) + line(top, high, 1.2, .75)
    facets += crescent(d, -1.2, -2, body, .9) + crescent(d, 1, 1.6, WHITE, .75)
    return at(0, 3.5, inked(d, "#0a0a28", 2.4, "#0a0a28")) + line(d, dark(low, .72), 4.8) + clip(d, facets)


def gem(kind):
    if kind == "ball":
        return fill(oval(0, 3.5, 35), "#0a0a28") + football(32.5)
    tones, outline, emblem, dy, size = GEMS[kind]
    d, low = EMBLEMS[emblem], dark(tones[2], .25)
    mark = at(0, 1.6, inked(d, low, 1.7, low)) + inked(d, linear(WHITE, WHITE, tones[0]), 1.7, low)
    x, y = min(outline, key=lambda p: p[0] + 1.6 * p[1])
    return jewel(tones, outline) + at(0, dy, mark, size) + sparkle(x * .78 - 2, y * .72, 7.5)


def football(radius, turn=0):
    """Twelve pentagons on the vertices of an icosahedron, projected onto the view."""
    def unit(v):
        return tuple(c / math.hypot(*v) for c in v)

    def between(a, b, t):
        return unit([p + (q - p) * t for p, q in zip(a, b)])

    def arc(a, b):
        points = (between(a, b, i / 4) for i in range(5))
        return [(x * 33, y * 33) if z > 0 else tuple(33 * c for c in unit((x, y))) for x, y, z in points]

    cos, sin, phi = math.cos(.42), math.sin(.42), (1 + 5 ** .5) / 2
    corners = [v for a, b in product((1, -1), (phi, -phi)) for v in ((0, a, b), (a, b, 0), (b, 0, a))]
    corners = [unit((x, y * cos - z * sin, y * sin + z * cos)) for x, y, z in corners]
    panels = ""
    for a, b in combinations(corners, 2):
        if math.dist(a, b) < 1.1 and a[2] + b[2] > 0:
            panels += line(poly(arc(between(a, b, .33), between(a, b, .67)))[:-1], "#59598a", 1.4)
    for v in (v for v in corners if v[2] > -.2):
        tips = [between(v, n, .34) for n in corners if 0 < math.dist(v, n) < 1.1]
        tips.sort(key=lambda p: math.atan2(p[1] - v[1] * .94, p[0] - v[0] * .94))
        panels += fill(poly([p for a, b in zip(tips, tips[1:] + tips[:1]) for p in arc(a, b)]), "#2a2656")
    d = oval(0, 0, 33)
    shading = crescent(oval(0, 0, 31), -6, -8, "#5a58c0", .34) + crescent(d, -1.5, -2, CYAN, .6)
    gloss = at(-13, -19, glow(0, 0, 17, 10, WHITE, .45), turn=-32)
    return at(0, 0, inked(d, WHITE, 2.6) + clip(d, at(0, 0, panels, turn=turn + 12) + shading + gloss), radius / 33)


def star(earned=True):
    points = ring(10, 38, 20)
    d = rounded(points, 5)
    if not earned:
        return inked(d, "#39407e", 4.5) + clip(d, crescent(d, 0, 6, INK, .45))
    facets = "".join(fill(poly([(0, 0), a, b]), ORANGE, .5) for a, b in zip(points[::2], points[1::2]))
    return inked(d, linear("#fff38a", GOLD, "#ffae1a"), 4.5) + clip(d, facets + crescent(d, 1.5, 3, WHITE, .8))


def coin():
    d, face, mark = oval(0, -2, 32), oval(0, -2, 24), rounded([(x, y - 1) for x, y in ring(10, 18, 9)], 2)
    return (line(d + oval(0, 4, 32), INK, 7) + fill(oval(0, 4, 32), "#c9650c") + fill(d, linear("#fff6a0", GOLD, "#ffa81a"))
            + fill(face, linear("#f59a10", GOLD)) + clip(face, crescent(face, 1, 3, "#c9650c"))
            + at(0, 2.5, fill(mark, "#c9650c")) + fill(mark, linear(WHITE, "#ffe866"))
            + clip(d, fill("M-40 10L10-40H24L-40 24Z", WHITE, .28)) + sparkle(-20, -24, 10))


def premium_coin():
    """An eight-sided violet token set with a crystal: never mistaken for the round gold coin."""
    stone = jewel((WHITE, CYAN, "#1a78e0"), [(-17, -22), (17, -22), (31, -6), (0, 31), (-31, -6)], .5)
    return (jewel(("#f0d0ff", VIOLET, "#4a16a8"), ring(8, 37, turn=22.5), .76) + at(0, -1, stone, .64)
            + sparkle(-19, -23, 10))


def drink():
    body = "M-10-20Q-19-17-19-8V2Q-15 6-19 11V29Q-19 36-11 36H11Q19 36 19 29V11Q15 6 19 2V-8Q19-17 10-20Z"
    inside = (fill(box(-22, -24, 44, 14), "#dcfff0") + inked(box(-22, -1, 44, 25), "#27306e", 1.6, WHITE)
              + at(1, 11, inked(BOLT, GOLD, 2), .72) + line("M-12-10V29", WHITE, 3.5, .55))
    return at(0, 1, cel(box(-5, -38, 10, 10, 3), WHITE, shade=(-3, 0), rim=0, ink=2.6)
              + cel(body, LIME, inside, (-7, -3), rim=0, ink=3)
              + cel(box(-12, -30, 24, 10, 3), ORANGE, shade=(-5, -2), rim=0, ink=2.6), turn=14)


def pack(colour=VIOLET, foil=("#fff38a", GOLD, ORANGE), tier=3):
    """A foil packet, about 110 by 160, with a star for each tier."""
    def crimp(y, step):
        return "".join(f"L{step * x} {y + (3 if i % 2 else -2) * step}" for i, x in enumerate(range(-54, 55, 6)))
    d = "M-54-78" + crimp(-78, 1) + "L54-62Q47 0 54 62" + crimp(78, -1) + "L-54 62Q-47 0-54-62Z"
    seals = "".join(inked(box(-60, y, 120, 22), linear(*foil, x=1, y=0), 1.6) for y in (-84, 62))
    seals += line("".join(f"M{x} -76v10M{x} 66v10" for x in range(-48, 49, 6)), dark(foil[2], .3), 1.2, .6)
    stars = "".join(at((i - (tier - 1) / 2) * 27, 45, star(), .32) for i in range(tier))
    inside = (rays(0, -8, 120, WHITE, .16, 10) + glow(0, -8, 60, 60, light(colour, .8)) + seals
              + at(0, -10, inked(rounded(ring(16, 42, 31), 2), linear(foil[0], foil[2]), 2) + football(25))
              + stars + fill("M-60-10L20-90H44L-60 14Z", WHITE, .2)
              + brush("-44 -56 -38 0 -44 56", 5, WHITE, .6))
    return cel(d, linear(light(colour, .1), dark(colour, .35)), inside, (-9, 0), rim=0, ink=3.5) + sparkle(34, -44, 12)


def trophy():
    gold = linear("#fff38a", GOLD, ORANGE, x=1, y=0)
    handles = "M-20-24H-33Q-35 0-14 2M20-24H33Q35 0 14 2"
    cup = "M-23-32H23Q25 4 5 10V18L14 24H-14L-5 18V10Q-25 4-23-32Z"
    return (line(handles, INK, 10.5) + line(handles, GOLD, 5.5) + inked(cup, gold, 2.5)
            + inked(box(-26, -36, 52, 6, 3), gold, 2.2) + inked(box(-20, 24, 40, 12, 3), "#3a2a70", 2.5)
            + fill(box(-10, 28, 20, 4), GOLD) + at(0, -13, fill(poly(ring(10, 12, 5.5)), "#d9700c"))
            + brush("-16 -26 -17 -8 -8 2", 4, WHITE, .85) + sparkle(20, -30, 9))


def shirt():
    d = "M-11-29Q0-20 11-29L26-24L38-4L25 4L20-4V31Q0 35-20 31V-4L-25 4L-38-4L-26-24Z"
    marks = line("M-40-6L-22 5M40-6L22 5M-12-30Q0-17 12-30", WHITE, 8) + label(0, 6, 10, 22, slant=0)
    return cel(d, CORAL, marks, (-5, -4), rim=0)


def gear():
    teeth = [p for i in range(8) for p in (ring(1, r, turn=45 * i + a)[0] for r, a in ((23, -15), (32, -9), (32, 9), (23, 15)))]
    return inked(rounded(teeth, 2) + oval(0, 0, 11), linear(WHITE, "#bfd4ff"), 4)
