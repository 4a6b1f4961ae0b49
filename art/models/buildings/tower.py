"""The watchtower: an archer keeps it, until an upgrade mounts a ballista."""

from lowpoly.mesh import join
from lowpoly.palette import GOLD, IRON, OURS, PLASTER, SKIN, STEEL, WOOD, WOOD_DARK, WOOD_LIGHT
from lowpoly.shapes import beam, box, cone, cylinder, dome, lathe

from .. import architecture as parts
from ..clutter import block_pile, rubble
from . import damage, works
from .assembly import assemble, flying_flag, swivelling

_RADIUS, _HEIGHT = 1.02, 3.9
_FLOOR = _HEIGHT + 0.5


def _on_wall(mesh, yaw, y):
    return parts.on_round_wall(mesh, _RADIUS, yaw, y)


def _shaft():
    slits = join(_on_wall(parts.slit(), yaw, 2.5) for yaw in (0, 90, 270))
    return parts.round_wall(_RADIUS, _HEIGHT) + slits + _on_wall(parts.door(0.55, 1.15).at(z=0.1), 0, 0.1)


def _body():
    return _shaft() + parts.band(_RADIUS + 0.06, 0.22, OURS).at(y=3.5) + parts.crown(_RADIUS).at(y=_HEIGHT)


def _fortified_body():
    skirt = lathe([(1.62, 0), (1.62, 0.08), (1.25, 0.5)], [GOLD, OURS], caps=False).mottled(0.04).at(y=_HEIGHT - 0.1)
    hoops = parts.band(_RADIUS + 0.05, 0.16, IRON).row(2, y=1.7).at(y=2.4)
    hangings = join(_on_wall(parts.hanging(0.55, 1.4), yaw, 3.2) for yaw in (45, -45))
    head = parts.crown(_RADIUS + 0.05).painted(GOLD, lambda face: face.color == parts.STONE_LIGHT)
    return _shaft() + hoops + hangings + skirt + head.at(y=_HEIGHT + 0.1)


def _archer():
    trunk = cylinder(0.36, 0.75, OURS, 6, top=0.3) + box(0.42, 0.36, 0.42, SKIN).at(y=0.75)
    helmet = (cylinder(0.44, 0.06, STEEL, top=0.32) + dome(0.32, 0.3, STEEL, 8)).at(y=1.05)
    bow = join(beam((0, 0, 0.62), (0, y, 0.42), 0.07, WOOD_LIGHT) for y in (-0.55, 0.55))
    arm = beam((0.3, 0.62, 0), (0.25, 0.72, 0.6), 0.17, OURS)
    return trunk + helmet + cone(0.08, 0.3, OURS, 4).at(y=1.33) + arm + bow.turned(roll=-25).at(0.25, 0.75, 0)


def _ballista():
    limb = beam((0, 0, 0.55), (0.55, 0, 0.45), 0.15, WOOD_DARK) + beam((0.55, 0, 0.45), (0.95, 0, 0.1), 0.13, GOLD)
    string = beam((0.95, 0, 0.1), (0, 0.08, -0.55), 0.04, PLASTER)
    bolt = (beam((0, 0.16, -0.55), (0, 0.16, 0.85), 0.08, WOOD_LIGHT)
            + beam((0, 0.16, 0.85), (0, 0.16, 1.25), 0.2, STEEL, tip=0))
    weapon = beam((0, 0, -0.75), (0, 0, 0.8), 0.24, WOOD) + (limb + string).paired() + bolt
    return cylinder(0.4, 0.8, IRON, 6, top=0.15) + weapon.turned(pitch=-8).at(y=0.9)


def _damage():
    return damage.stages(
        _on_wall(damage.crack(1.4), -45, 3.4) + _on_wall(damage.stuck_arrows(3, 0.3), 0, 2)
        + rubble(1, 0.5, 3).at(-0.8, 0, 1.3),
        _on_wall(damage.breach(0.42), 45, 1.4) + _on_wall(damage.crack(1.8, 2), 90, 3.3)
        + rubble(1.4, 0.7, 5, 1).at(0.8, 0, 1.3),
        _on_wall(damage.breach(0.45, 3), 0, 3) +  rubble(0.6, 2, 4, 2).at(x=1.4).paired()
        + damage.flames(1.3).at(0.6, _FLOOR + 0.2, 0.6))


def looks():
    flag_place = (-0.75, _FLOOR, -0.75)
    stump = parts.round_wall(_RADIUS, 1.7) + cylinder(_RADIUS, 0.05, parts.PAVING).at(y=1.7)
    return {
        "plot": assemble(works.plot(2.8, 2.8) + parts.band(0.85, 0.2, parts.STONE_MID).mottled(0.08)),
        "site": assemble(works.yard(3, 3) + stump + block_pile().at(y=1.75) + works.scaffold(1.9, 3, 1.9)),
        "built": assemble(_body(), swivelling("sentry", _archer(), (0, _FLOOR, 0)), flying_flag(flag_place, 2.3, 1.1)),
        "upgrading": assemble(_body() + works.scaffold(2.1, 4, 2.1) + works.hoist(1.8).at(0.4, _FLOOR, 0)),
        "upgraded": assemble(_fortified_body(), swivelling("sentry", _ballista(), (0, _FLOOR + 0.1, 0)),
                             flying_flag(flag_place, 2.6, 1.3)),
        **_damage(),
    }
