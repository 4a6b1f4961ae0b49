"""Helmets, hats and what adorns them, with the neck at the origin. From the game's camera they are most of a unit."""

from lowpoly.mesh import join
from lowpoly.palette import GOLD, INK, rgb, shade
from lowpoly.shapes import beam, box, cone, lathe, loft, panel, plate, polygon
from lowpoly.vectors import polar

BONE = rgb("f3e9cf")
_BROW = 0.4


def _nape(color, flare=0.44):
    """Covers the sides and the back of the head."""
    return lathe([(flare, 0.06), (0.39, _BROW)], color, caps=False).where(lambda face: face.center()[2] < 0.1)


def pointed_helm(color, band):
    bowl = lathe([(0.42, _BROW), (0.42, 0.5), (0.29, 0.73), (0, 0.95)], [band, color, color])
    return bowl + _nape(shade(color, 0.8)) + panel(0.07, 0.2, band).at(0, 0.22, 0.39)


def round_helm(color, band):
    return lathe([(0.42, _BROW), (0.42, 0.5), (0.3, 0.72), (0, 0.8)], [band, color, color]) + _nape(color, 0.48)


def brimmed_hat(color, band, brim=0.62, crown=0.82):
    profile = [(brim, _BROW), (0.38, 0.5), (0.36, 0.6), (0.25, crown - 0.04), (0, crown)]
    return lathe(profile, [color, band, color, color]).turned(pitch=-8).at(0, 0.02, 0.04)


def great_helm(color, trim, glow=INK):
    """Hides the whole face."""
    bucket = lathe([(0.42, 0), (0.42, 0.5), (0.4, 0.6), (0.22, 0.76)], [color, trim, color])
    return bucket + panel(0.36, 0.1, glow).at(0, 0.32, 0.392) + panel(0.08, 0.24, glow).at(0, 0.1, 0.392)


def hood(color):
    """Open at the face, with a point that falls backward."""
    def ring(radius, y, back):
        return [polar(radius, 45 * i + 22.5, y)[:2] + (polar(radius, 45 * i + 22.5)[2] - back,) for i in range(8)]

    peak = loft([ring(0.45, _BROW + 0.02, 0), ring(0.33, 0.7, 0.05), ring(0.14, 0.86, 0.28), ring(0, 0.8, 0.68)], color)
    sides = lathe([(0.4, 0.05), (0.45, _BROW + 0.02)], color, caps=False).where(lambda face: face.center()[2] < 0.1)
    return peak + sides + lathe([(0.58, -0.14), (0.36, 0.08)], shade(color, 0.85), caps=False)


def cap(color, hair):
    """A huntsman's cap, drawn to a point over the brow."""
    brim = [(0, 0.56, 0.66), (0.44, 0.44, 0.08), (0.3, 0.5, -0.42), (-0.3, 0.5, -0.42), (-0.44, 0.44, 0.08)]
    middle = [(x * 0.75, 0.68, z * 0.6 - 0.04) for x, _, z in brim]
    return loft([brim, middle, [(0, 0.88, -0.22)] * 5], color) + _nape(hair, 0.38).at(y=0.08)


def bandana(color, hair):
    tails = polygon([(0, 0.5, -0.36), (0.3, 0.42, -0.8), (0.08, 0.3, -0.72)], color).two_sided().paired()
    return lathe([(0.39, _BROW), (0.36, 0.58), (0, 0.72)], color) + tails + _nape(hair, 0.36)


def mask(color):
    return lathe([(0.3, -0.04), (0.38, 0.19)], color, caps=False)


def beard(color):
    return box(0.2, 0.42, 0.1, color, top=(0.56, 0.26)).at(0, -0.24, 0.32)


def crest(color, height=0.42, width=0.16):
    """A brush that runs from the brow to the nape."""
    outline = [(0.26, 0), (0.36, height * 0.7), (0.02, height), (-0.42, height * 0.75), (-0.62, 0.05), (-0.4, -0.15)]
    return plate(outline, width, color).turned(yaw=-90).at(y=0.72)


def feather(color, length=0.8):
    blade = plate([(0, 0), (0.14, length * 0.55), (0, length), (-0.14, length * 0.6)], 0.04, color)
    return blade.turned(pitch=-50, roll=-25).at(0.28, 0.58, 0)


def horns(spread=0.3, rise=0.4, color=BONE):
    elbow = (0.36 + spread, 0.64, 0.04)
    return (beam((0.3, 0.54, 0), elbow, 0.19, color, tip=0.15)
            + beam((elbow[0] - 0.04, 0.59, 0.04), (elbow[0] + 0.04, 0.64 + rise, 0.14), 0.16, color, tip=0)).paired()


def wings(color):
    wing = plate([(0, 0), (0.3, 0.08), (0.46, 0.62), (0.1, 0.36)], 0.05, color)
    return wing.turned(yaw=30).at(0.36, 0.42, 0).paired()


def crown(color=GOLD, radius=0.36, y=0.62):
    point = polygon([(-0.14, 0, radius), (0.14, 0, radius), (0, 0.34, radius + 0.1)], color).two_sided()
    return join([lathe([(radius + 0.06, -0.08), (radius + 0.05, 0.06)], color, 6, caps=False), point.around(6)]).at(y=y)


def spike(color, height=0.35):
    return cone(0.1, height, color, sides=4).at(y=0.74)
