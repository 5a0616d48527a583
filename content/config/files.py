"""The files that the host folder gets from the configuration."""
from baker.assets import json_file

from . import campaign, events, heroes, rewards, shop, tuning
from .text import LANGUAGES, localise

APPLICATION = {"fallbackLanguage": "en", "supportedLanguages": list(LANGUAGES), "versions": ["1.6.0"]}

# Read by the backend alone, never served.
SERVER = {
    "startingCoins": {"coins": 200, "premium": 20},
    "startingHero": campaign.PROTAGONIST,
    "surpriseCoins": {"min": 300, "max": 1200},
    "pointsToWin": {"min": 10, "max": 20},
    "inventedField": {"players": 150, "topPoints": 900},
    "unpackedHeroes": ["H1", "kumo", "yuki"],
}

FILES_PER_LANGUAGE = {
    "heroes": heroes.heroes_file,
    "game": shop.game_file,
    "campaign": campaign.campaign_file,
    "gameVars": tuning.game_variables_file,
    "events": events.events_file,
    "rankings": events.rankings_file,
    "dailyRewards": rewards.daily_rewards_file,
}


def assets():
    yield json_file("host/app.json", APPLICATION)
    yield json_file("host/server.json", SERVER)
    for name, build in FILES_PER_LANGUAGE.items():
        content = build()
        for language in LANGUAGES:
            yield json_file(f"host/config/{language}/{name}.json", localise(content, language))
