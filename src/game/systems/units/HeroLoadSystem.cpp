/*
 * Requests the hero's object and adds its unit and heal components in one pass, once the level is
 * inited. The unit component added here makes later passes return early.
 */
#include "game/systems/units/HeroLoadSystem.h"

#include "game/utils/ShownObjects.h"
#include "game/utils/Upgrades.h"

namespace Game {

HeroLoadSystem::HeroLoadSystem(GameContext& context, const GameSettings& settings)
    : _context(context), _settings(settings) {}

void HeroLoadSystem::Execute() {
    const GameEntity hero = _context.heroEntity();
    if (!_context.levelEntity().isInited() || !hero || hero.hasAddressablesAsset() || hero.hasUnit()) return;

    const UnitSettings* settings = _settings.heroes.at(hero.hero().id);
    RequestObject(hero, settings->assetReference);
    hero.AddUnit({.unitSettings = settings});
    // The unit component has to be added first, as the health is stored in it.
    hero.unit().health = FullHealth(hero);
    hero.AddHeal({});
}

}  // namespace Game
