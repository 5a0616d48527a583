"""The hero sheet: its properties page and its powers page."""
from art import icons
from art.controls import (GEM_ICONS, STAGE_WIDTH, band, bar_fill, dashed_ring, hexagon_frame, hexagon_mask, icon,
                          page_dots, plate, skin, skins, track, trim)
from art.draw import (CYAN, GOLD, INK, NAVY, NIGHT, ROYAL, WHITE, at, blur, box, fill, inked, label, line, linear, oval, poly,
                      ring)
from art.props import coin, drink, gem, premium_coin, star
from art.widgets import GILT
from baker.assets import Sprite, atlas, centred


def buttons():
    """An icon takes the left 70 of a button; a price goes right of the coin, which is centred on x 194."""
    well = fill(box(0, -18, 94, 36, 14), INK, .8)
    price, premium_price = (well + at(0, 0, money, .48) for money in (coin(), premium_coin()))
    yield from skins(("boton_bebida1", "boton_bebida2", "boton_bebida3"), 300, 80, "green", at(0, 0, drink(), .68), 42)
    yield from skins(("boton_nivel1", "boton_nivel2"), 300, 80, "gold", price, 191)
    yield skin("boton_nivel3", 300, 80, "gold", "disabled")
    yield from skins(("boton_pie", "boton_pie_on", "boton_pie_disabled"), 300, 92, "violet")
    yield from skins(("boton_pie_monedas", "boton_pie_monedasb"), 300, 92, "violet", premium_price, 191)
    yield from skins(("boton_pie_vender", "boton_pie_venderb"), 300, 92, "red", price, 191)


def backing(name, width, height, heading=0):
    """A dark plate for one block of the sheet, with a band of that height along its top."""
    d = box(2, 2, width - 4, height - 4, 16)
    band = fill(box(6, 6, width - 12, heading, 12), ROYAL, .55) if heading else ""
    return Sprite(name, width, height, fill(d, linear(NAVY, NIGHT), .88) + band + line(d, "#5a6ed8", 2.5))


def sprites():
    yield from buttons()
    # The header's own trim lies just above it.
    yield Sprite("sheet_title_band", STAGE_WIDTH, 62, band(62, NAVY, metal=None) + trim(58))
    yield Sprite("sheet_footer_band", STAGE_WIDTH, 119, band(119, NIGHT))
    yield backing("sheet_gems_plate", 280, 364, heading=46)
    yield backing("sheet_level_plate", 612, 112)
    yield backing("sheet_evolutions_plate", 612, 96)
    yield backing("sheet_power_plate", 612, 220)
    yield from page_dots("punto1", "punto2")
    for kind, (cost, table) in GEM_ICONS.items():
        yield icon(cost, 44, gem(kind))
        yield icon(table, 52, gem(kind))
    yield icon("estrella_grande", 42, star())
    yield hexagon_mask()
    yield centred("marcopersonaje", 330, 370, hexagon_frame(170))
    yield centred("pentagono", 330, 370, hexagon_frame(170, GILT))
    yield centred("ejemplotarjeta", 56, 66, at(0, 0, at(-21, -27, plate(42, 54, ROYAL, GILT, 8,
                                                                        at(21, 50, icons.silhouette(CYAN), .22))),
                                               turn=10))

    yield track("barra_energia_base", 17, 26)
    yield bar_fill("barra_energia_verde", 24, 26, inset=3.5, radius=2.5)
    yield Sprite("evo_bar_off", 7, 13, fill(box(0, 0, 7, 13), INK) + fill(box(0, 2, 7, 9), "#39407e"))
    yield Sprite("evo_bar_on", 9, 13, fill(box(0, 2, 9, 9), linear(WHITE, "#c0c0c0")))
    yield centred("evo_circle_off", 36, 36, inked(oval(0, 0, 14), "#39407e") + fill(oval(0, 0, 8), NIGHT))
    yield centred("evo_circle_on", 36, 36, icons.glossy(oval(0, 0, 14), GOLD, 3) + fill(poly(ring(10, 9, 4)), WHITE))

    yield dashed_ring("circulo1", 124, 3, 7)
    yield dashed_ring("circulo2", 102, 10, 4)
    yield track("fondobarra", 23, 20)
    yield bar_fill("barraparadar-color", 9, 20, inset=2.5, radius=0)
    yield centred("botonparadar-color", 64, 64, inked(oval(0, 0, 28), linear(WHITE, "#9c9c9c"), 3, "#202020")
                  + fill(oval(0, -12, 19, 11), WHITE, .6))
    yield centred("destelloicono2", 110, 110, blur(4, line(oval(0, 3, 36), GOLD, 10)) + line(oval(0, 3, 34), WHITE, 4))
    yield centred("iconoint", 40, 44, label(0, -1, "?", 38))
    yield icon("candado", 32, icons.padlock())
    yield icon("check", 42, icons.glyph(icons.TICK))


def assets():
    return atlas("app/assets/character/hero_sheet_atlas", sprites())
