"""Every hero's pictures, and the shop's groups of them."""
from art import portraits
from art.cast import BILLINGS
from art.draw import WHITE, glow, sticker
from baker.assets import Sprite, picture, pictures
from config import roster

ROOT = "app/assets/firstLaunch"


def hero_pictures(hero):
    billing = BILLINGS[hero.id]
    return pictures(f"{ROOT}/heroes/hero_{hero.id}", [
        Sprite(f"{hero.id}_body", 298, 500, portraits.body(billing, 298, 500)),
        Sprite(f"{hero.id}_face", 198, 204, portraits.face(billing, 198, 204)),
        Sprite(f"{hero.id}_card", 120, 104, portraits.bust(billing, 120, 104, shoulders=17)),
        Sprite(f"{hero.id}_cover", *portraits.COVER_SIZE, portraits.cover(billing, hero.tier)),
        Sprite(f"{hero.id}_attack", *portraits.ATTACK_SIZE, portraits.attack(billing)),
    ], trim=True)


def featured(ids):
    left, middle, right = (BILLINGS[hero] for hero in ids)
    shadows = portraits.shadow(142, 428, 84) + portraits.shadow(498, 428, 84) + portraits.shadow(326, 460, 96)
    return (glow(320, 250, 310, 230, WHITE, .45) + shadows
            + sticker(WHITE, 3, portraits.standing(left, 136, 428, .74)
                      + portraits.standing(right, 504, 428, .74, True))
            + sticker(WHITE, 4, portraits.standing(middle, 320, 460, .87)))


def assets():
    yield [hero_pictures(hero) for hero in roster.HEROES]
    for section, ids in roster.FEATURED_HEROES.items():
        yield picture(f"{ROOT}/pack_sections/section_{section}/{section}_featured_characters.png", 640,
                      480, featured(ids))
