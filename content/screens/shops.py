"""The packs shop, the opening of a packet, the coin shop, and the pictures of items."""
from typing import NamedTuple

from art import icons, scenery
from art.controls import STAGE_WIDTH, band, burst, icon, page_dots, plate
from art.draw import CORAL, GOLD, INK, ORANGE, ROYAL, VIOLET, at, blur, box, brush, fill, glow, radial, rays, rounded
from art.portraits import TIER_METALS
from art.props import coin, drink, pack, premium_coin, star
from art.widgets import GILT, badge, button
from baker.assets import Sprite, atlas, centred, picture, pictures
from config import roster

REPLACEABLE = "app/assets/firstLaunch"
ITEM_SIZE = 150
ITEMS = {"energy_drink": at(0, 0, drink(), 1.7), "slot": at(-3, -2, icons.locker(), 1.8)}


class Grade(NamedTuple):
    colour: str
    tier: int

    def packet(self):
        return pack(self.colour, TIER_METALS[self.tier][:3], self.tier)


GRADES = {"street": Grade("#22b05a", 1), "amateur": Grade(ROYAL, 2), "pro": Grade(VIOLET, 3)}


def fan(grade, count):
    """Packets spread like a hand of cards, the middle one in front."""
    zoom, spread = {1: (.78, 0), 3: (.58, 17), 5: (.52, 12)}[count]
    places = sorted((i - count // 2 for i in range(count)), key=abs, reverse=True)
    packets = "".join(at(0, 130, at(0, -130, grade.packet()), turn=place * spread) for place in places)
    return at(0, 0 if count == 1 else -4, packets, zoom, -8 if count == 1 else 0)


def pack_button(grade):
    """200 by 280: the count around y 26, the price on the button around y 160, the description around y 237."""
    inside = (burst(200, 200, grade.colour) + fill(box(0, 0, 200, 46) + box(0, 164, 200, 120), INK, .5)
              + at(100, 90, grade.packet(), .5, -8))
    return plate(200, 280, grade.colour, TIER_METALS[grade.tier], inside=inside) + button(17, 126, 166, 78, "gold")


def section_background(grade):
    stage = scenery.STAGE
    packets = "".join(at(x, y, grade.packet(), zoom, turn) for x, y, zoom, turn in (
        (50, 230, .9, -22), (596, 270, 1.1, 18), (24, 600, 1.2, 14), (620, 660, .8, -16), (130, 960, .9, -10),
        (520, 1010, 1.2, 24)))
    return scenery.sunburst(stage, grade.colour, .38) + blur(2.5, f'<g opacity=".35">{packets}</g>')


def coin_tile(colour):
    """200 by 360: the amount around y 46, the heap around y 172, the price on the button around y 309."""
    inside = burst(200, 360, colour, .5) + fill(box(0, 0, 200, 84), INK, .5)
    return at(7, 0, plate(186, 360, colour, GILT, inside=at(-7, 0, inside))) + button(24, 280, 152, 64, "green")


def coin_shop():
    yield Sprite("coinsbox", 200, 360, coin_tile(ORANGE))
    yield Sprite("premiumbox", 200, 360, coin_tile(VIOLET))
    sash = rounded([(-89, -19), (89, -19), (82, 0), (89, 19), (-89, 19), (-82, 0)], 2)
    yield centred("Pestana_destacado", 188, 48, icons.glossy(sash, CORAL, 3))
    for name, piece in (("moneda", coin), ("gema", premium_coin)):
        heaps = (icons.heap(3, piece), icons.heap(6, piece), at(0, 0, icons.heap(15, piece), 1.1),
                 at(0, 0, icons.chest(piece), 1.08), at(0, -22, icons.heap(15, piece))
                 + at(0, 14, icons.chest(piece), 1.08))
        for number, art in enumerate(heaps, 1):
            yield centred(f"{name}{number}", 170, 180, art)


def items():
    for item in roster.ITEMS:
        yield item.id, ITEMS[item.id]
    for packet in roster.PACKETS:
        grade, _, count = packet.id.partition("_packet_x")
        yield packet.id, fan(GRADES[grade], int(count))


def assets():
    for item, art in items():
        yield pictures(f"{REPLACEABLE}/items/item_{item}", [centred(f"{item}_item", ITEM_SIZE, ITEM_SIZE, art)])
    for section in roster.SECTIONS:
        stem, grade = f"{REPLACEABLE}/pack_sections/section_{section.id}/{section.id}", GRADES[section.id]
        yield picture(f"{stem}_background.jpg", STAGE_WIDTH, scenery.STAGE, section_background(grade))
        yield picture(f"{stem}_button.png", 200, 280, pack_button(grade))
    yield atlas("app/assets/shops/packs/packs_atlas", [
        *page_dots("pagination_item", "pagination_item_unselected"),
        centred("bullet", 52, 52, badge(0, 0, ""), 1.45), icon("tier_star", 24, star()),
        icon("coin", 38, coin()), icon("premium", 38, premium_coin()),
        Sprite("striked_offer", 110, 22, brush("2 15 55 11 108 7", 3.5, CORAL)),
    ])

    yield picture("app/assets/shops/iaps/fondo.jpg", STAGE_WIDTH, scenery.STAGE, scenery.sunburst(scenery.STAGE, ROYAL))
    yield atlas("app/assets/shops/iaps/coin_shop_atlas", coin_shop())

    fade = radial("#fff6c0", (.45, GOLD + "b0"), GOLD + "00")
    yield atlas("app/assets/open_packet/open_packet_atlas", [
        centred("open_packet_bg", 640, 640, glow(0, 0, 300, 300, VIOLET, .9) + rays(0, 0, 320, fade, count=18)),
        Sprite("open_packet_cajaazul", STAGE_WIDTH, 400, band(400)), icon("estrella", 50, star()),
        # The sealed packet of each section, which the first hero bursts out of.
        *(centred(f"open_packet_{section}", 300, 400, at(0, 0, grade.packet(), 2.2, -6))
          for section, grade in GRADES.items()),
    ])
