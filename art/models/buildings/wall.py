"""One stretch of wall along x. It may be seen from either side, and reaches below the ground."""

from lowpoly.mesh import join
from lowpoly.palette import OURS, STONE, STONE_DARK
from lowpoly.shapes import box

from .. import architecture as parts
from ..clutter import rubble
from . import damage, works
from .assembly import assemble

_LENGTH, _THICKNESS, _HEIGHT = 4.0, 1.0, 2.0


def _core(height):
    plinth = box(_LENGTH, 1.55, _THICKNESS + 0.5, STONE_DARK, top=(_LENGTH, _THICKNESS + 0.06)).at(y=-1)
    faces = join(parts.bricks(_LENGTH, height - 0.75, 7, side).at(0, 0.62, _THICKNESS / 2).turned(yaw=180 * side)
                 for side in (0, 1))
    return plinth + box(_LENGTH, height, _THICKNESS, STONE) + faces


def _built():
    coping = box(_LENGTH, 0.16, _THICKNESS + 0.14, parts.STONE_MID).at(y=_HEIGHT - 0.15)
    return _core(_HEIGHT) + coping + parts.merlons(_LENGTH, 4, 0.42, _THICKNESS * 0.8).at(y=_HEIGHT)


def _upgraded():
    gallery = box(_LENGTH, 0.25, _THICKNESS, OURS, top=(_LENGTH, 1.4)) + box(_LENGTH, 0.3, 1.4, STONE).at(y=0.25)
    teeth = parts.merlons(_LENGTH, 4).at(0, 0.55, 0.56).around(2)
    stripe = box(_LENGTH, 0.03, 0.3, OURS).at(y=0.55)
    hangings = parts.hanging(0.7, 1.4).at(0, _HEIGHT + 0.45, 0.68).around(2)
    return _core(_HEIGHT) + (gallery.topped(parts.PAVING) + teeth + stripe).at(y=_HEIGHT) + hangings


def _foundation():
    """Low enough to walk over."""
    stones = join(box(0.8, 0.12 + 0.04 * (i % 2), 0.75, STONE if i % 2 else parts.STONE_MID)
                  .turned(yaw=5 * (i % 3 - 1)).at(x=i - 1.5) for i in range(4))
    return box(_LENGTH, 0.3, 1.25, works.TRODDEN_EARTH).at(y=-0.25) + stones


def _site():
    courses = join(box(1, height, _THICKNESS, STONE).at(x=i - 1.5) for i, height in enumerate((0.9, 1.3, 0.6, 1)))
    return _foundation() + courses.mottled(0.06) + _scaffold(1.5)


def _scaffold(height):
    return works.scaffold_side(_LENGTH - 0.5, height).at(z=_THICKNESS / 2).around(2)


def _damage():
    face = _THICKNESS / 2
    return damage.stages(
        damage.crack(1.2).at(1.1, 1.85, face).around(2) + rubble(2, 2.2, 3, size=0.24),
        (damage.stuck_arrows(2, 0.8).at(0, 1.2, face) + rubble(3, 0.4, 2, 1).at(z=1)).around(2),
        (damage.breach(0.5, 4).scaled(1.5, 1, 1).at(-0.7, 1.2, face) + damage.crack(0.7, 3).at(-0.6, 1, face)
         + rubble(1.4, 0.6, 3, 2, 0.38).at(-0.7, 0, 1.1)).around(2))


def looks():
    return {
        "plot": assemble(_foundation()),
        "site": assemble(_site()),
        "built": assemble(_built()),
        "upgrading": assemble(_built() + _scaffold(2.2)),
        "upgraded": assemble(_upgraded()),
        **_damage(),
    }
