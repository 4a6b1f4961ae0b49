"""The castle: a keep inside a square of curtain walls with a tower at each corner."""

from lowpoly.mesh import Mesh, join
from lowpoly.palette import GOLD, OURS, SOOT, STONE, STONE_DARK, WOOD_DARK
from lowpoly.shapes import beam, box, disc, lathe

from .. import architecture as parts
from ..clutter import barrel, crate, pennant, rubble
from . import damage, works
from .assembly import assemble, flying_flag

_CURTAIN, _CURTAIN_HEIGHT = 5.0, 2.9
_CORNER, _TOWER_RADIUS = 2.5, 0.9
_FRONT_HEIGHT, _BACK_HEIGHT = 3.7, 4.5
_KEEP, _KEEP_Z = 2.9, -0.35
_PORCH_Z = 3.05


def _curtain():
    walk = box(_CURTAIN + 0.2, 0.25, _CURTAIN + 0.2, parts.STONE_MID).topped(parts.PAVING).at(y=_CURTAIN_HEIGHT)
    teeth = parts.merlons(3.4, 5).at(0, _CURTAIN_HEIGHT + 0.25, _CURTAIN / 2 - 0.04).around(4)
    return parts.stone_block(_CURTAIN, _CURTAIN_HEIGHT, _CURTAIN) + walk + teeth


def _porch(trim):
    block = box(2.1, 2.5, 0.8, STONE) + box(2.3, 0.2, 1, trim).topped(parts.PAVING).at(y=2.5)
    front = (parts.door(1.2, 1.7).at(y=0.25) + parts.steps(1.5, 2) + parts.torch().at(0.92, 1.5, 0).paired()
             + parts.shield(0.5).at(0, 2.28, 0.08))
    return (block + parts.merlons(2.5, 4, 0.34).at(0, 2.7, 0.36)).at(z=_PORCH_Z - 0.4) + front.at(z=_PORCH_Z)


def _corner_tower(height, grand):
    shaft = parts.round_wall(_TOWER_RADIUS, height)
    slits = join(parts.on_round_wall(parts.slit(0.55), _TOWER_RADIUS, yaw, height - 1) for yaw in (0, 90))
    if not grand:
        corbel = lathe([(_TOWER_RADIUS, 0), (1.05, 0.25), (1.05, 0.45)], [STONE_DARK, STONE], caps=False)
        return shaft + slits + (corbel + parts.spire(1.22, 1.9).at(y=0.45)).at(y=height)
    lantern = lathe([(0.68, 0.5), (0.68, 1.35)], STONE, caps=False) + parts.spire(0.92, 1.8, eaves=GOLD).at(y=1.35)
    hangings = parts.on_round_wall(parts.hanging(0.55, 1.3), _TOWER_RADIUS, 0, height - 1.3)
    head = parts.crown(_TOWER_RADIUS, floor=parts.PAVING) + lantern + parts.band(0.97, 0.14, GOLD).at(y=-0.14)
    return shaft + slits + hangings + head.at(y=height)


def _corner_towers(grand):
    return (_corner_tower(_FRONT_HEIGHT, grand).at(_CORNER, 0, _CORNER)
            + _corner_tower(_BACK_HEIGHT, grand).at(_CORNER, 0, -_CORNER)).paired()


def _keep(grand):
    """Stands on the wall walk."""
    front = parts.lit_window().at(0.85, 1.35, 0).paired() + parts.hanging(0.75, 1.6).at(y=2.4)
    hall = parts.stone_block(_KEEP, 2.7, _KEEP, seed=3) + front.at(z=_KEEP / 2)
    cornice = box(_KEEP, 0.3, _KEEP, GOLD if grand else STONE_DARK, top=(_KEEP + 0.35, _KEEP + 0.35)).at(y=2.6)
    top = _great_tower() if grand else parts.hipped_roof(_KEEP + 0.6, 2.3)
    return (hall + cornice + top.at(y=2.9)).at(0, _CURTAIN_HEIGHT + 0.2, _KEEP_Z)


def _great_tower():
    terrace = box(_KEEP + 0.35, 0.2, _KEEP + 0.35, STONE).topped(parts.PAVING)
    teeth = parts.merlons(_KEEP, 5, 0.36, 0.22).at(0, 0.2, _KEEP / 2 + 0.06).around(4)
    windows = join(parts.on_round_wall(parts.lit_window(0.3, 0.55), 1.05, yaw, 0.7) for yaw in (-45, 0, 45))
    drum = lathe([(1.05, 0.2), (1.05, 1.5), (1.2, 1.7)], [STONE, STONE_DARK], caps=False) + windows
    return terrace + teeth + drum + parts.spire(1.45, 2.0, OURS, eaves=GOLD).at(y=1.7)


def _body(grand=False):
    stores = barrel().at(1.35, 0, 2.95) + crate(0.5).turned(yaw=15).at(-1.38, 0, 2.95)
    return _curtain() + _porch(GOLD if grand else parts.STONE_MID) + _corner_towers(grand) + _keep(grand) + stores


def _stumps():
    """What is left of the walls and towers, or what there is of them so far."""
    def broken_tower(height, seed):
        rim = lathe([(_TOWER_RADIUS, 0), (0.6, 0), (0.6, -0.4)], STONE_DARK, caps=False) + disc(0.6, SOOT, 8).at(y=-0.4)
        jagged = join(box(0.66, 0.3 + 0.3 * ((i + seed) % 3), 0.28, STONE).at(z=0.69).turned(yaw=45 * (i + seed * 2))
                      for i in range(4))
        return parts.round_wall(_TOWER_RADIUS, height, seed=seed) + (rim + jagged).at(y=height)

    towers = join(broken_tower(height, i).at(_CORNER, 0, _CORNER).turned(yaw=90 * i)
                  for i, height in enumerate((1.3, 2.6, 1.9, 1.2)))
    return works.yard(7, 7) + towers + works.rising_walls(_CURTAIN, _CURTAIN).scaled(1, 1.8, 1)


def _ruin():
    rafters = beam((-1.4, 0, 0.6), (0.6, 1.7, -2), 0.22, SOOT) + beam((1.6, 0, 1), (-0.2, 1, -0.4), 0.22, WOOD_DARK)
    fallen_spire = parts.spire(1.1, 1.8).turned(62, 50).at(0.2, 0.6, 0.5)
    return (_stumps() + damage.scorch(2.4) + rubble(4, 4, 16, size=0.6) + rubble(6, 1.2, 9, 1).at(z=3.2) + rafters
            + fallen_spire + pennant(2).turned(roll=20).at(-1.2, 0, 1.5))


def _damage():
    def on_tower(mark: Mesh, side, yaw, y):
        return parts.on_round_wall(mark, _TOWER_RADIUS, yaw, y).at(side * _CORNER, 0, _CORNER)

    keep_front = _KEEP_Z + _KEEP / 2
    return damage.stages(
        on_tower(damage.crack(1.6), 1, -45, 3.4) + damage.crack(1.3, 1).at(-1.2, 5.6, keep_front)
        + damage.stuck_arrows(4, 0.5).at(0, 1.2, _PORCH_Z) + rubble(2, 0.6, 4).at(2, 0, 3.7),
        on_tower(damage.crack(2, 2), -1, 45, 3.2) + on_tower(damage.breach(0.45), 1, 0, 1.3)
        + damage.breach(0.65, 3).at(0.8, 4, keep_front) + rubble(2.4, 0.8, 7, 2, 0.36).at(-2, 0, 3.7)
        + damage.flames(1.1).at(1.3, 3.1, 1.8),
        on_tower(damage.breach(0.5, 5), -1, 0, 1.8) + damage.scorch(1.3).at(0.6, 0, 3.9)
        + rubble(0.8, 5, 7, 4, 0.42).at(x=3.4).paired() + damage.flames(1.7).at(-1.2, 3.1, 1.7)
        + damage.flames(1.5).at(0.9, 6.2, 0.7) + damage.flames(1.2).at(-2.3, 4.5, 3.1))


def looks():
    scaffold = works.scaffold(_KEEP + 0.2, 2.8, _KEEP + 0.2).at(0, _CURTAIN_HEIGHT + 0.2, _KEEP_Z)
    return {
        "plot": assemble(_ruin()),
        "site": assemble(_stumps() + works.site(5, 5, 3.2).at(y=0.03)),
        "built": assemble(_body(), flying_flag((0, 8.2, _KEEP_Z), 1.6, 1.6)),
        "upgrading": assemble(_body() + scaffold + works.scaffold_side(6, 3).at(z=3.3) + works.hoist(5).at(2, 3, 0.6)),
        "upgraded": assemble(_body(grand=True), flying_flag((0, 9.6, _KEEP_Z), 1.6, 1.8)),
        **_damage(),
    }
