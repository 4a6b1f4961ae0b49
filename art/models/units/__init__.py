"""Every fighter: the heroes and their army, the enemies and their siege engines."""

from . import enemies, engines, ours

_UNITS = (
    ours.knight, ours.ranger, ours.duelist, ours.warden,
    ours.captain, ours.marksman, ours.paladin,
    ours.swordsman, ours.pikeman, ours.archer, ours.crossbowman,
    enemies.raider, enemies.skirmisher, enemies.poacher, enemies.shieldbearer, enemies.arbalist,
    enemies.brute, enemies.warlord,
    engines.ram, engines.iron_ram, engines.catapult,
)


def models():
    return ((unit.__name__, unit()) for unit in _UNITS)
