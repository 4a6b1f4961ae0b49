"""The player's side. Soldiers wear blue and steel, generals add white and a cape, heroes wear gold on the head."""

from lowpoly.palette import GOLD, GOLD_DARK, LEATHER, OURS, OURS_DARK, PLASTER, STEEL, WHITE, WOOD_DARK, rgb

from . import gear, headgear
from .figure import Figure
from .motion import BOW, CROSSBOW, SLASH, SMASH, THRUST

_HERO, _GENERAL = 1.2, 1.14
_TEAL, _VIOLET, _GINGER, _SKY = rgb("1fa595"), rgb("7c4fd0"), rgb("d9772e"), rgb("7fc0f5")


def knight():
    return Figure(OURS, headgear.round_helm(GOLD, GOLD_DARK) + headgear.crest(OURS), gear.sword(1.25, 0.24), SLASH,
                  off_hand=gear.kite_shield(OURS, GOLD), worn=gear.cape(OURS, GOLD),
                  chest=STEEL, sleeves=STEEL, pauldrons=GOLD, trousers=STEEL, size=_HERO).model()


def ranger():
    return Figure(_TEAL, headgear.hood(_TEAL) + headgear.crown(radius=0.38, y=0.52), gear.bow(1.7, GOLD), BOW,
                  worn=gear.cape(_TEAL, GOLD, 0.52) + gear.quiver(WHITE).at(z=-0.12),
                  chest=LEATHER, sleeves=PLASTER, trousers=WOOD_DARK, girth=0.92, size=_HERO).model()


def duelist():
    hat = headgear.brimmed_hat(_VIOLET, GOLD, brim=0.7) + headgear.feather(GOLD, 1.05) + headgear.mask(OURS_DARK)
    return Figure(_VIOLET, hat, gear.sword(1.35, 0.13), THRUST,
                  off_hand=gear.sword(0.85, 0.14).mirrored(), worn=gear.cape(OURS, GOLD, 0.48),
                  sleeves=WHITE, trousers=PLASTER, girth=0.88, size=_HERO).model()


def warden():
    head = headgear.round_helm(STEEL, GOLD) + headgear.crown(radius=0.32) + headgear.beard(_GINGER)
    return Figure(OURS_DARK, head, gear.hammer(STEEL, GOLD), SMASH, worn=gear.cape(OURS_DARK, WHITE, 0.76).at(z=-0.06),
                  chest=GOLD, sleeves=OURS, pauldrons=GOLD, girth=1.25, size=_HERO).model()


def captain():
    head = headgear.round_helm(STEEL, GOLD) + headgear.crest(WHITE, 0.36).at(z=0.12).turned(yaw=90)
    return Figure(OURS, head, gear.sword(1.2, 0.22), SLASH, off_hand=gear.round_shield(WHITE, GOLD),
                  worn=gear.standard(OURS, GOLD), chest=STEEL, pauldrons=OURS, size=_GENERAL).model()


def marksman():
    return Figure(OURS_DARK, headgear.cap(WHITE, _GINGER) + headgear.feather(OURS, 0.95), gear.crossbow(1.35, GOLD),
                  CROSSBOW, worn=gear.cape(OURS_DARK, WHITE, 0.52) + gear.quiver(GOLD).at(z=-0.12),
                  chest=OURS, sleeves=WHITE, pauldrons=STEEL, size=_GENERAL).model()


def paladin():
    return Figure(WHITE, headgear.great_helm(STEEL, GOLD) + headgear.wings(WHITE), gear.mace(GOLD), SMASH,
                  off_hand=gear.kite_shield(WHITE, OURS, 1.2), worn=gear.cape(WHITE, OURS, 0.68), chest=OURS,
                  sleeves=STEEL, pauldrons=STEEL, skin=STEEL, has_face=False, girth=1.15, size=_GENERAL).model()


def swordsman():
    return Figure(OURS, headgear.pointed_helm(STEEL, OURS), gear.sword(), SLASH,
                  off_hand=gear.round_shield(OURS, STEEL), pauldrons=OURS).model()


def pikeman():
    head = headgear.round_helm(STEEL, OURS_DARK) + headgear.crest(OURS, 0.26, 0.12)
    return Figure(OURS_DARK, head, gear.spear(2.1, OURS), THRUST, chest=STEEL, sleeves=OURS, pauldrons=STEEL).model()


def archer():
    return Figure(OURS, headgear.hood(OURS), gear.bow(1.45), BOW, worn=gear.quiver(WHITE),
                  chest=LEATHER, sleeves=_SKY, trousers=WOOD_DARK, girth=0.9).model()


def crossbowman():
    return Figure(OURS, headgear.brimmed_hat(STEEL, OURS), gear.crossbow(), CROSSBOW,
                  worn=gear.pavise(OURS, PLASTER), sleeves=PLASTER).model()
