"""The small things that stand about a yard."""

import random

from lowpoly.mesh import join
from lowpoly.palette import (GOLD, IRON, OURS, PLASTER, STEEL, STONE, STONE_DARK, STRAW, THEIRS, WOOD, WOOD_DARK,
                             WOOD_LIGHT, rgb, shade)
from lowpoly.shapes import ball, beam, box, cone, cylinder, disc, lathe, lump, panel, polygon

CUT_WOOD = rgb("ecc88a")
BURLAP = rgb("d8bd8a")


def barrel():
    profile = [(0.24, 0), (0.29, 0.16), (0.3, 0.22), (0.3, 0.42), (0.29, 0.48), (0.24, 0.64)]
    return lathe(profile, [WOOD, IRON, shade(WOOD, 1.15), IRON, WOOD], 6).topped(WOOD_LIGHT, 0.9)


def crate(size=0.55):
    inset = panel(size * 0.7, size * 0.7, WOOD).at(0, size * 0.15, size / 2 + 0.012).around(4)
    return box(size, size, size, WOOD_LIGHT) + inset + disc(size * 0.5, WOOD, 4).at(y=size + 0.012)


def sack():
    return lathe([(0.2, 0), (0.27, 0.2), (0.08, 0.46), (0.14, 0.56)], BURLAP, 5)


def log(length, thickness=0.36, bark=WOOD):
    """Lies along z on the ground."""
    trunk = beam((0, thickness / 2, -length / 2), (0, thickness / 2, length / 2), thickness, bark, sides=6)
    return trunk.mottled(0.08).painted(CUT_WOOD, lambda face: abs(face.normal()[2]) > 0.9)


def log_pile(length, base=3):
    return join(log(length - 0.12 * tier).row(base - tier, x=0.4).at(y=0.33 * tier) for tier in range(base))


def plank_stack(length, layers=3):
    return join(box(0.26, 0.09, length, shade(CUT_WOOD, 1 - 0.1 * (i % 2))).row(2, x=0.3)
                .turned(yaw=7 * (i % 2)).at(y=0.1 * i) for i in range(layers))


def block_pile():
    block = box(0.46, 0.3, 0.36, STONE)
    return (block.row(2, x=0.5).row(2, z=0.4) + block.turned(yaw=20).at(y=0.3)).mottled(0.06)


def stump(radius=0.3, bark=WOOD):
    return lathe([(radius * 1.3, 0), (radius, 0.14), (radius, 0.4)], bark, 6).topped(CUT_WOOD, 0.9)


def stone(radius, color=STONE_DARK, seed=0):
    rough = lump(radius, color).turned(25, seed * 47).roughened(radius * 0.16, seed)
    return rough.scaled(1, 0.75, 1).mottled(0.06, seed).at(y=radius * 0.35)


def rubble(width, depth, count, seed=0, size=0.3):
    """Fallen blocks strewn over a rectangle."""
    chance = random.Random(seed)

    def block():
        shape = box(1.4, 0.9, 1, chance.choice((STONE, STONE_DARK))).scaled(size * chance.uniform(0.6, 1.3))
        tumbled = shape.turned(chance.uniform(-25, 25), chance.uniform(0, 180))
        return tumbled.at(chance.uniform(-width, width) / 2, -0.03, chance.uniform(-depth, depth) / 2)

    return join(block() for _ in range(count))


def fence(length, color=WOOD_LIGHT):
    """Runs along x."""
    bays = max(1, round(length / 0.9))
    posts = box(0.12, 0.62, 0.12, shade(color, 0.8)).row(bays + 1, x=length / bays)
    return posts + box(length, 0.08, 0.06, color).row(2, y=0.22).at(y=0.33)


def haystack():
    return lathe([(0.42, 0), (0.48, 0.35), (0.3, 0.75), (0, 0.98)], STRAW, 7).mottled(0.07)


def wheel(radius, color=WOOD_DARK):
    """Turns about the x axis."""
    hub = cylinder(radius * 0.3, 0.16, IRON, 5).at(y=-0.08)
    return (cylinder(radius, 0.1, color).at(y=-0.05) + hub).turned(roll=90)


def target():
    rings = join(disc(outer, color, 10, inner) for outer, inner, color in (
        (0.42, 0.3, PLASTER), (0.3, 0.2, THEIRS), (0.2, 0.11, PLASTER), (0.11, 0, GOLD)))
    boss = cylinder(0.5, 0.14, STRAW, 10) + rings.at(y=0.155) + beam((0.1, 0.1, 0.1), (0.2, 0.7, 0.2), 0.04, WOOD_DARK)
    legs = beam((0.35, 0, 0.15), (0.1, 1, -0.25), 0.09, WOOD).paired() + beam((0, 0, -0.6), (0, 1, -0.25), 0.09, WOOD)
    return legs + boss.turned(pitch=58).at(0, 0.72, -0.06)


def training_dummy():
    frame = box(0.1, 1.1, 0.1, WOOD_DARK) + beam((-0.45, 0.9, 0), (0.45, 0.9, 0), 0.1, WOOD)
    return frame + cylinder(0.19, 0.52, STRAW, 6, top=0.24).at(y=0.48) + ball(0.18, BURLAP, 5, 3).at(y=1.2)


def spear_rack():
    spear = cylinder(0.035, 1.3, WOOD_LIGHT, 4) + cone(0.09, 0.3, STEEL, 4).at(y=1.3)
    frame = box(0.1, 0.9, 0.1, WOOD_DARK).at(x=0.45).paired() + box(1, 0.1, 0.1, WOOD_DARK).at(y=0.72)
    return frame + spear.turned(pitch=-12).at(z=0.24).row(3, x=0.27)


def pennant(height, color=OURS):
    cloth = polygon([(0, height, 0), (-0.7, height - 0.16, 0.08), (0, height - 0.36, 0)], color).two_sided()
    return cylinder(0.04, height + 0.05, WOOD_DARK, 4) + cloth


def lantern():
    return box(0.16, 0.22, 0.16, rgb("ffe08a")) + cone(0.17, 0.12, IRON, 4).at(y=0.22)


def ladder(height):
    rungs = round(height / 0.4)
    rails = box(0.07, height, 0.07, WOOD_LIGHT).at(x=0.22).paired()
    return rails + panel(0.44, 0.07, CUT_WOOD).two_sided().row(rungs, y=0.38).at(y=height / 2)
