"""The mine: a timbered adit in a crag, with a cart on its rails. An upgrade raises a winding tower."""

from lowpoly.mesh import join
from lowpoly.palette import GOLD, INK, IRON, OURS, STEEL, STONE, WOOD, WOOD_DARK, WOOD_LIGHT, rgb
from lowpoly.shapes import beam, box, cone, lathe

from .. import architecture as parts
from ..clutter import BURLAP, block_pile, lantern, stone, wheel
from . import works
from .assembly import assemble, spinning

_SIZE = 3.5
_CRAG = rgb("9396a3")
_WINDING_WHEEL = (0, 3.55, -0.7)


def _crag():
    masses = ((1.5, 0, 0.5, -0.65), (1, 1.05, 0, -0.5), (1.05, -1, 0.1, -0.7), (0.5, 1.3, 0, 0.35),
              (0.45, -1.25, 0, 0.3))
    rocks = join(stone(radius, _CRAG, seed).scaled(0.9, 1.15, 0.75).at(*place)
                 for seed, (radius, *place) in enumerate(masses))
    return rocks.topped(rgb("b4b6bf"), 0.8).mottled(0.04)


def _adit():
    frame = box(0.22, 1.4, 0.26, WOOD).at(x=0.6).paired() + box(1.7, 0.24, 0.34, WOOD_LIGHT).at(y=1.35)
    tunnel = box(1.1, 1.36, 0.8, INK).at(z=-0.36) + parts.plank_deck(1.5, 0.9, WOOD).at(0, 1.55, -0.5)
    return (frame + tunnel + lantern().at(0.8, 1, 0.2)).at(z=0.5)


def _track():
    sleepers = box(0.9, 0.1, 0.14, WOOD_DARK).row(4, z=0.32)
    return (sleepers + box(0.06, 0.16, 1.25, STEEL).at(x=0.28).paired()).at(z=1.1)


def _cart():
    tub = box(0.55, 0.42, 0.65, IRON, top=(0.72, 0.82)).at(y=0.28)
    load = join(stone(0.22, STONE, i).at(0.14 * (-1) ** i, 0.68, 0.17 * (i - 1)) for i in range(3))
    return tub + load + wheel(0.15).at(0.32, 0.28, 0).row(2, z=0.42).paired()


def _pick():
    head = beam((0, 0.85, 0), (0.36, 0.74, 0), 0.1, STEEL, tip=0.02).paired()
    return (box(0.07, 0.9, 0.07, WOOD_LIGHT) + head).turned(pitch=-25, roll=12)


def _built():
    return (works.yard(_SIZE, _SIZE) + _crag() + _adit() + _track() + _cart().at(z=1.25)
            + block_pile().scaled(0.85).at(-1.1, 0, 1.2) + _pick().at(1.15, 0, 1.05))


def _winding_wheel():
    rim = lathe([(0.52, -0.07), (0.66, -0.07), (0.66, 0.07), (0.52, 0.07), (0.52, -0.07)], OURS, 10, caps=False)
    return (rim + beam((0, 0, -0.55), (0, 0, 0.55), 0.08, GOLD).around(3).scaled(1, 0.9, 1)).turned(pitch=90)


def _upgraded():
    _, height, z = _WINDING_WHEEL
    trestle = (beam((0.85, 1, 0.45), (0.08, height, 0.2), 0.16, WOOD).paired()
               + box(1.1, 0.14, 0.14, WOOD_LIGHT).at(0, 2.5, 0.32))
    rope = beam((0.62, height, 0), (0.62, 1.6, 0), 0.05, BURLAP) + beam((0, height, -0.3), (0, height, 0.3), 0.14, IRON)
    vein = cone(0.14, 0.55, GOLD, 4).turned(pitch=25).around(3)
    porch = parts.tiled_roof(1, 0.45, 1.9, OURS, GOLD).turned(yaw=90).at(0, 1.55, 0.3)
    return (_built() + (trestle.around(2) + rope).at(z=z) + porch + vein.at(1.2, 1, -0.25) + vein.at(-1.2, 1.15, -0.35)
            + block_pile().scaled(0.7).at(1.2, 0, 1.35))


def looks():
    outcrop = stone(0.7, _CRAG).at(0.3, 0, -0.6) + stone(0.45, _CRAG, 1).at(-0.65, 0, -0.5) + _pick().at(0.5, 0, 0.3)
    return {
        "plot": assemble(works.plot(_SIZE, _SIZE) + outcrop),
        "site": assemble(works.yard(_SIZE, _SIZE) + _crag() + works.scaffold_side(2.4, 1.6).at(z=0.5)
                         + works.hoist(3).at(1.4, 0, 0.9)),
        "built": assemble(_built()),
        "upgrading": assemble(_built() + works.scaffold(1.8, 2.8, 1.4).at(z=-0.6)),
        "upgraded": assemble(_upgraded(), spinning("wheel", _winding_wheel(), _WINDING_WHEEL, turns=1)),
    }
