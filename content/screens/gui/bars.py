"""The header and the footer."""
import math

from art import icons
from art.controls import STAGE_WIDTH, frames, icon, skin, slashes, trim
from art.draw import (CYAN, GOLD, INK, NAVY, ROYAL, WHITE, at, box, clip, effect, fill, glow, line, linear, oval, poly,
                      ring)
from art.props import coin, drink, football, pack, premium_coin, shirt
from art.widgets import button
from baker.assets import Sprite, atlas, centred, picture


HEADER_STRIP, HEADER_SHADE = 76, 12


def header():
    strip = box(0, 0, STAGE_WIDTH, HEADER_STRIP)
    return (fill(box(0, HEADER_STRIP, STAGE_WIDTH, HEADER_SHADE), linear(INK + "90", INK + "00"))
            + fill(strip, linear(ROYAL, NAVY)) + clip(strip, slashes(STAGE_WIDTH, HEADER_STRIP, alpha=.04)) + trim(75))


def footer_tabs(name, art):
    """300 by 119. The face spans y 32 to 104, and is free for a label from x 130 on."""
    return [Sprite(name + suffix, 300, 119, button(4, 30, 292, 80, "blue", state=state) + at(72, 59 + sink, art))
            for suffix, state, sink in (("", "normal", 0), ("2", "down", 4))]


def spinner(phase):
    dots = "".join(fill(oval(x, y, 1.5 + 3 * ((i / 8 - phase) % 1)), CYAN, .3 + .7 * ((i / 8 - phase) % 1))
                   for i, (x, y) in enumerate(ring(8, 30)))
    return dots + football(19 + math.sin(phase * math.tau), phase * 360)


def sprites():
    # The strip's picture is opaque and has a page of its own, so that the game knows it hides what lies beneath; the
    # shade under it is the rest of the same drawing.
    yield Sprite("header_shade", STAGE_WIDTH, HEADER_SHADE, at(0, -HEADER_STRIP, header()))
    yield icon("header_coin", 76, coin())
    yield icon("header_premium", 76, premium_coin())
    yield icon("header_drink", 76, drink())
    yield icon("header_drink_empty", 76, effect('<feColorMatrix type="saturate" values=".08"/>', drink()))
    yield centred("header_drink_flash", 130, 130, glow(0, 0, 64, 64, GOLD) + fill(poly(ring(20, 62, 22)), "#fff6b0")
                  + line(oval(0, 0, 44), WHITE, 3, .8) + glow(0, 0, 36, 36, WHITE))
    yield skin("header_shop", 76, 76, "green", art=at(0, -1, icons.cart(), .58))
    yield from footer_tabs("foot_packs", at(0, 0, pack(), .6, -10))
    yield from footer_tabs("foot_squad", at(0, 2, shirt(), 1.3, -8))
    yield from frames("loadingAnim", 16, 72, 72, spinner)


def assets():
    yield atlas("app/assets/gui/gui_bars", sprites())
    yield picture("app/assets/gui/header_bg.png", STAGE_WIDTH, HEADER_STRIP, header())
