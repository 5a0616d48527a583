"""The results screen and its reward rows."""
from art import icons, scenery
from art.cast import POSES, TAVO
from art.controls import STAGE_WIDTH, band, headline, plate
from art.draw import CORAL, CYAN, GOLD, INK, WHITE, at, brush, cel, glow, line, linear, radial, rays, sparkle, sticker
from art.portraits import shadow
from art.props import football, trophy
from art.rig import figure
from art.widgets import GILT, STEEL, ribbon
from baker.assets import Sprite, atlas, centred, picture, pictures

FOLDER = "app/assets/results"
BAND_HEIGHT = 200
BANNERS = {"en": ("VICTORY!", "DRAW", "DEFEAT"), "es": ("¡VICTORIA!", "EMPATE", "DERROTA")}
GLOOM = "#3c4478"


def banners(win, draw, lose):
    def banner(name, words, tone, paint=None):
        return centred(name, 620, 140, at(0, 0, ribbon(0, 0, 290, "", tone), 1.5)
                       + at(0, -10, headline(words, 60, paint)))
    pale = linear(WHITE, "#bfd4ff")
    return [banner("win_text", win, "red"), banner("draw", draw, "blue", pale), banner("lose", lose, "violet", pale)]


def beaten_player():
    cloud = "M-62 18Q-84 14-76-6Q-70-20-50-16Q-44-44-14-36Q8-56 30-32Q60-38 60-12Q84-6 74 12Q68 22 50 20Z"
    rain = line("M-46 32l-4 14M-18 38l-4 14M12 32l-4 14M42 38l-4 14", "#8fd0ff", 4)
    return (shadow(160, 498, 120) + at(176, 54, cel(cloud, "#7a80b4", rim=0) + rain)
            + sticker(INK, 2, at(122, 350, figure(TAVO, POSES["slump"]), .8) + at(252, 468, football(30, 40))))


def cheering_player():
    """The winner's figure, which stands in the empty room below the rewards."""
    sparkles = "".join(sparkle(x, y, size, GOLD if i % 2 else WHITE)
                       for i, (x, y, size) in enumerate(((40, 120, 16), (290, 90, 20), (262, 250, 12), (60, 300, 10))))
    return (shadow(160, 498, 130) + at(160, 150, glow(0, 0, 150, 150, GOLD, .35)) + sparkles
            + sticker(INK, 2, at(150, 350, figure(TAVO, POSES["hooray"]), .8) + at(240, 436, trophy(), 1.7)
                      + at(70, 474, football(26, 40))))


def assets():
    stage = scenery.STAGE
    yield picture(f"{FOLDER}/recompensa_lose.jpg", STAGE_WIDTH, stage,
                  scenery.veiled(scenery.arena(stage, 700), "#232a5c", .62) + scenery.rain(stage))
    yield pictures(FOLDER, [centred("recompensa_brillo", 480, 480, glow(0, 0, 200, 200, GOLD, .8)
                                    + rays(0, 0, 240, radial("#fff6c0", (.4, "#ffe96ac0"), GOLD + "00")))], scale=1)
    yield atlas(f"{FOLDER}/results_atlas", [
        Sprite("recompensa_fondoresultados", STAGE_WIDTH, BAND_HEIGHT, band(BAND_HEIGHT)),
        Sprite("recompensa_fondoresultados_lose", STAGE_WIDTH, BAND_HEIGHT, band(BAND_HEIGHT, GLOOM, STEEL)),
        Sprite("points_event_bg", STAGE_WIDTH, 200, at(20, 0, plate(600, 200, "#5a30c0", GILT))),
        Sprite("player_lose", 320, 524, beaten_player()),
        Sprite("player_win", 320, 524, cheering_player()),
        Sprite("strike", 320, 40, brush("4 30 160 16 316 10", 9, CORAL) + brush("30 12 170 22 290 32", 5, CORAL)),
        centred("pointsinsigne", 56, 56, icons.medal(), .7),
    ])
    for language, words in BANNERS.items():
        yield pictures(f"app/assets/localized/result/{language}", banners(*words))
    yield atlas("app/assets/rewards/rewards_atlas", [
        Sprite("reward_bg", 600, 130, plate(600, 130, inside=glow(500, 65, 150, 110, CYAN, .7)
                                            + rays(500, 65, 170, radial(WHITE, WHITE + "00"), .3))),
        centred("reward_coins", 170, 140, icons.heap(10), 1.05),
        centred("reward_premium", 170, 140, icons.premium_heap(10), 1.05),
    ])
