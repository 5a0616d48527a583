"""Hero tiles, stars, gem icons and stamina bars."""
import math

from art import icons
from art.controls import GEM_ICONS, bar_fill, burst, frames, icon, level_shield, plate, skins, track
from art.draw import (CORAL, CREAM, GOLD, INK, LIME, NAVY, NIGHT, ORANGE, ROYAL, at, blur, box, clip, dark, fill, inked,
                      line, linear, radial, ring, rounded)
from art.props import gem, star
from art.widgets import GILT, STEEL, frame, well
from baker.assets import Sprite, atlas

RUST = ("#ffd0c8", "#f06a6a", "#961238", "#e0506a")
LOOKS = ((ROYAL, STEEL), ("#8a3058", RUST), (ORANGE, GILT))  # normal, tired, boosted
EMPTY = "#4a58a8"


def big_frame(colour, metal, is_empty=False):
    """220 by 300, drawn over a face that stands on y 205.

    The level goes on the shield around (37, 35) and the position on the tag around (37, 188). The plate has rows
    around y 222 and y 248, and the stamina's recess around y 275.
    """
    foot = (clip(box(10, 4, 200, 292, 18), fill(box(0, 205, 220, 95), linear(dark(colour, .3), dark(colour, .7))))
            + line("M13 205H207", INK, 7) + line("M13 205H207", metal[1], 3))
    tag = inked("M12 174H66L58 202H12Z", linear(NAVY, NIGHT), 2)
    border = at(9, 3, frame(202, 293, 18, metal, 5))
    if is_empty:
        return foot + at(110, 250, icons.glossy(icons.PLUS, EMPTY, 3), .8) + border
    return tag + foot + well(30, 264, 160, 22, 11, "#10123a") + border + at(37, 35, level_shield(), 1.08)


def small_frame(colour, metal, has_hero=True):
    """162 by 150, drawn under a portrait that stands on y 98. Stars go up x 141; the foot has rows around y 111 and 131."""
    inside = (burst(162, 100, colour) + inked(box(0, 100, 162, 52), linear(NAVY, NIGHT), 2))
    if has_hero:
        inside += fill(box(126, 0, 40, 99), INK, .45) + inked("M109 122H162V150H102Z", CREAM, 1.5)
    return plate(162, 150, colour, metal, 16, inside)


def nobody():
    """A face like the heroes', with a backdrop of its own."""
    backdrop = fill(box(0, 0, 198, 204), NAVY) + burst(198, 204, NAVY)
    return clip(box(3, 7, 192, 210, 12), backdrop + at(99, 204, icons.silhouette(EMPTY), 1.05))


def aura(phase):
    """A ring of fire, clear in the middle, that shows around a big tile when the two share their centre."""
    def blaze(reach, shift):
        points = []
        for i, (x, y) in enumerate(ring(64, 1)):
            x, y = (math.copysign(abs(c) ** .45, c) for c in (x, y))
            flicker = reach * (.55 + .45 * math.sin(math.tau * (phase + shift + i * .19))) * (i % 2)
            points.append((x * (106 + flicker * .75), y * (150 + flicker * .3) - flicker * (.9 - y * .1)))
        return rounded(points, 5)
    return (blur(2, fill(blaze(28, 0), radial((.55, ORANGE + "00"), (.85, ORANGE), (1, CORAL), r=.6)))
            + fill(blaze(14, .3), radial((.6, GOLD + "00"), (.85, "#fff38a"), r=.6)))


def sprites():
    for name, look in zip(("moduloinfo1c", "moduloinfod", "modulopotenciado"), LOOKS):
        yield Sprite(name, 220, 300, big_frame(*look))
    for name, look in zip(("moduloinfo2", "moduloinfo2b", "modulopotenciado2"), LOOKS):
        yield Sprite(name, 162, 150, small_frame(*look))
    yield Sprite("moduloinfo1_anonymous", 220, 300, big_frame(EMPTY, STEEL, is_empty=True))
    yield Sprite("anonymous_face", 198, 204, nobody())
    yield Sprite("nuevo_hueco_1", 162, 150, small_frame(NAVY, STEEL, has_hero=False))
    yield Sprite("escudo_nivel_pequeno", 54, 60, at(27, 30, level_shield(), .84)
                 + fill(box(8, 6, 38, 15, 3), NIGHT))
    yield Sprite("nuevo_hueco_2", 96, 104, at(48, 104, icons.silhouette(EMPTY), .5))
    yield from skins(("nuevo_hueco_boton1", "nuevo_hueco_boton2"), 54, 58, "green",
                     at(0, -1, icons.glyph(icons.PLUS), .46))
    yield Sprite("tired_background", 156, 68, plate(156, 68, CORAL, RUST, 14))
    yield track("plantilla_drag_bar_2", 110, 22)
    yield Sprite("plantilla_drag_bar_1", 104, 14, fill(box(0, 0, 104, 14, 5), linear(CREAM, GOLD, ORANGE)))
    yield track("barra_energia_base", 17, 26)
    yield bar_fill("barra_energia_verde", 24, 26, inset=3.5, radius=2.5)

    yield icon("estrella", 30, star())
    yield icon("estrella_grande", 36, star())
    yield icon("estrellapequena", 24, star())
    yield icon("candado", 56, icons.padlock())
    yield icon("check", 56, icons.glossy(icons.TICK, LIME))
    for kind, (cost, table) in GEM_ICONS.items():
        yield icon(cost, 44, gem(kind))
        yield icon(table, 52, gem(kind))


def assets():
    yield atlas("app/assets/gui/gui_heroes", sprites())
    # A soft glow that every screen holds: drawn with half the pixels and scaled up, it looks the same.
    yield atlas("app/assets/gui/gui_aura", frames("powered", 16, 270, 370, aura), scale=.5)
