"""The solids that models are put together from. Unless it says otherwise, a shape stands on y = 0 around the y axis."""

import math

from . import vectors
from .mesh import Face, Mesh
from .palette import WHITE

FLAG_CELL = (1 / 4, 1 / 3)


def polygon(points, color):
    """One convex face, seen from the side on which its points run clockwise."""
    return Mesh([Face(tuple(points), color)])


def loft(rings, color, caps=True):
    """A skin over rings of equally many points, each running clockwise as seen from the next.

    `color` may be a list with one colour for each band. A ring may shrink to a point or a line.
    """
    colors = color if isinstance(color, list) else [color] * (len(rings) - 1)
    outlines = [(rings[0][::-1], colors[0]), (rings[-1], colors[-1])] if caps else []
    for lower, upper, band_color in zip(rings, rings[1:], colors):
        outlines += [((lower[i - 1], lower[i], upper[i], upper[i - 1]), band_color) for i in range(len(lower))]
    faces = (Face(tuple(dict.fromkeys(points)), face_color) for points, face_color in outlines)
    return Mesh(face for face in faces if vectors.length(face.area_vector()) > 1e-9)


def box(width, height, depth, color, top=None):
    """A block. `top` is the (width, depth) of its upper face, if it tapers."""
    def ring(x, z, y):
        return [(-x / 2, y, z / 2), (x / 2, y, z / 2), (x / 2, y, -z / 2), (-x / 2, y, -z / 2)]

    return loft([ring(width, depth, 0), ring(*(top or (width, depth)), height)], color)


def gable(width, height, depth, color):
    """A triangular prism with its ridge along x."""
    return box(width, height, depth, color, top=(width, 0))


def pyramid(width, height, depth, color):
    return box(width, height, depth, color, top=(0, 0))


def lathe(profile, color, sides=8, caps=True):
    """Spins (radius, y) points, listed from the bottom up, around the y axis. A flat side faces +z."""
    return loft([[vectors.polar(radius, 360 * (i + 0.5) / sides, y) for i in range(sides)] for radius, y in profile],
                color, caps)


def cylinder(radius, height, color, sides=8, top=None):
    """`top` is the upper radius, if it tapers."""
    return lathe([(radius, 0), (radius if top is None else top, height)], color, sides)


def cone(radius, height, color, sides=8):
    return cylinder(radius, height, color, sides, top=0)


def ball(radius, color, sides=6, bands=4):
    """A faceted sphere centred on the origin."""
    angles = [math.pi * i / bands for i in range(bands + 1)]
    return lathe([(round(radius * math.sin(a), 9), -radius * math.cos(a)) for a in angles], color, sides)


def dome(radius, height, color, sides=8, bands=2):
    angles = [math.pi / 2 * i / bands for i in range(bands + 1)]
    return lathe([(round(radius * math.cos(a), 9), height * math.sin(a)) for a in angles], color, sides)


def lump(radius, color):
    """An icosahedron centred on the origin: roughened, it makes a stone or a crown of leaves."""
    lower, upper = ([vectors.polar(0.894 * radius, 72 * i + turn, y * radius) for i in range(5)]
                    for turn, y in ((0, -0.447), (36, 0.447)))
    return Mesh(Face(points, color) for i in range(5) for points in (
        ((0, -radius, 0), lower[i], lower[i - 1]), (lower[i - 1], lower[i], upper[i - 1]),
        (lower[i], upper[i], upper[i - 1]), (upper[i - 1], upper[i], (0, radius, 0))))


def disc(radius, color, sides=12, hole=0.0):
    """A flat disc or ring that looks up."""
    return lathe([(radius, 0), (hole, 0)], color, sides, caps=False)


def panel(width, height, color):
    """A flat rectangle that faces +z."""
    return polygon([(-width / 2, 0, 0), (width / 2, 0, 0), (width / 2, height, 0), (-width / 2, height, 0)], color)


def plate(outline, thickness, color):
    """A convex outline of (x, y) points, in either order, given a thickness along z and centred on z = 0."""
    if Face(tuple((x, y, 0) for x, y in outline), color).normal()[2] < 0:
        outline = outline[::-1]
    return loft([[(x, y, z) for x, y in outline] for z in (-thickness / 2, thickness / 2)], color)


def aimed(mesh, start, end):
    """Moves an upright mesh to `start` and points its y axis at `end`."""
    x, y, z = vectors.subtract(end, start)
    pitch, yaw = math.atan2(math.hypot(x, z), y), math.atan2(x, z)
    return mesh.turned(pitch=math.degrees(pitch), yaw=math.degrees(yaw)).at(*start)


def beam(start, end, thickness, color, sides=4, tip=None):
    """A bar between two points. `tip` is its thickness at the end, if it tapers."""
    to_radius = 0.5 / math.cos(math.pi / sides)
    top = None if tip is None else tip * to_radius
    return aimed(cylinder(thickness * to_radius, math.dist(start, end), color, sides, top), start, end)


def flag_cloth(width, height, folds=4, ripple=0.07):
    """Rippling two-sided cloth that shows the player's flag. It flies from the y axis toward -x, hanging from y = 0."""
    def point(along, down):
        return (-width * along, -height * down, ripple * width * math.sin(along * 2 * math.pi))

    faces = []
    for fold in range(folds):
        near, far = fold / folds, (fold + 1) / folds
        corners = ((near, 0), (far, 0), (far, 1), (near, 1))
        faces.append(Face(tuple(point(*corner) for corner in corners), WHITE,
                          tuple((u * FLAG_CELL[0], v * FLAG_CELL[1]) for u, v in corners)))
    return Mesh(faces).two_sided()
