"""The farm: a thatched cottage behind its wheat field. An upgrade adds a windmill and a row of pumpkins."""

from lowpoly.mesh import join
from lowpoly.palette import EARTH, PLASTER, STRAW, TILE, WOOD, WOOD_DARK, rgb, shade
from lowpoly.shapes import ball, beam, box, cone, gable, lathe, panel

from .. import architecture as parts
from ..clutter import fence, haystack, sack
from . import works
from .assembly import assemble, spinning

_WIDTH, _DEPTH = 3.5, 4.5
_WHEAT, _PUMPKIN, _LEAF = rgb("ffd75a"), rgb("ff9a2e"), rgb("5da53c")


def _cottage():
    front = parts.door(0.5, 1, WOOD_DARK).at(x=0.45) + parts.shuttered_window().at(-0.45, 0.5, 0)
    walls = parts.footing(2, 1.5, 0.2) + parts.timbered_walls(2, 1.4, 1.5).at(y=0.2) + front.at(0, 0.1, 0.77)
    return walls + parts.gabled(2, 0.95, 1.5, STRAW).at(y=1.6) + parts.chimney(1).at(0.55, 2, -0.25)


def _furrows():
    return works.yard(3.3, 2.3, EARTH, y=0.07) + gable(2.9, 0.2, 0.45, shade(EARTH, 1.2)).row(4, z=0.52)


def _wheat(rows):
    sheaf = lathe([(0.07, 0), (0.19, 0.5), (0, 0.8)], [shade(STRAW, 0.95), _WHEAT], 4, caps=False)
    return join(sheaf.scaled(1, 0.85 + 0.1 * ((row * 2 + column * 5) % 3), 1).turned(4, 37 * column + 20 * row)
                .at(0.37 * (column - 3.5), 0.1, 0.52 * (row - 1.5)) for row in range(rows) for column in range(8))


def _field(crop):
    rails = fence(2.2).at(z=1.68).turned(yaw=90).paired()
    return works.yard(_WIDTH, _DEPTH) + (_furrows() + crop + rails).at(z=1.05)


def _built():
    return (_field(_wheat(4)) + _cottage().at(0.5, 0, -1.3) + haystack().at(-1.2, 0, -1.4) + sack().at(-0.95, 0, -0.55))


def _windmill():
    tower = lathe([(0.8, -0.3), (0.76, 0.6), (0.72, 0.6), (0.55, 2.8)], [parts.STONE_MID] * 2 + [PLASTER], caps=False)
    axle = beam((0, 2.7, 0), (0, 2.7, 1.15), 0.14, WOOD_DARK)
    return tower + parts.spire(0.78, 1.1, TILE).at(y=2.8) + parts.door(0.4, 0.9).at(z=0.7) + axle


def _sails():
    sail = box(0.08, 1.35, 0.08, WOOD) + panel(0.42, 1, PLASTER).two_sided().at(0.24, 0.33, 0)
    return join(sail.turned(roll=45 + 90 * i) for i in range(4))


def _upgraded():
    pumpkin = ball(0.24, _PUMPKIN, 6, 3).scaled(1, 0.8, 1).mottled(0.06) + cone(0.07, 0.34, _LEAF, 3)
    crop = _wheat(3) + pumpkin.row(5, x=0.58).at(0, 0.32, 0.8)
    return _field(crop) + _cottage().at(0.65, 0, -1.3) + _windmill().at(-1.05, 0, -1.35)


def looks():
    sprouts = cone(0.1, 0.3, _LEAF, 3).row(5, x=0.55).row(2, z=0.52).at(0, 0.15, 0.9)
    return {
        "plot": assemble(works.plot(_WIDTH, _DEPTH) + gable(2.5, 0.2, 0.45, EARTH).row(4, z=0.52).at(z=0.65) + sprouts
                         + haystack().scaled(0.8).at(-0.7, 0, -1.3)),
        "site": assemble(_furrows().at(z=1.1) + works.site(_WIDTH, 2.7).at(z=-0.9)),
        "built": assemble(_built()),
        "upgrading": assemble(_built() + works.scaffold(2.2, 1.9, 1.7).at(0.4, 0, -1.3)),
        "upgraded": assemble(_upgraded(), spinning("sails", _sails(), (-1.05, 2.7, -0.2), turns=1)),
    }
