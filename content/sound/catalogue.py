"""Every MP3 of the game, by its baked path."""
from functools import partial

from baker.assets import sound
from baker.recipe import Recipe
from config import roster

from . import effects, music, powers, voices
from .track import LOUD, MUSIC, Effect, Music

TRACKS = {
    "app/assets/gui/music_menu.mp3": Music(music.MENU),
    "app/assets/dialogs/dialog_music.mp3": Music(music.STORY, MUSIC - 2),
    **{f"app/assets/music/music_battle{number}.mp3": Music(score, MUSIC - 2)
       for number, score in enumerate(music.MATCHES, 1)},
    **{f"app/assets/{folder}/{name}.mp3": effect
       for folder, sounds in effects.FOLDERS.items() for name, effect in sounds.items()},
    **{f"app/assets/firstLaunch/heroes/hero_{hero.id}/{hero.id}_FX_voice.mp3":
       Effect(partial(voices.shout, hero.id, hero.voice))
       for hero in roster.HEROES},
    **{f"app/assets/firstLaunch/powers/power_{power.id}/{power.id}_power_sound.mp3":
       Effect(powers.RECIPES[power.id], LOUD)
       for power in roster.POWERS},
    "app/notification_received.mp3": effects.NOTIFICATION,
}


def wave(path):
    return TRACKS[path].wave()


def assets():
    for path in TRACKS:
        yield sound(path, Recipe(wave, path))
