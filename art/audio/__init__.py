"""Makes the music and the sound effects. Needs sox, abcmidi, fluidsynth, fluid-soundfont-gm and vorbis-tools."""

from itertools import chain

from . import effects, music


def make(folder):
    folder.mkdir(parents=True, exist_ok=True)
    sounds = dict(chain(effects.sounds(), music.sounds()))
    for name, sound in sounds.items():
        sound.save(folder / f"{name}.ogg")
    print(f"audio: {len(sounds)} sounds")
