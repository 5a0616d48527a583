"""The referee who ends the match."""
from art import icons
from art.cast import REFEREE
from art.controls import STAGE_WIDTH, band, headline
from art.draw import CORAL, WHITE, at, sticker
from art.rig import Pose, figure
from baker.assets import Sprite, centred, pictures

CAPTIONS = {"en": "FULL TIME!", "es": "¡FINAL!"}
MOUTH_X, MOUTH_Y = 192, 168  # where the game holds the whistle
ZOOM = 1.2


def referee():
    pose = Pose("blow", (30, -96, 0, "fist"), (-104, -52, -8, "open"))
    return sticker(WHITE, 4, at(MOUTH_X - 16 * ZOOM, MOUTH_Y + 118 * ZOOM, figure(REFEREE, pose), ZOOM))


def assets():
    yield pictures("app/assets/game", [Sprite("referee", 480, 560, referee()),
                                       centred("whistle", 210, 104, icons.whistle()),
                                       Sprite("vs_bar", STAGE_WIDTH, 150, band(150, CORAL))], trim=True)
    for language, words in CAPTIONS.items():
        yield pictures(f"app/assets/localized/game/{language}",
                       [centred("end_of_match_text", 620, 150, headline(words, 88))], trim=True)
