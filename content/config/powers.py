"""What each power does and costs. A level's description is composed from its effects, so the two cannot disagree."""
from typing import NamedTuple

from . import roster
from .text import Text

GEM_ADJECTIVES = {
    "red": Text("red", "rojas"),
    "black": Text("black", "negras"),
    "yellow": Text("yellow", "amarillas"),
    "green": Text("green", "verdes"),
    "blue": Text("blue", "azules"),
    "pink": Text("pink", "rosas"),
    "ball": Text("ball", "de balón"),
}


class Effect(NamedTuple):
    key: str
    params: dict
    description: Text


def counted(count, one, many, **values):
    return (one if count == 1 else many).format(n=count, **values)


def move(gem, factor):
    """Takes the place of the turn's swap."""
    wording = (Text("Shoots with a strength of {strength}.", "Chuta con una fuerza de {strength}.") if gem == "ball"
               else Text("Plays a move with a strength of {strength}.", "Hace una jugada de fuerza {strength}."))
    strength = f"[*,[heroValueWithType,{gem}],{factor}]"
    return Effect("soccer-move", {"gem": gem, "factor": factor}, wording.format(strength=strength))


def heal_one(percent):
    return Effect("life-modifier", {"value": percent, "isPercent": True, "numTarget": 1, "randomTarget": False},
                  Text("A player of your choice regains {n}% stamina.",
                       "Un jugador a tu elección recupera un {n}% de resistencia.").format(n=percent))


def heal_team(points):
    return Effect("life-modifier", {"value": points, "isPercent": False, "numTarget": 3, "randomTarget": True},
                  Text("The whole team regains {n} stamina.",
                       "Todo el equipo recupera {n} de resistencia.").format(n=points))


def tire_rivals(points):
    return Effect("life-modifier", {"value": -points, "isPercent": False, "numTarget": 3, "randomTarget": True},
                  Text("Every rival loses {n} stamina.", "Cada rival pierde {n} de resistencia.").format(n=points))


def knock_out(points, percent):
    return Effect("kill", {"value": points, "percentageCondition": percent},
                  Text("A rival loses {n} stamina, and all of it if left below {percent}%.",
                       "Un rival pierde {n} de resistencia, y toda si queda por debajo del {percent}%.")
                  .format(n=points, percent=percent))


def charge(amount):
    return Effect("energy-modifier", {"num": amount, "types": "all"},
                  Text("Gives {n} energy of every colour.", "Da {n} de energía de cada color.").format(n=amount))


def drain(amount):
    return Effect("energy-modifier", {"num": -amount, "types": "all"},
                  Text("The rival loses {n} energy of every colour.",
                       "El rival pierde {n} de energía de cada color.").format(n=amount))


def stop_chosen_rival(turns):
    return Effect("paralyzing", {"numTargets": 1, "numRounds": turns, "randomTarget": False},
                  Text("Stops a rival of your choice for {n} turns.",
                       "Paraliza {n} turnos a un rival a tu elección.").format(n=turns))


def stop_random_rivals(rivals, turns):
    return Effect("paralyzing", {"numTargets": rivals, "numRounds": turns, "randomTarget": True},
                  counted(rivals,
                          Text("Stops a random rival for {turns} turns.", "Paraliza {turns} turnos a un rival al azar."),
                          Text("Stops {n} random rivals for {turns} turns.",
                               "Paraliza {turns} turnos a {n} rivales al azar."), turns=turns))


def blast(gems):
    return Effect("gems-destruction", {"gemType": "any", "numTargets": gems, "ramdomTargets": False, "area": 1},
                  counted(gems,
                          Text("Blows up a gem of your choice and those around it.",
                               "Vuela una gema a tu elección y las que la rodean."),
                          Text("Blows up {n} gems of your choice and those around them.",
                               "Vuela {n} gemas a tu elección y las que las rodean.")))


def shatter(gems):
    return Effect("gems-destruction", {"gemType": "any", "numTargets": gems, "ramdomTargets": True, "area": 0},
                  Text("Shatters {n} random gems.", "Rompe {n} gemas al azar.").format(n=gems))


def change_chosen(gems, gem):
    return Effect("gems-change", {"targetType": "any", "newType": gem, "numTargets": gems, "randomTarget": False},
                  Text("Turns {n} gems of your choice into {gem} gems.",
                       "Convierte {n} gemas a tu elección en gemas {gem}.").format(n=gems, gem=GEM_ADJECTIVES[gem]))


def change_random(gems, gem):
    return Effect("gems-change", {"targetType": "any", "newType": gem, "numTargets": gems, "randomTarget": True},
                  Text("Turns {n} random gems into {gem} gems.",
                       "Convierte {n} gemas al azar en gemas {gem}.").format(n=gems, gem=GEM_ADJECTIVES[gem]))


def attack_markers(gems, value):
    return Effect("tokens", {"numTokens": gems, "attack": value},
                  Text("Marks {n} gems: each adds {value} to your attacks while it lasts.",
                       "Marca {n} gemas: cada una suma {value} a tus ataques mientras dure.").format(n=gems, value=value))


def defence_markers(gems, value):
    return Effect("tokens", {"numTokens": gems, "protection": value},
                  Text("Marks {n} gems: each adds {value} to your defence while it lasts.",
                       "Marca {n} gemas: cada una suma {value} a tu defensa mientras dure.").format(n=gems, value=value))


def stamina_markers(gems, value):
    return Effect("tokens", {"numTokens": gems, "lifeModifier": value},
                  Text("Marks {n} gems: each gives your team {value} stamina a turn.",
                       "Marca {n} gemas: cada una da {value} de resistencia por turno a tu equipo.")
                  .format(n=gems, value=value))


NEW_BOARD = Effect("rearrange", {}, Text("Deals a new board.", "Reparte un tablero nuevo."))


# Behaviours last for the turns of the side that carries them, the current one included.
def provoke(turns):
    return Effect("provoke", {"numTarget": 1, "randomTarget": True, "numTurns": turns},
                  Text("For {n} turns the rival defender plays every move of their team.",
                       "Durante {n} turnos el defensa rival juega todas las jugadas de su equipo.").format(n=turns))


def confuse_chosen(rivals, turns):
    return Effect("confusion", {"numTarget": rivals, "randomTarget": False, "numTurns": turns},
                  counted(rivals,
                          Text("A rival of your choice is confused for {turns} turns: their moves count half.",
                               "Un rival a tu elección queda confundido {turns} turnos: sus jugadas valen la mitad."),
                          Text("{n} rivals of your choice are confused for {turns} turns: their moves count half.",
                               "{n} rivales a tu elección quedan confundidos {turns} turnos: "
                               "sus jugadas valen la mitad."),
                          turns=turns))


def counter_attack(turns, percent):
    return Effect("counter_attack", {"numTurns": turns, "percentAttack": percent},
                  Text("For {turns} turns this player's moves count {n}% more while your team defends.",
                       "Durante {turns} turnos las jugadas de este jugador valen un {n}% más "
                       "mientras tu equipo defiende.").format(n=percent, turns=turns))

# For each of the three levels: the energy cost, then the effects.
LEVELS = {
    "blaze_run": [(6, move("red", 7)), (6, move("red", 9)), (6, move("red", 12))],
    "firecracker": [(5, blast(1)), (5, blast(2)), (4, blast(3))],
    "war_cry": [(6, attack_markers(3, 12)), (6, attack_markers(4, 18)), (6, attack_markers(5, 25))],
    "bulldozer": [(7, move("black", 8)), (7, move("black", 10)), (7, move("black", 13))],
    "crunch_tackle": [(8, knock_out(50, 30)), (8, knock_out(70, 40)), (8, knock_out(90, 50))],
    "earthquake": [(7, shatter(8), tire_rivals(15)), (7, shatter(12), tire_rivals(25)),
                   (7, shatter(16), tire_rivals(40))],
    "golden_pass": [(6, move("yellow", 7)), (6, move("yellow", 9)), (6, move("yellow", 12))],
    "spark_plug": [(6, charge(2)), (7, charge(3)), (8, charge(4))],
    "dazzle": [(7, stop_random_rivals(1, 2)), (8, stop_random_rivals(2, 2)), (8, stop_random_rivals(2, 3))],
    "second_wind": [(6, heal_one(20)), (6, heal_one(35)), (6, heal_one(50))],
    "whirlwind": [(4, NEW_BOARD, charge(1)), (4, NEW_BOARD, charge(1), heal_team(10)),
                  (5, NEW_BOARD, charge(2), heal_team(20))],
    "team_spirit": [(6, stamina_markers(2, 3)), (6, stamina_markers(3, 4)), (6, stamina_markers(4, 5))],
    "sea_wall": [(6, defence_markers(3, 14)), (6, defence_markers(4, 20)), (6, defence_markers(5, 28))],
    "deep_freeze": [(8, stop_chosen_rival(2)), (8, stop_chosen_rival(3)), (7, stop_chosen_rival(4))],
    "high_tide": [(6, change_random(6, "blue")), (6, change_random(9, "blue")), (6, change_random(12, "blue"))],
    "cloud_catch": [(6, move("pink", 7)), (6, move("pink", 9)), (6, move("pink", 12))],
    "pickpocket": [(5, drain(2)), (5, drain(4)), (5, drain(7))],
    "mind_games": [(6, change_chosen(2, "pink")), (6, change_chosen(3, "pink")), (6, change_chosen(4, "pink"))],
    "comet_shot": [(6, move("ball", 7)), (6, move("ball", 9)), (6, move("ball", 11))],
    "avalanche": [(8, move("ball", 9), shatter(5)), (8, move("ball", 11), shatter(7)),
                  (8, move("ball", 14), shatter(9))],
    "ball_magnet": [(5, change_chosen(2, "ball")), (5, change_chosen(3, "ball")), (5, change_chosen(4, "ball"))],
}


def level_entry(cost, *effects):
    sentences = [effect.description for effect in effects]
    return {
        "energyCostPerLevel": cost,
        "description": Text(" ".join(text.en for text in sentences), " ".join(text.es for text in sentences)),
        "effects": [{"effect": effect.key, "params": effect.params, "immediate": True} for effect in effects],
    }


def entries():
    return {
        power.id: {
            "key": power.id,
            "name": power.name,
            "type_gem": power.gem,
            "levels": {str(number): level_entry(*level) for number, level in enumerate(LEVELS[power.id], 1)},
        }
        for power in roster.POWERS
    }
