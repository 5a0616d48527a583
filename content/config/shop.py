"""The game file: coins, gems, items, packets, packs and store products."""
from typing import NamedTuple

from . import roster
from .heroes import tier_id
from .text import Text

COINS = {"coins": Text("Coins", "Monedas"), "premium": Text("Premium", "Premium")}

GEM_NAMES = {
    "red": Text("Flair", "Regate"),
    "black": Text("Power", "Potencia"),
    "yellow": Text("Passing", "Pase"),
    "green": Text("Pace", "Velocidad"),
    "blue": Text("Defence", "Defensa"),
    "pink": Text("Reflexes", "Reflejos"),
    "ball": Text("Shot", "Tiro"),
}

ITEM_DESCRIPTIONS = {
    "energy_drink": Text("Restores all the stamina of one player.", "Devuelve toda la resistencia a un jugador."),
    "slot": Text("Room for one more player.", "Sitio para un jugador más."),
}

STARTING_ITEMS = {"energy_drink": 3, "slot": 6}
DRINK_REFILL = {"item": "energy_drink", "refill_time": 20, "refill_amount": 5}  # minutes a drink, and the most held
DRINKS_PRICE = 10
SLOT_PRICES = (4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 24, 28)
NEW_RIVAL = {"free": 3, "cost": 100, "coin": "coins"}


class Grade(NamedTuple):
    """One page of the packs shop."""
    tier: int  # its packets promise this tier or better
    coin: str
    prices: dict  # by the number of heroes in the packet
    weights: dict  # by tier


GRADES = {
    "street": Grade(1, "coins", {1: 800, 3: 2200, 5: 3400}, {1: 88, 2: 12}),
    "amateur": Grade(2, "premium", {1: 25, 3: 70, 5: 105}, {2: 90, 3: 10}),
    "pro": Grade(3, "premium", {1: 80, 3: 220, 5: 340}, {3: 100}),
}


class Product(NamedTuple):
    id: str
    name: Text
    coin: str
    amount: int
    euros: float
    badge: str = ""


PRODUCTS = [
    Product("basic", Text("Handful of coins", "Puñado de monedas"), "coins", 2000, 1.99),
    Product("amateur", Text("Bag of coins", "Bolsa de monedas"), "coins", 5500, 4.99, "most_popular"),
    Product("champion", Text("Chest of coins", "Cofre de monedas"), "coins", 65000, 49.99, "best_value"),
    Product("junior", Text("Handful of premium", "Puñado de premium"), "premium", 40, 1.99),
    Product("trainer", Text("Bag of premium", "Bolsa de premium"), "premium", 110, 4.99, "most_popular"),
    Product("president", Text("Chest of premium", "Cofre de premium"), "premium", 500, 19.99, "best_value"),
]

PLATFORM_SUFFIXES = {"android": "and", "ios": "ios"}
PACKET_NAMES = {packet.id: packet.name for packet in roster.PACKETS}


def packet_id(section_id, heroes):
    return f"{section_id}_packet_x{heroes}"


def packets():
    """Each packet's id, grade and number of heroes."""
    return [(packet_id(section_id, heroes), grade, heroes)
            for section_id, grade in GRADES.items() for heroes in grade.prices]


def packet_entry(identifier, grade, heroes):
    lines = [{"type": 0, "key": tier_id(tier), "probability": weight, "min": 0, "max": 0}
             for tier, weight in grade.weights.items()]
    return {"item": identifier, "num_heroes": heroes, "probabilities": lines}


def packet_description(grade):
    """The shop draws each ":star:" as a star."""
    can_be_better = len(grade.weights) > 1
    wording = Text("or better", "o mejor") if can_be_better else Text("guaranteed", "garantizado")
    return Text("{stars}{wording}", "{stars}{wording}").format(stars=":star:" * grade.tier, wording=wording)


def item_entries():
    plain = {item.id: {"name": item.name, "description": ITEM_DESCRIPTIONS[item.id], "is_packet": False}
             for item in roster.ITEMS}
    return plain | {identifier: {"name": PACKET_NAMES[identifier], "description": packet_description(grade),
                                 "is_packet": True} for identifier, grade, _ in packets()}


def pack_entry(name, item, amount, coin, cost, usual_cost=0):
    return {"name": name, "description": name, "coin": coin, "cost": cost, "offer_coin": coin, "offer_cost": usual_cost,
            "visible": True, "items": [{"item": item, "amount": amount, "is_packet": item in PACKET_NAMES}]}


def slot_packs():
    name = Text("1 squad place", "1 plaza")
    return {f"slot_pack_{number}": pack_entry(name, "slot", 1, "premium", price)
            for number, price in enumerate(SLOT_PRICES, 1)}


def pack_entries():
    packs = {identifier: pack_entry(PACKET_NAMES[identifier], identifier, 1, grade.coin, grade.prices[heroes],
                                    usual_cost=grade.prices[1] * heroes if heroes > 1 else 0)
             for identifier, grade, heroes in packets()}
    packs["drinks_pack_5"] = pack_entry(Text("5 drinks", "5 bebidas"), "energy_drink", 5, "premium", DRINKS_PRICE)
    return packs | slot_packs()


def section_entries():
    sections = [(section.id, section.name, "packets",
                 [packet_id(section.id, heroes) for heroes in GRADES[section.id].prices]) for section in roster.SECTIONS]
    sections.append(("drinks", Text("Drinks", "Bebidas"), "items", ["drinks_pack_5"]))
    sections.append(("slots", Text("Squad places", "Plazas"), "slots", list(slot_packs())))
    return {identifier: {"name": name, "description": name, "order": order, "type": kind, "packs": packs}
            for order, (identifier, name, kind, packs) in enumerate(sections, 1)}


def product_entries(suffix):
    return {
        f"{product.id}_{suffix}": {
            "sku": f"velkaro.{product.id}", "name": product.name, "description": product.name, "coin": product.coin,
            "amount": product.amount, "offer": product.amount, "price": product.euros,
            "most_popular": product.badge == "most_popular", "best_value": product.badge == "best_value",
        }
        for product in PRODUCTS
    }


def game_file():
    return {
        "coins": {identifier: {"name": name} for identifier, name in COINS.items()},
        "gems": {identifier: {"key": identifier, "name": name} for identifier, name in GEM_NAMES.items()},
        "packets": {packet[0]: packet_entry(*packet) for packet in packets()},
        "items": item_entries(),
        "packs": pack_entries(),
        "packs_sections": section_entries(),
        "inapps": {platform: product_entries(suffix) for platform, suffix in PLATFORM_SUFFIXES.items()},
        "scene_types": {identifier: {"num_positions": 2, "num_resources": 0} for identifier in roster.SCENE_TYPES},
        "configuration": {"savegame": {"items": STARTING_ITEMS}, "refill_items": [DRINK_REFILL],
                          "update_rival": NEW_RIVAL},
    }
