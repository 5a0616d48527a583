"""The application icon."""
from art.draw import CYAN, GOLD, INK, NAVY, ROYAL, WHITE, at, box, clip, fill, glow, line, linear, rays, sparkle
from art.props import football, gem
from baker.assets import picture


def assets():
    tile = box(10, 10, 236, 236, 60)
    gems = (at(70, 74, gem("red"), 1.15, -18) + at(188, 72, gem("green"), 1.02, 16)
            + at(190, 186, gem("yellow"), 1.1, 14) + at(66, 188, gem("pink"), 1, -14))
    ground = fill(tile, linear(ROYAL, NAVY)) + rays(128, 128, 220, CYAN, .25, 12) + glow(128, 128, 120, 120, CYAN)
    yield picture("app/icon.png", 256, 256, line(tile, INK, 16) + clip(tile, ground) + line(tile, GOLD, 7) + gems
                  + at(128, 130, football(70, 20)) + sparkle(84, 84, 18, WHITE), scale=1)
