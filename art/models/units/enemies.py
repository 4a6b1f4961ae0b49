"""The enemies on foot, in red and black iron."""

from lowpoly.palette import FIRE, GOLD, INK, LEATHER, SOOT, STEEL, THEIRS, THEIRS_DARK, WOOD, WOOD_DARK, rgb
from lowpoly.shapes import cone, dome, panel

from . import gear, headgear
from .figure import Figure
from .motion import BOW, CROSSBOW, SLASH, SMASH, THRUST

_BLACK_IRON, _HIDE, _RUST = rgb("464655"), rgb("c98a6b"), rgb("b5552b")


def raider():
    head = headgear.round_helm(_BLACK_IRON, THEIRS) + headgear.horns(0.22, 0.34) + headgear.beard(_RUST)
    return Figure(THEIRS, head, gear.axe(), SLASH, off_hand=gear.round_shield(THEIRS, _BLACK_IRON, 0.38),
                  pauldrons=THEIRS, trousers=SOOT).model()


def skirmisher():
    dagger = gear.sword(0.75, 0.17, _BLACK_IRON)
    return Figure(SOOT, headgear.bandana(THEIRS, SOOT) + headgear.mask(THEIRS), dagger, THRUST,
                  off_hand=dagger.mirrored(), chest=THEIRS_DARK, sleeves=THEIRS, trousers=SOOT,
                  girth=0.82, size=0.94).model()


def poacher():
    return Figure(THEIRS_DARK, headgear.hood(THEIRS) + headgear.mask(SOOT), gear.bow(1.45, WOOD), BOW,
                  worn=gear.quiver(SOOT), chest=LEATHER, trousers=SOOT, girth=0.9).model()


def shieldbearer():
    head = headgear.great_helm(_BLACK_IRON, THEIRS) + headgear.spike(STEEL)
    return Figure(THEIRS, head, gear.spear(1.4), THRUST, off_hand=gear.tower_shield(THEIRS, _BLACK_IRON, INK),
                  chest=_BLACK_IRON, pauldrons=THEIRS, trousers=SOOT, has_face=False, girth=1.12, size=1.06).model()


def arbalist():
    head = headgear.brimmed_hat(_BLACK_IRON, THEIRS) + headgear.feather(THEIRS)
    return Figure(THEIRS, head, gear.crossbow(1.15), CROSSBOW, worn=gear.pavise(THEIRS, _BLACK_IRON),
                  trousers=SOOT).model()


def brute():
    tusks = cone(0.06, 0.22, headgear.BONE, 3).at(0.19, 0.04, 0.36).paired()
    jaw = panel(0.3, 0.05, INK).at(0, 0.11, 0.338)
    head = dome(0.36, 0.2, _HIDE).at(y=0.52) + headgear.crest(THEIRS, 0.28, 0.14).at(y=-0.1) + tusks + jaw
    return Figure(THEIRS, head, gear.club(), SMASH, chest=_HIDE, sleeves=_HIDE, skin=_HIDE, pauldrons=THEIRS_DARK,
                  trousers=WOOD_DARK, girth=1.35, head_size=0.9, size=1.4).model()


def warlord():
    head = headgear.great_helm(_BLACK_IRON, GOLD, glow=FIRE) + headgear.horns(0.42, 0.6) + headgear.spike(GOLD)
    return Figure(THEIRS, head, gear.axe(1.3, 0.52, double=True), SMASH, worn=gear.cape(THEIRS, GOLD, 0.78).at(z=-0.06),
                  chest=_BLACK_IRON, sleeves=THEIRS_DARK, pauldrons=GOLD, skin=_BLACK_IRON, trousers=SOOT,
                  has_face=False, girth=1.25, head_size=0.92, size=1.5).model()
