"""Interface pieces. Boxes are placed by their top left corner."""
from art.cast import POSES
from art.draw import (CORAL, CREAM, CYAN, GOLD, INK, NAVY, NIGHT, ORANGE, ROYAL, WHITE, at, box, clip, crescent, dark,
                      fill, halo, inked, label, light, line, linear, mix, oval, poly, rays, rounded, sparkle, sticker,
                      warp)
from art.props import football, star
from art.rig import figure

TONES = {  # highlight, body, lip
    "green": ("#c4f85a", "#4fc41e", "#1f7a24"), "gold": ("#ffe96a", "#ffa616", "#b8560c"),
    "blue": ("#7fe0ff", "#2a86f5", "#1a42a8"), "red": ("#ff9a8a", "#f0334a", "#961238"),
    "violet": ("#dba0ff", "#9440f0", "#4e1aa0"),
}
ROLES = {"GK": "#c42a86", "DF": "#1a78d0", "MF": "#14945a", "FW": "#e0402a"}
GILT = ("#fff6b0", GOLD, "#e8860f", "#ffd24a")
STEEL = ("#f0f8ff", "#9fb8ee", "#5a6fc0", "#a9c0f5")


def button(x, y, w, h, tone, words="", state="normal", art=""):
    """A glossy face on a thick lip. Pressing sinks the face; disabling drains the colour."""
    high, body, lip = TONES[tone]
    depth, radius, sink = min(10, h * .13), min(24, h * .34), 0
    if state == "down":
        high, body, sink = mix(body, lip, .3), mix(body, lip, .08), depth * .7
    if state == "disabled":
        high, body, lip = (mix(c, grey, .85) for c, grey in zip(TONES[tone], ("#b9bdd6", "#8a8eb0", "#55587c")))
    face = box(0, sink, w, h - depth, radius)
    gloss = fill(box(5, sink + 4, w - 10, min(46, (h - depth) * .46), radius * .8), linear("#ffffff80", "#ffffff18"))
    edges = crescent(face, 0, 2.5, WHITE, .7) + crescent(face, 0, -3, high, .7)
    glint = at(radius * .7, sink + radius * .45, fill(oval(0, 0, radius * .3, radius * .14), WHITE, .9), turn=-30)
    text = label(w / 2, sink + (h - depth) / 2 - 1, words, h * .4, "#dfe1f0" if state == "disabled" else WHITE,
                 ink=dark(lip, .45)) if words else ""
    return at(x, y, fill(box(-2, 6, w + 4, h + 3, radius + 3), "#0a0a28", .4)
              + inked(box(0, sink, w, h - sink, radius), lip) + fill(face, linear(high, (.6, body), body))
              + clip(face, (gloss + glint if state == "normal" else "") + edges) + art + text)


def well(x, y, w, h, radius, paint=NIGHT):
    """A recess: shadow under its top edge, light below its bottom edge."""
    d = box(x, y, w, h, radius)
    return (at(0, 2, inked(d, WHITE + "30", 2, WHITE + "30")) + inked(d, paint, 2)
            + clip(d, crescent(d, 0, 3.5, "#05051e", .5)))


def frame(w, h, radius, metal=STEEL, thickness=6):
    outer, inner = box(0, 0, w, h, radius), box(thickness, thickness, w - 2 * thickness, h - 2 * thickness, radius - 4)
    return line(outer, INK, 6) + line(inner, INK, 4) + fill(outer + inner, linear(*metal))


def panel(w, h, paint=None, inside=""):
    """Nine-slice source: all ornament stays within 36 of a corner."""
    corner = inked("M-3 33V22Q-3-3 22-3H33L28 11H24Q11 11 11 24V28Z", linear(*GILT), 2.5) + fill(oval(9, 9, 2.6), "#a8500c")
    corners = "".join(warp(f"translate({x} {y}) scale({-1 if x else 1} {-1 if y else 1})", corner)
                      for x in (0, w) for y in (0, h))
    return (fill(box(-2, 10, w + 4, h - 1, 26), "#0a0a28", .4) + fill(box(0, 0, w, h, 24), paint or linear(ROYAL, NAVY))
            + line(box(13, 13, w - 26, h - 26, 14), CYAN, 2, .4) + inside + frame(w, h, 24, thickness=7) + corners)


def popup_panel(w, h, colour=ROYAL, title_tones=(NIGHT, NAVY), titled=True):
    """A panel that fills w by h, with a band for the title from y 44 to 116. It stretches between y 125 and 155.
    Untitled, it stretches 44 within its edges, and 46 within its lower edge."""
    title = (inked(box(0, 42, w - 12, 78), GOLD, 2) + fill(box(0, 45, w - 12, 72), linear(*title_tones))
             + fill(box(0, 122, w - 12, 3), INK, .3))
    paint = linear(light(colour, .12), (.6, dark(colour, .18)), (.84, dark(colour, .18)), dark(colour, .45))
    return at(6, 6, panel(w - 12, h - 16, paint, at(0, -6, title) if titled else ""))


def ribbon(x, y, w, words, tone="red"):
    """Centred on (x, y)."""
    high, body, lip = TONES[tone]
    r = w / 2
    tail = (inked(poly([(r - 26, -12), (r + 44, -10), (r + 26, 15), (r + 42, 42), (r - 26, 38)]), linear(body, lip))
            + inked(poly([(r - 26, 38), (r, 28), (r - 26, 20)]), dark(lip), 1.5))
    d = f"M{-r} -26Q0-42 {r} -26V28Q0 12 {-r} 28Z"
    stitches = line(f"M{-r} -21Q0-37 {r} -21M{-r} 23Q0 7 {r} 23", GOLD, 2.5)
    return at(x, y, tail + at(0, 0, tail, flip=True) + inked(d, linear(high, (.45, body), mix(body, lip, .4)))
              + clip(d, stitches) + label(0, -8, words, 29, ink=dark(lip, .5)))


def bar(x, y, w, h, value, colour):
    d = box(x + 1, y + 1, (w - 2) * value, h - 2, h / 2)
    stripes = "".join(poly([(i, y + h), (i + h, y), (i + h * 1.6, y), (i + h * .6, y + h)])
                      for i in range(int(x - h), int(x + w), int(h * 1.3)))
    return (well(x, y, w, h, h / 2, "#10123a") + fill(d, linear(light(colour, .35), colour, dark(colour, .25)))
            + clip(d, fill(stripes, WHITE, .13) + line(f"M{x + h / 2} {y + h * .27}h{w * value - h}", WHITE, h * .16, .6)))


def badge(x, y, count):
    return at(x, y, inked(oval(0, 0, 15), WHITE, 2.5) + fill(oval(0, 0, 12.5), linear("#ff7a6a", CORAL, "#c01238"))
              + label(0, 0, count, 18, ink=None, slant=0))


def counter(x, y, w, icon, amount):
    return well(x + 16, y - 18, w - 16, 36, 18) + at(x + 18, y, icon, .7) + label(x + w - 14, y, amount, 21, anchor="end")


def stars(x, y, earned, size, total=5):
    return "".join(at(x + (i - (total - 1) / 2) * size * .98, y, star(i < earned), size / 76) for i in range(total))


def backdrop(w, h, colour):
    """The burst and halftone behind a portrait, in flat tones like the figure."""
    dots = "".join(oval(x + 9 * (row % 2), h - row * 15, 7 - row * .62) for row in range(10) for x in range(0, w + 18, 18))
    return (fill(box(0, 0, w, h), colour) + fill(oval(w / 2, h * .44, w * .44), light(colour, .28))
            + rays(w / 2, h * .44, w + h, WHITE, .16, 10) + fill(dots, dark(colour, .2)))


def role_badge(x, y, role, level, scale=1):
    d = "M-21-22H21V10Q21 20 0 29Q-21 20-21 10Z"
    return at(x, y, line(d, INK, 10) + inked(d, linear(light(ROLES[role], .2), dark(ROLES[role], .3)), 2.5, CREAM)
              + label(0, -9, role, 18) + label(0, 11, level, 15, GOLD), scale)


def portrait_card(hero, pose, colour, tier, framing, level):
    """Collection card, 280 by 380."""
    x, y, zoom = framing
    picture = backdrop(280, 380, colour) + sticker(WHITE, 3.5, at(x, y, figure(hero, POSES[pose]), zoom))
    plate = inked("M0 322L280 306V380H0Z", NAVY, 2) + line("M0 325L280 309", GOLD, 3)
    return (clip(box(2, 2, 276, 376, 20), picture + plate) + frame(280, 380, 20, GILT if tier > 3 else STEEL, 7)
            + label(22, 349, hero.name.upper(), 30, anchor="start") + stars(208, 347, tier, 22)
            + role_badge(32, 34, hero.role, level))


def match_card(hero, pose, colour, tier, level, stamina, powers):
    """Lineup card, 196 by 156. `powers` lists (gem art, colour, charge)."""
    charged = any(charge == 1 for _, _, charge in powers)
    picture = backdrop(196, 156, colour) + at(80, 163, figure(hero, POSES[pose]), .55)
    plate = inked(box(0, 118, 196, 40), linear(NAVY, NIGHT), 2)
    meters = ""
    for i, (icon, tint, charge) in enumerate(powers):
        x, top = 176 - 25 * i, 94 - 76 * charge
        meters += (well(x - 8, 16, 16, 82, 8, "#10123a")
                   + fill(box(x - 7, top, 14, 98 - top, 7), linear(light(tint, .6), tint, dark(tint, .2), x=1, y=0))
                   + at(x, 100, icon, .36) + (sparkle(x, 18, 13) if charge == 1 else ""))
    border = frame(196, 156, 16, GILT if charged else STEEL, 4)
    return ((halo(GOLD, 6, fill(box(-2, -2, 200, 160, 16), GOLD)) if charged else "")
            + clip(box(1, 1, 194, 154, 16), picture + plate) + border + meters
            + label(12, 127, hero.name.upper(), 18, anchor="start") + stars(184 - tier * 7.4, 128, tier, 15, tier)
            + bar(12, 140, 172, 9, stamina, "#6fe62a") + role_badge(18, 20, hero.role, level, .74))


LETTERS = (  # outline and advance; the ball sits in the O
    ("M-4-12H25L36 52L47 0H74L52 92H20Z", 76), ("M0 0H56V23H26V34H50V56H26V67H57V90H0Z", 64),
    ("M0 0H26V66H54V90H0Z", 61), ("M0 0H26V32L43 0H72L48 42L76 102H46L26 58V90H0Z", 76),
    ("M22 0H54L76 90H50L47 75H29L26 90H0ZM38 28L33 55H43Z", 81),
    ("M0 0H38Q66 0 66 29Q66 46 53 53L70 90H42L30 59H26V90H0ZM26 21V40H33Q41 40 41 30Q41 21 33 21Z", 68),
    (oval(48, 45, 49), 98),
)


def logo_layers():
    """The crest, the stars above the name, the band below it and the name, all around the logo's centre."""
    def word(paint):
        x, art = -262, ""
        for d, advance in LETTERS:
            art += at(x, -45, paint(d))
            x += advance
        return warp("skewX(-10)", art)

    def face(d):
        return fill(d, linear("#fffbd0", (.48, "#ffdc3a"), (.5, "#ffb81a"), ORANGE)) + clip(
            d, crescent(d, -2, -3, "#d9560c", .8) + crescent(d, 2, 3, WHITE, .9))
    crest = rounded([(0, -104), (128, -78), (120, 76), (0, 134), (-120, 76), (-128, -78)], 14)
    shield = line(crest, INK, 19) + inked(crest, linear(ROYAL, NAVY), 6, GOLD) + clip(crest, rays(0, 0, 200, CYAN, .22))
    band = (inked(rounded([(-128, 68), (136, 68), (124, 104), (-140, 104)], 5), linear(*TONES["red"]))
            + label(0, 85, "PUZZLE SOCCER", 23))
    rim = "".join(at(0, dy, word(lambda d: line(d, paint, width)))
                  for paint, width, steps in ((WHITE, 25, (0, 12)), (INK, 17, (0, 12))) for dy in steps)
    rim += inked(poly([(-230, -34), (200, -34), (200, 54), (-230, 54)]), INK)  # closes slivers between letters
    depth = "".join(at(0, dy, word(lambda d: fill(d, "#b8400c"))) for dy in (11, 7, 3))
    name = rim + depth + word(face) + at(212, 0, football(31)) + sparkle(-236, -52, 20) + sparkle(62, -42, 13)
    return [at(0, 0, layer, turn=-4) for layer in (shield, stars(0, -76, 3, 32, 3), band, name)]


def logo():
    """The wordmark, centred, about 560 wide."""
    crest, top, band, name = logo_layers()
    return crest + top + name + band
