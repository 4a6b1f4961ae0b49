"""The camp from which a wave sets out. It opens toward +z."""

from lowpoly import vectors
from lowpoly.mesh import Mesh, join
from lowpoly.palette import INK, THEIRS, THEIRS_DARK, WOOD, WOOD_DARK, WOOD_LIGHT
from lowpoly.shapes import lathe

from .. import architecture
from ..buildings.damage import flames, scorch
from ..clutter import barrel, crate, pennant, spear_rack, stone


def _tent(radius):
    walls = lathe([(1, -0.3), (0.92, 0.65)], THEIRS_DARK, caps=False)
    roof = lathe([(1.1, 0.6), (0.4, 1.2), (0, 1.8)], THEIRS, caps=False)
    striped = Mesh(face._replace(color=INK) if i % 2 else face for i, face in enumerate(roof.faces))
    entrance = architecture.decal([(-0.3, 0), (0.3, 0), (0, 0.65)], INK).at(z=0.92)
    return (walls + striped + entrance).scaled(radius) + pennant(0.9, THEIRS).at(y=radius * 1.7)


def _palisade():
    stake = lathe([(0.2, -0.4), (0.2, 1.3), (0, 1.8)], [WOOD, WOOD_LIGHT], 4, caps=False)
    return join(stake.scaled(1, 0.85 + 0.1 * (i % 3), 1).turned(pitch=10).at(z=3.9).turned(yaw=100 + 8 * i)
                for i in range(21)).mottled(0.08)


def enemy_camp():
    hearth = scorch(0.8) + flames(0.9) + join(stone(0.17, seed=i).at(*vectors.polar(0.5, 72 * i)) for i in range(5))
    standard = lathe([(0.07, 0), (0.07, 3)], WOOD_DARK, 4) + architecture.hanging(0.8, 1.5, THEIRS).at(y=2.9).around(2)
    return (_tent(1.6).at(z=-1.7) + _tent(1.1).turned(yaw=-40).at(2.4, 0, -0.1).paired() + _palisade() + hearth.at(z=1)
            + standard.at(3.3, 0, 1.6).paired() + spear_rack().at(1.6, 0, 1.5) + barrel().at(-1.5, 0, 1.5)
            + crate().at(-2.1, 0, 1.6))
