"""The player-versus-player events and their rankings. The file host turns each schedule into current dates."""
from typing import NamedTuple

from . import roster
from .rewards import coins, drinks, hero, packet, premium
from .text import Text

WEEK_HOURS = 7 * 24


class Event(NamedTuple):
    first_start: str
    description: Text
    boosts: dict  # damage factor by hero id
    points_rewards: dict  # by the points that earn it
    position_rewards: dict  # by the last position that earns it


# The events take turns, a week each, so one of them is always running.
EVENTS = {
    "lighthouse_cup": Event(
        "2024-01-01T00:00:00Z",
        Text("Night matches under the beam against squads from all over the island. Harbour players shine here.",
             "Partidos nocturnos bajo el faro contra equipos de toda la isla. Aquí brillan los del puerto."),
        {"bram": 2, "liv": 2, "zuri": 1.5},
        {20: coins(400), 60: drinks(3), 120: premium(10), 200: packet("street", 3), 320: coins(2500),
         500: packet("amateur"), 750: hero("tiago")},
        {1: packet("pro", 3), 3: packet("pro"), 10: packet("amateur", 3), 50: premium(25), 100: premium(10),
         1000: coins(600)},
    ),
    "summit_clash": Event(
        "2024-01-08T00:00:00Z",
        Text("Thin air and a frozen pitch on the roof of Velkaro. Those who can stand the cold hit harder.",
             "Poco aire y un campo helado en el techo de Velkaro. Quien aguanta el frío pega más fuerte."),
        {"kumo": 2, "dara": 1.5, "wren": 1.5},
        {20: drinks(2), 60: coins(800), 120: packet("street"), 200: premium(15), 320: hero("sami"), 500: coins(4000),
         750: hero("malik")},
        {1: packet("pro", 3), 3: packet("pro"), 10: packet("amateur", 3), 50: packet("amateur"), 100: coins(1500),
         1000: drinks(3)},
    ),
}


def ranking_key(event_id):
    return f"{event_id}_ranking"


def bands(rewards):
    """Each reward with its first and last value: a band begins after the one before it."""
    lasts = list(rewards)
    return [(before + 1, last, rewards[last]) for before, last in zip([0] + lasts, lasts)]


def event_entry(identifier, name):
    event = EVENTS[identifier]
    return {
        "key": identifier,
        "name": name,
        "description": event.description,
        "ranking": ranking_key(identifier),
        "schedule": {"first_start": event.first_start, "period_hours": WEEK_HOURS * len(EVENTS),
                     "duration_hours": WEEK_HOURS},
        "powered_heroes": [{"hero": hero_id, "powered": factor} for hero_id, factor in event.boosts.items()],
        "rewards": [{"event": identifier, "init_points": first, "end_points": last, "elems": [reward]}
                    for first, last, reward in bands(event.points_rewards)],
    }


def events_file():
    return {"events": {}, "eventspvp": {event.id: event_entry(event.id, event.name) for event in roster.EVENTS}}


def rankings_file():
    return {
        ranking_key(identifier): {
            "key": ranking_key(identifier), "sort": 0, "type": 0,
            "rewards": [{"init_position": first, "end_position": last, "elems": [reward]}
                        for first, last, reward in bands(event.position_rewards)],
        }
        for identifier, event in EVENTS.items()
    }
