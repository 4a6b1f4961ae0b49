"""Projectiles, the coin, the rally banner and the other loose objects."""

from lowpoly import vectors
from lowpoly.mesh import join
from lowpoly.model import Model
from lowpoly.palette import (GOLD, GOLD_DARK, GRASS, IRON, OURS, STEEL, STONE, STONE_DARK, WHITE, WOOD, WOOD_DARK,
                             WOOD_LIGHT, rgb)
from lowpoly.shapes import beam, box, cone, cylinder, disc, lathe, lump, polygon

from . import architecture as parts
from .buildings.assembly import assemble, flying_flag, swivelling
from .clutter import stone

_HEALING = rgb("9dffb4")


def _unshaded(mesh):
    """For what never stands on the ground."""
    return Model.still(mesh, foot_shade=1)


def _missile(length, thickness, shaft, feathers):
    tail, tip = -length / 2, length / 2
    head = beam((0, 0, tip - thickness * 4), (0, 0, tip), thickness * 2.6, STEEL, tip=0)
    vane = polygon([(0, 0, tail + length * 0.35), (thickness * 2.6, 0, tail - 0.05), (0, 0, tail)], feathers)
    fletching = join(vane.two_sided().turned(roll=90 * i) for i in range(4))
    return beam((0, 0, tail), (0, 0, tip - thickness * 4), thickness, shaft) + head + fletching


def _coin():
    """Stands on its edge, with a diamond struck on both faces."""
    face = lathe([(0.42, 0), (0.42, 0.06), (0.33, 0.06), (0.31, 0.035), (0, 0.035)],
                 [GOLD_DARK, rgb("ffdf6b"), GOLD_DARK, GOLD], 10, caps=False)
    face += cone(0.19, 0.06, rgb("fff0a8"), 4).turned(yaw=45).at(y=0.035).bottomless()
    return face.turned(pitch=90).around(2).at(y=0.42)


def _banner():
    pole = cylinder(0.06, 3.1, WOOD_DARK, 5) + parts.finial(0.13).at(y=3.15)
    cloth = parts.hanging(1.1, 1.7).turned(pitch=-10).at(y=2.85).around(2)
    cairn = join(stone(0.2, seed=i).at(*vectors.polar(0.22, 120 * i)) for i in range(3))
    return assemble(cairn + disc(0.95, OURS, 16, hole=0.8).at(y=0.08), swivelling("standard", pole + cloth, (0, 0, 0)))


def _flag_stand():
    """A turret top on a grassy mound, flying a flag large enough to choose by."""
    mound = lathe([(1.9, 0), (1.9, 0.15), (1.65, 0.3)], [rgb("8c6540"), GRASS], 10).topped(GRASS)
    turret = parts.round_wall(1, 1.5).at(y=0.4) + parts.crown(1).at(y=1.9)
    front = parts.on_round_wall(parts.shield(0.6), 1, 0, 1.45) + stone(0.25).at(1.2, 0.3, 0.8)
    return assemble(mound + turret + front, flying_flag((0, 2.4, 0), 3.2, 2.4))


def _bridge():
    post = box(0.34, 2.9, 0.34, WOOD_DARK).topped(WOOD_LIGHT).at(y=-2)
    rails = box(0.14, 0.14, 7.4, WOOD).row(2, y=0.34).at(y=0.48) + box(0.3, 0.3, 8, WOOD_DARK).at(y=-0.42)
    pier = box(0.7, 2.9, 0.7, STONE, top=(0.55, 0.55)) + box(0.7, 0.3, 0.7, STONE_DARK, top=(0.2, 0.2)).at(y=2.9)
    side = post.row(3, z=1.85) + rails + pier.at(y=-2).row(2, z=7.4)
    return Model.still(parts.plank_deck(5, 8) + side.at(x=2.45).paired(), foot_shade=0.95)


def _heal_zone():
    def band(inner, outer, color):
        corners = [(inner, 0), (outer, 0), (outer, 7.5), (inner, 7.5)]
        return polygon([vectors.polar(radius, angle) for radius, angle in corners], color).around(48)

    bar = box(0.11, 0.002, 0.036, WHITE).where(lambda face: face.normal()[1] > 0.9)
    crosses = (bar + bar.turned(yaw=90)).at(z=0.84).around(12, 15)
    return band(0.94, 0.98, _HEALING) + band(0.98, 1, WHITE) + crosses


def models():
    yield "arrow", _unshaded(_missile(1.2, 0.07, WOOD_LIGHT, WHITE))
    yield "bolt", _unshaded(_missile(1.1, 0.11, IRON, GOLD))
    yield "boulder", _unshaded(lump(0.45, rgb("7d7a80")).roughened(0.06).mottled(0.1))
    yield "coin", _unshaded(_coin())
    yield "banner", _banner()
    yield "flag_stand", _flag_stand()
    yield "bridge", _bridge()
    yield "heal_zone", _unshaded(_heal_zone())
