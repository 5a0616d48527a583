"""Backdrops that several screens use, and the splash screen's."""
from art import scenery, stadium
from art.draw import NAVY, ROYAL
from art.widgets import backdrop
from baker.assets import picture

FOLDER = "app/assets/common"
BENCH_HEIGHT = 720


def assets():
    stage, tallest = scenery.STAGE, scenery.TALLEST_STAGE
    yield picture("app/assets/splash/bg.jpg", 640, tallest, scenery.arena(tallest, tallest - 520))
    yield picture(f"{FOLDER}/fondo_5.jpg", 640, stage, scenery.arena(stage, 620))
    yield picture(f"{FOLDER}/fondo.jpg", 640, stage,
                  scenery.veiled(scenery.arena(stage, 760), ROYAL, .3) + stadium.confetti(0, stage, 60))
    yield picture(f"{FOLDER}/fondo_1.jpg", 640, tallest, scenery.veiled(scenery.arena(tallest, 620), NAVY, .2, tallest))
    # The lineup's bench shows as much of it as its half of the window has room for.
    yield picture(f"{FOLDER}/fondotablapersonajes.jpg", 640, BENCH_HEIGHT, scenery.dugout(BENCH_HEIGHT))
    yield picture(f"{FOLDER}/gems_info_bg.jpg", 400, 400, backdrop(400, 400, "#19a0f0"))
