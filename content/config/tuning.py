"""The game-variables file: the numbers of a match, stamina recovery and the rating prompt."""
from . import achievements

# The order of the columns in every table by gem.
GEMS = ("red", "black", "yellow", "green", "blue", "pink", "ball")

# Tenths added to a gem's worth, by field area from the side's own goal to the other. A shot that wins its duel scores
# from anywhere, so it is nearly worthless until the last two areas.
ATTACKING_BONUS = [
    [-3, -3, 2, 3, 1, 0, -7],
    [-2, -1, 3, 4, 0, -1, -7],
    [1, 1, 4, 3, -2, -2, -6],
    [4, 3, 1, 1, -3, -3, 0],
    [4, 5, -1, -1, -4, -4, 6],
]
DEFENDING_BONUS = [
    [-4, -4, -1, -1, 3, 5, -5],
    [-3, -3, 1, 1, 4, 3, -5],
    [-2, -2, 3, 3, 2, 1, -5],
    [0, 1, 3, 3, 0, -1, -5],
    [2, 2, 1, 1, -1, -2, -5],
]

# What the same moves are called on the screen: text keys without their "move_".
ATTACKING_MOVES = [
    ["dribble", "long_pass", "pass", "control", "shield", "clearance", "long_shot"],
    ["dribble", "long_pass", "pass", "sprint", "shield", "control", "long_shot"],
    ["dribble", "long_pass", "through_ball", "sprint", "shield", "control", "long_shot"],
    ["dribble", "cross", "through_ball", "sprint", "shield", "control", "shot"],
    ["dribble", "header", "pass", "cross", "shield", "control", "shot"],
]
DEFENDING_MOVES = [
    ["press", "tackle", "intercept", "mark", "block", "save", "clearance"],
    ["press", "tackle", "intercept", "mark", "block", "save", "clearance"],
    ["press", "tackle", "intercept", "mark", "block", "shield", "clearance"],
    ["press", "tackle", "intercept", "mark", "block", "shield", "clearance"],
    ["press", "tackle", "intercept", "mark", "block", "shield", "header"],
]

# By the number of gems in a match.
SIZE_FACTORS = {3: 1, 4: 1.5, 5: 2, 6: 2, 7: 3, 8: 3, **{size: 4 for size in range(9, 15)}}

# By difficulty: the chances that the rival plays its best move, at least its second best, at least its third best.
DIFFICULTY_CHANCES = [[0, 0, 1], [0.1, 0.35, 1], [0.3, 0.75, 1], [0.65, 1, 1], [0.9, 1, 1]]


def text_keys(moves):
    return [[f"move_{move}" for move in area] for area in moves]


def game_variables_file():
    return {
        "turnsPerMatch": 20,
        "fieldPoints": 100,
        "numFieldAreas": 5,
        "minPointsToScore": 5,
        "minPointsToLosePossession": 1,
        "resistanceLossPerAction": 10,
        "healthIncreasePerSecond": 0.125,
        "healthLowLimitWarning": 80,
        "difficultyChances": DIFFICULTY_CHANCES,
        "damageFactors": {str(size): factor for size, factor in SIZE_FACTORS.items()},
        "moveFactors": {"baseFactor": 0.1, "minFactor": 0.3, "maxFactor": 1.6,
                        "attacking": ATTACKING_BONUS, "deffending": DEFENDING_BONUS},
        "moveTextsTypes": {"attacking": text_keys(ATTACKING_MOVES), "deffending": text_keys(DEFENDING_MOVES)},
        "rateAppConfig": {"launchesUntilPrompt": 5, "significantEventsUntilPrompt": 10, "daysUntilPrompt": 3,
                          "daysBeforeReminding": 7},
        "startMessages": {"android": [], "ios": []},
        "achievements": achievements.entries(),
    }
