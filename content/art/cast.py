"""The footballers and their poses: data only."""
from art import heads
from art.draw import CORAL, CREAM, CYAN, GOLD, LIME, ORANGE, VIOLET, WHITE
from art.rig import Hero, Pose

TAVO = Hero("Tavo", "FW", 9, "athletic", "#f7bd8c", "sharp", "point", "round", "#1fa86a", heads.spiky, "#f2502a",
            GOLD, "#2f7df0", WHITE, WHITE, "chevron", ORANGE, brow=7, marks="plaster")
LIV = Hero("Liv", "MF", 7, "slim", "#ffd9bd", "heart", "button", "round", "#2b8df0", heads.ponytail, "#ffcb3d",
           CORAL, CORAL, WHITE, "#27306e", "sash", CYAN, brow=4, lashes=True, marks="freckles")
ZURI = Hero("Zuri", "FW", 11, "slim", "#a8643c", "round", "button", "almond", "#d98a1c", heads.puffs, "#42264a",
            "#ff4fa0", GOLD, "#19a866", "#19a866", "chevron", "#ff4fa0", brow=4, lashes=True, earring=True)
BRAM = Hero("Bram", "DF", 4, "heavy", "#f5b696", "square", "bulb", "small", "#3d9ad0", heads.mohawk, "#c9601f",
            GOLD, "#1f9a58", CREAM, "#27306e", "hoops", "#3b3560", brow=11)
KOFI = Hero("Kofi", "MF", 10, "athletic", "#965a36", "long", "broad", "almond", "#8a4a1c", heads.locs, "#43294f",
            "#ffb52e", WHITE, VIOLET, VIOLET, "stripes", GOLD, brow=6, earring=True)
MIO = Hero("Mio", "DF", 3, "slim", "#fbd5ae", "heart", "button", "wide", "#b04af0", heads.bob, "#37348a",
           "#35e0e0", "#3a3566", "#ff4fa0", "#3a3566", "half", "#ff4fa0", brow=3.5, lashes=True, marks="mole")
OSKAR = Hero("Oskar", "GK", 1, "heavy", "#e8a678", "square", "bulb", "small", "#6a8a3a", heads.cap, "#e9ecf7",
             ORANGE, "#a8e62a", "#34407e", "#34407e", "zigzag", CORAL, brow=10, brow_colour="#f4f6ff", marks="lines",
             underlayer="#34407e")
NURA = Hero("Nura", "MF", 8, "slim", "#d9996a", "heart", "point", "almond", "#7a4420", heads.hijab, "#16b5b0",
            WHITE, ORANGE, WHITE, "#27306e", "stripes", LIME, brow=5.5, brow_colour="#3a2030", lashes=True,
            underlayer="#16b5b0")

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
}

# Hero, portrait pose, card colour, tier, framing (x and y of the hips, zoom)
ROSTER = [
    (TAVO, "pump", "#19b8f0", 5, (136, 336, 1.03)), (LIV, "wave", "#22c58a", 4, (146, 322, .95)),
    (ZURI, "victory", "#a04cf5", 4, (146, 326, .98)), (BRAM, "flex", "#3d78f5", 3, (140, 318, .97)),
    (KOFI, "proud", "#ff7a2e", 5, (138, 332, 1.05)), (MIO, "akimbo", "#ff5ca8", 3, (126, 330, 1.11)),
    (OSKAR, "guard", "#f04455", 4, (130, 312, .97)), (NURA, "cheer", "#ffc02e", 3, (146, 322, 1.07)),
]
