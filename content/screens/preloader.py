"""What the program shows before any asset is loaded: the preloader, its error box and the side bands."""
import math

from art import scenery
from art.controls import frames, halftone, skins
from art.draw import GOLD, INK, NAVY, ORANGE, ROYAL, WHITE, at, box, clip, fill, glow, inked, line, linear, poly, warp
from art.props import football
from art.widgets import GILT, logo_layers, panel
from baker.assets import Sprite, atlas, centred, picture, pictures

FOLDER = "app/embedded"


def logo():
    """Each layer is centred on the height at which the preloader leaves it."""
    crest, stars, band, name = logo_layers()
    return [centred("logo_fondo", 300, 300, crest), centred("logo_text", 600, 200, at(0, 5, name)),
            centred("logo_text_2", 130, 50, at(0, 76, stars)),
            centred("logo_text_3", 310, 84, at(0, -80, at(0, 4, band)))]


def bouncing_ball(phase):
    height = 4 * phase * (1 - phase)
    squash = max(0, 1 - height * 4) * .18
    ball = warp(f"translate(0 {30 - 62 * height + 28 * squash}) scale({1 + squash} {1 - squash})",
                football(28, phase * 360))
    return glow(0, 61, 40 - 14 * height, 8, INK, 1 - .5 * height) + ball


def side_band():
    """Its right edge meets the stage."""
    return (fill(box(0, 0, 160, 1136), linear(INK, NAVY, x=1, y=0)) + halftone(160, 1136, ROYAL, .25, 20, 20)
            + fill(box(152, 0, 8, 1136), INK) + fill(box(154, 0, 3, 1136), linear(*GILT)))


def assets():
    height = scenery.TALLEST_STAGE
    yield picture(f"{FOLDER}/fondo.jpg", 640, height, scenery.sunburst(height, ROYAL, .47)
                  + scenery.drifting_gems(height, .2))
    yield atlas(f"{FOLDER}/loading_icon", frames("loading_icon_", 10, 100, 140, bouncing_ball))
    stripes = "".join(poly([(x, 30), (x + 24, 0), (x + 42, 0), (x + 18, 30)]) for x in range(-24, 285, 36))
    bar = box(0, 0, 285, 30, 12)
    yield pictures(FOLDER, [
        *logo(),
        Sprite("fondobarraloading_scale3", 289, 34, inked(box(2, 2, 285, 30, 12), "#10123a", 2)),
        Sprite("barra_loading", 285, 30, fill(bar, linear("#fff38a", GOLD, ORANGE))
               + clip(bar, fill(stripes, WHITE, .18) + line("M14 8H271", WHITE, 4, .6))),
        Sprite("popup_bg_scale9", 495, 380, at(6, 6, panel(483, 364))),
        *skins(("informacion_boton1", "informacion_boton2"), 260, 78, "gold"),
    ])
    yield pictures(FOLDER, [Sprite("band_left", 160, 1136, side_band()),
                            Sprite("band_right", 160, 1136, at(160, 0, side_band(), flip=True))], scale=1)
