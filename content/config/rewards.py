"""The things that a reward can give, and the calendar of daily rewards."""


def coins(amount):
    return {"coin": "coins", "amount": amount}


def premium(amount):
    return {"coin": "premium", "amount": amount}


def drinks(amount):
    return {"item": "energy_drink", "amount": amount}


def slots(amount):
    return {"item": "slot", "amount": amount}


def hero(hero_id):
    return {"hero": hero_id, "amount": 1}


def packet(grade, heroes=1):
    return {"packet": f"{grade}_packet_x{heroes}", "amount": 1}


# A day left out of the file is drawn as a surprise, and the server picks its reward.
SURPRISE = None

DAILY = [
    coins(300), drinks(2), premium(5), SURPRISE, coins(500), drinks(3), packet("street", 3),
    coins(600), premium(8), drinks(3), SURPRISE, coins(900), slots(1), packet("amateur"),
    coins(1000), drinks(4), premium(12), SURPRISE, coins(1400), premium(15), packet("amateur", 3),
    coins(1600), drinks(5), premium(20), SURPRISE, coins(2200), premium(25), packet("pro"),
]


def daily_rewards_file():
    return {"scheduled_rewards": {str(day): [reward] for day, reward in enumerate(DAILY, 1) if reward is not SURPRISE}}
