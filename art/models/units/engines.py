"""The siege engines: a frame on two axles, and one arm that does the work."""

from lowpoly.mesh import join
from lowpoly.model import Model, Node
from lowpoly.palette import (FIRE, GOLD, IRON, STEEL, STONE_DARK, STRAW, THEIRS, THEIRS_DARK, WOOD, WOOD_DARK,
                             WOOD_LIGHT, shade)
from lowpoly.shapes import beam, box, cone, cylinder, lathe, lump, plate, polygon

from .headgear import BONE
from .motion import BLOW, clip

_NODES = ("root", "frame", "arm", "axle_front", "axle_back")
_WHEEL, _WHEELBASE = 0.44, 0.95

_BATTER = {
    0.3: dict(arm_at=(0, 0.12, -0.75), frame=(-3, 0, 0)),
    BLOW: dict(arm_at=(0, 0, 0.75), frame=(4, 0, 0), root_at=(0, 0, 0.15)),
    0.5: dict(arm_at=(0, 0, 0.45), frame=(-2, 0, 0)),
    0.7: dict(arm_at=(0, 0, -0.15)),
}
_HURL = {
    0.32: dict(arm=(-14, 0, 0), frame=(-2, 0, 0)),
    BLOW: dict(arm=(68, 0, 0), frame=(6, 0, 0), frame_at=(0, 0.12, 0)),
    0.46: dict(arm=(56, 0, 0), frame=(-2, 0, 0)),
    0.56: dict(arm=(66, 0, 0)),
}


def _rolling(quarter):
    sway = 1.5 if quarter % 2 else -1.5
    return dict(axle_front=(90 * quarter, 0, 0), axle_back=(90 * quarter, 0, 0), frame=(0, 0, sway))


def _clips(attack):
    wreck = dict(frame=(7, 8, 20), frame_at=(0, -0.35, 0), arm=(14, 18, 0), arm_at=(0, -0.15, 0.2),
                 axle_front=(0, 30, 8), axle_front_at=(0.3, 0, 0.6), axle_back=(0, -25, -8),
                 axle_back_at=(-0.3, 0, -0.5))
    poses = {
        "idle": {0: {}, 1: dict(arm=(1.5, 0, 0)), 2: {}},
        "walk": {0.3 * quarter: _rolling(quarter) for quarter in range(5)},
        "attack": {0: {}, **attack, 1: {}},
        "flinch": {0: {}, 0.06: dict(frame=(-3, 0, 5)), 0.16: dict(frame=(1, 0, -3)), 0.3: {}},
        "death": {0: {}, 0.18: dict(frame=(-8, 0, -8), frame_at=(0, 0.4, 0)), 0.45: wreck,
                  0.55: dict(wreck, frame_at=(0, -0.25, 0)), 0.7: wreck},
    }
    return [clip(name, _NODES, keys) for name, keys in poses.items()]


def _engine(frame, arm, arm_pivot, attack, tyre=WOOD_DARK):
    wheel = lathe([(_WHEEL, 0), (_WHEEL, 0.2), (0, 0.28)], [tyre, WOOD_LIGHT]).turned(roll=-90).at(0.82)
    axles = [Node(name, wheel.paired().at(0, _WHEEL, z), (0, _WHEEL, z))
             for name, z in (("axle_front", _WHEELBASE), ("axle_back", -_WHEELBASE))]
    chassis = (box(0.22, 0.24, 2.9, WOOD).at(0.68, 0.38).paired()
               + box(1.3, 0.18, 0.24, WOOD_DARK).at(y=0.4).row(2, z=2 * _WHEELBASE))
    body = Node("frame", chassis + frame, (0, _WHEEL, 0), [Node("arm", arm, arm_pivot)])
    return Model([Node("root", children=[body, *axles])], _clips(attack))


def _shed(colors, ridge):
    """A roof of overlapping strips on four posts."""
    length = 2.6 / len(colors)
    strips = join(plate([(-0.92, 0), (0.92, 0), (0.55, 0.55), (0, 0.85), (-0.55, 0.55)], length, color)
                  .scaled(1 + 0.05 * (i % 2), 1 + 0.05 * (i % 2), 1).at(0, 1.3, length * (i + 0.5) - 1.4)
                  for i, color in enumerate(colors))
    posts = box(0.16, 0.75, 0.16, WOOD_DARK).at(0.68, 0.6, -0.1).row(2, z=2.2).paired().bottomless()
    return strips + posts + beam((0, 2.18, -1.5), (0, 2.18, 1.3), 0.16, ridge)


def _log(color):
    return beam((0, 0.95, -1.6), (0, 0.95, 1.6), 0.44, color, sides=6)


def ram():
    cap = lathe([(0.32, 0), (0.34, 0.3), (0.12, 0.62)], [IRON, STEEL], sides=6).turned(pitch=90).at(0, 0.95, 1.5)
    hides = [THEIRS, shade(THEIRS, 0.82), THEIRS, shade(THEIRS, 0.82), THEIRS]
    return _engine(_shed(hides, WOOD), _log(WOOD_LIGHT) + cap, (0, 0.95, 0), _BATTER)


def iron_ram():
    skull = box(0.7, 0.75, 0.62, IRON, top=(0.42, 0.36)).turned(pitch=90).at(0, 0.98, 1.45)
    horns = beam((0.25, 1.15, 1.6), (0.75, 1.4, 2.15), 0.24, BONE, tip=0).paired()
    eyes = box(0.12, 0.08, 0.16, FIRE).at(0.15, 1.19, 1.85).paired()
    spikes = cone(0.13, 0.45, STEEL, 4).turned(roll=-40).at(0.52, 1.82, -0.1).row(3, z=1.04).paired()
    frame = _shed([IRON, THEIRS_DARK, IRON, THEIRS_DARK, IRON], THEIRS) + spikes
    return _engine(frame, _log(WOOD_DARK) + skull + horns + eyes, (0, 0.95, 0), _BATTER, tyre=IRON)


def catapult():
    trestle = (beam((0.68, 0.55, 0.45), (0.68, 1.8, 0.45), 0.2, WOOD)
               + beam((0.68, 0.55, 1.35), (0.68, 1.65, 0.5), 0.15, WOOD_DARK)).paired()
    buffer = beam((-0.85, 1.7, 0.45), (0.85, 1.7, 0.45), 0.26, THEIRS)
    apron = polygon([(-0.58, 0.6, 1.42), (0.58, 0.6, 1.42), (0.58, 1.62, 0.62), (-0.58, 1.62, 0.62)], THEIRS)
    blazon = polygon([(0, 0.8, 1.28), (0.25, 1.1, 1.04), (0, 1.42, 0.79), (-0.25, 1.1, 1.04)], GOLD)
    skein = beam((-0.6, 0.62, 0.15), (0.6, 0.62, 0.15), 0.34, STRAW, sides=6)
    bucket = cylinder(0.28, 0.26, THEIRS_DARK, 6, top=0.44) + lump(0.3, STONE_DARK).at(y=0.36)
    arm = beam((0, 0.62, 0.15), (0, 1.15, -1.4), 0.2, WOOD_LIGHT) + bucket.turned(pitch=18).at(0, 1.15, -1.5)
    return _engine(trestle + buffer + apron.two_sided() + blazon + skein, arm, (0, 0.62, 0.15), _HURL)
