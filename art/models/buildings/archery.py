"""The archery range: a green-roofed lodge beside its targets. An upgrade adds a lookout and a striped shelter."""

from lowpoly.palette import GOLD, PLASTER, STRAW, THEIRS, WOOD, WOOD_DARK, WOOD_LIGHT, rgb
from lowpoly.shapes import beam, box

from .. import architecture as parts
from ..clutter import barrel, fence, target
from . import works
from .assembly import assemble, flying_flag

_WIDTH, _DEPTH = 4.0, 3.5
_ROOF = rgb("2f9a86")
_LODGE = (0.95, 0, -0.45)


def _lodge(ridge=None):
    """Its gable faces the front."""
    house = parts.footing(2.2, 1.7, 0.25) + parts.timbered_walls(2.2, 1.5, 1.7).at(y=0.25)
    roof = parts.gabled(2.2, 1.05, 1.7, _ROOF, WOOD_LIGHT, ridge).at(y=1.75)
    front = parts.door(0.65, 1.2, WOOD_DARK) + _bow_sign().at(0, 2, 0.06)
    return ((house + roof).turned(yaw=90) + front.at(z=1.12)).at(*_LODGE)


def _bow_sign():
    limb = (beam((0, 0.25, 0), (0.25, 0.17, 0), 0.08, WOOD_DARK)
            + beam((0.25, 0.17, 0), (0.45, -0.05, 0), 0.07, WOOD_DARK))
    return ((limb + beam((0, -0.05, 0), (0.45, -0.05, 0), 0.03, PLASTER)).paired()
            + beam((0, -0.2, 0.03), (0, 0.5, 0.03), 0.09, GOLD, tip=0.02))


def _arrow_barrel():
    arrow = (beam((0, 0.5, 0.08), (0, 0.95, 0.16), 0.04, WOOD_LIGHT)
             + beam((0, 0.85, 0.14), (0, 1.05, 0.18), 0.1, THEIRS, 3))
    return barrel() + arrow.around(4)


def _range():
    bales = box(0.85, 0.45, 0.45, STRAW).row(2, x=0.9).row(2, y=0.46).mottled(0.08).at(-1, 0.23, -1.4)
    targets = target().at(-0.6, 0, -0.5) + target().turned(yaw=10).at(-1.4, 0, 0.35)
    return (works.yard(_WIDTH, _DEPTH) + bales + targets + fence(3).turned(yaw=90).at(x=-1.95)
            + _arrow_barrel().at(1.65, 0, 1.2))


def _lookout():
    legs = box(0.14, 3.5, 0.14, WOOD).at(0.5, 0, 0.5).around(4)
    cabin = box(1.25, 0.55, 1.25, WOOD_LIGHT).topped(WOOD_DARK) + parts.shield(0.45).at(0, 0.28, 0.6)
    brace = beam((-0.5, 1, 0.5), (0.5, 2.3, 0.5), 0.09, WOOD).paired()
    return legs + brace + cabin.at(y=2.3) + parts.hipped_roof(1.7, 1.1, _ROOF, eaves=GOLD).at(y=3.5)


def _upgraded():
    shelter = parts.awning(1.6, 0.85, 0.3).at(y=1.65) + box(0.09, 1.35, 0.09, WOOD).at(0.72, 0, 0.78).paired()
    return (_range() + _lodge(GOLD) + _lookout().at(-1, 0, -1.1) + shelter.at(_LODGE[0], 0, 0.7)
            + target().scaled(0.8).turned(yaw=-10).at(-0.5, 0, 1.15))


def looks():
    flag = flying_flag((_LODGE[0], 2.8, -1.2), 1.6)
    return {
        "plot": assemble(works.plot(_WIDTH, _DEPTH) + target().at(-0.8, 0, -0.5) + _arrow_barrel().at(0.8, 0, -0.7)),
        "site": assemble(works.site(_WIDTH, _DEPTH)),
        "built": assemble(_range() + _lodge(), flag),
        "upgrading": assemble(_range() + _lodge() + works.scaffold(1.8, 2.3, 2.3).at(*_LODGE)),
        "upgraded": assemble(_upgraded(), flag),
    }
