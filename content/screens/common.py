"""Backdrops that several screens use, and the splash screen's."""
from art import scenery, stadium
from art.controls import lit_ground
from art.draw import NAVY, ROYAL
from art.widgets import backdrop
from baker.assets import picture

FOLDER = "app/assets/common"


def assets():
    stage, tallest = scenery.STAGE, scenery.TALLEST_STAGE
    yield picture("app/assets/splash/bg.jpg", 640, tallest, scenery.arena(tallest, tallest - 520))
    yield picture(f"{FOLDER}/fondo_5.jpg", 640, stage, scenery.arena(stage, 620))
    yield picture(f"{FOLDER}/fondo.jpg", 640, stage,
                  scenery.veiled(scenery.arena(stage, 760), ROYAL, .3) + stadium.confetti(0, stage, 60))
    yield picture(f"{FOLDER}/fondo_1.jpg", 640, tallest, scenery.veiled(scenery.arena(tallest, 620), NAVY, .2, tallest))
    yield picture(f"{FOLDER}/fondotablapersonajes.jpg", 640, 640, lit_ground(640, 640))
    yield picture(f"{FOLDER}/gems_info_bg.jpg", 400, 400, backdrop(400, 400, "#19a0f0"))
