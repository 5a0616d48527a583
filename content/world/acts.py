"""Each act's three parallax layers and its figure."""
from art.cast import BILLINGS
from art.draw import INK, WHITE, at, line, linear, oval, sticker
from art.places import capital, harbour, highland
from art.places.common import band, grass
from art.portraits import shadow, standing
from baker.assets import picture
from config import roster

SETTINGS = {"a1": (harbour, "H1"), "a2": (highland, "yuki"), "a3": (capital, "valen")}

# A dialogue hangs the far layer from the top of the stage and stands the middle one on its bottom, while the map
# centres both. These heights keep the horizon behind the touchline's scenery on every stage.
HEIGHT, HORIZON, TOUCHLINE = 1500, 640, 1060


def far_layer(place):
    return at(410, HORIZON, band(-HORIZON, HORIZON + 80, linear(*place.SKY)) + place.far())


def middle_layer(place):
    depth = HEIGHT - TOUCHLINE
    chalk = line(f"M-460 34H460M0 34V{depth}" + oval(0, 190, 300, 76), WHITE, 5, .5)
    return at(440, TOUCHLINE, grass(place.GRASS, depth, place.PATCHES) + chalk + place.near()
              + band(140, depth - 140, linear(INK + "00", INK + "90")))


def assets():
    for act in roster.ACTS:
        place, hero = SETTINGS[act.id]
        stem = f"app/assets/firstLaunch/acts/act_{act.id}/{act.id}"
        yield picture(f"{stem}_bg.jpg", 820, HEIGHT, far_layer(place))
        yield picture(f"{stem}_bg1.png", 880, HEIGHT, middle_layer(place), scale=1.25, trim=True)
        yield picture(f"{stem}_bg2.png", 920, 470, at(460, 0, place.overhead()), scale=1.5, trim=True)
        figure = shadow(206, 636, 140) + sticker(WHITE, 5, standing(BILLINGS[hero], 196, 634, 1.2))
        yield picture(f"{stem}_main_picture.png", 400, 780, figure, scale=1.5, trim=True)
