"""Popup panels, the speech balloon and the tutorials' hand."""
from art import icons
from art.controls import burst, halftone, plate, trim
from art.draw import (CREAM, CYAN, GOLD, INK, NAVY, NIGHT, VIOLET, WHITE, at, box, clip, crescent, fill, glow, inked,
                      line, linear, oval, radial, rays, ring, rounded, sparkle)
from art.props import trophy
from art.widgets import GILT, popup_panel
from baker.assets import Sprite, atlas, centred


def cup():
    """Three layers of one size, so that they stack at one position."""
    sparks = sparkle(-96, -30, 12) + sparkle(104, 14, 9) + sparkle(70, -50, 7, GOLD) + sparkle(-66, 36, 7, GOLD)
    backdrop = glow(0, 0, 190, 80, CYAN, .6) + at(0, 0, rays(0, 0, 80, radial(GOLD, GOLD + "00"), .9)) + sparks
    return [centred("fondocopa", 400, 160, backdrop), centred("copa", 400, 160, at(0, -4, trophy(), 1.8)),
            centred("sombracopa", 400, 160, glow(0, 66, 70, 12, INK, .9))]


def sprites():
    yield Sprite("background_info", 166, 200, popup_panel(166, 200))
    yield Sprite("background_error", 166, 200, popup_panel(166, 200, "#7a2468", (WHITE, "#ffe2a8")))
    yield Sprite("background_form", 166, 200, popup_panel(166, 200, titled=False))
    ribbon = box(12, 4, 142, 52)
    yield Sprite("background_title", 166, 60, fill(ribbon, linear(NIGHT, NAVY)) + clip(
        box(12, 0, 142, 60), trim(4, 166, thickness=2) + trim(56, 166, thickness=2)))
    # Stretched over the account form's panel, within its frame: light from above, rays and a halftone foot.
    yield Sprite("background_form_light", 240, 300,
                 glow(120, 0, 170, 150, CYAN, .4) + rays(120, -20, 340, WHITE, .08, 14)
                 + glow(40, 30, 90, 70, WHITE, .14) + halftone(240, 300, NIGHT, .3, 6, 8))
    field = box(3, 3, 444, 58, 16)
    yield Sprite("text_input_box", 450, 64, inked(field, linear("#b8c4ec", (.18, WHITE), WHITE))
                 + clip(field, crescent(field, 0, 7, NAVY, .35)))
    yield Sprite("fondoeventosfinalizados", 500, 190, plate(500, 190, VIOLET, GILT,
                                                            inside=burst(500, 190, VIOLET, 1.6)))
    yield from cup()

    yield Sprite("balloon_bg_scale9", 45, 45, inked(box(3, 3, 39, 39, 12), CREAM))
    yield Sprite("balloon_bg_point", 44, 36, clip(box(0, 3, 44, 33), line("M13 0Q14 18 4 31Q30 24 39 0", INK, 6))
                 + fill("M13 0Q14 18 4 31Q30 24 39 0Z", CREAM))
    yield Sprite("disabler_corner", 16, 16, fill("M0 0H16A16 16 0 0 0 0 16Z", "#000000"))
    yield Sprite("hand", 135, 130, icons.hand())
    yield Sprite("hand_click", 135, 130, icons.hand(is_pressing=True))
    yield centred("hand_click_effect", 120, 120, glow(0, 0, 58, 58, GOLD, .5) + line(oval(0, 0, 50), WHITE, 7)
                  + line(oval(0, 0, 34), GOLD, 4))
    yield centred("estrella_cortina", 220, 220, fill(rounded(ring(10, 110, 55), 5), WHITE))


def assets():
    return atlas("app/assets/gui/gui_popups", sprites())
