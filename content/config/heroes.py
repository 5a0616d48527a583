"""The heroes file: tiers, what each hero is good at, and their powers."""
from typing import NamedTuple

from . import powers, roster
from .text import Text
from .tuning import GEMS

# Each level adds this share of the first level's damage and stamina.
DAMAGE_GROWTH = 0.05
STAMINA_GROWTH = 0.03


class Stretch(NamedTuple):
    max_level: int
    power_levels: int
    premium_cost: int


class Tier(NamedTuple):
    damage: int  # of an average skill at level 1
    stamina: int
    level_cost: int  # coins for level 2; later levels cost more
    sale_price: int
    stretches: tuple

    @property
    def level_limit(self):
        return self.stretches[-1].max_level

    def cost_of(self, level):
        return 5 * round(self.level_cost * (level - 1) ** 1.1 / 5)

    def experience_for(self, level):
        return sum(self.cost_of(step) for step in range(2, level + 1))


TIERS = {
    1: Tier(20, 240, 20, 60, (Stretch(10, 1, 0), Stretch(20, 3, 8), Stretch(30, 6, 20))),
    2: Tier(24, 270, 25, 120, (Stretch(10, 1, 0), Stretch(20, 3, 12), Stretch(30, 6, 30), Stretch(40, 9, 60))),
    3: Tier(29, 300, 32, 250, (Stretch(10, 2, 0), Stretch(20, 4, 15), Stretch(30, 6, 40), Stretch(40, 8, 80),
                               Stretch(50, 9, 120))),
}


class Build(NamedTuple):
    skills: tuple  # percent of the tier's damage, in the order of GEMS
    stamina: int  # percent of the tier's stamina
    powers: tuple


BUILDS = {
    #               red  blk  yel  grn  blu  pnk  ball
    "H1":    Build((125, 105, 100, 95, 85, 80, 125), 110, ("comet_shot", "blaze_run", "spark_plug")),
    "liv":   Build((90, 85, 135, 125, 100, 90, 85), 100, ("golden_pass", "whirlwind")),
    "zuri":  Build((140, 100, 110, 90, 70, 70, 120), 95, ("blaze_run", "dazzle", "ball_magnet")),
    "bram":  Build((75, 115, 75, 90, 140, 115, 80), 120, ("sea_wall", "bulldozer")),
    "kofi":  Build((105, 90, 140, 130, 85, 80, 100), 100, ("golden_pass", "team_spirit", "ball_magnet")),
    "mio":   Build((85, 80, 105, 95, 130, 125, 75), 95, ("pickpocket", "deep_freeze")),
    "oskar": Build((65, 90, 90, 100, 120, 145, 70), 85, ("cloud_catch", "sea_wall", "war_cry")),
    "nura":  Build((95, 85, 110, 140, 100, 90, 80), 130, ("second_wind", "spark_plug")),
    "kumo":  Build((70, 75, 90, 95, 125, 150, 70), 110, ("cloud_catch", "second_wind")),
    "yuki":  Build((120, 120, 90, 85, 90, 70, 140), 95, ("avalanche", "deep_freeze", "blaze_run")),
    "pip":   Build((130, 85, 100, 90, 70, 70, 110), 85, ("firecracker", "pickpocket")),
    "gus":   Build((65, 95, 75, 85, 130, 135, 75), 120, ("high_tide", "cloud_catch")),
    "rocco": Build((105, 145, 80, 80, 80, 70, 115), 105, ("bulldozer", "war_cry")),
    "ines":  Build((80, 80, 95, 105, 115, 140, 70), 110, ("cloud_catch", "earthquake", "second_wind")),
    "dara":  Build((75, 105, 85, 115, 140, 105, 70), 115, ("sea_wall", "team_spirit", "bulldozer")),
    "ivo":   Build((70, 120, 70, 85, 145, 115, 80), 125, ("earthquake", "deep_freeze", "war_cry")),
    "sami":  Build((85, 80, 145, 115, 90, 95, 100), 85, ("spark_plug", "mind_games", "comet_shot")),
    "wren":  Build((115, 85, 115, 140, 85, 80, 85), 120, ("whirlwind", "golden_pass", "firecracker")),
    "sol":   Build((145, 105, 115, 85, 70, 70, 125), 100, ("dazzle", "comet_shot", "blaze_run")),
    "tiago": Build((75, 80, 95, 105, 130, 135, 75), 110, ("high_tide", "cloud_catch", "whirlwind")),
    "malik": Build((80, 95, 105, 110, 135, 110, 75), 115, ("sea_wall", "team_spirit", "war_cry")),
    "greta": Build((75, 130, 75, 90, 145, 110, 80), 120, ("crunch_tackle", "sea_wall", "firecracker")),
    "indra": Build((70, 75, 110, 90, 115, 150, 75), 95, ("mind_games", "deep_freeze", "dazzle")),
    "valen": Build((115, 110, 125, 120, 75, 75, 120), 95, ("golden_pass", "pickpocket", "comet_shot")),
}

LINEUPS = {
    "POR": (Text("Goalkeeper", "Portero"), Text("GK", "POR")),
    "DEF": (Text("Defender", "Defensa"), Text("DF", "DEF")),
    "MED": (Text("Midfielder", "Centrocampista"), Text("MF", "MED")),
    "DEL": (Text("Forward", "Delantero"), Text("FW", "DEL")),
}

HEROES_BY_ID = {hero.id: hero for hero in roster.HEROES}


def tier_id(number):
    return f"tier_{number}"


def experience_for(hero_id, level):
    return TIERS[HEROES_BY_ID[hero_id].tier].experience_for(level)


def tier_entry(number, tier):
    return {
        "tier": number,
        "init_level": 1,
        "max_level": tier.level_limit,
        "sale_coin": "coins",
        "sale_price": tier.sale_price,
        "costperlevels": [{"level": level, "cost": tier.cost_of(level)} for level in range(1, tier.level_limit + 1)],
        "stretches": [{"max_level": stretch.max_level, "max_power_level": stretch.power_levels, "coin": "premium",
                       "upgrade_cost": stretch.premium_cost} for stretch in tier.stretches],
    }


def damage_entry(tier, skill):
    damage = round(tier.damage * skill / 100)
    return {"init_damage": damage, "factor_damage": round(damage * DAMAGE_GROWTH, 2)}


def hero_entry(hero):
    tier, build = TIERS[hero.tier], BUILDS[hero.id]
    stamina = 5 * round(tier.stamina * build.stamina / 500)
    return {
        "key": hero.id,
        "common_key": hero.id,
        "name": f"{hero.name} {hero.surname}",
        "shortname": hero.name,
        "tier": tier_id(hero.tier),
        "lineup": hero.position,
        "team": hero.team,
        "init_energy": stamina,
        "level_energy": round(stamina * STAMINA_GROWTH),
        "powers": build.powers,
        "damagepergem": {gem: damage_entry(tier, skill) for gem, skill in zip(GEMS, build.skills, strict=True)},
    }


def heroes_file():
    return {
        "powers": powers.entries(),
        "tiers": {tier_id(number): tier_entry(number, tier) for number, tier in TIERS.items()},
        "heroes": {hero.id: hero_entry(hero) for hero in roster.HEROES},
        "teams": {team.id: {"key": team.id, "name": team.name, "shortname": team.name,
                            "abbreviated": team.abbreviation} for team in roster.TEAMS},
        "lineups": {code: {"name": name, "abbreviated": short} for code, (name, short) in LINEUPS.items()},
    }
