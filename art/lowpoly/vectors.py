"""Vectors and quaternions as plain tuples."""

import math


def add(a, b):
    return tuple(p + q for p, q in zip(a, b))


def subtract(a, b):
    return tuple(p - q for p, q in zip(a, b))


def scale(a, factor):
    return tuple(p * factor for p in a)


def lerp(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    return scale(a, 1 / length(a))


def polar(radius, degrees, y=0.0):
    """The point at a distance from the y axis, in the direction that a yaw of `degrees` faces."""
    angle = math.radians(degrees)
    return (radius * math.sin(angle), y, radius * math.cos(angle))


def quaternion(pitch=0.0, yaw=0.0, roll=0.0):
    """The rotation (x, y, z, w) that rolls, then pitches, then yaws."""
    sx, sy, sz = (math.sin(math.radians(angle) / 2) for angle in (pitch, yaw, roll))
    cx, cy, cz = (math.cos(math.radians(angle) / 2) for angle in (pitch, yaw, roll))
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def rotate(rotation, point):
    axis, w = rotation[:3], rotation[3]
    twice = scale(cross(axis, point), 2)
    return add(add(point, scale(twice, w)), cross(axis, twice))
