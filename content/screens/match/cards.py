"""The scoreboard, the gem bar and the heroes' cards."""
from art import icons
from art.controls import STAGE_WIDTH, burst, icon, level_shield, plate, skins, slashes
from art.draw import (CORAL, CREAM, GOLD, INK, LIME, NAVY, NIGHT, ORANGE, ROYAL, WHITE, at, box, clip, fill, glow,
                      inked, label, light, line, linear, mix, oval, ring, rounded, sparkle)
from art.props import GEMS, gem, star
from art.widgets import GILT, STEEL, TONES, well
from baker.assets import Sprite, atlas, centred

# A card is 204 by 160. The portrait stands on y 126 between the level badge and the bars; the name and the stars share
# the plate around y 141.
CARD_WIDTH, CARD_HEIGHT = 204, 160
LIFE_X, LIFE_Y, LIFE_WIDTH, LIFE_HEIGHT = 14, 12, 176, 10
BAR_WIDTH, BAR_HEIGHT, BAR_PITCH = 18, 92, 22
BARS_RIGHT, BARS_BOTTOM = 193, 121  # the last bar's bottom right corner
CARD_COLOURS = ("#2a96f0", "#20b890", "#8a5cf0", "#e8489a")  # by the number of bars


def card(bars, colour, metal):
    slots = "".join(well(BARS_RIGHT - BAR_WIDTH - i * BAR_PITCH, BARS_BOTTOM - BAR_HEIGHT, BAR_WIDTH, BAR_HEIGHT, 9,
                         "#10123a") for i in range(bars))
    inside = (fill(box(0, 0, CARD_WIDTH, 128), linear(light(colour, .45), colour)) + burst(140, 126, colour, .55)
              + inked(box(0, 128, CARD_WIDTH, 40), linear(NAVY, NIGHT), 2) + slots
              + well(LIFE_X, LIFE_Y, LIFE_WIDTH, LIFE_HEIGHT, 5, "#10123a"))
    return plate(CARD_WIDTH, CARD_HEIGHT, colour, metal, 16, inside)


def power_bar(kind):
    high, body, low = GEMS[kind][0] if kind in GEMS else STEEL[:3]
    body = light(body, .25) if kind == "black" else body
    return (fill(box(0, 0, BAR_WIDTH, BAR_HEIGHT, 9), linear(high, (.4, body), mix(body, low, .6), x=1, y=0))
            + at(BAR_WIDTH / 2, BAR_HEIGHT - 10, gem(kind), .23))


# The hub hangs from the top of the screen with its whole frame in sight.
SCOREBOARD_DROP = 12


def scoreboard():
    """300 by 112. The goals go on the pale plates around (108, 43) and (192, 43), the clock around (150, 91)."""
    def side(tone, sign):
        d = rounded([(0, 8), (146 * sign, 8), (128 * sign, 56), (0, 56)], 8)
        return (inked(d, linear(*TONES[tone])) + clip(d, fill(box(-150, 10, 300, 19), WHITE, .22))
                + at(113 * sign, 32, icons.glossy(icons.SHIELD, WHITE, 6) + at(0, 0, gem("ball"), .5), .45))
    hub = rounded([(-88, -10), (88, -10), (78, 64), (-78, 64)], 12)
    plates = "".join(inked(box(x - 30, 6, 60, 50, 10), linear(WHITE, "#ffe9b0"), 2) for x in (-42, 42))
    return at(150, SCOREBOARD_DROP, side("blue", -1) + side("red", 1) + inked(box(-54, 56, 108, 40, 12), NIGHT) + line(hub, INK, 12)
              + inked(hub, linear(NAVY, NIGHT), 3, GOLD) + plates + fill(oval(0, 23, 3.5) + oval(0, 39, 3.5), GOLD))


def gem_bar():
    """The possession tab rises from y 30; the segments lie below that line."""
    tab = rounded([(204, 3), (436, 3), (454, 40), (186, 40)], 9)
    return (line(tab, INK, 6) + fill(tab, "#05040f") + line(tab, GOLD, 2)
            + fill(box(0, 28, STAGE_WIDTH, 42), INK) + fill(box(0, 31, STAGE_WIDTH, 37), linear("#4a58b0", "#2c3680")))


def segment():
    """White, to be tinted. Neighbours overlap by 16, which the clear ends take up."""
    d = box(11, 4, 68, 31, 10)
    return (line(d, "#141428", 4) + fill(d, linear(WHITE, (.48, "#f4f4f4"), (.52, "#d8d8d8"), "#b4b4b4"))
            + clip(d, fill(box(0, 31, 90, 5), "#000000", .22)))


def card_band():
    """Taller than the band on any stage; the screen clips it."""
    return (fill(box(0, 0, STAGE_WIDTH, 400), linear(ROYAL, (.5, NAVY), NIGHT)) + slashes(STAGE_WIDTH, 400, alpha=.035)
            + fill(box(0, 0, STAGE_WIDTH, 12), linear(INK + "b0", INK + "00")))


def sprites():
    for bars in range(4):
        yield Sprite(f"players_interface_bg{bars}", CARD_WIDTH, CARD_HEIGHT,
                     card(bars, CARD_COLOURS[bars], STEEL))
        yield Sprite(f"players_interface_pow_bg{bars}", CARD_WIDTH, CARD_HEIGHT, card(bars, ORANGE, GILT))
    yield centred("players_interface_level_bg", 42, 50, at(0, -1, level_shield(), .8))
    yield icon("players_interface_star", 18, star())
    yield Sprite("life_bar", LIFE_WIDTH, LIFE_HEIGHT, fill(box(0, 0, LIFE_WIDTH, LIFE_HEIGHT, 4),
                                                           linear("#d8ff8a", (.4, LIME), "#2f9e2a")))
    for kind in (*GEMS, "ball"):
        yield Sprite(f"power_{kind}", BAR_WIDTH, BAR_HEIGHT, power_bar(kind))
    shine = box(1, 1, BAR_WIDTH - 2, BAR_HEIGHT - 2, 8)
    yield Sprite("bar_shine", BAR_WIDTH, BAR_HEIGHT, fill(shine, WHITE, .55) + line(shine, WHITE, 2))
    yield centred("bar_light", BAR_WIDTH, BAR_WIDTH, glow(0, 0, 9, 9, WHITE) + sparkle(0, 0, 9))
    yield centred("z", 64, 64, label(0, -2, "Z", 64, "#c0f4ff"))
    yield centred("paralyze", 84, 84, icons.glossy(rounded(ring(16, 38, 25), 2), "#c8f02a", 3)
                  + inked(oval(0, 0, 16), CREAM, 2))

    yield Sprite("scoreboard_big", 300, 112, scoreboard())
    # Short stages keep the clock clear of the ball at kick-off.
    yield Sprite("scoreboard", 210, 79, at(0, 0, scoreboard(), .7))
    yield from skins(("pause_off", "pause_on"), 62, 66, "blue", at(0, -1, icons.pause(), .45))
    yield Sprite("gems_info_bar", STAGE_WIDTH, 70, gem_bar())
    yield Sprite("gem_info_bar", 90, 40, segment())
    yield Sprite("gem_info_bar_glow", 72, 40,
                 fill(box(14, 6, 58, 12, 6), linear(WHITE + "a0", WHITE + "00", x=1, y=0)))
    yield Sprite("gem_info_bar_separator", 30, 40, line("M8 8Q15 8 15 15", WHITE, 2, .7))
    yield centred("possession_attacking", 34, 28, icons.glossy(icons.ARROW, LIME, 6), .36)
    yield centred("possession_deffending", 34, 28, at(0, 0, icons.glossy(icons.ARROW, CORAL, 6), flip=True), .36)
    yield Sprite("characters_bg", STAGE_WIDTH, 400, card_band())
    yield Sprite("characters_lowbar", STAGE_WIDTH, 16, fill(box(0, 0, STAGE_WIDTH, 16), linear(INK + "00", INK + "c0")))


def assets():
    return atlas("app/assets/game/match_cards", sprites())
