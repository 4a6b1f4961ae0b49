"""The clips of a unit, written as whole poses so that any two of them can be blended.

A pose maps a node's name to its (pitch, yaw, roll), and that name followed by "_at" to its offset. An attack lasts one
second and lands at `BLOW`; the game stretches it to the unit's own timing.
"""

from typing import NamedTuple

from lowpoly import vectors
from lowpoly.model import Clip

BLOW = 0.4
_STILL = (0, 0, 0)


def clip(name, nodes, poses, size=1.0):
    """A clip through poses given by their time. Offsets grow with `size`."""
    result = Clip(name)
    for node in nodes:
        result.turn(node, _track({time: pose.get(node, _STILL) for time, pose in poses.items()}))
        result.move(node, _track({time: vectors.scale(pose.get(f"{node}_at", _STILL), size)
                                  for time, pose in poses.items()}))
    return result


def _track(keys):
    """A track that never changes needs only its ends."""
    return keys if len(set(keys.values())) > 1 else {time: keys[time] for time in (min(keys), max(keys))}


class Style(NamedTuple):
    """How a figure fights: which arm holds the weapon, and the poses of its attack around the blow."""

    weapon_arm: str
    attack: dict


def _aim(arm_r, torso):
    return dict(torso=torso, arm_l=(-55, 10, 0), weapon=(50, -10, 0), arm_r=arm_r)


SLASH = Style("arm_r", {
    0.24: dict(torso=(-10, 32, 0), arm_r=(-125, 0, 25), weapon=(50, 0, 0), arm_l=(-25, 0, 0)),
    0.31: dict(torso=(-12, 36, 0), arm_r=(-135, 0, 25), weapon=(45, 0, 0), arm_l=(-25, 0, 0)),
    BLOW: dict(torso=(16, -22, 0), torso_at=(0, -0.04, 0.22), arm_r=(-55, 0, 0), weapon=(110, 0, 0), arm_l=(20, 0, 0)),
    0.56: dict(torso=(20, -36, 0), torso_at=(0, -0.05, 0.2), arm_r=(-25, -15, 0), weapon=(95, 0, 0), arm_l=(25, 0, 0)),
})
SMASH = Style("arm_r", {
    0.14: dict(torso=(-8, 10, 0), arm_r=(-80, 0, 10), weapon=(25, 0, 0), arm_l=(-25, 0, -15)),
    0.3: dict(torso=(-22, 15, 0), torso_at=(0, 0.1, -0.05), arm_r=(-140, 0, 5), weapon=(50, 0, 0), arm_l=(-50, 0, -25)),
    BLOW: dict(torso=(28, -18, 0), torso_at=(0, -0.1, 0.2), arm_r=(-60, -5, 0), weapon=(105, 0, 0), arm_l=(25, 0, -10)),
    0.65: dict(torso=(30, -20, 0), torso_at=(0, -0.1, 0.2), arm_r=(-52, -5, 0), weapon=(102, 0, 0), arm_l=(25, 0, -10)),
})
THRUST = Style("arm_r", {
    0.2: dict(torso=(-6, 30, 0), torso_at=(0, 0, -0.1), arm_r=(30, 0, 10), weapon=(45, -30, 0)),
    0.31: dict(torso=(-8, 36, 0), torso_at=(0, 0, -0.14), arm_r=(40, 0, 10), weapon=(40, -40, 0)),
    BLOW: dict(torso=(14, -20, 0), torso_at=(0, -0.05, 0.28), arm_r=(-55, 12, 0), weapon=(118, 0, 0), arm_l=(25, 0, 0)),
    0.6: dict(torso=(14, -22, 0), torso_at=(0, -0.05, 0.24), arm_r=(-48, 12, 0), weapon=(112, 0, 0), arm_l=(25, 0, 0)),
})
BOW = Style("arm_l", {
    0.14: _aim((-60, -60, 0), (0, 25, 0)),
    0.36: _aim((-65, 15, 0), (-8, 38, 0)),
    BLOW: _aim((-50, 75, 0), (-4, 36, 0)),
    0.65: _aim((-35, 65, 0), (0, 32, 0)),
})
CROSSBOW = Style("arm_r", {
    0.2: dict(torso=(4, 0, 0), arm_r=(-50, -20, 0), weapon=(45, 14, 12), arm_l=(-55, 45, 0)),
    BLOW: dict(torso=(6, 0, 0), arm_r=(-50, -20, 0), weapon=(43, 14, 12), arm_l=(-55, 45, 0)),
    0.46: dict(torso=(-14, 6, 0), torso_at=(0, 0, -0.12), arm_r=(-62, -20, 0), weapon=(40, 14, 12), arm_l=(-65, 45, 0)),
    0.78: dict(torso=(18, 0, 0), arm_r=(0, -20, 0), weapon=(30, 0, 0), arm_l=(-10, 50, 0)),
})


def _stride(side):
    return dict(leg_l=(42 * side, 0, 0), leg_r=(-42 * side, 0, 0), torso=(8, 9 * side, 0), torso_at=(0, -0.05, 0),
                arm_l=(-18 * side, 0, 0), arm_r=(18 * side, 0, 0))


_BREATH = dict(torso=(3, 0, 0), torso_at=(0, -0.04, 0), arm_l=(-4, 0, -4), arm_r=(-4, 0, 4))
_PASSING = dict(torso=(6, 0, 0), torso_at=(0, 0.09, 0), leg_l_at=(0, 0.05, 0), leg_r_at=(0, 0.05, 0))
_STRUCK = dict(torso=(-24, 10, 0), torso_at=(0, 0, -0.12), arm_l=(-30, 0, -30), arm_r=(-30, 0, 30))
_SPRAWLED = dict(root=(-90, 0, 0), root_at=(0, 0.3, -0.1), arm_l=(20, 0, -65), arm_r=(20, 0, 65), weapon=(-30, 0, -70),
                 leg_l=(0, 0, -18), leg_r=(-10, 0, 18))


def figure_clips(nodes, style, size):
    step = 0.15 * size
    poses = {
        "idle": {0: {}, 0.9: _BREATH, 1.8: {}},
        "walk": {0: _stride(1), step: _PASSING, 2 * step: _stride(-1), 3 * step: _PASSING, 4 * step: _stride(1)},
        "attack": {0: {}, **style.attack, 1: {}},
        "flinch": {0: {}, 0.07: _STRUCK, 0.3: {}},
        "death": {0: {},
                  0.16: dict(_STRUCK, root=(-25, 0, 0), root_at=(0, 0.35, 0), leg_r=(-35, 0, 0)),
                  0.42: dict(_SPRAWLED, leg_l=(-45, 0, -10), leg_r=(-60, 0, 10)),
                  0.54: dict(_SPRAWLED, root=(-82, 0, 0), root_at=(0, 0.42, -0.1)),
                  0.7: _SPRAWLED},
    }
    return [clip(name, nodes, keys, size) for name, keys in poses.items()]
