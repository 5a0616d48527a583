"""The two lineups, face to face."""
from art import scenery
from art.controls import STAGE_WIDTH, band, halftone, slashes, trim
from art.draw import (CORAL, CYAN, GOLD, INK, NAVY, NIGHT, ORANGE, ROYAL, VIOLET, WHITE, at, box, clip, dark, fill,
                      glow, inked, label, line, linear, poly, rays, ring, rounded)
from art.widgets import STEEL
from baker.assets import Sprite, atlas, centred, picture

FOLDER = "app/assets/previous"
BAND_HEIGHT = 90
ROW_HEIGHT = 300
# Shown from its middle, where the two sides meet, as far as the window reaches.
SIDES_HEIGHT = scenery.TALLEST_STAGE


def sides(height):
    """Our side above in blue, the rival's below in red, each lit from behind its row of cards."""
    middle = height / 2
    reach = BAND_HEIGHT / 2 + ROW_HEIGHT / 2

    def side(top, colour, glare, rows_y, dots):
        half = box(0, top, STAGE_WIDTH, middle)
        ground = fill(half, linear(dark(colour, .75), (.5, dark(colour, .25)), dark(colour, .75)))
        light = (rays(320, rows_y, height, WHITE, .08, 18) + glow(320, rows_y, 460, 300, glare, .4)
                 + slashes(STAGE_WIDTH, height, alpha=.04))
        return clip(half, ground + light + dots)

    shade = halftone(STAGE_WIDTH, 260, INK, .3, 9, 20)
    return (side(0, ROYAL, CYAN, middle - reach, at(STAGE_WIDTH, 260, shade, 1, 180))
            + side(middle, CORAL, ORANGE, middle + reach, at(0, height - 260, shade)))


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
    yield picture(f"{FOLDER}/fondo.jpg", STAGE_WIDTH, SIDES_HEIGHT, sides(SIDES_HEIGHT))
    yield picture(f"{FOLDER}/fondovs.jpg", STAGE_WIDTH, 2 * BAND_HEIGHT,
                  fill(box(0, 0, STAGE_WIDTH, 2 * BAND_HEIGHT), NAVY) + clash(2 * BAND_HEIGHT)
                  + fill(box(0, 0, STAGE_WIDTH, 2 * BAND_HEIGHT), NIGHT, .45))
    # A dark shelf across the side's light, which shows between and beside the cards.
    shelf = (fill(box(0, 0, STAGE_WIDTH, 260), linear(NIGHT + "b0", NIGHT + "60", NIGHT + "b0", x=1, y=0))
             + halftone(STAGE_WIDTH, 260, INK, .3, 6, 16) + trim(4, metal=STEEL) + trim(256, metal=STEEL))
    row = at(0, 20, clip(box(0, 0, STAGE_WIDTH, 260), shelf))
    yield atlas(f"{FOLDER}/pre_match_atlas", [
        Sprite("barravs", STAGE_WIDTH, BAND_HEIGHT, clash(BAND_HEIGHT) + trim(4) + trim(BAND_HEIGHT - 4)),
        Sprite("fondo_layout", STAGE_WIDTH, 300, row),
        centred("vs", 220, 170, versus()),
    ])
