"""Puts a building's still body and its moving parts together."""

from typing import NamedTuple

from lowpoly.model import Clip, Model, Node
from lowpoly.palette import WOOD_DARK
from lowpoly.shapes import cylinder, flag_cloth

from ..architecture import finial

FOOT_SHADE = 0.86
_IDLE_SECONDS = 4


class Mover(NamedTuple):
    """A part that passes through its (pitch, yaw, roll) poses evenly, once in each loop of the idle clip."""

    node: Node
    poses: list


def assemble(body, *movers):
    idle = Clip("idle")
    for node, poses in movers:
        idle.turn(node.name, {_IDLE_SECONDS * i / (len(poses) - 1): pose for i, pose in enumerate(poses)})
    nodes = [Node("body", body.bottomless())] + [mover.node for mover in movers]
    return Model(nodes, [idle] if movers else [], foot_shade=FOOT_SHADE)


def flagpole(height, width=1.2):
    """A pole that flies the player's flag."""
    cloth = flag_cloth(width, width * 2 / 3).turned(pitch=-12).at(-0.04, height - 0.08, 0)
    return cylinder(0.05, height, WOOD_DARK, 5) + finial(0.09).at(y=height) + cloth


def flying_flag(place, height, width=1.2):
    sway = [(0, yaw, 0) for yaw in (0, 12, 16, 6, -8, -3, 9, -6, -15, -11, 0)]
    return Mover(Node("flag", flagpole(height, width).at(*place), place), sway)


def spinning(name, mesh, place, turns):
    """Spins a mesh about z, a whole number of turns in each loop."""
    return Mover(Node(name, mesh.at(*place), place), [(0, 0, 90 * i) for i in range(4 * turns + 1)])


def swivelling(name, mesh, place):
    """Looks one way, then the other, as a sentry does."""
    return Mover(Node(name, mesh.at(*place), place), [(0, yaw, 0) for yaw in (0, 30, 30, 30, 0, -30, -30, -30, 0)])
