"""Plants and rocks, which each land colours in its own way."""

import random

from lowpoly import vectors
from lowpoly.mesh import join
from lowpoly.palette import WOOD_DARK, shade
from lowpoly.shapes import beam, cone, cylinder, lathe, lump, polygon

from ..clutter import stone


def trunk(radius, height, color=WOOD_DARK):
    """Reaches below the ground, so that it can stand on a slope."""
    return lathe([(radius * 1.3, -0.5), (radius * 0.75, height)], color, 4, caps=False)


def conifer(height, radius, color, tiers=3, snow=None):
    def tier(i):
        share = i / tiers
        reach, rise = radius * (1 - 0.72 * share), height * (0.47 - 0.12 * share)
        needles = shade(color, 0.92 + 0.3 * share)
        if snow:
            boughs = lathe([(reach, 0), (reach * 0.76, rise * 0.24), (0, rise)], [needles, snow], 5, caps=False)
        else:
            boughs = lathe([(reach, 0), (0, rise)], needles, 7, caps=False)
        return boughs.turned(yaw=35 * i).at(y=height * (0.15 + 0.68 * share))

    return trunk(0.24, height * 0.25) + join(map(tier, range(tiers))).mottled(0.04)


def foliage(radius, color, seed=0):
    leaves = lump(radius, color).turned(20, seed * 40).roughened(radius * 0.1, seed)
    return leaves.topped(shade(color, 1.1), 0.55).mottled(0.04, seed)


def broadleaf(height, radius, color, bark=WOOD_DARK):
    middle = height - radius
    return (trunk(0.3, middle, bark) + foliage(radius, color).scaled(1, 0.9, 1).at(y=middle)
            + foliage(radius * 0.64, shade(color, 0.92), 1).at(radius * 0.7, middle - radius * 0.35, radius * 0.2)
            + foliage(radius * 0.58, shade(color, 1.06), 2).at(-radius * 0.55, middle - radius * 0.3, -radius * 0.5))


def slender(height, radius, color, bark=WOOD_DARK):
    profile = [(radius * 0.45, height * 0.22), (radius, height * 0.42), (radius * 0.75, height * 0.76), (0, height)]
    leaves = lathe(profile, [shade(color, 0.9), color, shade(color, 1.1)], 6, caps=False)
    return trunk(0.2, height * 0.3, bark) + leaves.roughened(0.12).mottled(0.04)


def bare_tree(height, color, tips=None):
    def limb(start, end, thickness):
        return beam(start, end, thickness, tips or color, sides=3, tip=0)

    fork = (0.15, height * 0.5, 0)
    limbs = [limb(fork, (-0.2, height, 0.1), 0.3)]
    for i in range(4):
        start = (0.1, height * (0.3 + 0.07 * i), 0)
        elbow = vectors.polar(height * (0.26 - 0.02 * i), 100 * i, start[1] + height * 0.14)
        end = vectors.polar(height * 0.3, 100 * i + 20, elbow[1] + height * 0.3)
        limbs += [beam(start, elbow, 0.22, color, sides=3, tip=0.17), limb(elbow, end, 0.18)]
    return beam((0, -0.5, 0), fork, 0.62, color, tip=0.3) + join(limbs)


def bush(color, berries=None):
    leaves = foliage(0.62, color).at(y=0.3) + foliage(0.45, shade(color, 1.08), 1).at(0.55, 0.2, 0.2)
    if not berries:
        return leaves
    return leaves + join(cone(0.1, 0.14, berries, 3).at(*vectors.polar(0.33, 90 * i, 0.72)) for i in range(4))


def tuft(color, height=0.42):
    """Blades that lean well out, so that their upper sides catch the sun."""
    blade = polygon([(0.1, 0, 0.02), (-0.1, 0, 0.02), (0, height, 0.32)], color)
    return join(blade.scaled(0.75 + 0.12 * (i % 3)).turned(yaw=72 * i) for i in range(5)).two_sided()


def flowers(*colors):
    return join(polygon([vectors.polar(0.16, 72 * petal) for petal in range(5)], color)
                .turned(pitch=15).at(*vectors.polar(0.3, 130 * i, 0.2))
                for i, color in enumerate(colors))


def boulder(color, cap=None):
    rock = stone(1, color, 1)
    return rock.topped(cap, 0.75) if cap else rock


def rock_cluster(color, cap=None):
    rocks = (stone(0.75, color, 2).scaled(1, 1.5, 1) + stone(0.5, color, 3).at(0.8, 0, 0.3)
             + stone(0.3, color, 4).at(-0.5, 0, 0.7))
    return rocks.topped(cap, 0.75) if cap else rocks


def cliff(strata, cap):
    """A flat-topped crag about five metres across, banded in the colours of `strata` from the bottom up."""
    def stack(radius, height, seed):
        profile = [(radius * 1.15, -1.5), (radius, height * 0.4), (radius * 0.96, height * 0.72),
                   (radius * 0.8, height),
                   (0, height + 0.2)]
        return lathe(profile, [*strata, cap], 5, caps=False).roughened(radius * 0.11, seed).mottled(0.05, seed)

    return stack(2.3, 4, 1) + stack(1.5, 2.3, 2).turned(yaw=30).at(1.7, 0, 1.1)


def crystals(color, height, count=3, seed=0):
    chance = random.Random(seed)
    shard = lathe([(0.12, -0.1), (0.17, 0.72), (0, 1)], [color, shade(color, 1.25)], 4, caps=False)
    leaning = (shard.scaled(height * chance.uniform(0.45, 0.75)).turned(pitch=chance.uniform(18, 38)).at(z=height * 0.1)
               .turned(yaw=360 * i / (count - 1)) for i in range(count - 1))
    return (shard.scaled(height) + join(leaning)).mottled(0.08, seed)


def column(radius, height, color):
    return cylinder(radius, height + 1, color, 6).at(y=-1)


def reeds(color, heads):
    def stalk(height):
        return cone(0.05, height, color, 3) + lathe([(0, 0), (0.07, 0.1), (0, 0.34)], heads, 3).at(y=height - 0.3)

    stalks = join(stalk(1.1 + 0.15 * i).turned(pitch=10).at(z=0.12).turned(yaw=120 * i) for i in range(3))
    return stalks + tuft(color, 0.9).scaled(1.3, 1, 1.3)


def lily_pads(color, blossom):
    def pad(radius):
        return join(polygon([(0, 0, 0), vectors.polar(radius, 55 * i), vectors.polar(radius, 55 * i + 55)], color)
                    for i in range(6))

    pads = pad(0.42) + pad(0.3).turned(yaw=140).at(0.7, 0, 0.3) + pad(0.22).turned(yaw=250).at(0.1, 0, -0.7)
    return (pads.mottled(0.04) + cone(0.16, 0.14, blossom, 5).at(-0.08, 0.02, -0.05)).at(y=0.04)


def floes(edge, top):
    """Slabs of ice, or of cooled lava."""
    def slab(radius, seed):
        plate = lathe([(radius, -0.3), (radius * 0.85, 0.3), (0, 0.4)], [edge, top], 5, caps=False)
        return plate.roughened(0.2 * radius, seed).scaled(1, 0.35, 1)

    return slab(0.7, 1) + slab(0.36, 2).at(1.05, 0, 0.4)
