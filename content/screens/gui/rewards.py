"""Reward tiles and the prizes on them."""
from art import icons
from art.controls import burst, plate
from art.draw import INK, ORANGE, ROYAL, VIOLET, box, fill
from art.widgets import GILT, STEEL
from baker.assets import Sprite, atlas, centred

TILES = (("#19a8b8", STEEL), ("#3fb030", STEEL), (ROYAL, STEEL), (ORANGE, GILT), (VIOLET, GILT))


def tile(colour, metal):
    """170 by 240, with a dark strip for the label around y 24."""
    return plate(170, 240, colour, metal, inside=burst(170, 240, colour, .54) + fill(box(0, 0, 170, 42), INK, .55))


def assets():
    return atlas("app/assets/gui/gui_rewards", [
        *(Sprite(f"reward_type_{number}", 170, 240, tile(*look)) for number, look in enumerate(TILES, 1)),
        centred("monedas1", 150, 130, icons.heap(6), .95),
        centred("reward_premium", 150, 130, icons.premium_heap(6), .95),
        centred("monedagenericasola", 130, 130, icons.surprise(), 1.6),
    ])
