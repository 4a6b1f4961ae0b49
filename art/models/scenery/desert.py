"""Sand, red mesas, palms and the bones of what came before."""

from lowpoly.mesh import join
from lowpoly.palette import GOLD, INK, WOOD, rgb, shade
from lowpoly.shapes import ball, beam, box, cone, dome, lathe, panel, polygon, pyramid

from ..clutter import stone
from . import nature

_ROCK, _SANDSTONE, _BONE = rgb("cf8a58"), rgb("efd29c"), rgb("fbf3dc")
_CACTUS, _FROND, _BLOSSOM = rgb("5aa55c"), rgb("4fae4a"), rgb("ff6f9c")


def _palm():
    knee, top = (0.25, 2, 0), (0.8, 4.1, 0)
    stem = beam((0, -0.5, 0), knee, 0.46, WOOD, tip=0.34) + beam(knee, top, 0.34, shade(WOOD, 1.2), tip=0.26)
    half = polygon([(0, 0, 0), (0, 0.55, 1.1), (0.45, 0.3, 1.1)], _FROND) + polygon(
        [(0, 0.55, 1.1), (0, -0.35, 2.3), (0.45, 0.3, 1.1)], shade(_FROND, 1.12))
    fronds = join(half.paired().turned(pitch=14 * (i % 2), yaw=360 * i / 7) for i in range(7))
    return stem + fronds.mottled(0.06).two_sided().at(*top)


def _cactus():
    def stem(radius, height):
        return lathe([(radius, 0), (radius, height - radius), (0, height)], _CACTUS, 5, caps=False)

    def arm(y, height):
        return beam((0, y, 0), (0.95, y + 0.15, 0), 0.36, _CACTUS) + stem(0.27, height).at(0.88, y, 0)

    return (stem(0.42, 3.9).at(y=-0.5) + arm(1.1, 1.4) + arm(1.6, 1.2).mirrored()).mottled(0.07)


def _acacia():
    def bough(x, y, z, radius):
        canopy = nature.foliage(radius, rgb("a3b04a"), int(radius * 10)).scaled(1, 0.32, 1).at(x, y, z)
        return beam((0, 1.2, 0), (x, y, z), 0.26, WOOD, sides=3, tip=0.12) + canopy

    return nature.trunk(0.24, 1.4, WOOD) + bough(0.7, 3.3, 0.1, 1.8) + bough(-1.1, 2.6, 0.3, 1.2)


def _prickly_pear():
    return (dome(0.42, 0.7, _CACTUS, 6).mottled(0.08) + dome(0.28, 0.45, _CACTUS, 5).at(0.55, 0, 0.2)
            + cone(0.14, 0.14, _BLOSSOM, 4).at(y=0.66))


def _obelisk():
    base = box(3, 0.8, 3, shade(_SANDSTONE, 0.9)).at(y=-0.5) + box(2, 0.35, 2, _SANDSTONE).at(y=0.3)
    glyphs = panel(0.26, 0.3, rgb("2f9a9a")).row(5, y=0.55).turned(pitch=-2.2).at(0, 2.6, 0.5).around(4)
    needle = box(1.1, 4, 1.1, _SANDSTONE, top=(0.8, 0.8)).at(y=0.65) + pyramid(0.8, 0.8, 0.8, GOLD).at(y=4.65)
    stumps = nature.column(0.42, 1.9, _SANDSTONE).at(2.2, 0, 1) + nature.column(0.42, 0.9, _SANDSTONE).at(-2.2, 0, 1.2)
    return base + needle + glyphs + stumps.mottled() + beam((-2.4, 0.3, -0.3), (-1.6, 0.3, -2), 0.75, _SANDSTONE, 6)


def _skeleton():
    def rib(size, z):
        bend = (beam((0, 1.9, 0), (0.95, 1.5, 0), 0.2, _BONE)
                + beam((0.9, 1.55, 0), (1.3, -0.3, 0.15), 0.2, _BONE, tip=0.1))
        return bend.paired().scaled(size).at(z=z)

    ribs = join(rib(size, 0.6 - 0.7 * i) for i, size in enumerate((0.9, 1, 0.9, 0.7)))
    spine = (beam((0, 1.8, 0.8), (0, 1.6, -1.2), 0.28, _BONE)
             + beam((0, 1.6, -1.2), (0.4, -0.1, -3), 0.28, _BONE, tip=0.1))
    horn = beam((0.4, 0.7, 0), (1.1, 1.5, -0.2), 0.26, _BONE, tip=0) + ball(0.17, INK, 4, 2).at(0.3, 0.72, 0.45)
    skull = (box(1.1, 0.8, 1, _BONE, top=(0.9, 0.8)) + box(0.7, 0.45, 0.9, _BONE, top=(0.5, 0.8)).at(z=0.85)
             + horn.paired())
    return (ribs + spine + skull.at(z=1.7)).turned(yaw=50)


def pieces():
    return {
        "tree1": _palm(),
        "tree2": _cactus(),
        "tree3": _acacia(),
        "rock1": nature.boulder(_ROCK, rgb("e5ab74")),
        "rock2": nature.rock_cluster(_ROCK),
        "cliff": nature.cliff([rgb("b8643f"), rgb("e2a56c"), rgb("cb7548")], rgb("eab97c")),
        "bush": _prickly_pear(),
        "tuft": nature.tuft(rgb("c9b45c")),
        "flower": stone(0.16, _ROCK),
        "reeds": nature.reeds(_FROND, rgb("d9e07a")),
        "flotsam": nature.lily_pads(_FROND, _BLOSSOM),
        "landmark1": _obelisk(),
        "landmark2": _skeleton(),
    }
