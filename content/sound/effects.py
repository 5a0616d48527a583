"""The sound effects by folder. Tuned ones share C major, so that they agree when they overlap."""
from functools import partial

from .instruments import (applause, bell, boom, bubble, cheer, coins, crowd, cymbal, horn, kick, metal, riser, run,
                          scatter, snap, sparkle, whistle, whoosh, wood)
from .synth import hertz, mix, saw, sine
from .track import BED, LOUD, QUIET, Effect


def drink():
    gulps = mix(bubble(pitch, 0.13).at(0.1 + index * 0.12) for index, pitch in enumerate((210, 250, 300)))
    return snap(5000, 0.14) * 0.5 + gulps + run(bell, "G5 C6 E6 G6", 0.05, 0.45).at(0.45) * 0.7


def fanfare(pickup, chord, step=0.11, hold=0.8):
    landing = len(pickup.split()) * step
    return run(horn, pickup, step, step) * 0.6 + (run(horn, chord, 0, hold) + cymbal(hold) * 0.25).at(landing)


def cascade(wave):
    """The chime of a turn's nth wave of matches, each one higher and richer."""
    notes = "C5 E5 G5 C6 E6 G6 C7".split()[wave:wave + 3]
    burst = bubble(330 + 70 * wave) * 0.7 + snap(3500) * 0.25
    return burst + run(bell, " ".join(notes), 0.045, 0.5) + sparkle(0.1 + 0.07 * wave, wave).at(0.1) * 0.2


def falling_gems(seed):
    return scatter(lambda chance: wood(700 + 700 * chance, 0.07), 5, 0.22, seed)


def attack_bar(low, high):
    return riser(0.4, hertz(low), hertz(high)).tremolo(25, 0.5) + bell(hertz(high, 12), 0.2).at(0.36) * 0.5


def ball_energy():
    hum = (saw(1, 110) + saw(1, 165) * 0.6 + saw(1, 222) * 0.5).lowpass((500, 1300, 500, 1300, 500), 3)
    return (hum + sine(1, 660, (8, 0.02)) * 0.15).shaped(0, 1, 0.7, 0.4, 0, 1, 0.7, 0.4, 0)


def won_ball(variant):
    slide = whoosh(0.35, 500 + 200 * variant, 2600, 900)
    stands = crowd(1.3, ("oa", "uoa", "ea", "oo")[variant], (0.9, 1.2, 1), variant).shaped(0, 1, 0.7, 0.3, 0)
    return slide * 0.6 + kick(135 + 15 * variant).at(0.2) + stands.at(0.22) * 0.7


def goal():
    net = snap(2500, 0.3).at(0.12) * 0.5
    horns = fanfare("G4 C5", "C4 G4 C5 E5", 0.14, 1).at(0.45) * 0.4
    return kick() * 0.8 + net + cheer(3.2).at(0.15) + horns + applause(2).at(1.1) * 0.25


def final_whistle():
    # The long blast lasts while the referee's whistle shakes, from 1.55 s to 2 s.
    blasts = whistle(0.16).at(0.95) + whistle(0.16).at(1.25) + whistle(0.55).at(1.55)
    return whoosh(0.5, 300, 1800) * 0.4 + blasts * 0.55 + cheer(1.5, 4).at(1.6) * 0.6


def stadium():
    murmur = crowd(7, "aoaeoaa", (1, 1.05, 0.95, 1.1, 1), 9).shaped(0.8, 1, 0.75, 0.9, 1, 0.8)
    claps = applause(3.5, 1) + applause(3.4, 2).at(3.4)
    drum = mix(kick(95).lowpass(500).at(bar + beat) for bar in (1.2, 3.2) for beat in (0, 0.5, 1, 1.25))
    return (murmur + claps * 0.14 + drum * 0.18).looped(1)


# A sound that several screens play lies here alone: leaving a screen unregisters every sound that it loaded.
GUI = {
    "sound_button": Effect(lambda: bubble(520, 0.07) + wood(hertz("G5"), 0.1) * 0.6, QUIET),
    "sound_success": Effect(lambda: run(bell, "E6 G6 C7", 0.06, 0.4) + coins(4, 0.2) * 0.3),
    "sound_play_match_button": Effect(lambda: kick() + whistle(0.1).at(0.1) * 0.4 + whistle(0.28).at(0.25) * 0.4),
    "fx_button_cancel": Effect(lambda: run(wood, "E4 C4", 0.09, 0.25), QUIET),
    "fx_button_on_off": Effect(lambda: snap(2500, 0.02) * 0.5 + run(wood, "C5 G5", 0.05, 0.1), QUIET),
    "fx_recover_energy": Effect(drink),
}

MATCH = {
    "sound_move_gem": Effect(lambda: whoosh(0.15, 900, 2800) + bubble(440).at(0.04) * 0.5, QUIET),
    "sound_move_gem_error": Effect(lambda: run(horn, "Eb3 C3", 0.11, 0.11) + run(wood, "Eb4 C4", 0.11, 0.15), QUIET),
    # A turn's waves play these in the order 2, 3, 4, 5, 1.
    **{f"sound_resolve_math_{number}": Effect(partial(cascade, wave)) for wave, number in enumerate((2, 3, 4, 5, 1))},
    **{f"sound_gem_falling{number}": Effect(partial(falling_gems, number), BED) for number in (1, 2, 3)},
    "fx_match_4Pieces": Effect(lambda: whoosh(0.35, 5000, 1200) + sine(0.3, (2400, 700, 400)).struck() * 0.6
                               + sparkle(0.3) * 0.5),
    "fx_match_5Pieces": Effect(lambda: boom(0.6) * 0.7 + run(bell, "C6 E6 G6 C7 E7", 0.04, 0.6)
                               + sparkle(0.55).at(0.15) * 0.4, LOUD),
    "sound_points_bar": Effect(lambda: sine(0.4, (700, 1000, 2100), (24, 0.06)).shaped(0, 1, 0.6, 0), BED),
    "sound_change_turn": Effect(lambda: whoosh(0.3, 400, 1800, 700) + run(wood, "G4 C5", 0.09, 0.2).at(0.1), QUIET),
    "sound_select_hero": Effect(lambda: whoosh(0.16, 700, 3000) * 0.5 + run(bell, "G5 D6", 0.06, 0.3), QUIET),
    "sound_attack_bar_1": Effect(partial(attack_bar, "C3", "G3"), QUIET),
    "sound_attack_bar_2": Effect(partial(attack_bar, "G3", "E4"), QUIET),
    "sound_attack_bar_3": Effect(partial(attack_bar, "E4", "C5"), QUIET),
    "sound_ball_bounce": Effect(lambda: kick() + kick(170).at(0.42) * 0.35 + kick(185).at(0.62) * 0.15),
    "sound_ball_energy": Effect(ball_energy, BED, loops=True),
    **{f"sound_win_posession{variant + 1}": Effect(partial(won_ball, variant)) for variant in range(4)},
    "sound_great_move": Effect(lambda: fanfare("E4 G4", "C4 E4 G4 C5", 0.09, 0.5) + sparkle(0.5).at(0.2) * 0.3),
    "sound_goal": Effect(goal, LOUD),
    "sound_end_of_match": Effect(final_whistle, LOUD),
}

RESULTS = {
    # Plays after a defeat too, so its chord has no third.
    "sound_results": Effect(lambda: boom(0.5) * 0.5 + fanfare("G3", "C3 G3 C4 G4", 0.13, 0.6)),
    "fx_user_result": Effect(lambda: kick(180) + bell(hertz("G5"), 0.3) * 0.7),
    "fx_rival_result": Effect(lambda: kick(140) + bell(hertz("C5"), 0.3) * 0.7),
    "sound_win_match": Effect(lambda: fanfare("E4 G4 C5 A4 D5", "C4 G4 C5 E5", 0.11, 1.1) + cheer(2.2, 2) * 0.45
                              + sparkle(0.8).at(0.55) * 0.2, LOUD),
    "fx_slide_2": Effect(lambda: whoosh(0.22, 700, 3500) + wood(hertz("E5")).at(0.17) * 0.6, QUIET),
    # Only unloading the results screen stops this loop, so no other folder may hold it.
    "FX_Crowd_ambience": Effect(stadium, BED, loops=True),
}

HERO_SHEET = {
    "fx_bar_energy": Effect(drink),
    "fx_levelup_gems": Effect(lambda: run(bell, "C5 G5 C6 E6 G6", 0.055, 0.5) + sparkle(0.3).at(0.25) * 0.3),
    "fx_button_Evolucionar": Effect(lambda: riser(0.35, 130, 523) * 0.5 + (
        boom() * 0.6 + run(horn, "C4 G4 C5 E5", 0, 1) + sparkle(1) * 0.5).at(0.33), LOUD),
    "fx_button_vender": Effect(lambda: snap(1800, 0.06) + bell(hertz("E7"), 0.6).at(0.07) + coins(9, 0.45).at(0.1)),
    "fx_button_candado_poder": Effect(lambda: snap(3000, 0.02) + metal(1250, 0.12).at(0.04) * 0.7, QUIET),
    "fx_Bar_mejoraPoder": Effect(lambda: riser(0.4, hertz("C4"), hertz("C5")), QUIET),
    "fx_MejoraPoder": Effect(lambda: kick(200) * 0.5 + run(bell, "C6 G6 C7", 0.03, 0.7) + sparkle(0.4, 3) * 0.4),
}

TEAM = {
    "select_character": Effect(lambda: bubble(380, 0.13) + whoosh(0.12, 1200, 3000) * 0.3, QUIET),
    "select_character_drop": Effect(lambda: sine(0.14, (620, 300, 220)).struck() + snap(1100) * 0.4, QUIET),
}

OPEN_PACKET = {
    "fx_AparecePersonajeCarta": Effect(lambda: whoosh(0.25, 800, 5000) * 0.7 + (
        boom(0.5) * 0.5 + run(horn, "G4 C5 E5 G5", 0.02, 0.7) * 0.8 + sparkle(0.9, 5) * 0.5).at(0.15), LOUD),
}

NOTIFICATION = Effect(lambda: run(bell, "G5 E6 C6", 0.13, 0.7))

FOLDERS = {"gui": GUI, "game": MATCH, "results": RESULTS, "character": HERO_SHEET, "team": TEAM,
           "open_packet": OPEN_PACKET}
