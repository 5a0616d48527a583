"""What opens over the match: the powers picker, the selection panel and the gem's information."""
import math
import random

from art import icons
from art.controls import STAGE_WIDTH, dashed_ring, frames, halftone, hexagon, hexagon_frame, hexagon_mask, plate, skins
from art.draw import (CYAN, GOLD, INK, LIME, NAVY, NIGHT, VIOLET, WHITE, at, blur, box, clip, fill, glow, inked,
                      line, linear, oval, poly, radial, rays, sparkle)
from art.widgets import GILT, panel, well
from baker.assets import Sprite, atlas, centred

PICKER_HEIGHT = 760


def picker():
    d = f"M0 0H640V{PICKER_HEIGHT - 90}Q320 {PICKER_HEIGHT + 70} 0 {PICKER_HEIGHT - 90}Z"
    hem = f"M-10 {PICKER_HEIGHT - 95}Q320 {PICKER_HEIGHT + 75} 650 {PICKER_HEIGHT - 95}"
    inside = (fill(d, linear(NIGHT, (.45, "#3a2aa0"), NAVY)) + glow(320, 360, 380, 340, VIOLET, .6)
              + rays(320, 360, 700, WHITE, .05, 16) + halftone(STAGE_WIDTH, PICKER_HEIGHT, CYAN, .12, 12, 22)
              + inked(box(-30, 11, 262, 56, 28), "#05040f", 2, GOLD))  # behind the cost
    return clip(d, inside) + line(hem, INK, 12) + line(hem, GOLD, 5)


def beam(phase):
    """Hangs from (0, -75); it is shown at twice its size."""
    spread = 44 + 8 * phase
    motes = "".join(sparkle(x * (1 + phase * .2), y + 14 * phase, 4) for x,
                    y in ((-14, -8), (18, 14), (-24, 36), (6, 44)))
    return (blur(2.5, fill(poly([(-8, -75), (8, -75), (spread, 70), (-spread, 70)]),
                           linear(WHITE, (.6, CYAN + "90"), CYAN + "00"), .7 + .3 * phase)) + motes)


def shock(phase):
    rng = random.Random(round(phase * 6))
    bolts = "".join(at(0, 0, line("M0-12" + "".join(f"L{rng.uniform(-7, 7):.1f} {-12 - step * (4 + 6 * phase):.1f}"
                                                    for step in range(1, 5)), "#f4ff8a", 2.5, 1 - phase ** 2),
                       turn=angle) for angle in range(20, 380, 60))
    return glow(0, 0, 54, 54, LIME, 1 - phase) + line(oval(0, 0, 14 + 38 * phase), WHITE, 2, 1 - phase) + bolts


def gem_frame():
    """600 by 440. The hexagon is centred on (180, 220); the name lies around (452, 62), above two recesses."""
    recesses = well(350, 118, 210, 126, 16) + well(350, 262, 210, 126, 16)
    return (at(6, 6, panel(588, 424)) + recesses
            + at(180, 220, fill(hexagon(172), INK) + hexagon_frame(175, GILT)))


def sprites():
    yield centred("powers_black_circle", 320, 320, inked(oval(0, 0, 150), linear(INK, NAVY), 4, GOLD)
                  + line(oval(0, 0, 157), INK, 5) + line(oval(0, 0, 140), CYAN, 2, .5))
    yield centred("powers_white_circle", 270, 270, fill(oval(0, 0, 130), radial(WHITE, (.6, "#c0f4ff"), CYAN))
                  + clip(oval(0, 0, 130), rays(0, 0, 150, WHITE, .5)))
    yield dashed_ring("power_circle1", 150, 3, 9)
    yield dashed_ring("power_circle2", 120, 10, 5)
    yield Sprite("contenedor", 560, 290, at(6, 6, panel(548, 274)))
    yield from skins(("boton_1a", "boton_1b"), 220, 76, "green")
    yield from skins(("boton_2a", "boton_2b"), 220, 76, "red")
    yield centred("circulo1", 44, 44, inked(oval(0, 0, 17), NIGHT, 3, "#c4d2ff"))
    yield centred("circulo2", 44, 44, icons.glossy(oval(0, 0, 18), LIME, 3) + at(0, 0, fill(icons.TICK, WHITE), .34))
    yield Sprite("gems_info_frame", 600, 440, gem_frame())
    yield hexagon_mask()
    yield Sprite("modifier_bg", 520, 190, plate(520, 190, VIOLET))


def assets():
    yield atlas("app/assets/game/match_overlays", sprites())
    yield atlas("app/assets/game/match_lights", [
        Sprite("powers_bg", STAGE_WIDTH, PICKER_HEIGHT, picker()), *frames("power_halo00", 6, 120, 150, beam),
        *frames("states_paralyze_effect00", 24, 112, 112, shock)], scale=1)
