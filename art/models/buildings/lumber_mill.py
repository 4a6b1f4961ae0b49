"""The lumber mill: a log cabin with a saw bench before it. An upgrade adds a loft and a crane."""

from lowpoly import vectors
from lowpoly.mesh import join
from lowpoly.palette import GOLD, IRON, STEEL, WOOD, WOOD_DARK, WOOD_LIGHT, rgb
from lowpoly.shapes import beam, box, cylinder, plate, polygon

from .. import architecture as parts
from ..clutter import BURLAP, log, log_pile, plank_stack, stump
from . import works
from .assembly import assemble, spinning

_SIZE = 3.5
_SHINGLES = rgb("c98a48")
_CABIN = (0.45, 0, -0.8)
_SAW = (0.1, 0.62, 1.15)


def _saw_blade():
    teeth = polygon([vectors.polar(0.44, 0), vectors.polar(0.62, 4), vectors.polar(0.44, 36)], STEEL).two_sided()
    blade = cylinder(0.48, 0.03, STEEL, 10) + teeth.around(10) + cylinder(0.14, 0.1, IRON, 5).at(y=-0.03)
    return blade.turned(pitch=90)


def _axe_in_stump():
    head = plate([(0, 0.4), (0.26, 0.36), (0.2, 0.62), (0.08, 0.62)], 0.06, STEEL)
    return stump() + head.at(x=-0.1) + beam((0, 0.55, 0), (-0.5, 0.9, 0), 0.06, WOOD_LIGHT)


def _yard():
    bench = box(2.3, 0.12, 0.62, WOOD_LIGHT).at(y=0.45) + box(0.14, 0.45, 0.56, WOOD_DARK).at(x=0.95).paired()
    work = log(1).turned(yaw=90).at(0.95, 0.57, 0) + plank_stack(0.7, 2).turned(yaw=90).at(-0.9, 0.57, 0)
    return (works.yard(_SIZE, _SIZE) + (bench + work).at(_SAW[0], 0, _SAW[2])
            + log_pile(1.7).scaled(0.9).at(-1.25, 0, -0.6)
            + _axe_in_stump().at(-1.4, 0, 0.85))


def _cabin():
    front = parts.door(0.55, 1.1, WOOD_DARK).at(x=0.45) + parts.shuttered_window().at(-0.42, 0.6, 0.04)
    return parts.log_walls(1.9, 1.6, 1.4) + front.at(z=0.86)


def _built():
    roof = parts.gabled(2.1, 0.9, 1.6, _SHINGLES, WOOD_LIGHT) + parts.chimney(1).at(0.6, 0.3, -0.3)
    return _yard() + (_cabin() + roof.at(y=1.6)).at(*_CABIN)


def _crane():
    jib = beam((0, 2.6, 0), (0, 3.3, 1.4), 0.15, WOOD_LIGHT) + beam((0, 3.3, 0), (0, 3.3, 1.4), 0.05, BURLAP)
    load = beam((0, 3.3, 1.35), (0, 2.2, 1.35), 0.04, BURLAP) + log(1.2).turned(yaw=70).at(0, 1.9, 1.35)
    return box(0.2, 3.45, 0.2, WOOD) + jib + load


def _upgraded():
    windows = join(parts.lit_window(0.32, 0.5).at(x, 0.22, 0.9) for x in (-0.55, 0.55))
    loft = parts.timbered_walls(2.2, 1.1, 1.8) + windows
    roof = parts.gabled(2.2, 1, 1.8, _SHINGLES, ridge=GOLD) + parts.chimney(1.1).at(0.6, 0.3, -0.3)
    return _yard() + (_cabin() + loft.at(y=1.6) + roof.at(y=2.7)).at(*_CABIN) + _crane().at(-1.45, 0, -1.55)


def looks():
    saw = spinning("saw", _saw_blade(), _SAW, turns=3)
    return {
        "plot": assemble(works.plot(_SIZE, _SIZE) + _axe_in_stump().at(0.7, 0, -0.6)
                         + log_pile(1.3, 2).at(-0.7, 0, -0.5)),
        "site": assemble(works.site(_SIZE, _SIZE)),
        "built": assemble(_built(), saw),
        "upgrading": assemble(_built() + works.scaffold(2.1, 2.2, 1.7).at(*_CABIN)),
        "upgraded": assemble(_upgraded(), saw),
    }
