"""Meshes are immutable lists of flat faces. Every operation returns a new mesh, and `+` joins two."""

import random
from typing import NamedTuple, Optional

from . import vectors
from .palette import shade


class Face(NamedTuple):
    """A convex polygon, wound so that the cross product of its first two edges points outward."""

    points: tuple
    color: tuple
    uvs: Optional[tuple] = None  # Only cloth that shows the player's flag has texture coordinates.

    def flipped(self):
        return Face(self.points[::-1], self.color, self.uvs and self.uvs[::-1])

    def area_vector(self):
        total = (0.0, 0.0, 0.0)
        for a, b in zip(self.points, self.points[1:] + self.points[:1]):
            total = vectors.add(total, vectors.cross(a, b))
        return vectors.scale(total, 0.5)

    def normal(self):
        return vectors.normalize(self.area_vector())

    def center(self):
        return tuple(sum(axis) / len(self.points) for axis in zip(*self.points))


class Mesh:
    def __init__(self, faces=()):
        self.faces = tuple(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    def warped(self, move):
        """Passes every point through `move`."""
        return Mesh(face._replace(points=tuple(map(move, face.points))) for face in self.faces)

    def at(self, x=0.0, y=0.0, z=0.0):
        return self.warped(lambda point: vectors.add(point, (x, y, z)))

    def turned(self, pitch=0.0, yaw=0.0, roll=0.0):
        """Rolls, then pitches, then yaws about the origin."""
        rotation = vectors.quaternion(pitch, yaw, roll)
        return self.warped(lambda point: vectors.rotate(rotation, point))

    def scaled(self, x, y=None, z=None):
        """Scales about the origin, evenly when given one factor."""
        y, z = (x, x) if y is None else (y, z)
        result = self.warped(lambda point: (point[0] * x, point[1] * y, point[2] * z))
        return result.flipped() if x * y * z < 0 else result

    def flipped(self):
        return Mesh(face.flipped() for face in self.faces)

    def two_sided(self):
        return self + self.flipped()

    def mirrored(self):
        """The mirror image across x = 0."""
        return self.scaled(-1, 1, 1)

    def paired(self):
        """The mesh together with its mirror image."""
        return self + self.mirrored()

    def around(self, count, start=0.0):
        """Copies spread evenly around the y axis."""
        return join(self.turned(yaw=start + 360 * i / count) for i in range(count))

    def row(self, count, x=0.0, y=0.0, z=0.0):
        """Copies a step apart, centred on the mesh's own place."""
        return join(self.at(*vectors.scale((x, y, z), i - (count - 1) / 2)) for i in range(count))

    def where(self, keep):
        return Mesh(filter(keep, self.faces))

    def bottomless(self):
        """Drops the faces that look straight down, which a camera above never sees."""
        return self.where(lambda face: face.normal()[1] > -0.95)

    def painted(self, color, where=lambda face: True):
        return Mesh(face._replace(color=color) if where(face) else face for face in self.faces)

    def topped(self, color, steepest=0.6):
        """Paints the faces that look up: snow, moss, a worn edge."""
        return self.painted(color, lambda face: face.normal()[1] > steepest)

    def mottled(self, amount=0.05, seed=0):
        """Makes each face a little lighter or darker."""
        chance = random.Random(seed)
        return Mesh(face._replace(color=shade(face.color, 1 + chance.uniform(-amount, amount))) for face in self.faces)

    def triangulated(self):
        return Mesh(Face((face.points[0], b, c), face.color)
                    for face in self.faces for b, c in zip(face.points[1:], face.points[2:]))

    def roughened(self, amount, seed=0):
        """Nudges each corner at random. Faces that shared a corner still do."""
        chance = random.Random(seed)
        nudges = {}

        def nudge(point):
            corner = tuple(round(axis, 4) for axis in point)
            if corner not in nudges:
                nudges[corner] = tuple(chance.uniform(-amount, amount) for _ in point)
            return vectors.add(point, nudges[corner])

        return self.triangulated().warped(nudge)


def join(meshes):
    return Mesh(face for mesh in meshes for face in mesh.faces)
