"""The enemy's own country: burnt woods, basalt and fire."""

from lowpoly import vectors
from lowpoly.mesh import join
from lowpoly.palette import FIRE, GOLD, THEIRS, rgb
from lowpoly.shapes import beam, box, lathe

from .. import architecture
from ..buildings.damage import flames
from ..clutter import stone
from . import nature

_BASALT, _CINDER, _CHAR = rgb("5f586b"), rgb("8d8494"), rgb("3d3238")
_EMBER = rgb("ff5a26")


def _basalt_columns():
    heights = (3.4, 2.2, 3.9, 1.4, 2.8, 1.9)
    ring = join(nature.column(0.95, height, _BASALT).at(*vectors.polar(1.62, 60 * i))
                for i, height in enumerate(heights))
    return (nature.column(0.95, 4.6, _BASALT) + ring).topped(_CINDER).mottled(0.09)


def _vent():
    profile = [(3, -0.5), (1.9, 1), (1.2, 2.4), (0.9, 2.3), (0.75, 2), (0, 2.05)]
    crater = lathe(profile, [_BASALT, _CHAR, _EMBER, FIRE, GOLD], 7, caps=False).roughened(0.12).mottled(0.07)
    stream = (beam((0, 2.3, 1.05), (0.2, 1, 1.75), 0.32, FIRE)
              + beam((0.2, 1, 1.75), (0, -0.2, 2.6), 0.34, _EMBER, tip=0.55))
    return crater + stream + stream.turned(yaw=103) + flames(1.3).at(y=2)


def _dark_shrine():
    base = box(3.2, 0.9, 3.2, _BASALT).at(y=-0.5) + box(2.3, 0.4, 2.3, _CINDER).at(y=0.4)
    horn = (beam((1.3, 0.3, 1.3), (1.55, 2, 1.55), 0.5, _CHAR, tip=0.36)
            + beam((1.55, 1.95, 1.55), (1, 3.4, 1), 0.36, _CHAR, tip=0))
    pillar = box(1.1, 2.4, 1.1, _BASALT) + architecture.hanging(0.7, 1.6, THEIRS).at(0, 2.2, 0.52).around(4)
    return base + horn.around(4) + pillar.at(y=0.8) + flames(1.7).at(y=3.2)


def pieces():
    return {
        "tree1": nature.bare_tree(4.8, _CHAR, tips=rgb("59464a")),
        "tree2": nature.conifer(5.2, 1.4, rgb("5a4866"), tiers=4),
        "tree3": nature.broadleaf(3.8, 1.3, rgb("b5372f"), bark=_CHAR),
        "rock1": nature.boulder(_BASALT, _CINDER),
        "rock2": nature.crystals(rgb("e2452b"), 1.6),
        "cliff": _basalt_columns(),
        "bush": nature.bush(rgb("5d4650"), FIRE),
        "tuft": nature.tuft(rgb("b08a70"), 0.36),
        "flower": stone(0.15, rgb("d9432a")),
        "reeds": nature.crystals(_CHAR, 0.9),
        "flotsam": nature.floes(_EMBER, _CHAR),
        "landmark1": _vent(),
        "landmark2": _dark_shrine(),
    }
