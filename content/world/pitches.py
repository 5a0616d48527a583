"""The pitches above the board. The game aligns them by their bottom edge, so the top is seen on tall stages only."""
from art import stadium
from art.draw import INK, NIGHT, WHITE, at, blend, box, clip, fill, glow, line, linear, oval
from art.places import capital, harbour, highland
from art.places.common import band, grass, starfield
from baker.assets import picture

HEIGHT = 600
GRASS_DEPTH = 150
SUNSET = ("#4a34b8", "#e868a0", "#ffb070", "#ffe098")
NIGHTFALL = ("#0c1048", "#183080", "#2a90a8", "#70e8c0")


def markings():
    """Around the middle of the bottom edge; the game's ball and highlights follow these lines."""
    def end(flip):
        net = "M-256-122L-292-116L-322-78V-40H-292V-84Z"
        mesh = ("".join(f"M{x} -130v100" for x in range(-324, -250, 7))
                + "".join(f"M-330 {y + 8}l80-8" for y in range(-126, -36, 7)))
        posts = "M-256-92V-122L-292-84V-42"
        areas = "M-246-110H-176L-214-30H-298M-256-94H-230L-258-46H-288M-185-92Q-156-74-203-52"
        return at(0, 0, line(areas, WHITE, 3, .75) + fill(net, NIGHT, .25) + clip(net, line(mesh, WHITE, 1.2, .75))
                  + line(net, WHITE, 2) + line(posts, INK, 9) + line(posts, WHITE, 5), flip=flip)
    return (line("M-236-126H236L308-14H-308ZM0-126V-14" + oval(0, -75, 62, 23), WHITE, 3, .75)
            + fill(oval(0, -77, 5, 2.5), WHITE) + end(False) + end(True))


def pitch(place, surroundings, light=WHITE):
    """`surroundings` stand on y = 0; `light` is multiplied over the grass."""
    turf = grass(place.GRASS, GRASS_DEPTH, place.PATCHES) + blend("multiply", band(0, GRASS_DEPTH, light))
    return at(320, HEIGHT - GRASS_DEPTH, surroundings + turf) + at(320, HEIGHT, markings())


def open_air(place, sky, light=WHITE, stars=""):
    scenery = at(0, -52, place.far(), .7) + at(-196, 0, place.near(), .36) + at(196, 0, place.near(), .36)
    scenery += at(0, 0, clip(box(-100, -60, 200, 62), place.near()), .36)
    return pitch(place, band(-HEIGHT, HEIGHT, sky[0]) + band(-360, 330, linear(*sky)) + stars + scenery
                 + blend("multiply", band(-HEIGHT, HEIGHT, light)), light)


def arena(beyond, lamps="#bfefff"):
    bowl = (stadium.floodlight(44, -168, .62) + stadium.floodlight(596, -168, .62, True)
            + stadium.stands(-104, -20, 34, 3.6) + stadium.hoardings(-22, 22))
    return pitch(capital, beyond + at(-320, 0, bowl)) + blend("screen", glow(320, HEIGHT - 110, 340, 120, lamps, .3))


def assets():
    def city(sky):
        return band(-HEIGHT, HEIGHT, sky[0]) + band(-450, 380, linear(*sky)) + at(0, -70, capital.far(), .7)
    fields = {
        "default": arena(at(-320, -450, stadium.sky(330))),
        "a1_1": open_air(harbour, harbour.SKY),
        "a1_2": open_air(harbour, SUNSET, "#ffd4b8"),
        "a2_1": open_air(highland, highland.SKY),
        "a2_2": open_air(highland, NIGHTFALL, "#a8c0f8", starfield(-450, -120, 50)),
        "a3_1": arena(city(capital.SKY)),
        "a3_2": arena(city(SUNSET), "#ffd060") + stadium.confetti(160, 470, 70),
    }
    for name, art in fields.items():
        yield picture(f"app/assets/fields/field_{name}.jpg", 640, HEIGHT, art)
