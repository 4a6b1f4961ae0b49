"""The two pieces of music, each made into a seamless loop."""

from pathlib import Path

from .sound import perform

SCORES = Path(__file__).parent / "scores"
LOUDNESS = -20

# The beats in the whole piece and in a minute, which say where it starts over.
PIECES = {"menu": (48 * 2, 66), "battle": (52 * 4, 132)}


def sounds():
    for name, (beats, tempo) in PIECES.items():
        performance = perform((SCORES / f"{name}.abc").read_text())
        yield f"music_{name}", performance.looped(60 * beats / tempo).levelled(LOUDNESS)
