"""The lineup screen and the reserve screen."""
from art import icons, scenery
from art.controls import STAGE_WIDTH, band, icon, plate, skins
from art.draw import CORAL, CYAN, GOLD, INK, NAVY, NIGHT, ROYAL, at, blur, box, fill, glow, inked, linear
from baker.assets import Sprite, atlas, centred, picture

ROW_HEIGHT = 224
LINEUP_HEIGHT = 700  # half of the tallest stage; the screen centres it on the tiles


def lineup_ground():
    """Three pools of light on the pitch, one for each place."""
    spots = "".join(glow(x, 506, 130, 34, "#fff6c0", .5) for x in (107, 320, 533))
    return scenery.arena(LINEUP_HEIGHT, 396) + fill(box(0, 0, STAGE_WIDTH, LINEUP_HEIGHT), NIGHT, .25) + spots


def reserve_row(colour):
    return at(6, 2, plate(STAGE_WIDTH - 12, ROW_HEIGHT - 4, colour, inside=glow(110, 110, 150, 130, CYAN, .35)))


def assets():
    yield picture("app/assets/team/fondopersonajesprincipales.jpg", STAGE_WIDTH, LINEUP_HEIGHT, lineup_ground())
    # Wide enough to shine round the tile that covers it.
    place = box(-156, -212, 312, 424, 38)
    yield atlas("app/assets/team/team_atlas", [
        centred("brillo", 400, 510, blur(12, inked(place, "#fff38a", 8, GOLD))),
        Sprite("mascaradegradado2", 90, 568, fill(box(0, 0, 90, 568), linear(NIGHT + "00", NIGHT + "e0", x=1, y=0))),
    ], scale=1)

    # Shown from its bottom up, as far as the window reaches.
    yield picture("app/assets/team_reserve/fondo.jpg", STAGE_WIDTH, scenery.TALLEST_STAGE,
                  scenery.locker_room(scenery.TALLEST_STAGE))
    yield atlas("app/assets/team_reserve/reserve_atlas", [
        Sprite("celda1", STAGE_WIDTH, ROW_HEIGHT, reserve_row(ROYAL)),
        Sprite("celda2", STAGE_WIDTH, ROW_HEIGHT, reserve_row("#5a48d0")),
        *skins(("boton2", "boton2b"), 340, 84, "gold"),
        *skins(("boton_comprar_todo_1", "boton_comprar_todo_2"), 320, 84, "red", at(0, 0, icons.heap(3), .5), 42),
        icon("x", 48, at(0, 0, icons.glossy(icons.PLUS, CORAL), 1.2, 45)),
        Sprite("banda_titulo", STAGE_WIDTH, 70, band(70, NAVY)),
        Sprite("sombra_titulo", STAGE_WIDTH, 20, fill(box(0, 0, STAGE_WIDTH, 20), linear(INK + "e0", INK + "00"))),
    ])
