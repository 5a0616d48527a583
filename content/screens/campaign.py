"""The campaign map's strip of chapters, and the chapter panel."""
from art import icons
from art.controls import STAGE_WIDTH, band, burst, icon, plate, skin, slashes, trim
from art.draw import (LIME, NAVY, NIGHT, ROYAL, VIOLET, WHITE, at, box, clip, dark, fill, glow, inked, light, linear,
                      oval, poly, radial, rays, ring, rounded)
from art.props import star
from art.widgets import GILT, STEEL, TONES
from baker.assets import Sprite, atlas, centred, picture

FOLDER = "app/assets/campaign"
BALLS = {"boton1": (TONES["blue"], STEEL), "boton2": (("#9a9ec0", "#6a6e98", "#3c3f66"), ("#9a9ec0", "#55587c")),
         "boton3": (TONES["gold"], (WHITE, "#fff38a")), "boton4": (TONES["green"], GILT)}


def chapter_ball(tones, metal):
    high, body, low = tones
    face = oval(0, 0, 30)
    patches = "".join(at(x, y, fill(poly(ring(5, 11)), low, .4), turn=i * 72 + 180) for i,
                      (x, y) in enumerate(ring(5, 29)))
    return (inked(oval(0, 0, 36), linear(*metal), 3) + inked(face, radial(high, (.6, body), low, x=.4, y=.3, r=.8), 1.5)
            + clip(face, patches + fill(oval(-4, -20, 20, 11), WHITE, .3)))


# The panel shows as much of its pictures as the window has room for: the rivals' stage from its middle, the details'
# board from its top.
RIVALS_STAGE_HEIGHT = 560
DETAILS_BOARD_HEIGHT = 720
RIVALS_RED = "#d8304a"


def rivals_stage(height, colour=RIVALS_RED):
    """A floodlit red stage for a row of cards; it looks the same cut anywhere across its height."""
    y = height / 2
    sides = linear(dark(colour, .6), (.5, colour), dark(colour, .6), x=1, y=0)
    return (fill(box(0, 0, STAGE_WIDTH, height), sides) + slashes(STAGE_WIDTH, height, alpha=.05)
            + rays(320, y, height, WHITE, .09, 16) + glow(320, y, 380, 220, light(colour, .45), .75)
            + fill(box(0, 0, STAGE_WIDTH, height), linear(NIGHT + "00", (.75, NIGHT + "00"), NIGHT + "60", x=1, y=0))
            + fill(box(0, 0, STAGE_WIDTH, height), linear(NIGHT + "60", (.25, NIGHT + "00"), NIGHT + "00", x=1, y=0)))


def details_board(height):
    """Dark cloth lit from the title above it, darker as it goes down."""
    return (fill(box(0, 0, STAGE_WIDTH, height), linear(dark(ROYAL, .35), (.4, NAVY), NIGHT))
            + slashes(STAGE_WIDTH, height, alpha=.04) + glow(320, 0, 440, 200, light(ROYAL, .3), .5))


def assets():
    segment = box(2, 3, 48, 10, 5)
    yield atlas(f"{FOLDER}/campaign_atlas", [
        *(centred(name, 80, 80, chapter_ball(*look)) for name, look in BALLS.items()),
        Sprite("avance1", 52, 16, inked(segment, "#39407e", 2)),
        Sprite("avance2", 52, 16, inked(segment, linear(*GILT[:3]), 2)),
        skin("back_btn", 76, 76, "violet", art=at(0, -1, icons.double_play(), .54, flip=True)),
        skin("next_btn", 76, 76, "violet", art=at(0, -1, icons.double_play(), .54)),
        icon("estrella1", 22, star()), icon("estrella2", 22, star(False)),
        icon("estrella3", 22, inked(rounded(ring(10, 38, 20), 5), "#6a6e98", 4.5)),
        icon("candado", 38, icons.padlock()), icon("check", 40, icons.glossy(icons.TICK, LIME)),
        # Stretched far beyond both sides of the stage.
        Sprite("fondocapitulos", 64, 140, fill(box(0, 0, 64, 140), linear(NIGHT, NAVY))
               + trim(3, 64, thickness=2) + trim(137, 64, thickness=2)),
        Sprite("cajapremio", 88, 88, plate(88, 88, ROYAL, STEEL, 14, burst(88, 88, ROYAL))),
        Sprite("fondoinfo", STAGE_WIDTH, 64, band(64, VIOLET)),
    ])
    yield picture(f"{FOLDER}/fondodetalles.jpg", STAGE_WIDTH, DETAILS_BOARD_HEIGHT, details_board(DETAILS_BOARD_HEIGHT))
    yield picture(f"{FOLDER}/fondopersonajesprincipales.jpg", STAGE_WIDTH, RIVALS_STAGE_HEIGHT,
                  rivals_stage(RIVALS_STAGE_HEIGHT))
