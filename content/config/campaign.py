"""The campaign file: the match of each chapter, with its rivals and rewards. The words are in `story`."""
from typing import NamedTuple

from . import heroes, roster, story
from .rewards import coins, drinks, hero, packet, premium, slots
from .text import Text

PROTAGONIST = "H1"
OPENING, LOSS, WIN = "0", "1", "2"
LEFT, RIGHT = "0", "1"
SLIDE, FADE = "0", "1"


class Match(NamedTuple):
    rivals: tuple
    level: int
    power_levels: int  # of each rival, dealt out over its powers
    difficulty: int
    turns: int
    prize: dict = None  # for the first win, beside the coins
    # Only heroes who cannot be sold or expire are ever required, so no player is locked out of a chapter.
    required: tuple = ()
    excluded: tuple = ()
    boosts: dict = {}


ACTS = {
    "a1": [
        Match(("pip",), 1, 0, 0, 7),
        Match(("rocco",), 1, 0, 0, 8, hero("liv")),
        Match(("pip", "rocco"), 2, 0, 1, 9, hero("H1")),
        Match(("gus", "pip"), 3, 0, 1, 9, hero("kumo")),
        Match(("mio", "nura"), 5, 1, 1, 10, packet("street")),
        Match(("gus", "bram", "rocco"), 6, 1, 1, 10, hero("bram")),
        Match(("mio", "nura", "pip"), 8, 1, 2, 11, premium(15), boosts={"kumo": 1.5}),
        Match(("mio", "nura", "zuri"), 8, 1, 2, 12, hero("zuri"), required=("H1",)),
    ],
    "a2": [
        Match(("dara", "wren"), 8, 1, 2, 11, drinks(3)),
        Match(("ines", "wren"), 9, 1, 2, 11, packet("amateur")),
        Match(("ines", "dara", "wren"), 10, 1, 2, 12, hero("wren"), boosts={"bram": 2}),
        Match(("ivo", "sami"), 14, 2, 2, 12, slots(2), boosts={"liv": 1.5}),
        Match(("ines", "dara", "rocco"), 17, 1, 2, 12, premium(20), excluded=("H1",), boosts={"zuri": 1.5}),
        Match(("oskar", "ivo", "sami"), 11, 2, 3, 13, hero("oskar"), required=("kumo",), boosts={"kumo": 1.5}),
        Match(("greta", "indra"), 10, 1, 3, 13, hero("kumo")),
        Match(("ivo", "sami", "yuki"), 12, 2, 3, 14, hero("yuki"), required=("H1",)),
    ],
    "a3": [
        Match(("tiago", "sol"), 12, 2, 3, 13, premium(25), required=("yuki",), boosts={"yuki": 1.5}),
        Match(("malik", "kofi"), 8, 2, 3, 13, packet("amateur", 3)),
        Match(("tiago", "kofi", "sol"), 7, 2, 3, 14, hero("kofi")),
        Match(("greta", "ivo", "rocco"), 15, 3, 3, 14, hero("H1"), excluded=("yuki", "zuri")),
        Match(("indra", "sami", "sol"), 20, 3, 4, 14, hero("yuki"), required=("kumo",), boosts={"kumo": 2}),
        Match(("tiago", "malik", "sol"), 12, 3, 4, 15, packet("pro")),
        Match(("indra", "greta", "valen"), 16, 3, 4, 15, premium(40), boosts={"oskar": 2}),
        Match(("indra", "greta", "valen"), 23, 4, 4, 17, hero("valen"), required=("H1",), boosts={"H1": 1.5}),
    ],
}


def rival_entry(hero_id, match):
    powers = heroes.BUILDS[hero_id].powers
    levels = [len(range(index, match.power_levels, len(powers))) for index in range(len(powers))]
    return {"hero": hero_id, "pxs": heroes.experience_for(hero_id, match.level),
            "powers": [{"power": power, "level": level} for power, level in zip(powers, levels) if level > 0]}


def reward_steps(match, position):
    """The rewards by number of wins; `position` counts the chapters of the whole campaign from 1."""
    purse = 100 + 120 * position
    first = [match.prize, coins(purse)] if match.prize else [coins(purse)]
    return {"1": first, "2": [coins(purse // 2)], "3": [premium(3 + position // 3)]}


def scene_entry(result, lines):
    """The protagonist speaks from the left; anyone else faces the speaker before, and keeps that side."""
    sides, side, dialogs = {PROTAGONIST: LEFT}, LEFT, []
    for order, (actor, english, spanish) in enumerate(lines, 1):
        side = sides.setdefault(actor, RIGHT if side == LEFT else LEFT)
        dialogs.append({"order": order, "actor": actor, "text": Text(english, spanish), "enter_from": side,
                        "position": int(side), "animation": FADE if result == LOSS else SLIDE})
    return {"result": result, "type": roster.SCENE_TYPES[0], "order": int(result), "dialogs": dialogs}


def chapter_entry(number, position, match, words):
    return {
        "name": words.name,
        "description": words.description,
        "number": number,
        "difficulty": match.difficulty,
        "duration": match.turns + 1,  # a match plays one turn fewer than its duration
        "rivals": [rival_entry(hero_id, match) for hero_id in match.rivals],
        "required_heroes": match.required,
        "excluded_heroes": match.excluded,
        "powered_heroes": [{"hero": hero_id, "powered": factor} for hero_id, factor in match.boosts.items()],
        "rewards": reward_steps(match, position),
        "scenes": [scene_entry(OPENING, words.opening), scene_entry(LOSS, words.loss), scene_entry(WIN, words.win)],
    }


def campaign_file():
    acts, position = {}, 0
    for act_number, act in enumerate(roster.ACTS, 1):
        description, words = story.ACTS[act.id]
        chapters = {}
        for number, chapter in enumerate(zip(ACTS[act.id], words, strict=True), 1):
            position += 1
            chapters[f"act_{act_number}_chapter_{number}"] = chapter_entry(number, position, *chapter)
        acts[act.id] = {"name": act.name, "desc": description, "number": act_number, "chapters": chapters}
    return {"main": {"key": "main", "name": Text("The Road to the Cup", "El Camino a la Copa"), "acts": acts}}
