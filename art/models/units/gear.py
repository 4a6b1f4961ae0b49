"""Weapons and shields, with the grip at the origin, and what is worn on the back. All oversized, to read from afar."""

from lowpoly.mesh import join
from lowpoly.palette import GOLD, IRON, LEATHER, PLASTER, STEEL, WOOD, WOOD_DARK, WOOD_LIGHT, rgb, shade
from lowpoly.shapes import beam, box, cone, cylinder, lathe, loft, lump, plate, polygon

BLADE = rgb("eef3f8")


def _blade(width, start, end, color=BLADE):
    def ring(half, y):
        return [(0, y, half * 0.45), (half, y, 0), (0, y, -half * 0.45), (-half, y, 0)]

    return loft([ring(width * 0.42, start), ring(width / 2, end - width), ring(0, end)], color, caps=False)


def _shaft(low, high, color=WOOD, thickness=0.08):
    return beam((0, low, 0), (0, high, 0), thickness, color)


def _carried(mesh, lean=22):
    return mesh.turned(pitch=lean, roll=-8)


def sword(length=1.05, width=0.2, hilt=GOLD):
    guard = box(width + 0.22, 0.08, 0.1, hilt).at(y=0.11)
    return _carried(_shaft(-0.2, 0.11, hilt) + guard + _blade(width, 0.19, length))


def spear(length, pennant=None):
    mesh = _shaft(-0.65, length - 0.4, WOOD_LIGHT) + _blade(0.24, length - 0.45, length + 0.1)
    if pennant:
        corners = [(0, length - 0.48, 0), (0.55, length - 0.68, -0.15), (0, length - 0.85, 0)]
        mesh += polygon(corners, pennant).two_sided()
    return _carried(mesh, lean=10)


def axe(length=0.9, head=0.42, double=False, color=STEEL):
    bit = plate([(0, -0.18), (0.8, -0.55), (1, 0), (0.8, 0.55), (0, 0.18)], 0.17, color).scaled(head)
    bits = (bit.paired() if double else bit).turned(yaw=-50).at(y=length - head * 0.4)
    return _carried(_shaft(-0.25, length, WOOD_DARK, 0.09) + bits)


def hammer(color, band):
    head = box(0.4, 0.36, 0.7, color) + box(0.44, 0.42, 0.2, band).at(y=-0.03)
    return _carried(_shaft(-0.3, 0.85, WOOD_DARK, 0.1) + head.turned(yaw=25).at(y=0.8))


def mace(color):
    return _carried(_shaft(-0.2, 0.75, IRON) + lump(0.27, color).at(y=0.88) + cone(0.09, 0.25, BLADE, 4).at(y=1.08))


def club():
    trunk = lathe([(0.07, -0.2), (0.11, 0.3), (0.26, 0.95), (0.14, 1.15)], [WOOD_DARK, WOOD, WOOD], sides=6)
    return _carried(trunk + cone(0.07, 0.2, STEEL, 3).turned(pitch=90).at(0, 0.86, 0.19).around(4, 30))


def bow(height, color=WOOD_LIGHT):
    tip, bend = (0, height / 2, -0.24), (0, height * 0.27, 0.02)
    limb = beam((0, 0, 0.06), bend, 0.1, color) + beam(bend, tip, 0.1, color, tip=0.05)
    string = beam((0, -height / 2, -0.24), tip, 0.025, PLASTER, sides=3)
    return (limb + limb.scaled(1, -1, 1) + string).turned(yaw=-45).turned(pitch=12, roll=20).at(y=0.05)


def crossbow(span=1.0, color=STEEL):
    tip = (span / 2, 0.1, 0.42)
    prod = beam((0, 0.1, 0.68), tip, 0.11, color, tip=0.06) + beam(tip, (0, 0.14, 0.15), 0.025, PLASTER, sides=3)
    return (box(0.14, 0.13, 1.0, WOOD).at(0, 0.02, 0.28) + prod.paired()).turned(pitch=-8)


def _strapped(shield):
    """Tips a shield that faces +z so that the camera above sees its face."""
    return shield.turned(pitch=-16, yaw=-22).at(0, 0.05, 0.17)


def round_shield(color, rim, radius=0.42):
    profile = [(radius, 0), (radius * 0.8, 0.06), (radius * 0.3, 0.08), (0, 0.19)]
    return _strapped(lathe(profile, [rim, color, rim]).turned(pitch=90))


def _blazoned(outline, color, rim, emblem):
    field = [(x * 0.78, y * 0.8, 0.045) for x, y in outline]
    charge = [(0, -0.22, 0.05), (0.15, 0.03, 0.05), (0, 0.26, 0.05), (-0.15, 0.03, 0.05)]
    return plate(outline, 0.08, rim) + polygon(field, color) + polygon(charge, emblem)


def kite_shield(color, rim, size=1.0):
    outline = [(0, -0.56), (0.34, -0.14), (0.38, 0.42), (-0.38, 0.42), (-0.34, -0.14)]
    return _strapped(_blazoned(outline, color, rim, rim).scaled(size))


def _tall_shield(color, rim, emblem):
    outline = [(-0.42, -0.62), (0.42, -0.62), (0.46, 0.5), (0, 0.7), (-0.46, 0.5)]
    return _blazoned(outline, color, rim, emblem)


def tower_shield(color, rim, emblem):
    return _tall_shield(color, rim, emblem).scaled(1.15).turned(pitch=-12, yaw=-8).at(0.16, 0.08, 0.26)


def pavise(color, rim):
    """A crossbowman's shield, slung on his back."""
    return _tall_shield(color, rim, rim).scaled(0.85).turned(pitch=-12, yaw=180).at(0, 0.92, -0.52)


def quiver(fletching):
    feathers = box(0.1, 0.28, 0.1, fletching, top=(0.28, 0.2)).at(y=0.7)
    return (cylinder(0.14, 0.7, LEATHER, 5) + feathers).turned(pitch=-14, roll=-32).at(-0.1, 0.62, -0.42)


def cape(color, hem, width=0.62):
    """Falls from the shoulders in three folds, standing well off the back."""
    def row(share):
        half, y, z = 0.36 + (width - 0.36) * share, 1.2 - 0.95 * share, -0.26 - 0.5 * share
        return [(half * x, y, z + fold * share) for x, fold in ((-1, 0.2), (-0.4, -0.04), (0.4, -0.04), (1, 0.2))]

    bands = ((row(0), row(0.88), color), (row(0.88), row(1), hem))
    cloth = join(polygon([upper[i], upper[i + 1], lower[i + 1], lower[i]], band_color)
                 for upper, lower, band_color in bands for i in range(3))
    return cloth + cloth.flipped().painted(shade(color, 0.85))


def standard(color, emblem):
    """A pennon on a pole, carried on the back."""
    cloth = plate([(0, 0), (0.62, 0.08), (0.62, 0.55), (0, 0.6)], 0.03, color)
    charge = plate([(0.3, 0.14), (0.44, 0.31), (0.3, 0.48), (0.16, 0.31)], 0.05, emblem)
    return (_shaft(0, 1.95, emblem, 0.06) + (cloth + charge).at(y=1.3)).turned(pitch=-12).at(0, 0.7, -0.4)
