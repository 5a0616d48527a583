"""Every achievement that the game reports. Names and descriptions are for the game service that lists them."""
from . import roster
from .text import Text

# By counter: the description, and the name earned at each count.
COUNTED = {
    "win_match_": (Text("Play {n} matches.", "Juega {n} partidos."), {
        5: Text("Warming Up", "Calentando"),
        25: Text("First-team Regular", "Titular"),
        100: Text("Club Legend", "Leyenda del Club"),
    }),
    "buy_slot_": (Text("Buy {n} squad places.", "Compra {n} plazas en la plantilla."), {
        2: Text("Room for More", "Hacedme Sitio"),
        8: Text("Full Dressing Room", "Vestuario Lleno"),
    }),
    "drink_used_": (Text("Hand out {n} energy drinks.", "Reparte {n} bebidas energéticas."), {
        5: Text("Water Carrier", "Aguador"),
        50: Text("Bottomless Bottle", "Botella sin Fondo"),
    }),
    "buy_packet_": (Text("Buy {n} packets.", "Compra {n} sobres."), {
        3: Text("Talent Scout", "Ojeador"),
        20: Text("Collector", "Coleccionista"),
    }),
}

SINGLE = {
    "diff_goal_1": (Text("By a Whisker", "Por los Pelos"), Text("Win by one goal.", "Gana por un gol.")),
    "diff_goal_2": (Text("Comfortable", "Con Holgura"), Text("Win by two goals.", "Gana por dos goles.")),
    "diff_goal_3": (Text("Thrashing", "Goleada"), Text("Win by three goals.", "Gana por tres goles.")),
    "get_hero_2": (Text("Rising Star", "Promesa"), Text("Sign a two-star player.", "Ficha a un jugador de dos estrellas.")),
    "get_hero_3": (Text("Star Signing", "Fichaje Estrella"),
                   Text("Sign a three-star player.", "Ficha a un jugador de tres estrellas.")),
    "sell_hero": (Text("Transfer Window", "Mercado de Fichajes"), Text("Sell a player.", "Vende a un jugador.")),
    "go_event": (Text("Away Day", "A Domicilio"), Text("Take part in an event.", "Participa en un evento.")),
    "finish_event_100": (Text("Contender", "Aspirante"),
                         Text("Finish an event in the top 100.", "Acaba un evento entre los 100 primeros.")),
    "finish_event_10": (Text("Elite", "Élite"),
                        Text("Finish an event in the top 10.", "Acaba un evento entre los 10 primeros.")),
    "win_event_": (Text("Number One", "Número Uno"), Text("Win an event.", "Gana un evento.")),
    "finish_campaign": (Text("Pride of the Harbour", "Orgullo del Puerto"),
                        Text("Earn every reward of the campaign.", "Consigue todos los premios de la campaña.")),
}


def definition(service_id, name, description):
    return {"ios": service_id, "android": service_id, "name": name, "description": description}


def act_achievements():
    for order, act in enumerate(roster.ACTS, 1):
        yield f"finish_act_{order}", (act.name, Text("Win every match of act {n}.",
                                                     "Gana todos los partidos del acto {n}.").format(n=order))
        yield f"finish_act_{order}_full", (Text("{act}: Clean Sweep", "{act}: Pleno").format(act=act.name),
                                           Text("Earn every reward of act {n}.",
                                                "Consigue todos los premios del acto {n}.").format(n=order))


def entries():
    counted = {
        prefix: {"type": "incremental",
                 "ids": [{"numSteps": count, **definition(f"{prefix}{count}", name, description.format(n=count))}
                         for count, name in names.items()]}
        for prefix, (description, names) in COUNTED.items()
    }
    single = {key: {"type": "standard", **definition(key, *texts)}
              for key, texts in {**SINGLE, **dict(act_achievements())}.items()}
    return {**counted, **single}
