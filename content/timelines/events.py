"""Each event's downloadable pack: its backdrop, and the clip that fills its page.

A page is seen on its first frame while it is dragged in, and may be stopped on any other, so the clips have no
entrance: they are scenes that go on. The page's information box covers what lies below y = 580 on the shortest stage.
"""
from art.cast import DARA, KUMO, YUKI, ZURI
from art.draw import (CYAN, GOLD, INK, VIOLET, WHITE, at, blend, blur, fill, glow, line, linear, oval, sticker)
from art.motion.effects import BALL, GLOW, SHADOW, SPARK, falling, hops, sway, turning_rays, twinkles
from art.motion.puppet import alternating, pose, puppet
from art.motion.timeline import VERY_LONG, Timeline, bundle_recipe, group, nest, piece, show
from art.places import harbour, highland
from art.places.common import band, cloud, grass, starfield
from art.props import trophy
from art.rig import SOLE, Piece
from baker.assets import Sprite, bundle
from config import roster
from timelines.title import team_mate

HEIGHT = 1500
PAGE = (0, 0, 640, HEIGHT)
LOOP = 240
TOUCHLINE, GROUND = 540, 660


def field(place, light):
    depth = HEIGHT - TOUCHLINE
    return at(320, TOUCHLINE, grass(place.GRASS, depth, place.PATCHES)
              + line("M-320 24H320" + oval(0, 130, 270, 56), WHITE, 4, .5)
              + blend("multiply", band(0, depth, light))
              + band(120, depth - 120, linear(INK + "00", (.5, INK + "b0"), INK + "e0")))


def on_pitch(x, *layers):
    return group(show(SHADOW, scale=1.3), *layers, x=x, y=GROUND)


def harbour_at_dusk():
    sea = band(0, 130, linear("#f08890", (.3, "#5a48b0"), "#282878")) + harbour.swell(110, 40, .3)
    sky = band(-420, 420, linear("#141660", "#4a2ca0", "#c8509c", "#ffb070")) + starfield(-420, -170, 50)
    clouds = cloud(-200, -90, 1.1, "#ffb8b0", "#d060a0", .6) + cloud(230, -150, 1.2, "#e890c0", "#8040a8", .6)
    return (at(320, 420, sky + glow(-150, 0, 240, 130, "#ffe098") + clouds + sea
               + at(0, 46, harbour.rocks() + harbour.lighthouse(), 1.1))
            + at(320, TOUCHLINE, harbour.near(), .7) + field(harbour, "#c8b0e0"))


def lighthouse_cup():
    lamp = 320, 178
    # The beam is added to what lies beneath, so it rises from nothing at the lamp, whose glow is its root, and fades
    # out along its length: at full strength there it would wash the lantern out to a pale block.
    beam = Piece("beam", (0, -110, 480, 220),
                 lambda: blur(7, fill("M6-9L470-92V92L6 9Z", linear("#fff6b000", (.12, "#fff6b070"), (.45, "#fff6b040"),
                                                                    "#fff6b000", x=1, y=0))), .75)
    gull = piece("gull", 120, 56, harbour.gull, 1.2)
    gulls = (show(gull, x=sway(x - 70, x + 70, LOOP, LOOP + 1, -lag),
                  y=sway(y, y + 16, 60, LOOP + 1, -lag), scaleX=size,
                  scaleY=sway(size, size * .35, 20, LOOP + 1, -lag))
             for x, y, size, lag in ((120, 250, .6, 0), (520, 270, .5, 95), (470, 130, .36, 47)))
    # The two players head the ball to each other.
    ready = pose("guard", mood="warm", near_arm=(60, -70, 0, "fist"), far_arm=(-50, -70, 0, "fist"),
                 torso=-12, head=-14)
    nod = pose("guard", mood="joy", near_arm=(84, -60, 0, "fist"), far_arm=(-24, -80, 0, "fist"), torso=10,
               head=6, tail=20)
    zoom, hips = .56, -(SOLE - 10) * .56
    return harbour_at_dusk, [
        show(beam, x=lamp[0], y=lamp[1], blend="add", scaleX=sway(1, -1, 120, LOOP + 1)),
        show(GLOW, x=lamp[0], y=lamp[1], tint="#fff0a0", blend="add", scale=sway(1, 2.6, 60, LOOP + 1)), *gulls,
        on_pitch(130, puppet(ZURI, alternating(1, LOOP + 1, 60, nod, ready), zoom,
                             y=sway(hips - 14, hips, 60, LOOP + 1))),
        on_pitch(510, puppet(KUMO, alternating(1, LOOP + 1, 60, ready, nod), zoom, True,
                             y=sway(hips, hips - 14, 60, LOOP + 1))),
        show(BALL, scale=.7, x=[(1 + 30 * i, 446 if i % 2 else 194) for i in range(LOOP // 30 + 1)],
             y=hops(404, 280, 30, LOOP + 1),
             rotation=[(1, 0), (LOOP + 1, 2880)])]


def polar_sky():
    return at(320, 0, band(0, TOUCHLINE, linear("#080c3c", "#14286c", "#2a78a0")) + starfield(0, 380, 90))


def summit():
    """The peaks and pines, whose feet the pitch covers."""
    range_ = at(-230, 0, highland.peak("#4a4c9c", "#c8d8ff"), .72) + at(240, 0, highland.peak("#4a4c9c", "#c8d8ff"), .8)
    pines = "".join(at(x, 6, highland.pine(), size)
                    for x, size in ((-300, .9), (-236, .62), (-70, .36), (84, .4), (244, .66), (304, .96)))
    return at(320, TOUCHLINE, range_ + at(0, 6, highland.peak("#6a68c0"), .82) + pines)


def snowfield():
    return field(highland, "#b0c0f8")


def summit_clash():
    def curtain(colour):
        folds = "".join(line(f"M{x} {40 * (x / 200) ** 3 - x / 7:.0f}v{-130 - x * 7 % 60}", WHITE, 5, .12)
                        for x in range(-330, 331, 22))
        d = "M-360 20Q-220 90-60 20T200 10T360-20V-190Q200-120 40-170T-360-150Z"
        return blur(7, fill(d, linear(colour + "00", (.8, colour + "b0"), colour + "30")) + folds)

    lights = (show(Piece(f"aurora_{i}", (-390, -240, 780, 340), lambda colour=colour: curtain(colour), .5),
                   blend="add", y=y,
                   x=sway(290, 350, LOOP, LOOP + 1, -80 * i), scaleX=side, scaleY=sway(.8, 1.1, 120, LOOP + 1, -40 * i),
                   alpha=sway(1, .5, 80, LOOP + 1, -30 * i))
              for i, (colour, y, side) in enumerate((("#50ffb0", 270, 1), (VIOLET, 190, -1), (CYAN, 350, -1))))
    cup = piece("cup", 150, 150, lambda: sticker(WHITE, 3, at(0, 0, trophy(), 1.7)))
    eager = pose("pump"), pose("pump", far_arm=(-92, -70, -8, "fist"), torso=-8, head=-2)
    poised = pose("akimbo", mood="sly"), pose("akimbo", mood="sly", torso=-2, head=0, tail=12)
    # The pitch lies below all that is added to the sky, so it goes into the opaque backdrop, and the peaks end where
    # it begins.
    return lambda: polar_sky() + snowfield(), [
        *lights, turning_rays(320, 220, 230, LOOP, GOLD, .7),
        show(Piece("summit", (0, 240, 640, TOUCHLINE - 240), summit, 1.25)),
        show(cup, x=320, y=sway(214, 204, 120, LOOP + 1)),
        twinkles(((246, 180, 1), (396, 226, .8), (366, 140, .6)), 60, LOOP),
        on_pitch(140, team_mate(DARA, .6, 40, eager, last=LOOP)),
        on_pitch(500, team_mate(YUKI, .6, 80, poised, True, LOOP)),
        falling(SPARK, (0, 40, 640, 760), LOOP, LOOP, 40, (WHITE,), .45)]


SCENES = {"lighthouse_cup": lighthouse_cup, "summit_clash": summit_clash}
BACKGROUNDS = {"lighthouse_cup": harbour_at_dusk, "summit_clash": lambda: polar_sky() + summit() + snowfield()}


def assets():
    for event in roster.EVENTS:
        backdrop, layers = SCENES[event.id]()
        scene = Timeline("scene", LOOP, PAGE,
                         [group(show(Piece("backdrop", PAGE, backdrop, 1.25, opaque=True)), *layers, clip=PAGE)])
        # The page stops for good when this sequence ends, so it is made to outlast any visit.
        inner = Timeline("obj", VERY_LONG, PAGE, [nest(scene)], sequences={"idle": (1, VERY_LONG)})
        page, name = Timeline("page", 1, PAGE, [nest(inner, name="obj")]), f"{event.id}_gaf"
        folder = f"events_assets/event_{event.id}"
        yield bundle(f"host/event_packs/{event.id}.zip", {
            f"{folder}/{event.id}_background.png": Sprite("", 640, HEIGHT, BACKGROUNDS[event.id]()).render(1),
            f"{folder}/{name}.zip": bundle_recipe(name, page)})
