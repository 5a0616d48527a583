"""The main menu: two illustrated cards to choose from, the logo, and six portraits that flip now and then."""
from art import stadium
from art.cast import BILLINGS, TAVO, ZURI
from art.draw import (CYAN, GOLD, INK, WHITE, at, box, clip, dark, glow, label, line, linear, rays, ring, rounded,
                      sticker)
from art.motion.effects import BALL, GLOW, SHADOW, SPARK, burst, hops, pop, shockwave, sway, twinkles
from art.motion.puppet import alternating, puppet, running
from art.motion.timeline import Timeline, bundle_recipe, group, nest, piece, show
from art.places import harbour
from art.places.common import band, cloud, grass
from art.portraits import bust
from art.props import trophy
from art.widgets import GILT, STEEL, TONES, backdrop, button, frame
from baker.assets import file
from timelines.title import LOGO

STAGE = (0, 0, 640, 960)
# The tutorial's hole moves with the stage's height; it always contains (20, 144, 400, 231) of this clip.
CARD_WIDTH, CARD_HEIGHT = 384, 224
CAMPAIGN_AT, EVENTS_AT = (220, 260), (420, 700)
CARD = (-CARD_WIDTH / 2, -CARD_HEIGHT / 2, CARD_WIDTH, CARD_HEIGHT)
LABEL_Y = 70
OPENED, CAMPAIGN, EVENTS, END = 21, 22, 52, 81
LOOP = 84

# Korean stays in English: the lettering font has no Hangul.
WORDS = {
    "en": ("CAMPAIGN", "EVENTS"), "es": ("CAMPAÑA", "EVENTOS"), "ja": ("ストーリー", "イベント"),
    "ko": ("CAMPAIGN", "EVENTS"), "zh": ("故事", "活動"), "de": ("KAMPAGNE", "EVENTS"), "it": ("CAMPAGNA", "EVENTI"),
    "fr": ("CAMPAGNE", "DÉFIS"), "pt": ("CAMPANHA", "EVENTOS"),
}
# A portrait swells by an eighth when it turns, and its outline with it: those beside the edges stay clear of them, where a
# wide screen shows the bands beyond the stage.
HEXES = (("liv", 500, 178), ("bram", 554, 292), ("yuki", 556, 478), ("mio", 84, 482), ("kofi", 88, 668),
         ("kumo", 140, 782))


def per_language(name, layer):
    return Timeline(name, len(WORDS), CARD, [layer], labels={language: i + 1 for i, language in enumerate(WORDS)})


def card(name, tone, metal, scene):
    """`scene` is drawn from the card's top left corner."""
    def draw():
        window = CARD_HEIGHT - 34
        return at(*CARD[:2], clip(box(4, 4, CARD_WIDTH - 8, window - 8, 22), scene())
                  + at(3, 3, frame(CARD_WIDTH - 6, window, 24, metal, 7)) + button(6, 146, CARD_WIDTH - 12, 70, tone))
    return per_language(f"{name}_button", show(piece(f"{name}_card", CARD_WIDTH, CARD_HEIGHT, draw)))


def lettering(name, column, tone):
    def word(language):
        words = WORDS[language][column]
        return piece(f"{name}_{language}", 340, 80, lambda: label(0, 0, words, 44, ink=dark(TONES[tone][2], .5)))
    return per_language(f"{name}_label", show([(i + 1, word(language)) for i, language in enumerate(WORDS)],
                                              y=LABEL_Y - 6))


def decoration(name, *layers):
    """Figures that stand in the card and rise out of it, cut off where its button begins."""
    loop = Timeline(f"{name}_loop", LOOP, CARD, [group(*layers, clip=(-220, -240, 440, 272))])
    return per_language(f"{name}_figures", nest(loop))


def harbour_scene():
    offing = (band(-120, 90, linear(*harbour.SKY)) + cloud(-10, -76, .5) + cloud(130, -60, .4)
              + band(-36, 36, "#28aae8")
              + at(44, -22, harbour.rocks() + harbour.lighthouse(), .24))
    return at(192, 116, offing + at(16, 0, harbour.near(), .46) + grass(harbour.GRASS, 90))


def stadium_scene():
    return (at(0, 0, stadium.sky(130) + stadium.stands(130, 230, 36, 4.4) + stadium.turf(230, 330, 2), .6)
            + rays(120, 84, 300, WHITE, .14) + glow(120, 84, 120, 90, GOLD, .8))


def hexagon(number, hero):
    billing, outline = BILLINGS[hero], rounded(ring(6, 60), 9)

    def side(mood):
        def draw():
            portrait = (at(-60, -60, backdrop(120, 120, billing.colour))
                        + at(-58, -52, bust(billing, 116, 108, mood, 40)))
            return clip(outline, portrait) + line(outline, INK, 12) + line(outline, linear(*STEEL), 6)
        return piece(f"{hero}_{mood}", 120, 134, draw)

    # The clip rests until the menu asks for "loop", whose long tail keeps it calm when it repeats.
    start, length = 3601, 420
    turn = [(0, 1, "quadIn"), (5, 0, "backOut"), (13, 1), (36, 1, "quadIn"), (41, 0, "backOut"), (49, 1)]
    usual = side(billing.mood)
    face = show([(1, usual), (start + 5, side("joy")), (start + 41, usual)],
                scaleX=[(start + frame, *rest) for frame, *rest in turn])
    swell = [(start, 1, "backOut"), (start + 12, 1.12), (start + 36, 1.12, "quadInOut"), (start + 48, 1)]
    layers = [burst([SPARK], start + 6, 0, 0, 8, 104, .9, (WHITE, GOLD)), group(face, scale=swell)]
    return Timeline(f"hex{number}", start + length - 1, (-60, -67, 120, 134), layers,
                    sequences={"loop": (start, start + length - 1)})


def track(opening, campaign, events):
    """One track from the keys of the three sequences, each counted from its own frame 0."""
    keys = []
    for start, part in ((1, opening), (CAMPAIGN, campaign), (EVENTS, events)):
        *moves, (end, value) = [(start + frame, *rest) for frame, *rest in part]
        keys += [*moves, (end, value, "hold")]
    return keys


def choice(name, place, side, parts):
    """A card's three named clips, which move as one: in from `side`, then forward when chosen or out when not."""
    def either(opening, chosen, dismissed):
        return track(opening, chosen, dismissed) if name == "campaign" else track(opening, dismissed, chosen)

    def forward(rest, pressed, end):
        return [(0, rest), (3, pressed, "quadInOut"), (18, end)]

    x, y = place
    away = x + side * 640
    tracks = dict(x=either([(0, away, "backOut"), (15, x)], forward(x, x, 320), [(0, x, "backIn"), (11, away)]),
                  y=either([(0, y)], forward(y, y, 480), [(0, y)]),
                  scale=either([(0, 1)], forward(1, .92, 1.35), [(0, 1)]))
    return [nest(part, name=f"{name}{suffix}", **tracks) for suffix, part in zip(("Btn", "MC", "Lbl"), parts)]


def making_way(start):
    """The scale of what pops up in the opening and shrinks away from the chosen card."""
    shrink = [(0, 1, "backIn"), (9, 0)]
    return track(pop(start), shrink, shrink)


def flourish(frame):
    return group(show(GLOW, tint=CYAN, x=320, y=480, blend="add", scale=[(frame + 4, 0, "quadOut"), (frame + 18, 7)]),
                 shockwave(frame + 14, 320, 480, 420, frames=14),
                 burst([SPARK], frame + 12, 320, 480, 16, 420, 1.6, (WHITE, GOLD)), frames=(frame, frame + 29))


def assets():
    dribble = decoration("campaign", show(SHADOW, x=-64, y=26),
                         puppet(TAVO, running(1, LOOP + 1), .4, x=-70, y=hops(-40, -47, 7, LOOP + 1, -2.5)),
                         show(BALL, x=sway(14, 44, 28, LOOP + 1), y=hops(10, -8, 14, LOOP + 1), scale=.52,
                              rotation=[(1, 0), (LOOP + 1, 1800)]))
    cup = piece("cup", 150, 150, lambda: sticker(WHITE, 3, at(0, 0, trophy(), 1.7)))
    party = decoration("events", show(cup, x=-72, y=sway(-38, -48, 42, LOOP + 1), rotation=sway(-7, 5, LOOP, LOOP + 1)),
                       twinkles(((-136, -80, .9), (-14, -60, .7), (-120, 0, .6)), 42, LOOP),
                       puppet(ZURI, alternating(1, LOOP + 1, 28, "crouch", "hooray"), .42, True, x=92,
                              y=hops(-18, -44, 28, LOOP + 1)))

    layers = [
        *(nest(hexagon(i + 1, hero), name=f"hex{i + 1}", x=x, y=y, scale=making_way(2 + 1.6 * i))
          for i, (hero, x, y) in enumerate(HEXES)),
        group(show(LOGO._replace(sharpness=1.2), scale=.6), x=320, y=478, scale=making_way(5)),
        flourish(CAMPAIGN), flourish(EVENTS),
        *choice("campaign", CAMPAIGN_AT, -1,
                (card("campaign", "gold", GILT, harbour_scene), dribble, lettering("campaign", 0, "gold"))),
        *choice("events", EVENTS_AT, 1,
                (card("events", "violet", STEEL, stadium_scene), party, lettering("events", 1, "violet"))),
    ]
    menu = Timeline("menu", END, STAGE, layers,
                    sequences={"opening": (1, OPENED), "campaign": (CAMPAIGN, EVENTS - 1), "events": (EVENTS, END)})
    yield file("app/assets/mainmenu/main_menu.zip",
               bundle_recipe("main_menu", Timeline("main_menu", 1, STAGE, [nest(menu, name="obj")])))
