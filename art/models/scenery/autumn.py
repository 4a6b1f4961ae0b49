"""Woods in red and gold, at harvest time."""

from lowpoly import vectors
from lowpoly.mesh import join
from lowpoly.palette import GOLD, PLASTER, STRAW, WOOD, WOOD_DARK, WOOD_LIGHT, rgb
from lowpoly.shapes import ball, beam, box, cone, disc, dome, lathe

from ..clutter import haystack, wheel
from . import nature

_ROCK, _LITTER = rgb("a39a94"), rgb("d99a3a")
_ORANGE, _RED = rgb("f29430"), rgb("d8502f")


def _toadstool(size):
    spots = join(disc(0.13, PLASTER, 5).turned(pitch=22).at(0, 1.49, 0.42).turned(yaw=72 * i) for i in range(5))
    stalk = lathe([(0.36, -0.2), (0.24, 1.1)], PLASTER, 6, caps=False)
    return (stalk + dome(1, 0.6, _RED).at(y=1).mottled(0.04) + spots).scaled(size)


def _toadstools():
    return _toadstool(1.6) + _toadstool(1).turned(roll=-12).at(1.7, 0, 0.9) + _toadstool(0.6).at(-1.2, 0, 1.4)


def _hay_wagon():
    bed = box(1.5, 0.55, 2.5, WOOD_LIGHT, top=(1.8, 2.7)).at(y=0.55)
    load = dome(1, 0.9, STRAW, 7).scaled(0.85, 1, 1.3).mottled(0.07).at(y=1.1)
    gear = wheel(0.55).at(0.92, 0.55, 0).row(2, z=1.5) + beam((0.45, 0.6, 1.2), (0.35, 0.05, 2.7), 0.1, WOOD)
    pumpkin = ball(0.36, _ORANGE, 7, 3).scaled(1, 0.8, 1).mottled(0.06) + cone(0.08, 0.45, WOOD_DARK, 3)
    harvest = join(pumpkin.at(*vectors.polar(2, 55 + 24 * i, 0.2)) for i in range(3))
    return (bed + load + gear.paired()).turned(yaw=-30) + harvest + haystack().scaled(1.7).at(-2, 0, -1)


def pieces():
    return {
        "tree1": nature.broadleaf(4.6, 1.6, rgb("f7ad35"), bark=PLASTER),
        "tree2": nature.broadleaf(4, 1.5, rgb("e2622f")),
        "tree3": nature.conifer(5.6, 1.6, rgb("3f7d4a")),
        "rock1": nature.boulder(_ROCK),
        "rock2": nature.rock_cluster(_ROCK, _LITTER),
        "cliff": nature.cliff([rgb("86786f"), _ROCK, rgb("b8aa9b")], rgb("b9a844")),
        "bush": nature.bush(rgb("b8452f"), GOLD),
        "tuft": nature.tuft(rgb("ecd070")),
        "flower": nature.flowers(_RED, rgb("a8552c"), rgb("e2622f")),
        "reeds": nature.reeds(rgb("d9bd62"), WOOD_DARK),
        "flotsam": nature.lily_pads(rgb("b5b545"), PLASTER),
        "landmark1": _toadstools(),
        "landmark2": _hay_wagon(),
    }
