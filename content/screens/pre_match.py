"""The two lineups, face to face."""
from art import scenery
from art.controls import STAGE_WIDTH, band, trim
from art.draw import (CORAL, CYAN, GOLD, INK, NAVY, NIGHT, ORANGE, ROYAL, VIOLET, WHITE, at, box, clip, fill, glow,
                      inked, label, line, linear, poly, rays, ring, rounded)
from art.widgets import STEEL
from baker.assets import Sprite, atlas, centred, picture

FOLDER = "app/assets/previous"
BAND_HEIGHT = 90


def clash(height):
    """Blue meets red along a bolt of lightning."""
    seam = [(350, 0), (310, height * .42), (336, height * .5), (290, height)]
    bolt = poly(seam)[:-1]
    return (fill(box(0, 0, STAGE_WIDTH, height), linear(NAVY, ROYAL, CYAN, x=.6, y=0))
            + fill(poly([*seam, (STAGE_WIDTH, height), (STAGE_WIDTH, 0)]), linear(ORANGE, CORAL, "#961238", x=1, y=0))
            + rays(320, height / 2, 500, WHITE, .12, 18) + line(bolt, INK, 12) + line(bolt, WHITE, 6))


def versus():
    letters = linear("#fffbd0", (.5, GOLD), ORANGE)
    return (glow(0, 0, 110, 85, GOLD) + inked(rounded([(x * 1.25, y) for x, y in ring(20, 76, 52)], 2),
                                              linear(VIOLET, NAVY), 3, WHITE)
            + label(0, -2, "VS", 92, letters, slant=12))


def assets():
    yield picture(f"{FOLDER}/fondo.jpg", STAGE_WIDTH, scenery.STAGE,
                  scenery.veiled(scenery.arena(scenery.STAGE, 620), NAVY, .25))
    yield picture(f"{FOLDER}/fondovs.jpg", STAGE_WIDTH, 2 * BAND_HEIGHT,
                  fill(box(0, 0, STAGE_WIDTH, 2 * BAND_HEIGHT), NAVY) + clash(2 * BAND_HEIGHT)
                  + fill(box(0, 0, STAGE_WIDTH, 2 * BAND_HEIGHT), NIGHT, .45))
    row = at(0, 20, clip(box(0, 0, STAGE_WIDTH, 260), band(260, ROYAL, STEEL)))
    yield atlas(f"{FOLDER}/pre_match_atlas", [
        Sprite("barravs", STAGE_WIDTH, BAND_HEIGHT, clash(BAND_HEIGHT) + trim(4) + trim(BAND_HEIGHT - 4)),
        Sprite("fondo_layout", STAGE_WIDTH, 300, row),
        centred("vs", 220, 170, versus()),
    ])
