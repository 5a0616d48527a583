"""The story dialogue's buttons."""
from art import icons
from art.controls import skins
from art.draw import at
from baker.assets import atlas


def assets():
    return atlas("app/assets/dialogs/dialogue_atlas", [
        *skins(("dialogos_next1", "dialogos_next2"), 150, 84, "green", at(0, -1, icons.glyph(icons.PLAY), .62)),
        *skins(("dialogos_nextb1", "dialogos_nextb2"), 110, 84, "blue", at(0, -1, icons.double_play(), .62)),
    ])
