"""The gatehouse: two towers, a bridge between them and a pair of doors that swing toward -z."""

from lowpoly.mesh import join
from lowpoly.model import Clip, Model, Node
from lowpoly.palette import GOLD, IRON, OURS, STONE, STONE_DARK, WOOD, shade
from lowpoly.shapes import box, cylinder, plate

from .. import architecture as parts
from ..clutter import block_pile, pennant, rubble
from . import damage, works
from .assembly import FOOT_SHADE, assemble, flagpole

_POST_X, _RADIUS, _HEIGHT = 2.8, 1.0, 3.5
_HALF_WAY, _CLEARANCE = 1.8, 2.9
_SWING = 88


def _on_post(mesh, yaw, y):
    return parts.on_round_wall(mesh, _RADIUS, yaw, y).at(x=_POST_X)


def _post(grand):
    shaft = (parts.round_wall(_RADIUS, _HEIGHT) + parts.crown(_RADIUS).at(y=_HEIGHT)).at(x=_POST_X)
    dressing = parts.hanging(0.6, 1.6).at(y=1.1) if grand else parts.slit()
    faces = join(_on_post(dressing, yaw, 2.1) for yaw in (0, 180))
    torches = join(_on_post(parts.torch(), yaw, 1.9) for yaw in (-45, -135))
    if not grand:
        return shaft + faces + torches
    roof = cylinder(0.75, 0.8, STONE) + parts.spire(1.05, 1.7, eaves=GOLD).at(y=0.8)
    return shaft + faces + torches + roof.at(_POST_X, _HEIGHT + 0.5, 0)


def _bridge(grand):
    span = 2 * _HALF_WAY + 0.3
    haunch = plate([(1.95, 0), (1.1, 0), (1.95, -0.75)], 0.8, STONE_DARK).paired()
    deck = (box(span, 0.6, 0.9, STONE).topped(parts.PAVING)
            + box(span, 0.14, 1, GOLD if grand else STONE_DARK).at(y=-0.02))
    teeth = parts.merlons(3.2, 4, 0.32, 0.2).at(0, 0.6, 0.36).around(2)
    arms = parts.shield(0.85 if grand else 0.7).at(0, 0.25, 0.48).around(2)
    return (haunch + deck + teeth + arms).at(y=_CLEARANCE)


def _body(grand=False):
    return _post(grand).paired() + _bridge(grand) + _threshold()


def _threshold():
    return box(0.8, 0.3, 1.3, parts.STONE_MID).row(4, x=0.88).mottled(0.06).at(y=-0.24)


def _leaf(grand):
    """The door on the +x side."""
    color = OURS if grand else shade(WOOD, 1.1)
    boards = join(box(0.44, _CLEARANCE - 0.1, 0.16, shade(color, 1 - 0.12 * (i % 2))).at(0.23 + 0.45 * i, 0.08, 0)
                  for i in range(4))
    return boards + box(1.7, 0.16, 0.22, GOLD if grand else IRON).row(3, y=0.85).at(0.92, 1.35, 0)


def _with_doors(body, grand=False):
    leaf = _leaf(grand)
    doors = [Node("door_l", leaf.mirrored(), (-_HALF_WAY, 0, 0)), Node("door_r", leaf, (_HALF_WAY, 0, 0))]

    def swing(name, shares):
        clip = Clip(name)
        for door, way in zip(doors, (1, -1)):
            clip.turn(door.name, {i / 4: (0, way * _SWING * share, 0) for i, share in enumerate(shares)})
        return clip

    eased = (0, 0.16, 0.55, 0.9, 1)
    clips = [swing("open", eased), swing("close", eased[::-1])]
    return Model([Node("body", body.bottomless())] + doors, clips, foot_shade=FOOT_SHADE)


def _damage():
    return damage.stages(
        (_on_post(damage.crack(1.5), 45, 3.3) + _on_post(damage.stuck_arrows(3, 0.3), 0, 1.5)
         + rubble(1.2, 0.5, 3).at(_POST_X, 0, 1.4)).around(2),
        (_on_post(damage.breach(0.42), 0, 1.2) + _on_post(damage.crack(1.7, 2), -45, 3.4)
         + rubble(1.6, 0.7, 5, 1).at(_POST_X, 0, 1.5)).mirrored().around(2),
        damage.scorch(1.1) + damage.flames(1.3).at(0.9, _CLEARANCE + 0.6, 0)
        + damage.flames(1.2).at(-_POST_X, _HEIGHT + 0.7, 0.7) + rubble(1, 3, 6, 2, 0.4).at(x=2.4).paired())


def looks():
    footings = cylinder(_RADIUS, 0.5, parts.STONE_MID).mottled(0.06).at(_POST_X, -0.28, 0)
    stump = parts.round_wall(_RADIUS, 1.6) + cylinder(_RADIUS, 0.05, parts.PAVING).at(y=1.6) + block_pile().at(y=1.65)
    scaffolds = works.scaffold(1.7, 3, 1.7).at(x=_POST_X).paired()
    return {
        "plot": assemble(_threshold() + footings.paired() + pennant(1.6).row(2, x=2 * _POST_X)),
        "site": assemble(_threshold() + stump.at(x=_POST_X).paired() + scaffolds),
        "built": _with_doors(_body() + flagpole(1.9, 1.1).at(y=_HEIGHT + 0.5).row(2, x=2 * _POST_X)),
        "upgrading": _with_doors(_body() + scaffolds),
        "upgraded": _with_doors(_body(grand=True) + flagpole(2.2, 1.4).at(y=_CLEARANCE + 0.6), grand=True),
        **_damage(),
    }
