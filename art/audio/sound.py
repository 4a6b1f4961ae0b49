"""Sampled sound, and the programs that make and shape it: sox, abc2midi, FluidSynth and oggenc."""

import math
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CEILING = -2.0  # decibels; Vorbis overshoots a little


def gain_of(decibels):
    return 10 ** (decibels / 20)


def _run(*command, stdin=None):
    return subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=True).stdout


def _raw(channels):
    return "-t", "f32", "-r", RATE, "-c", channels


class Sound:
    """Interleaved samples between -1 and 1. Every operation gives a new sound, and `a + b` mixes two."""

    def __init__(self, samples, channels=1):
        self.samples = array("f", samples)
        self.channels = channels

    def __add__(self, other):
        short, long = sorted((self.samples, other.samples), key=len)
        return Sound(array("f", map(float.__add__, short, long)) + long[len(short):], self.channels)

    def __mul__(self, gain):
        return Sound((sample * gain for sample in self.samples), self.channels)

    def _index(self, seconds):
        return round(seconds * RATE) * self.channels

    def at(self, *times):
        """The sound started at each of these times."""
        copies = (Sound([0.0] * self._index(time) + list(self.samples), self.channels) for time in times)
        return sum(copies, Sound([], self.channels))

    def decaying(self, seconds):
        """Dies away by 60 decibels in that time, as a struck thing does."""
        step = gain_of(-60 / self._index(seconds))
        return Sound((sample * step ** i for i, sample in enumerate(self.samples)), self.channels)

    def through(self, effects):
        """Passed through a chain of sox effects, with room to ring, and back at full scale."""
        quiet = (self.normalized() * 0.2).samples.tobytes()
        raw = _raw(self.channels)
        return Sound(_run("sox", "-R", *raw, "-", *raw, "-", *effects.split(), stdin=quiet), self.channels).normalized()

    def peak(self):
        return max(map(abs, self.samples))

    def normalized(self):
        return self * (1 / self.peak())

    def loudness(self, window=None):
        """The mean power in decibels: of the whole sound, or of its loudest stretch of `window` seconds."""
        size = self._index(window) if window else len(self.samples)
        starts = range(0, max(1, len(self.samples) - size + 1), size // 4)
        energy = max(math.fsum(sample * sample for sample in self.samples[start:start + size]) for start in starts)
        return 10 * math.log10(energy / size)

    def levelled(self, decibels, window=None):
        """Brought to a loudness, or as near to it as the ceiling allows."""
        return self * min(gain_of(decibels - self.loudness(window)), gain_of(CEILING) / self.peak())

    def trimmed(self):
        """Without the silence at either end, and faded out so that the cut does not click."""
        floor = self.peak() * gain_of(-48)
        audible = [i for i, sample in enumerate(self.samples) if abs(sample) > floor]
        kept = self.samples[audible[0]:audible[-1] + 1]
        fade = min(self._index(0.03), len(kept) // 2)
        return Sound(sample * min(1, (len(kept) - 1 - i) / fade) for i, sample in enumerate(kept))

    def looped(self, seconds):
        """Cut to a length, with what still rings at the cut mixed into the start."""
        end = self._index(seconds)
        return Sound(self.samples[:end], self.channels) + Sound(self.samples[end:], self.channels)

    def save(self, path):
        pcm = array("h", (round(sample * 32767) for sample in self.samples))
        _run("oggenc", "--raw", "--raw-chan", self.channels, "--raw-rate", RATE, "--quality", 3, "--serial", 1,
             "--output", path, "-", stdin=pcm.tobytes())


def synth(recipe):
    """A sound from the arguments of sox's synth effect, and any effects after it."""
    words = recipe.split()
    return Sound(_run("sox", "-R", "-r", RATE, "-n", *_raw(1), "-", "synth", *words)).normalized()


def perform(score):
    """An ABC score played in stereo, with the hall's ring after its last note."""
    with tempfile.TemporaryDirectory() as name:
        abc, midi, raw = (Path(name) / f"score.{suffix}" for suffix in ("abc", "mid", "raw"))
        abc.write_text(score)
        report = _run("abc2midi", abc, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise ValueError(report)
        _run("fluidsynth", "-ni", "-r", RATE, "-g", 0.4, "-o", "synth.reverb.room-size=0.65", "-o",
             "synth.reverb.level=0.8", "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return Sound(raw.read_bytes(), channels=2)


def phrase(program, notes, tempo=120):
    """A line of ABC in eighth notes on one General MIDI instrument, in mono."""
    stereo = perform(f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n{notes}\n").samples
    return Sound(map(float.__add__, stereo[0::2], stereo[1::2])).normalized()
