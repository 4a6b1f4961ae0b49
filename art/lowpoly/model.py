"""A model is a tree of named nodes with meshes, and rigid clips that move those nodes."""

from dataclasses import dataclass, field

from .mesh import Mesh


@dataclass
class Node:
    """A movable part. Its mesh and the pivot that it turns about are both given in the model's space, at rest."""

    name: str
    mesh: Mesh = Mesh()
    pivot: tuple = (0.0, 0.0, 0.0)
    children: list = field(default_factory=list)


class Clip:
    """Keyframes, each a dictionary from seconds to a value, blended linearly. The last key ends the clip."""

    def __init__(self, name):
        self.name = name
        self.tracks = {}

    def turn(self, node, keys):
        """Keys are (pitch, yaw, roll), less than half a turn apart."""
        return self._track(node, "rotation", keys)

    def move(self, node, keys):
        """Keys are offsets from the node's place at rest."""
        return self._track(node, "translation", keys)

    def scale(self, node, keys):
        """Keys are (x, y, z) factors."""
        return self._track(node, "scale", keys)

    def _track(self, node, path, keys):
        self.tracks[node, path] = sorted(keys.items())
        return self


@dataclass
class Model:
    """Colours darken from `foot_height` down to the ground, where they keep `foot_shade` of their brightness."""

    nodes: list
    clips: list = field(default_factory=list)
    foot_height: float = 0.8
    foot_shade: float = 0.75

    @staticmethod
    def still(mesh, **options):
        """A model of one mesh that never moves."""
        return Model([Node("body", mesh)], **options)

    def brightness(self, y):
        share = min(1.0, max(0.0, y / self.foot_height))
        return self.foot_shade + (1 - self.foot_shade) * share
