"""The four pieces of music, in the notation of `score`. Their keys lie next to the effects' C major."""
from .score import Player, Score, backing, drums, melody, section

KICK, RIM, SNARE, CLAP, HAT, OPEN_HAT, CRASH, TAMBOURINE = 36, 37, 38, 39, 42, 46, 49, 54
LOW_TOM, MID_TOM, HIGH_TOM, HIGH_CONGA, LOW_CONGA, AGOGO, SHAKER = 43, 47, 50, 63, 64, 68, 70

BASS = Player(33, 100, reverb=5)
SYNTH_BASS = Player(38, 100, reverb=5)
UPRIGHT_BASS = Player(32, 115, reverb=15)
GUITAR = Player(24, 74, pan=40)
CLEAN_GUITAR = Player(27, 62, pan=36)
ROCK_GUITAR = Player(29, 76, pan=34)
PIANO = Player(0, 86, pan=84)
STRINGS = Player(48, 27, pan=74, reverb=70)
MARIMBA = Player(12, 100, pan=90)
VIBES = Player(11, 90, reverb=70)
STEEL_DRUM = Player(114, 120)
FLUTE = Player(73, 88, pan=58, reverb=65)
TRUMPET = Player(56, 87, pan=58, reverb=55)
BRASS = Player(61, 114, pan=72)
SYNTH_LEAD = Player(81, 74, reverb=55)

OPENING = drums({CRASH: "o"}, slice(1))
FILL = drums({HIGH_TOM: "--------xo------", MID_TOM: "----------xo----", LOW_TOM: "------------x-xo"},
             slice(-1, None))


def _menu():
    """A sunny stroll along the quay."""
    verse_chords, chorus_chords = "C G Am F C G F G", "F G Em Am Dm G C Gsus"
    verse = """E5 . G5 E5 - D5 C5 . | D5 . . B4 - G4 B4 D5 | E5 . A5 E5 - D5 C5 . | A4 . . . - A4 C5 D5 |
               E5 . G5 E5 - G5 A5 . | G5 . . D5 - B4 D5 . | F5 . E5 C5 - A4 C5 . | D5 . . . . - - -"""
    chorus = """A4 . . C5 . . F5 . | G5 . . F5 . E5 D5 . | B4 . . E5 . . G5 . | A5 . . G5 . E5 C5 . |
                D5 . F5 . A5 . G5 F5 | G5 . . D5 . . F5 . | E5 . . D5 . C5 E5 . | D5 . . . . . - -"""
    bridge = """- - E5 . A5 . G5 E5 | G5 . . . E5 . . . | - - C5 . F5 . E5 C5 | E5 . . . G4 . . . |
                - - A4 . D5 . E5 F5 | E5 . . . C5 . . . | A4 . C5 . F5 . A5 . | G5 . . . . . - -"""
    band = [backing(BASS, "1..3..4-1..3..1-", "E1"), backing(GUITAR, "x.-x.-x.--x.-xx-", "G3"),
            drums({SHAKER: "xoooxoooxoooxooo", HIGH_CONGA: "--o---oo--o-----", LOW_CONGA: "--------------oo"})]
    light = drums({KICK: "x-----o-x-------", RIM: "---x--x----x--x-"})
    full = [drums({KICK: "x---x---x---x---", CLAP: "----o-------o---", OPEN_HAT: "--o---o---o---o-"}), OPENING, FILL,
            backing(STRINGS, "x", "C4")]
    return Score(116, [
        section(verse_chords, *band, light, OPENING, melody(STEEL_DRUM, verse)),
        section(chorus_chords, *band, *full, melody(TRUMPET, chorus), backing(MARIMBA, "1-34-35-1-34-35-", "G3")),
        section("Am Em F C Dm Am F G", *band, light, melody(FLUTE, bridge), backing(MARIMBA, "13431343", "G3")),
        section(chorus_chords, *band, *full, melody(TRUMPET, chorus), melody(BRASS, chorus, -1),
                backing(PIANO, "--x---x---x--x--", "E4")),
    ])


def _story():
    """Quiet enough to read by."""
    first = """A4 . C5 . G5 . F5 . | E5 . . . C5 . - - | D5 . F5 . Bb5 . A5 F5 | G5 . . . . . - - |
               A5 . F5 . D5 . E5 F5 | E5 . . C5 A4 . - - | Bb4 . D5 . F5 . D5 . | C5 . . . . . - -"""
    second = """D5 . . F5 Bb5 . . . | G5 . . E5 C5 . . . | E5 . . G5 A5 . E5 . | F5 . . . D5 . - - |
                Bb4 . D5 . G5 . F5 . | F5 . . D5 Bb4 . D5 . | C5 . F5 . G5 . F5 . | E5 . . . . . - -"""
    band = [backing(UPRIGHT_BASS, "1..3", "E1"), backing(GUITAR, "13454353", "E2"), drums({SHAKER: "o-ooo-oo"})]
    return Score(88, [
        section("F Am Bb C Dm Am Bb C", *band, melody(VIBES, first), backing(PIANO, "-x..", "A3")),
        section("Bb C Am Dm Gm Bb Csus C", *band, melody(FLUTE, second), backing(STRINGS, "x", "A3")),
    ])


def _carnival():
    """Brass and drums from the stands."""
    call_chords, answer_chords = "Am Am F G Am Am Dm E", "F G C Am F G E E"
    call = """A4 - A4 C5 - E5 . D5 | C5 . A4 . - - G4 A4 | C5 - C5 F5 - E5 . C5 | D5 . . . - - - - |
              A4 - A4 C5 - E5 . G5 | A5 . E5 . - - D5 E5 | F5 . E5 D5 - A4 . D5 | B4 . . . G#4 . - -"""
    answer = """A5 . . F5 . . C5 . | D5 . G5 . - G5 F5 . | E5 . . G5 . . E5 D5 | C5 . A4 . - A4 C5 E5 |
                F5 . . A5 . . F5 . | G5 . D5 . - D5 G5 A5 | G#5 . . E5 . . B4 . | E5 - E5 - E5 . - -"""
    band = [backing(BASS, "1.-13.-31.-13.4-", "E1"), backing(CLEAN_GUITAR, "-x-x--x--x-x--x-", "A3"), OPENING, FILL,
            drums({KICK: "x--ox--ox--ox--o", SHAKER: "xooxxooxxooxxoox", LOW_TOM: "----o-------o---"})]
    parade = drums({SNARE: "o--o--o---o--o--", TAMBOURINE: "--o---o---o---o-"})
    return Score(128, [
        section(call_chords, *band, parade, melody(BRASS, call), melody(MARIMBA, call)),
        section(answer_chords, *band, parade, melody(TRUMPET, answer), backing(STRINGS, "x", "A3")),
        section(call_chords, *band, backing(MARIMBA, "4-34-35-4-34-6-5", "E3"), backing(BRASS, "x.-x.-----------", "A3"),
                drums({AGOGO: "o-o--o-o-o--o-o-", CLAP: "----o-------o---"})),
        section(answer_chords, *band, parade, melody(TRUMPET, answer), melody(BRASS, answer, -1),
                backing(PIANO, "x--x--x---x--x--", "E4")),
    ])


def _floodlights():
    """A driving night match."""
    theme_chords, lift_chords = "Dm Dm Bb C Dm F Gm A", "Bb C Am Dm Bb C Asus A"
    theme = """D5 . - A4 D5 E5 F5 . | E5 D5 . A4 . . - - | D5 . - Bb4 D5 F5 G5 . | E5 . . C5 . . - - |
               D5 . - A4 D5 F5 A5 . | C6 . A5 . F5 . G5 A5 | Bb5 . A5 G5 . D5 G5 . | E5 . . . C#5 . - -"""
    lift = """F5 . . . D5 . F5 G5 | . . E5 . C5 . E5 . | A5 . . . E5 . G5 F5 | . . D5 . A4 . - - |
              F5 . . . D5 . F5 Bb5 | . . G5 . E5 . G5 . | A5 . . . E5 . D5 . | C#5 . E5 . A5 . - -"""
    band = [backing(SYNTH_BASS, "1-1-4-1-1-1-4-14", "F1"), OPENING, FILL,
            drums({KICK: "x---x---x---x---", HAT: "o-xoo-xoo-xoo-xo"})]
    rock = [drums({SNARE: "----x-------x---"}), backing(ROCK_GUITAR, "1.-1.-1.1.-1.-1.", "E2"),
            backing(ROCK_GUITAR, "3.-3.-3.3.-3.-3.", "E2")]
    ripple = backing(CLEAN_GUITAR, "1343134313431353", "F3")
    return Score(138, [
        section(theme_chords, *band, *rock, melody(SYNTH_LEAD, theme)),
        section(lift_chords, *band, *rock, melody(BRASS, lift), backing(STRINGS, "x", "D4")),
        section(theme_chords, *band, ripple, melody(VIBES, theme), backing(STRINGS, "x", "A3"),
                drums({CLAP: "----o-------o---"})),
        section(lift_chords, *band, *rock, ripple, melody(SYNTH_LEAD, lift), melody(BRASS, lift, -1)),
    ])


MENU = _menu()
STORY = _story()
MATCHES = [_carnival(), _floodlights()]
