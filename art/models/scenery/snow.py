"""Firs under snow, blue ice and grey crags."""

from lowpoly.palette import FIRE, INK, THEIRS, WOOD_DARK, WOOD_LIGHT, rgb
from lowpoly.shapes import ball, beam, cylinder

from .. import architecture
from ..clutter import log_pile, stone
from . import nature

_SNOW, _ROCK, _ICE = rgb("f6fbff"), rgb("7f8aa0"), rgb("8fd6f5")


def _snowman():
    body = ball(0.5, _SNOW).at(y=0.35) + ball(0.36, _SNOW).at(y=1) + cylinder(0.3, 0.1, THEIRS, 6).at(y=0.75)
    return body + cylinder(0.2, 0.28, INK, 6).at(y=1.28) + beam((0, 1.05, 0.25), (0, 1.05, 0.65), 0.1, FIRE, tip=0)


def _cabin():
    front = architecture.door(0.6, 1.2, WOOD_DARK).at(x=0.55) + architecture.lit_window().at(-0.55, 0.55, 0.04)
    roof = architecture.gabled(2.7, 1.1, 2.1, _SNOW, WOOD_LIGHT, _SNOW) + architecture.chimney(1.2).at(0.7, 0.3, -0.3)
    house = (architecture.footing(2.6, 2, 0.05) + architecture.log_walls(2.5, 1.6, 1.9) + front.at(z=1.12)
             + roof.at(y=1.6))
    return house + log_pile(1.4).topped(_SNOW, 0.9).at(-2.1, 0, 0) + _snowman().at(2, 0, 1.6)


def pieces():
    return {
        "tree1": nature.conifer(5.6, 1.8, rgb("2c6f62"), snow=_SNOW),
        "tree2": nature.conifer(4.8, 1.5, rgb("3a7f78")),
        "tree3": nature.bare_tree(4.2, rgb("6b5a58"), tips=rgb("dcecf8")),
        "rock1": nature.boulder(_ROCK, _SNOW),
        "rock2": nature.crystals(_ICE, 1.6),
        "cliff": nature.cliff([rgb("66718a"), _ROCK, rgb("9aa6ba")], _SNOW),
        "bush": nature.bush(rgb("4f8a78"), THEIRS).topped(_SNOW, 0.7),
        "tuft": nature.tuft(rgb("b9c7b8"), 0.34),
        "flower": stone(0.16, rgb("a9b8cc")),
        "reeds": nature.crystals(_ICE, 0.8),
        "flotsam": nature.floes(_ICE, _SNOW),
        "landmark1": nature.crystals(_ICE, 4.6, 7) + stone(1.2, _SNOW).scaled(1.4, 0.6, 1.4),
        "landmark2": _cabin(),
    }
