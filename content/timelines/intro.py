"""The intro video: Tavo shoots from the quay, and the ball flies over the sierra into the cup's stadium."""
from art.cast import DARA, TAVO, VALEN, YUKI
from art.draw import GOLD, WHITE, at, document, linear, warp
from art.motion.effects import (BALL, CONFETTO, SHADOW, SPARK, burst, cover, falling, fireball, flash,
                                hops, impact, pop,
                                shockwave, speed_lines, tremor)
from art.motion.puppet import pose, puppet, running
from art.motion.still import still
from art.motion.timeline import FPS, Description, delayed, group, reel, show
from art.places import capital, harbour, highland
from art.places.common import band, grass
from art.rig import SOLE, Piece
from baker.assets import video
from baker.film import photograph, soundtrack
from baker.recipe import Recipe
from sound.catalogue import wave
from timelines.title import GEM_PIECES, LOGO, landing, squad

WIDTH, HEIGHT = 608, 1080
VIEW = (0, 0, 640, 1137)
FRAME_RATE = 24
QUAY, SIERRA, CITY, TITLE = 75, 54, 54, 96
STRIKE = 52  # the frame of the shot
GROUND = 1010


def setting(place, length):
    """A place seen by a camera that tracks to the right."""
    name = place.__name__.rpartition(".")[2]
    far = Piece(f"{name}_far", (-400, -540, 800, 920), lambda: band(-540, 620, linear(*place.SKY)) + place.far(), .95)
    near = Piece(f"{name}_near", (-460, -460, 920, 780), lambda: grass(place.GRASS, 320, place.PATCHES)
                 + place.near(), .95)
    return group(show(far, x=[(1, 390), (length, 250)], y=538), show(near, x=[(1, 456), (length, 184)], y=822))


def onlooker(hero, moves, x, mirrored=False):
    return group(show(SHADOW, scale=1.8), puppet(hero, moves, .72, mirrored, y=-SOLE * .72), x=x, y=GROUND)


def quay():
    moves = [*running(1, 40), (46, "wind_up", "quadIn"), (STRIKE, "kick"), (60, "volley"),
             (QUAY, pose("volley", mood="roar"))]
    tavo = group(show(SHADOW, y=GROUND, scale=2), puppet(TAVO, moves, .84, y=[
        *hops(862, 846, 7, 43, -2.5), (STRIKE, 850, "quadOut"), (QUAY, 810)]), x=[(1, -90, "quadOut"), (STRIKE, 250)])
    ball = show(BALL, frames=(1, STRIKE - 1), x=[(1, 60, "quadOut"), (STRIKE, 420)], rotation=[(1, 0), (STRIKE, 1100)],
                y=[*hops(976, 930, 14, 29), (42, 760, "quadIn"), (STRIKE, 860)])
    shot = fireball(QUAY, -62, frames=(STRIKE, QUAY), x=[(STRIKE, 420), (QUAY, 740)],
                    y=[(STRIKE, 860), (QUAY, 200)], scale=1.2)
    return [group(setting(harbour, QUAY), tavo, ball, impact(STRIKE, 430, 850, 2), shot, x=tremor(STRIKE, 8)),
            cover(VIEW, tint="#000000", alpha=[(1, 1), (12, 0)])]


def sierra():
    def awe(mood):
        return [(1, "stand"), (12, "stand"), (22, pose("idle", mood="shock", head=-20)),
                (34, pose("idle", mood="shock", head=-24, tail=30)),
                (46, pose("cheer", mood=mood, head=-12))]
    flight = fireball(SIERRA, [(1, -34), (SIERRA, 14)],
                      x=[(1, -80, "quadOut"), (24, 300), (38, 380, "quadIn"), (SIERRA, 820)],
                      y=[(1, 520, "quadOut"), (34, 240, "quadIn"), (SIERRA, 290)], scale=1.5)
    return [setting(highland, SIERRA), speed_lines((0, 80, 640, 420), SIERRA),
            onlooker(DARA, awe("roar"), [(1, 230), (SIERRA, 110)]),
            onlooker(YUKI, awe("sly"), [(1, 540), (SIERRA, 420)], True), flight, flash(1, VIEW)]


def city():
    moves = [(1, pose("akimbo", mood="cocky")), (22, pose("akimbo", mood="sly", head=-14)),
             (32, pose("guard", mood="shock", head=-20)),
             (CITY, pose("tumble", hips=-10))]
    dive = fireball(CITY, 48, x=[(1, -60), (34, 210, "quadIn"), (CITY, 320)],
                    y=[(1, 40), (34, 360, "quadIn"), (CITY, 560)],
                    scale=[(1, .5), (34, 1.5, "quadIn"), (CITY, 9)])
    return [setting(capital, CITY), onlooker(VALEN, moves, [(1, 520), (CITY, 420)], True), dive, flash(1, VIEW),
            cover(VIEW, alpha=[(CITY - 7, 0), (CITY, 1)])]


def title():
    players = (landing(12 + 4 * i, x, ground + 90, size, layer)
               for i, (x, ground, size, layer) in enumerate(squad(TITLE + 24)))
    return [delayed(setting(capital, 4 * TITLE), -1.5 * TITLE),
            burst(GEM_PIECES, 2, 320, 250, 18, 520, 1.1, frames=44, fall=160),
            shockwave(3, 320, 250, 420, frames=14), show(LOGO, x=320, y=250, scale=pop(1, .98, 12)), *players,
            burst([SPARK], 8, 320, 250, 16, 330, 1.3, frames=24),
            falling(CONFETTO, VIEW, TITLE, TITLE, 24, (GOLD, WHITE)), flash(1, VIEW, 1, 10),
            cover(VIEW, tint="#000000", alpha=[(TITLE - 12, 0), (TITLE - 1, 1)])]


def frames(film):
    description = Description(film)
    sprites = {sprite.name: sprite for sprite in description.sprites()}
    renders = {name: sprite.render(1) for name, sprite in sprites.items()}

    def frame(moment):
        used = {}

        def picture(name):
            used[f"{name}.png"] = renders[name]
            region, (width, height) = description.region(name, 0, None), sprites[name].pixels(1)
            image = f'<image href="{name}.png" width="{width}" height="{height}"/>'
            return warp(f"scale({1 / region['scale']})", at(-region["pivot"][0], -region["pivot"][1], image))

        art = at(0, 0, still(description.timelines, film.name, moment, picture), WIDTH / 640)
        return Recipe(photograph, document(WIDTH, HEIGHT, art), used)

    return [frame(1 + i * FPS / FRAME_RATE) for i in range(film.frames * FRAME_RATE // FPS)]


def assets():
    film = reel("intro", VIEW, {"quay": (QUAY, quay()), "sierra": (SIERRA, sierra()), "city": (CITY, city()),
                                "title": (TITLE, title())})
    powers = "app/assets/firstLaunch/powers"
    cues = ((f"{powers}/power_comet_shot/comet_shot_power_sound.mp3", STRIKE - 9),
            (f"{powers}/power_blaze_run/blaze_run_power_sound.mp3", QUAY + 8),
            (f"{powers}/power_firecracker/firecracker_power_sound.mp3", QUAY + SIERRA + CITY - 12),
            ("app/assets/game/sound_goal.mp3", QUAY + SIERRA + CITY))
    effects = [(Recipe(wave, path), frame / FPS) for path, frame in cues]
    audio = Recipe(soundtrack, Recipe(wave, "app/assets/music/music_battle1.mp3"), effects, film.frames / FPS)
    yield video("host/videos/Intro.mp4", frames(film), FRAME_RATE, audio)
