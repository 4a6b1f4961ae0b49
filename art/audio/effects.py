"""The sound effects. All come out about equally loud: the settings say how loud each is played."""

from .sound import phrase, synth

LOUDNESS = -16
WINDOW = 0.1
VARIANT_PITCHES = (1.0, 0.88, 1.13)

# General MIDI programs.
CELESTA, GLOCKENSPIEL, HARP, TIMPANI, STRINGS, CHOIR = 8, 9, 46, 47, 48, 52
TRUMPET, TROMBONE, HORN, BRASS, TAIKO = 56, 57, 60, 61, 116


def ring(pitch, overtones, seconds):
    """A struck body: its higher overtones are weaker and die sooner."""
    partials = [synth(f"{seconds} sine {pitch * ratio}").decaying(seconds / ratio ** 0.5) * (1 / ratio ** 0.5)
                for ratio in overtones]
    return sum(partials[1:], partials[0]).normalized()


def burst(center, seconds, color="white"):
    return synth(f"{seconds} {color}noise gain -6 bandpass {center} 0.8q").decaying(seconds)


def whoosh(center, seconds):
    return synth(f"{seconds} pinknoise gain -6 bandpass {center} 1.6q fade h {seconds * 0.4} {seconds} {seconds * 0.6}")


def thud(pitch, seconds):
    return synth(f"{seconds} sine {pitch * 1.8}/{pitch * 0.5}").decaying(seconds) + burst(pitch * 5, seconds / 3) * 0.6


def knock(pitch):
    return ring(pitch, (1, 1.58, 2.43, 3.9), 0.16) + burst(pitch * 5, 0.04) * 0.7


def clang(pitch, seconds):
    return ring(pitch, (1, 1.47, 2.09, 2.76, 3.61, 4.83), seconds) + burst(5000, 0.05) * 0.8


def creak(start, end, seconds):
    """Wood under strain slips in a train of clicks, which the plank colours."""
    return synth(f"{seconds} sawtooth {start}/{end} gain -20 highpass 500 equalizer 780 9q 18 equalizer 1450 9q 14 "
                 f"lowpass 2600 fade h {seconds * 0.3} {seconds} {seconds * 0.3}")


def cry(start, end, seconds):
    """A short "uh": a falling buzz through the resonances of a throat."""
    buzz = synth(f"{seconds} sawtooth {start}/{end}") + synth(f"{seconds} pinknoise") * 0.35
    throat = buzz.through("bandpass 620 5q") + buzz.through("bandpass 1100 7q") * 0.6
    return (throat + buzz.through("bandpass 2500 9q") * 0.2).through(f"fade h 0.015 {seconds} {seconds * 0.7}")


def clatter(pitch, times):
    """Pieces landing one after another, each of another size and softer than the last."""
    sizes = (1, 1.37, 0.81, 1.62, 1.14, 0.69)
    pieces = [knock(pitch * sizes[i % len(sizes)]).at(time) * 0.85 ** i for i, time in enumerate(times)]
    return sum(pieces[1:], pieces[0])


def rumble(seconds):
    return synth(f"{seconds} brownnoise gain -6 highpass 50 lowpass 900 tremolo 13 55").decaying(seconds * 1.2)


def saw_stroke(center):
    return whoosh(center, 0.2).through("tremolo 70 85")


# Each takes a factor on its pitch, so that a crowd does not sound like one soldier.
VARIED = {
    "sword": lambda k: whoosh(2400 * k, 0.07) * 0.3 + (clang(1250 * k, 0.42) + thud(170 * k, 0.1) * 0.5).at(0.035),
    "blunt": lambda k: thud(115 * k, 0.3) + knock(260 * k) * 0.6 + clang(520 * k, 0.18) * 0.25,
    "bow": lambda k: (synth(f"0.3 pluck {150 * k} gain -6 lowpass 2200").decaying(0.3) + knock(520 * k) * 0.3
                      + whoosh(3200 * k, 0.2).at(0.02) * 0.35),
    "catapult": lambda k: (creak(45 * k, 110 * k, 0.16) * 0.4 + (knock(150 * k) + thud(80 * k, 0.4)).at(0.12)
                           + whoosh(520 * k, 0.55).at(0.14) * 0.6),
    "ram": lambda k: thud(66 * k, 0.7) + knock(135 * k) + rumble(0.7) * 0.5 + clatter(420 * k, (0.09, 0.17)) * 0.2,
    "miss": lambda k: whoosh(1300 * k, 0.2) + whoosh(2600 * k, 0.11) * 0.4,
    "hurt": lambda k: thud(150 * k, 0.12) * 0.7 + cry(190 * k, 135 * k, 0.16).at(0.015),
    "hurt_wood": lambda k: knock(290 * k) + thud(130 * k, 0.14) * 0.6 + burst(2200 * k, 0.12).at(0.02) * 0.3,
    "death": lambda k: (cry(215 * k, 92 * k, 0.46) + thud(95 * k, 0.25).at(0.36) * 0.7
                        + clang(900 * k, 0.16).at(0.39) * 0.16),
    "death_wood": lambda k: (burst(1700 * k, 0.3) * 0.7 + thud(80 * k, 0.45) + creak(90 * k, 35 * k, 0.35) * 0.35
                             + clatter(260 * k, (0, 0.11, 0.19, 0.32, 0.41, 0.55, 0.64))),
}

SINGLE = {
    "click": lambda: knock(820) + synth("0.09 sine 520/760").decaying(0.12) * 0.8,
    "coin": lambda: ring(1760, (1, 2.76), 0.25) * 0.7 + ring(2349, (1, 2.76), 0.5).at(0.055),
    "heal": lambda: phrase(CELESTA, "d/a/d'", 260).decaying(1.6),
    "wave": lambda: (phrase(HORN, "[D,A,]2 [A,D]6", 130) + phrase(TROMBONE, "D,2 D,6", 130) * 0.5
                     + phrase(TAIKO, "C,2 C,2", 130) * 0.7),
    "banner": lambda: thud(120, 0.2) + whoosh(800, 0.35).through("tremolo 22 80") * 0.5
                      + phrase(TRUMPET, "A/A/ d3", 170).at(0.08) * 0.8,
    "revive": lambda: (phrase(HARP, "D/^F/A/d/^f/a/d'/^f'/ a'4", 190)
                       + phrase(CHOIR, "[D^FAd]6", 120) * 0.8 + phrase(TIMPANI, "D,4") * 0.6),
    "star": lambda: phrase(GLOCKENSPIEL, "a/d'2", 240).decaying(2.5) + thud(200, 0.12) * 0.4,
    "win": lambda: (phrase(TRUMPET, "(3DDD A2 G^F GB [Ad]8", 150)
                    + phrase(HORN, "z2 [D^F]4 [DG]2 [D^FA]8", 150) * 0.8
                    + phrase(TIMPANI, "z2 D,4 A,,A,, D,8", 150) * 0.7),
    "lose": lambda: (phrase(HORN, "A2 G2 F2 E2 D6", 112)
                     + phrase(STRINGS, "[D,F]2 [B,,D]4 [A,,^C]2 [D,,A,,F,]6", 112) * 0.7
                     + phrase(TIMPANI, "z8 D,4", 112) * 0.6),
    "reward": lambda: phrase(GLOCKENSPIEL, "d/^f/a/d'/ a/d'2", 200).decaying(4) + phrase(HARP, "[DA^f]4") * 0.6,
    "construction": lambda: (knock(430).at(0, 0.2, 0.4) + thud(160, 0.1).at(0, 0.2, 0.4) * 0.5
                             + saw_stroke(1900).at(0.6, 1.0) * 0.5 + saw_stroke(1400).at(0.8) * 0.5),
    "constructed": lambda: thud(95, 0.3) + phrase(HARP, "D/A/[d^f]3", 200) + phrase(CELESTA, "z a3", 200) * 0.5,
    "upgrading": lambda: clang(1050, 0.6).at(0, 0.56) + clang(1400, 0.3).at(0.28, 0.84) * 0.6,
    "upgraded": lambda: (thud(95, 0.3) * 0.7 + phrase(BRASS, "[A,D]/[A,D]/ [D^FA]3", 160)
                         + phrase(GLOCKENSPIEL, "z d/a/d'2", 160).decaying(4) * 0.6),
    "repair": lambda: knock(520).at(0, 0.16) + clang(1300, 0.3).at(0.34) * 0.6 + knock(390).at(0.34),
    "destruction": lambda: (rumble(2) + thud(58, 0.9) + burst(900, 0.9, "pink") * 0.7
                            + clatter(210, (0.05, 0.2, 0.29, 0.46, 0.55, 0.74, 0.86, 1.05, 1.2)) * 0.5),
    "gate": lambda: creak(34, 72, 0.75) * 0.8 + knock(190) * 0.5 + (thud(85, 0.3) + knock(150)).at(0.72) * 0.6,
    "step": lambda: burst(700, 0.12, "pink") + thud(110, 0.08) * 0.5 + burst(3000, 0.08).at(0.02) * 0.2,
}


def finished(sound):
    return sound.through("highpass 45").trimmed().levelled(LOUDNESS, WINDOW)


def sounds():
    for name, recipe in SINGLE.items():
        yield name, finished(recipe())
    for name, recipe in VARIED.items():
        for number, pitch in enumerate(VARIANT_PITCHES, start=1):
            yield f"{name}_{number}", finished(recipe(pitch))
