"""The footballers and their poses: data only."""
from typing import NamedTuple

from art import hair
from art.draw import CORAL, CREAM, CYAN, GOLD, LIME, ORANGE, VIOLET, WHITE
from art.rig import Hero, Pose

TAVO = Hero("Tavo", "FW", 9, "athletic", "#f7bd8c", "sharp", "point", "round", "#1fa86a", hair.spiky, "#f2502a",
            GOLD, "#2f7df0", WHITE, WHITE, "chevron", ORANGE, brow=7, marks="plaster")
LIV = Hero("Liv", "MF", 7, "slim", "#ffd9bd", "heart", "button", "round", "#2b8df0", hair.ponytail, "#ffcb3d",
           CORAL, CORAL, WHITE, "#27306e", "sash", CYAN, brow=4, lashes=True, marks="freckles")
ZURI = Hero("Zuri", "FW", 11, "slim", "#a8643c", "round", "button", "almond", "#d98a1c", hair.puffs, "#42264a",
            "#ff4fa0", GOLD, "#19a866", "#19a866", "chevron", "#ff4fa0", brow=4, lashes=True, earring=True)
BRAM = Hero("Bram", "DF", 4, "heavy", "#f5b696", "square", "bulb", "small", "#3d9ad0", hair.mohawk, "#c9601f",
            GOLD, "#1f9a58", CREAM, "#27306e", "hoops", "#3b3560", brow=11)
KOFI = Hero("Kofi", "MF", 10, "athletic", "#965a36", "long", "broad", "almond", "#8a4a1c", hair.locs, "#43294f",
            "#ffb52e", WHITE, VIOLET, VIOLET, "stripes", GOLD, brow=6, earring=True)
MIO = Hero("Mio", "DF", 3, "slim", "#fbd5ae", "heart", "button", "wide", "#b04af0", hair.bob, "#37348a",
           "#35e0e0", "#3a3566", "#ff4fa0", "#3a3566", "half", "#ff4fa0", brow=3.5, lashes=True, marks="mole")
OSKAR = Hero("Oskar", "GK", 1, "heavy", "#e8a678", "square", "bulb", "small", "#6a8a3a", hair.cap, "#e9ecf7",
             ORANGE, "#a8e62a", "#34407e", "#34407e", "zigzag", CORAL, brow=10, brow_colour="#f4f6ff", marks="lines",
             underlayer="#34407e")
NURA = Hero("Nura", "MF", 8, "slim", "#d9996a", "heart", "point", "almond", "#7a4420", hair.hijab, "#16b5b0",
            WHITE, ORANGE, WHITE, "#27306e", "stripes", LIME, brow=5.5, brow_colour="#3a2030", lashes=True,
            underlayer="#16b5b0")
KUMO = Hero("Kumo", "GK", 13, "round", "#fbd0a8", "round", "button", "sleepy", "#6a7ae0", hair.cloud, "#e6e0ff",
            "#ff8ad0", "#ff8ad0", WHITE, "#5a4ab0", "waves", CYAN, brow=5, brow_colour="#9a90d0", stature=.94)
YUKI = Hero("Yuki", "FW", 17, "slim", "#ffe6d6", "heart", "button", "narrow", "#2ab8f0", hair.long_straight, "#f2f7ff",
            CYAN, "#22388c", "#a8ecff", WHITE, "peaks", "#7ad8ff", brow=3.5, brow_colour="#7a8ac0", lashes=True)
PIP = Hero("Pip", "FW", 99, "baggy", "#ffcfa0", "round", "button", "round", "#8a5a20", hair.bowl, "#b8763a",
           GOLD, "#f0503a", CREAM, "#27306e", "quarters", GOLD, brow=5, marks="gap", stature=.8)
GUS = Hero("Gus", "GK", 12, "round", "#f2a888", "square", "bulb", "small", "#3a78b0", hair.beanie, "#8a6a58",
           "#e8384a", "#ffd23a", "#27508e", "#27508e", "band", "#1f9a58", brow=10, underlayer="#27508e", stature=.96)
ROCCO = Hero("Rocco", "FW", 77, "sturdy", "#e0a070", "square", "point", "almond", "#5a8a30", hair.quiff, "#2e2a52",
             GOLD, "#e0303c", "#2a2648", "#2a2648", "stripes", WHITE, brow=9, marks="stubble", earring=True)
INES = Hero("Ines", "GK", 22, "athletic", "#cf8c5a", "heart", "point", "almond", "#4a8a40", hair.bandana, "#5a3028",
            "#f04a38", "#19c0b0", "#ffe08a", "#4a3860", "diamonds", ORANGE, brow=5.5, lashes=True)
DARA = Hero("Dara", "DF", 5, "sturdy", "#ffd6bc", "round", "button", "round", "#3aa850", hair.ringlets, "#e8481e",
            GOLD, "#2c8a48", GOLD, "#5a3a30", "band", "#a8683a", brow=5.5, lashes=True, marks="freckles")
IVO = Hero("Ivo", "DF", 2, "giant", "#eab694", "square", "broad", "small", "#7a8aa8", hair.bald, "#4a4060",
           CYAN, "#50608c", "#d8f0ff", "#22284e", "yoke", "#d8f0ff", brow=12, marks="scar", stature=1.06)
SAMI = Hero("Sami", "MF", 42, "slim", "#c88a58", "round", "point", "round", "#6a3a20", hair.goggles, "#3c2e48",
            "#ffb020", "#5a48d8", "#ffe066", "#22284e", "diamonds", WHITE, brow=5, stature=.92)
WREN = Hero("Wren", "MF", 14, "slim", "#f5c8a0", "heart", "button", "wide", "#e09a20", hair.pixie, "#3cc860",
            "#ffe040", CREAM, "#d8602a", "#2c6a48", "peaks", CORAL, brow=4, lashes=True, stature=.92)
SOL = Hero("Sol", "FW", 20, "athletic", "#d48c54", "heart", "button", "wide", "#18b8b0", hair.waves, "#ffb828",
           "#ff4f7a", "#ff6a3a", "#ffd84a", WHITE, "sunburst", "#19d0c8", brow=4.5, lashes=True)
TIAGO = Hero("Tiago", "GK", 23, "athletic", "#b87444", "long", "broad", "sleepy", "#30a088", hair.topknot, "#fae8a8",
             "#19b8f0", "#19c8f0", "#1a58c0", "#ff6a5a", "waves", GOLD, brow=7, brow_colour="#4a2c28", earring=True)
MALIK = Hero("Malik", "DF", 6, "sturdy", "#84502e", "square", "broad", "almond", "#6a3a18", hair.flat_top, "#2c2240",
             GOLD, "#ffb020", "#a82848", "#a82848", "sash", WHITE, brow=7, stature=1.02)
GRETA = Hero("Greta", "DF", 15, "sturdy", "#f8d2bc", "sharp", "point", "narrow", "#5a88b8", hair.plait_crown, "#a8b2cc",
             GOLD, "#8a1c40", GOLD, "#2a2040", "yoke", "#c0c8e0", brow=6, lashes=True, stature=1.02)
INDRA = Hero("Indra", "GK", 33, "slim", "#b8784c", "heart", "point", "narrow", "#d048e0", hair.high_bun, "#2a2048",
             "#e040b0", "#7a2ad0", GOLD, "#2a2048", "chevron", "#e040b0", brow=4, lashes=True, earring=True,
             marks="jewel", underlayer="#3a2a70")
VALEN = Hero("Valen", "MF", 18, "athletic", "#f0c8b0", "sharp", "point", "narrow", "#e0a018", hair.slick, "#322a56",
             GOLD, "#2a2448", GOLD, "#2a2448", "pinstripes", GOLD, brow=6.5, stature=1.02)

COACH = Hero("Coach", "", "", "sturdy", "#e8b088", "round", "bulb", "small", "#4a78c0", hair.sage, "#f2f2fa",
             GOLD, "#16a090", GOLD, "#16a090", "zip", WHITE, brow=11, brow_colour="#f4f6ff", underlayer="#16a090")
REFEREE = Hero("Referee", "", "", "sturdy", "#c88858", "square", "broad", "small", "#5a3a20", hair.bald, "#2c2240",
               GOLD, "#ffe030", "#2a2648", "#2a2648", "stripes", "#2a2648", brow=10, marks="stubble")
# Unnamed players for the match's clips. They wear no number, because a clip may be shown mirrored.
RIVAL = Hero("Rival", "FW", "", "athletic", "#d9996a", "sharp", "point", "narrow", "#a04a20", hair.crop, "#3a2c58",
             GOLD, CORAL, "#2a2648", "#2a2648", "sash", WHITE, brow=8, marks="paint")
WINGER = Hero("Winger", "MF", "", "slim", "#a8643c", "heart", "button", "wide", "#6a3a20", hair.ponytail, "#6a3428",
              GOLD, WHITE, ORANGE, ORANGE, "hoops", CYAN, brow=4, lashes=True)
STOPPER = Hero("Stopper", "DF", "", "sturdy", "#f5c09a", "square", "broad", "almond", "#3d9ad0", hair.crop, "#f0c040",
               GOLD, VIOLET, WHITE, "#2a2648", "band", LIME, brow=8)
KEEPER = Hero("Keeper", "GK", "", "athletic", "#e8a878", "long", "point", "round", "#3a8a50", hair.quiff, "#8a4a28",
              ORANGE, "#ffd21f", "#2a2648", "#2a2648", "zigzag", CORAL, brow=7, underlayer="#2a2648")

POSES = {
    "idle": Pose("ready", (46, -88, 10, "fist"), (-12, -22, -8, "fist"), hips=2, torso=-7, head=8),
    "run": Pose("ready", (72, -84, -10, "fist"), (-72, -84, -10, "fist"), (24, 62, 34), (-92, 88, 10),
                hips=16, torso=6, head=-16, tail=24),
    "kick": Pose("fierce", (112, -36, -14, "open"), (-78, -62, -10, "fist"), (38, 50, 34), (-74, 4, 34),
                 hips=-28, torso=10, head=18, tail=30),
    "celebrate": Pose("joy", (52, -108, -10, "fist"), (-128, -14, -6, "fist"), (8, 14, 44), (-78, 122, 30),
                      hips=2, torso=-12, head=-8, tail=22),
    "pump": Pose("ready", (22, -20, 0, "fist"), (-48, -112, -10, "fist"), torso=-4, head=6),
    "wave": Pose("warm", (44, -84, 10, "fist"), (-58, -104, -4, "open"), torso=0, head=-8, tail=-4),
    "victory": Pose("warm", (44, -84, 10, "fist"), (-52, -100, 4, "vee"), torso=-5, head=8),
    "flex": Pose("fierce", (50, 126, 16, "fist"), (-50, -126, -16, "fist"), head=3),
    "proud": Pose("cocky", (44, -84, 10, "fist"), (-42, -116, 0, "fist"), torso=-2, head=-3),
    "akimbo": Pose("sly", (48, -90, 10, "fist"), (-48, 90, -10, "fist"), torso=3, head=6),
    "guard": Pose("roar", (46, -122, -16, "fist"), (-34, -128, 6, "open"), (34, -26, -12), (-50, 44, 2),
                  hips=4, torso=-8, head=-3),
    "cheer": Pose("warm", (44, -84, 10, "fist"), (-96, -66, -8, "fist"), torso=-5, head=-3, tail=14),
    "stand": Pose("calm", (14, -16, 0, "fist"), (-12, -14, 0, "fist"), (8, -4, -4), (-12, 10, 2), head=3),
    "point": Pose("cocky", (44, -84, 10, "fist"), (-62, -76, -8, "vee"), torso=-4, head=4),
    "brace": Pose("stern", (38, -84, -10, "fist"), (-14, -146, -10, "fist"), (20, -10, -10), (-28, 22, 6), torso=2),
    "doze": Pose("calm", (44, -96, 6, "fist"), (-30, -134, 8, "open"), torso=-3, head=-9),
    "slump": Pose("tired", (-8, -6, 0, "open"), (-16, -4, 0, "open"), (-8, 22, -14), (-22, 30, -8),
                  hips=2, torso=12, head=14, tail=-12),
    "stride": Pose("ready", (-22, -92, -10, "fist"), (30, -74, -10, "fist"), (-88, 80, 6), (36, 52, 34),
                   hips=16, torso=4, head=-14, tail=10),
    "near_step": Pose("ready", (26, -88, -10, "fist"), (-22, -80, -10, "fist"), (-26, 26, -12), (-30, 124, 30),
                      hips=14, torso=6, head=-12, tail=2),
    "far_step": Pose("ready", (26, -88, -10, "fist"), (-22, -80, -10, "fist"), (-44, 124, 30), (-16, 26, -16),
                     hips=14, torso=6, head=-12, tail=2),
    "wind_up": Pose("fierce", (-40, -70, -10, "fist"), (-96, -30, -10, "open"), (-24, 30, -14), (44, 92, 30),
                    hips=8, torso=8, head=-6, tail=6),
    "volley": Pose("fierce", (96, -50, -14, "open"), (-104, -56, -10, "fist"), (20, 76, 34), (-72, 6, 38),
                   hips=-36, torso=16, head=20, tail=34),
    "charge": Pose("fierce", (64, -100, -10, "fist"), (-62, -96, -10, "fist"), (20, 56, 34), (-96, 96, 10),
                   hips=18, torso=6, head=-18, tail=28),
    "slide": Pose("fierce", (96, -16, -30, "open"), (-90, -60, -10, "fist"), (-24, 118, 20), (-34, 2, 10),
                  hips=-50, torso=16, head=24, tail=40),
    "tumble": Pose("shock", (120, 30, 10, "open"), (-140, -20, -10, "open"), (24, 70, 30), (-20, 80, 30),
                   hips=34, torso=6, head=-24, tail=40),
    "leap": Pose("fierce", (70, -90, -10, "open"), (-128, -22, -6, "open"), (16, 36, 40), (-76, 104, 30),
                 hips=12, torso=-2, head=-12, tail=26),
    "dive": Pose("fierce", (-66, -52, -16, "open"), (-146, -16, -6, "open"), (10, 24, 44), (-34, 70, 40),
                 hips=0, torso=-4, head=-26, tail=20),
    "hooray": Pose("joy", (132, 22, 6, "fist"), (-132, -22, -6, "fist"), (18, 30, 36), (-40, 70, 30),
                   torso=-3, head=-6, tail=26),
    "crouch": Pose("joy", (40, -120, -10, "fist"), (-30, -116, -10, "fist"), (-30, 62, -36), (-52, 72, -24),
                   hips=4, torso=8, head=-4, tail=-10),
}


class Billing(NamedTuple):
    """How a hero is shown off: the portrait's pose and mood, the duel's pose, and the card's colour."""
    hero: Hero
    pose: str
    mood: str
    duel: str
    colour: str


BILLINGS = {
    "H1": Billing(TAVO, "pump", "ready", "kick", "#19b8f0"),
    "liv": Billing(LIV, "wave", "warm", "charge", "#22c58a"),
    "zuri": Billing(ZURI, "victory", "warm", "volley", "#a04cf5"),
    "bram": Billing(BRAM, "flex", "roar", "charge", "#3d78f5"),
    "kofi": Billing(KOFI, "proud", "cocky", "kick", "#ff7a2e"),
    "mio": Billing(MIO, "akimbo", "sly", "charge", "#ff5ca8"),
    "oskar": Billing(OSKAR, "guard", "roar", "leap", "#f04455"),
    "nura": Billing(NURA, "cheer", "warm", "charge", "#ffc02e"),
    "kumo": Billing(KUMO, "doze", "calm", "leap", "#48a8ff"),
    "yuki": Billing(YUKI, "idle", "calm", "volley", "#3a8ce8"),
    "pip": Billing(PIP, "victory", "roar", "kick", "#58cc48"),
    "gus": Billing(GUS, "guard", "warm", "leap", "#19b0c0"),
    "rocco": Billing(ROCCO, "flex", "cocky", "kick", "#ffb02e"),
    "ines": Billing(INES, "guard", "ready", "leap", "#ff9a3a"),
    "dara": Billing(DARA, "akimbo", "ready", "charge", "#38c0d8"),
    "ivo": Billing(IVO, "brace", "stern", "charge", "#e85a48"),
    "sami": Billing(SAMI, "point", "warm", "kick", "#28c8b8"),
    "wren": Billing(WREN, "wave", "warm", "charge", "#ff7a8a"),
    "sol": Billing(SOL, "victory", "warm", "volley", "#19c0e8"),
    "tiago": Billing(TIAGO, "point", "cocky", "leap", "#ff6a78"),
    "malik": Billing(MALIK, "proud", "calm", "charge", "#2aa878"),
    "greta": Billing(GRETA, "brace", "stern", "charge", "#5a6ae0"),
    "indra": Billing(INDRA, "doze", "sly", "leap", "#f060c0"),
    "valen": Billing(VALEN, "akimbo", "sly", "volley", "#c8284e"),
}
