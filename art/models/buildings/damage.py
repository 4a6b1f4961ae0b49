"""Marks of a siege, laid over a standing building. Those on a wall face +z with their backs at z = 0."""

import random

from lowpoly import vectors
from lowpoly.mesh import join
from lowpoly.model import Model
from lowpoly.palette import FIRE, SOOT, THEIRS, WOOD_DARK, rgb
from lowpoly.shapes import beam, lathe, polygon

from ..architecture import LAMPLIGHT, decal

_SCORCH = rgb("6b645e")


def stages(*meshes):
    """The overlays, each shown on top of those before it."""
    return {f"damage{number}": Model.still(mesh.bottomless()) for number, mesh in enumerate(meshes, 1)}


def crack(length, seed=0):
    """Zigzags down from y = 0, thinning as it goes."""
    chance = random.Random(seed)
    joints = [((-1) ** i * chance.uniform(0.04, 0.17), -length * i / 4, 0.085 * (1 - i / 4.2)) for i in range(5)]
    return join(decal([(x0 - w0, y0), (x0 + w0, y0), (x1 + w1, y1), (x1 - w1, y1)], SOOT)
                for (x0, y0, w0), (x1, y1, w1) in zip(joints, joints[1:])).at(z=0.1)


def _splash(radius, color, seed):
    chance = random.Random(seed)
    rim = [vectors.polar(radius * chance.uniform(0.65, 1.1), 36 * i) for i in range(10)]
    return join(polygon([(0, 0, 0), rim[i - 1], rim[i]], color) for i in range(10))


def scorch(radius, seed=0):
    """A burn on the ground or a floor."""
    return _splash(radius, _SCORCH, seed).at(y=0.08) + _splash(radius * 0.6, SOOT, seed + 1).at(y=0.1)


def breach(radius, seed=0):
    """A blackened hole in a wall, centred on the origin."""
    return scorch(radius, seed).turned(pitch=90).at(z=0.03)


def stuck_arrows(count, spread, seed=0):
    chance = random.Random(seed)
    arrow = beam((0, 0, 0), (0, 0, 0.7), 0.05, WOOD_DARK) + beam((0, 0, 0.5), (0, 0, 0.75), 0.05, THEIRS, 3, tip=0.14)
    return join(arrow.turned(chance.uniform(-35, -5), chance.uniform(-30, 30))
                .at(chance.uniform(-spread, spread), chance.uniform(-0.4, 0.4), 0) for _ in range(count))


def flames(size=1.0):
    tongue = lathe([(0.15, 0), (0.3, 0.25), (0.17, 0.6), (0, 1.1)], [rgb("e8491f"), FIRE, LAMPLIGHT], 5)
    return (tongue + tongue.scaled(0.6).turned(pitch=18).at(z=0.22).around(3, 20)).scaled(size)
