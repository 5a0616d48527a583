"""Who and what exists in Velkaro.

The ids here name the pictures and sounds as well as the configuration entries, so art and sound read this module.
`look` is a note for whoever draws or voices the thing; the game never shows it.
"""
from typing import NamedTuple

from .text import Text


class Team(NamedTuple):
    id: str
    name: Text
    abbreviation: str


class Hero(NamedTuple):
    id: str
    name: str
    surname: str
    position: str  # POR goalkeeper, DEF defender, MED midfielder, DEL attacker
    tier: int
    team: str
    voice: str  # "boy", "girl", "man" or "woman"
    look: str


class Power(NamedTuple):
    id: str
    gem: str
    name: Text
    look: str


class Entry(NamedTuple):
    id: str
    name: Text
    look: str


TEAMS = [
    Team("gulls", Text("Harbour Gulls", "Gaviotas del Puerto"), "GUL"),
    Team("crabs", Text("Dockside Crabs", "Cangrejos del Muelle"), "CRA"),
    Team("comets", Text("Market Comets", "Cometas del Mercado"), "COM"),
    Team("ibex", Text("Highland Ibex", "Íbices de la Sierra"), "IBX"),
    Team("owls", Text("Summit Owls", "Búhos de la Cumbre"), "OWL"),
    Team("suns", Text("Riviera Suns", "Soles de la Riviera"), "SUN"),
    Team("crown", Text("Crown Athletic", "Atlético Corona"), "CRO"),
]

HEROES = [
    Hero("H1", "Tavo", "Marea", "DEL", 2, "gulls", "boy", "Harbour kid with a plaster on his cheek; never stops."),
    Hero("liv", "Liv", "Sandvik", "MED", 1, "gulls", "girl", "Cheerful planner with a ponytail; reads every match."),
    Hero("zuri", "Zuri", "Adeyo", "DEL", 2, "comets", "girl", "Market show-off who dances past defenders."),
    Hero("bram", "Bram", "Holt", "DEF", 1, "crabs", "man", "Huge, loud, bearded docker with a soft heart."),
    Hero("kofi", "Kofi", "Mensa", "MED", 3, "suns", "man", "Easy-going maestro who plays to a beat only he hears."),
    Hero("mio", "Mio", "Kurosa", "DEF", 1, "comets", "girl", "Deadpan and sly; has your ball before you notice."),
    Hero("oskar", "Oskar", "Brandt", "POR", 2, "gulls", "man", "Old groundsman, once a cup finalist; gruff mentor."),
    Hero("nura", "Nura", "Haddad", "MED", 1, "comets", "girl", "Tireless runner and medic who lifts everyone."),
    Hero("kumo", "Kumo", "Arashi", "POR", 1, "gulls", "boy", "Round, sleepy keeper with a cloud of pale curls."),
    Hero("yuki", "Yuki", "Shirane", "DEL", 3, "owls", "girl", "Ice-calm striker with long white hair; rival, then friend."),
    Hero("pip", "Pip", "Finch", "DEL", 1, "crabs", "boy", "Tiny gap-toothed pest in a shirt three sizes too big."),
    Hero("gus", "Gus", "Barnacle", "POR", 1, "crabs", "man", "Stout fishmonger in a woolly hat; nothing slips from him."),
    Hero("rocco", "Rocco", "Faro", "DEL", 1, "crabs", "man", "Dockside braggart with a black quiff; all power, no aim."),
    Hero("ines", "Inés", "Roca", "POR", 2, "ibex", "woman", "Fearless rock climber with a bandana and a long braid."),
    Hero("dara", "Dara", "Quill", "DEF", 2, "ibex", "woman", "Strong, freckled shepherd with red curls; herds strikers."),
    Hero("ivo", "Ivo", "Stanek", "DEF", 2, "owls", "man", "Silent shaven-headed giant; speaks one word at a time."),
    Hero("sami", "Sami", "Orbel", "MED", 2, "owls", "boy", "Stargazer in round goggles who calculates every pass."),
    Hero("wren", "Wren", "Tolley", "MED", 2, "ibex", "girl", "Chatty mountain courier with a green pixie cut."),
    Hero("sol", "Sol", "Dorado", "DEL", 3, "suns", "woman", "Beaming beach star with golden waves of hair."),
    Hero("tiago", "Tiago", "Onda", "POR", 3, "suns", "man", "Laid-back surfer keeper with a bleached topknot."),
    Hero("malik", "Malik", "Dunes", "DEF", 3, "suns", "man", "Courteous veteran captain with a flat-top and neat beard."),
    Hero("greta", "Greta", "Stahl", "DEF", 3, "crown", "woman", "Stern enforcer with a steel-grey crown of plaits."),
    Hero("indra", "Indra", "Veil", "POR", 3, "crown", "woman", "Mysterious mind reader with a high black bun."),
    Hero("valen", "Valen", "Crowne", "MED", 3, "crown", "man", "Smirking tycoon captain, slick hair with a silver streak."),
]

POWERS = [
    Power("blaze_run", "red", Text("Blaze Run", "Carrera de Fuego"), "A boot trailing flames."),
    Power("firecracker", "red", Text("Firecracker", "Petardo"), "A firecracker bursting among the gems."),
    Power("war_cry", "red", Text("War Cry", "Grito de Guerra"), "A megaphone with shock waves."),
    Power("bulldozer", "black", Text("Bulldozer", "Apisonadora"), "A charging horned helmet in a dust cloud."),
    Power("crunch_tackle", "black", Text("Crunch Tackle", "Entrada Demoledora"), "Studs and an impact star."),
    Power("earthquake", "black", Text("Earthquake", "Terremoto"), "Cracking ground and flying rocks."),
    Power("golden_pass", "yellow", Text("Golden Pass", "Pase de Oro"), "A curving golden arrow with sparkles."),
    Power("spark_plug", "yellow", Text("Spark Plug", "Chispazo"), "A lightning bolt charging a battery."),
    Power("dazzle", "yellow", Text("Dazzle", "Deslumbrar"), "A blinding sun."),
    Power("second_wind", "green", Text("Second Wind", "Segundo Aliento"), "A heart among swirling leaves."),
    Power("whirlwind", "green", Text("Whirlwind", "Torbellino"), "A tornado scattering gems."),
    Power("team_spirit", "green", Text("Team Spirit", "Espíritu de Equipo"), "A waving pennant with a heart."),
    Power("sea_wall", "blue", Text("Sea Wall", "Rompeolas"), "A wave breaking on a stone wall."),
    Power("deep_freeze", "blue", Text("Deep Freeze", "Helada"), "A snowflake and spreading ice."),
    Power("high_tide", "blue", Text("High Tide", "Marea Alta"), "A big curling wave."),
    Power("cloud_catch", "pink", Text("Cloud Catch", "Parada de Nube"), "A keeper's glove on a soft cloud."),
    Power("pickpocket", "pink", Text("Pickpocket", "Carterista"), "A bandit's mask and a stolen spark."),
    Power("mind_games", "pink", Text("Mind Games", "Juego Mental"), "A hypnotic spiral eye."),
    Power("comet_shot", "ball", Text("Comet Shot", "Tiro Cometa"), "A ball with a fiery comet's tail."),
    Power("avalanche", "ball", Text("Avalanche", "Avalancha"), "A ball inside a rolling blast of snow and ice."),
    Power("ball_magnet", "ball", Text("Ball Magnet", "Imán de Balones"), "A horseshoe magnet pulling balls."),
]

ACTS = [
    Entry("a1", Text("Harbour Streets", "Calles del Puerto"),
          "A sunny fishing port: cranes, lighthouse, gulls, a worn pitch by the quay. Figure: Tavo."),
    Entry("a2", Text("The Highland League", "La Liga de la Sierra"),
          "Snowy peaks at sunset: pines, cable car, an observatory above a frosty pitch. Figure: Yuki."),
    Entry("a3", Text("The Velkaro Cup", "La Copa Velkaro"),
          "The capital at night: towers, fireworks, a floodlit golden stadium. Figure: Valen."),
]

# Scenes take their backdrop from the act, so a scene type has no pictures of its own.
SCENE_TYPES = ["dialogue"]

ITEMS = [
    Entry("energy_drink", Text("Energy drink", "Bebida energética"), "A sports bottle with a lightning bolt."),
    Entry("slot", Text("Squad place", "Plaza en la plantilla"), "A locker with a shirt and a plus sign."),
]

# A packet, the item that opens it and the pack that sells it share one id.
PACKETS = [
    Entry("street_packet_x1", Text("Street packet", "Sobre callejero"), "One bronze and green card packet, one star."),
    Entry("street_packet_x3", Text("3 street players", "3 jugadores callejeros"), "Three street packets, fanned."),
    Entry("street_packet_x5", Text("5 street players", "5 jugadores callejeros"), "Five street packets, fanned."),
    Entry("amateur_packet_x1", Text("Amateur packet", "Sobre amateur"), "One silver and blue card packet, two stars."),
    Entry("amateur_packet_x3", Text("3 amateur players", "3 jugadores amateur"), "Three amateur packets, fanned."),
    Entry("amateur_packet_x5", Text("5 amateur players", "5 jugadores amateur"), "Five amateur packets, fanned."),
    Entry("pro_packet_x1", Text("Pro packet", "Sobre profesional"), "One gold and violet card packet, three stars."),
    Entry("pro_packet_x3", Text("3 pro players", "3 jugadores profesionales"), "Three pro packets, fanned."),
    Entry("pro_packet_x5", Text("5 pro players", "5 jugadores profesionales"), "Five pro packets, fanned."),
]

# The pages of the packs shop.
SECTIONS = [
    Entry("street", Text("Street", "Callejero"), "Bronze and green, harbour wall."),
    Entry("amateur", Text("Amateur", "Amateur"), "Silver and blue, mountain ground."),
    Entry("pro", Text("Professional", "Profesional"), "Gold and violet, floodlit stadium."),
]

FEATURED_HEROES = {
    "street": ("bram", "liv", "mio"),
    "amateur": ("dara", "zuri", "oskar"),
    "pro": ("sol", "kofi", "greta"),
}

EVENTS = [
    Entry("lighthouse_cup", Text("Lighthouse Cup", "Copa del Faro"), "A lighthouse sweeping its beam over a pitch at dusk."),
    Entry("summit_clash", Text("Summit Clash", "Duelo en la Cumbre"), "A trophy on a snowy peak under an aurora."),
]
