"""The barracks: a red-roofed hall with a drill yard. An upgrade gives it a second storey and a turret."""

from lowpoly.palette import GOLD, STEEL, TILE, WOOD_DARK
from lowpoly.shapes import box, plate

from .. import architecture as parts
from ..clutter import barrel, spear_rack, training_dummy
from . import works
from .assembly import assemble, flying_flag

_WIDTH, _DEPTH = 4.0, 3.2
_HALL_WIDTH, _HALL_DEPTH, _HALL_Z = 3.4, 2.0, -0.5


def _crossed_swords():
    blade = plate([(-0.06, -0.3), (0.06, -0.3), (0.06, 0.45), (0, 0.58), (-0.06, 0.45)], 0.04, STEEL)
    sword = blade + box(0.3, 0.06, 0.06, GOLD).at(y=-0.33) + box(0.07, 0.2, 0.06, WOOD_DARK).at(y=-0.52)
    return sword.turned(roll=45).at(z=0.03).paired() + parts.shield(0.5).at(z=0.03)


def _entrance(height):
    """A gabled bay that juts from the hall's front."""
    roof = parts.gabled(1.5, 0.75, 1.3, TILE).turned(yaw=90).at(0, height, -0.3)
    front = parts.door(0.8, 1.25) + _crossed_swords().at(y=height - 0.1)
    return (box(1.3, height, 0.9, parts.STONE) + roof + front.at(z=0.45)).at(z=_HALL_Z + _HALL_DEPTH / 2)


def _ground_floor():
    windows = parts.slit(0.5).at(1.2, 0.8, _HALL_DEPTH / 2).paired()
    hall = (parts.stone_block(_HALL_WIDTH, 1.7, _HALL_DEPTH) + windows).at(z=_HALL_Z)
    return works.yard(_WIDTH, _DEPTH) + hall + spear_rack().at(1.35, 0, 0.95) + training_dummy().at(-1.4, 0, 1.2)


def _built():
    roof = parts.gabled(_HALL_WIDTH, 1.15, _HALL_DEPTH, TILE) + parts.chimney(1.1).at(1.1, 0.4, -0.35)
    return _ground_floor() + roof.at(0, 1.7, _HALL_Z) + _entrance(1.9)


def _upgraded():
    width, depth = _HALL_WIDTH + 0.2, _HALL_DEPTH + 0.2
    storey = parts.timbered_walls(width, 1.2, depth) + parts.shuttered_window().at(1.2, 0.3, depth / 2).paired()
    roof = parts.gabled(width, 1.15, depth, TILE, ridge=GOLD).at(y=1.2)
    belfry = box(0.8, 1, 0.8, parts.PLASTER) + parts.lit_window(0.3, 0.45).at(0, 0.4, 0.4)
    turret = (belfry + parts.hipped_roof(1.2, 1, eaves=GOLD).at(y=1)).at(y=2.1)
    window = parts.lit_window(0.4, 0.6).at(0, 1.6, _HALL_Z + _HALL_DEPTH / 2 + 0.45)
    return (_ground_floor() + (storey + roof + turret).at(0, 1.7, _HALL_Z) + _entrance(3) + window
            + barrel().at(-0.9, 0, 0.95))


def looks():
    return {
        "plot": assemble(works.plot(_WIDTH, _DEPTH) + spear_rack().at(0.7, 0, -0.7)
                         + training_dummy().at(-0.9, 0, -0.5)),
        "site": assemble(works.site(_WIDTH, _DEPTH)),
        "built": assemble(_built(), flying_flag((-1.3, 2.8, _HALL_Z), 1.6)),
        "upgrading": assemble(_built() + works.scaffold(_HALL_WIDTH, 2.6, _HALL_DEPTH + 0.6).at(z=_HALL_Z + 0.2)),
        "upgraded": assemble(_upgraded(), flying_flag((-1.4, 4, _HALL_Z), 1.6)),
    }
