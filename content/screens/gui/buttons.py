"""Buttons, switches and the marks that sit on them."""
from art import icons
from art.controls import icon, page_dots, skin, skins
from art.draw import LIME, WHITE, at, fill, label, line, linear, oval, poly
from art.props import coin, drink, gear, premium_coin
from art.widgets import badge, button, well
from baker.assets import Sprite, atlas, centred

SKIN_TONES = {"yellow": "gold", "blue": "blue", "green": "green", "red": "red", "purple": "violet"}


def toggle(name, is_on):
    sign = line("M32 18V38", WHITE, 6) if is_on else line(oval(86, 28, 9), "#8a8eb0", 5)
    return Sprite(name, 120, 60, well(4, 8, 112, 40, 20, linear("#1f7a24", LIME) if is_on else "#10123a") + sign
                  + button(62 if is_on else 4, 3, 54, 48, "gold" if is_on else "blue",
                           state="normal" if is_on else "disabled"))


def sprites():
    for colour, tone in SKIN_TONES.items():
        yield from skins((f"{colour}_button_on", f"{colour}_button_off"), 135, 76, tone)
    yield Sprite("price_button_background", 77, 42, well(2, 2, 73, 36, 13))
    yield Sprite("glow", 90, 90, fill(poly([(30, 0), (66, 0), (36, 90), (0, 90)])
                                      + poly([(76, 0), (88, 0), (58, 90), (46, 90)]), WHITE))
    yield centred("bullet", 66, 66, badge(0, 0, ""), 1.85)
    yield icon("coin_button_icon", 54, coin())
    yield icon("premium_button_icon", 54, premium_coin())
    yield icon("drink_button_icon", 60, drink())
    yield icon("ranking_icon", 68, icons.podium())

    yield skin("back_btn", 72, 62, "gold", art=at(0, -1, icons.glyph(icons.ARROW), .52, flip=True))
    yield skin("settings_off", 56, 54, "blue", art=at(0, 0, gear(), .42))
    yield skin("settings_on", 56, 54, "blue", "disabled", at(0, 0, gear(), .42))
    yield from skins(("popup_x_on", "popup_x_off"), 62, 66, "red", at(0, -1, icons.cross(), .55))
    yield from skins(("dialogos_next1", "dialogos_next2"), 70, 64, "green", at(0, -1, icons.glyph(icons.PLAY), .48))
    yield from skins(("achievementsIconOn", "achievementsIconOff"), 60, 64, "violet", at(0, 0, icons.medal(), .52))
    yield from skins(("accept_boton_1a", "accept_boton_1b"), 256, 80, "gold")
    yield from skins(("cancel_boton_2a", "cancel_boton_2b"), 256, 80, "green")
    yield from skins(("error_boton1", "error_boton1b"), 275, 76, "red")
    yield from skins(("guest", "guest2"), 206, 76, "violet")
    yield from skins(("fb", "fb2"), 206, 76, "blue", at(-62, 0, icons.friends(), .58) + label(27, 0, "SOCIAL", 26))
    yield from skins(("ggsBtn", "ggsBtn2"), 206, 76, "green",
                     at(-28, 0, icons.gamepad(), .8) + at(40, 0, icons.glyph(icons.TICK), .5))
    yield from skins(("ggsBtnOff", "ggsBtnOff2"), 206, 76, "violet", at(0, 0, icons.gamepad("#b9bdd6"), .8))
    yield toggle("toggle_on", True)
    yield toggle("toggle_off", False)
    yield from page_dots("punto1", "punto2")


def assets():
    return atlas("app/assets/gui/gui_buttons", sprites())
