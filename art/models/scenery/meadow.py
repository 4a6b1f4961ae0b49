"""Green country of pines and oaks, with the stones of older peoples."""

from lowpoly import vectors
from lowpoly.mesh import join
from lowpoly.palette import GOLD, STONE, STONE_DARK, TILE, WATER, WHITE, WOOD, rgb
from lowpoly.shapes import beam, box, disc, lathe

from .. import architecture
from ..clutter import barrel, fence, haystack, stone
from . import nature

_ROCK, _MOSS = rgb("a6a5ab"), rgb("86b24e")


def _stone_circle():
    upright = box(0.85, 2.6, 0.6, _ROCK, top=(0.7, 0.5)).at(y=-0.4)
    trilithon = upright.at(x=0.7).paired() + box(2.4, 0.5, 0.7, _ROCK).at(y=2.2)
    lone = join(upright.scaled(1, 0.5 + 0.15 * (i % 2), 1).turned(5, 120 * i).at(*vectors.polar(2.2, 120 * i))
                for i in range(3))
    return (trilithon.at(z=2.1).around(3, 60) + lone + stone(0.7, STONE)).roughened(0.06).topped(_MOSS, 0.9).mottled()


def _well():
    ring = lathe([(0.95, -0.3), (0.95, 0.8), (0.65, 0.8), (0.65, 0.4)], [STONE_DARK, STONE, STONE_DARK], caps=False)
    frame = box(0.15, 2, 0.15, WOOD).at(x=0.85).paired() + beam((-0.85, 1.5, 0), (0.85, 1.5, 0), 0.16, WOOD)
    well = (ring.mottled() + disc(0.65, WATER, 8).at(y=0.45) + frame
            + architecture.tiled_roof(2.1, 0.5, 1.2, TILE).at(y=2))
    return (well + barrel().at(1.4, 0, 0.7) + haystack().scaled(1.5).at(-2, 0, -0.6) + fence(3.6).at(z=-1.7)
            + fence(2.2).turned(yaw=75).at(2.1, 0, -0.6))


def pieces():
    return {
        "tree1": nature.conifer(5.4, 1.7, rgb("2f8a4e")),
        "tree2": nature.broadleaf(4.2, 1.6, rgb("6db83f")),
        "tree3": nature.slender(5, 1.2, rgb("9cc43e")),
        "rock1": nature.boulder(_ROCK),
        "rock2": nature.rock_cluster(_ROCK, _MOSS),
        "cliff": nature.cliff([rgb("8e8d94"), _ROCK, rgb("b9b6b4")], _MOSS),
        "bush": nature.bush(rgb("55a53f"), rgb("ff6a6a")),
        "tuft": nature.tuft(rgb("a8dc5e")),
        "flower": nature.flowers(WHITE, GOLD, rgb("ffb0d0")),
        "reeds": nature.reeds(rgb("7cc04a"), WOOD),
        "flotsam": nature.lily_pads(rgb("62b84a"), rgb("ffd0e4")),
        "landmark1": _stone_circle(),
        "landmark2": _well(),
    }
