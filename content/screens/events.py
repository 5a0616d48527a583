"""The events list, the duel screen, the ranking and the event's rewards."""
from art import icons, scenery, stadium
from art.controls import STAGE_WIDTH, band, plate, skins, trim
from art.draw import (GOLD, INK, NAVY, NIGHT, ORANGE, ROYAL, VIOLET, WHITE, at, box, clip, crescent, dark, fill, glow,
                      inked, label, light, line, linear, poly, rays, sparkle)
from art.props import coin, trophy
from art.widgets import GILT, STEEL, TONES
from baker.assets import Sprite, atlas, centred, picture

ROW_HEIGHT = 64


def tab(name, art, is_current):
    """320 by 72, free for a label from x 80 on."""
    d = "M4 76V26Q4 4 26 4H294Q316 4 316 26V76Z"
    paint = linear(*TONES["violet"][:2]) if is_current else linear("#3a4aa8", NIGHT)
    return Sprite(name, 320, 72, inked(d, paint) + clip(d, crescent(d, 0, 3, WHITE, .5)) + at(46, 37, art, .62)
                  + trim(69, 320, GILT if is_current else STEEL, 3))


def ranking_row(name, colour):
    """A glossy plate lit from the upper left, its position in a darker slanted cell."""
    d = box(8, 4, STAGE_WIDTH - 16, ROW_HEIGHT - 10, 14)
    cell = poly([(0, 0), (132, 0), (116, ROW_HEIGHT), (0, ROW_HEIGHT)])
    inside = (fill(cell, INK, .35) + line(poly([(132, -2), (116, ROW_HEIGHT + 2)])[:-1], WHITE, 2, .25)
              + fill(box(8, 4, STAGE_WIDTH - 16, 22, 14), WHITE, .12) + crescent(d, 0, 2.5, WHITE, .35)
              + crescent(d, 0, -4, INK, .3) + fill(box(8, 4, 180, ROW_HEIGHT, 14), linear(WHITE + "30", WHITE + "00", x=1,
                                                                                         y=0)))
    shadow = fill(box(10, 8, STAGE_WIDTH - 18, ROW_HEIGHT - 9, 14), INK, .45)
    return Sprite(name, STAGE_WIDTH, ROW_HEIGHT,
                  shadow + inked(d, linear(light(colour, .12), colour, dark(colour, .35)), 2.5) + clip(d, inside))


def ranking_board(height):
    """Dark cloth behind the table, a podium at its foot, just above the footer, for a short table to stand over."""
    def step(x, top, width, colour, place):
        return (inked(box(x, top, width, 40 - top, 10), linear(colour, dark(colour, .45)), 4)
                + fill(box(x + 8, top + 6, width - 16, 16, 8), WHITE, .3) + label(x + width / 2, top + 48, place, 56))
    podium = (step(-240, -150, 160, "#a9c0f5", 2) + step(80, -110, 160, ORANGE, 3) + step(-90, -220, 180, GOLD, 1)
              + at(0, -300, trophy(), 2.2))
    foot = height - 112
    return (fill(box(0, 0, STAGE_WIDTH, height), linear(NAVY, NIGHT, (.8, "#10123a"), NIGHT))
            + line("".join(f"M{x} 0V{height}" for x in range(20, STAGE_WIDTH, 40)), ROYAL, 2, .12)
            + glow(320, foot - 90, 260, 180, GOLD, .3) + rays(320, foot - 90, 600, WHITE, .05, 16)
            + at(320, foot, podium, .45) + fill(box(0, 0, STAGE_WIDTH, height), "#10123a", .4))


def assets():
    tallest = scenery.TALLEST_STAGE
    veil = fill(box(0, 0, STAGE_WIDTH, tallest), linear(VIOLET + "70", (.3, VIOLET + "20"), (.7, INK + "b0")))
    yield picture("app/assets/events/fondoeventos.png", STAGE_WIDTH, tallest, veil, scale=.5)
    rule = linear(GOLD + "00", GOLD, "#fff6b0", GOLD, GOLD + "00", x=1, y=0)
    yield atlas("app/assets/events/events_atlas", [
        Sprite("cajaevento", 600, 240, plate(600, 240, "#5a30c0", GILT, inside=fill(box(0, 0, 600, 72), INK, .4)
                                             + fill(box(0, 180, 600, 60), INK, .4))),
        Sprite("cajapvpinfo", 600, 230, plate(600, 230, "#5a30c0", GILT, inside=fill(box(0, 0, 600, 64), INK, .4))),
        Sprite("marcopotenciado", 86, 86, plate(86, 86, ROYAL, GILT, radius=16)),
        Sprite("barraseparadorapvp", STAGE_WIDTH, 16, fill(box(0, 6, STAGE_WIDTH, 4), rule) + sparkle(320, 8, 8)),
        Sprite("rivals_trim", STAGE_WIDTH, 8, trim(4)),
        tab("recompensas_on", icons.surprise(), False), tab("recompensas_off", icons.surprise(), True),
        tab("ranking_on", icons.podium(), False), tab("ranking_off", icons.podium(), True),
        *skins(("refresh_free_on", "refresh_free_off"), 300, 72, "green", at(0, 0, icons.refresh(), .5), 34),
        *skins(("refresh_on", "refresh_off"), 300, 72, "blue",
               at(0, 0, icons.refresh(), .5) + at(222, 0, coin(), .5), 34),
    ])
    # Shown from its foot up, as far as the window reaches.
    yield picture("app/assets/ranking/tablero.jpg", STAGE_WIDTH, tallest, ranking_board(tallest))
    yield atlas("app/assets/ranking/ranking_atlas", [
        ranking_row("CELDA1", ROYAL), ranking_row("CELDA2", "#3444a8"), ranking_row("CELDA3", "#e8780f"),
        Sprite("subcabecero", STAGE_WIDTH, 52, band(52, NAVY, STEEL)),
        Sprite("infoentratabla", STAGE_WIDTH, 48, band(48, "#2f9e3a")),
        centred("flecha", 100, 100, at(0, 0, icons.glossy(icons.ARROW, GOLD, 5), 1.25, -90)),
    ])
    yield picture("app/assets/events_rewards/fondo.jpg", STAGE_WIDTH, scenery.STAGE,
                  scenery.sunburst(scenery.STAGE, "#6a38d0") + stadium.confetti(0, scenery.STAGE, 40))
