"""The turret that hides the joint between two stretches of wall."""

from lowpoly.palette import GOLD, STONE, STONE_DARK
from lowpoly.shapes import cylinder, lathe

from .. import architecture as parts
from ..clutter import pennant
from . import works
from .assembly import assemble

_RADIUS = 0.82


def _turret(height):
    profile = [(_RADIUS, 0), (1, 0.22), (1, 0.5), (0.8, 0.5), (0, 0.85)]
    cap = lathe(profile, [STONE_DARK, STONE, parts.STONE_LIGHT, parts.PAVING], 6, caps=False)
    return parts.round_wall(_RADIUS, height, 6) + cap.at(y=height)


def looks():
    base = cylinder(_RADIUS, 0.5, parts.STONE_MID, 6).at(y=-0.28)
    return {
        "plot": assemble(base + pennant(1.3)),
        "site": assemble(base + cylinder(_RADIUS - 0.04, 1.4, STONE, 6) + works.hoist(1.6).at(y=1.4)),
        "built": assemble(_turret(2.3)),
        "upgrading": assemble(_turret(2.3) + works.hoist(1.8).at(y=2.8)),
        "upgraded": assemble(_turret(2.8) + parts.spire(1.12, 1.4, sides=6, eaves=GOLD).at(y=3.3)),
    }
