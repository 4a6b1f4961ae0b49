/*
 * Finishes a new unit once it has its object: navigation and speed, the animator if the object has
 * one, and a health bar where the settings ask for it. Navigation and animator are added only if
 * absent, so a unit set up again keeps the ones it has.
 */
#include "game/systems/units/UnitInitSystem.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/render/AnimationController.h"
#include "game/utils/Fighters.h"
#include "game/utils/Upgrades.h"

namespace Game {
namespace {

float SpeedOf(GameEntity unit) {
    const UnitSettings& settings = UnitSettingsOf(unit);
    if (!unit.hasHero()) return settings.speed;
    // Only the hero's speed takes an upgrade, and the bonus is a whole number.
    const int bonus = UpgradeBonus(settings.speedUpgradeMultiplier, UpgradeLevel(unit, UpgradeType::Speed));
    return settings.speed + static_cast<float>(bonus);
}

void SetUpNavigation(GameEntity unit) {
    const auto agent = ObjectOf(unit)->Get<NavAgent>();
    const auto obstacle = ObjectOf(unit)->Get<NavObstacle>();
    agent->setSpeed(SpeedOf(unit));
    // The obstacle goes off before the agent comes on, so the two are not enabled together here.
    obstacle->setEnabled(false);
    agent->setEnabled(true);
    unit.AddMove({.navMeshAgent = agent, .navMeshObstacle = obstacle, .enabled = true});
}

}  // namespace

UnitInitSystem::UnitInitSystem(GameContext& context, const GameSettings& gameSettings)
    : _context(context), _gameSettings(gameSettings), _unitGroup(context.GetGroup(NotInited(GameMatcher::Unit))) {}

void UnitInitSystem::Execute() {
    InitShownObjects(_unitGroup, [this](GameEntity unit) { SetUp(unit); });
}

void UnitInitSystem::SetUp(GameEntity unit) {
    if (!unit.hasMove()) SetUpNavigation(unit);

    const auto animator = ObjectOf(unit)->Get<AnimationController>();
    if (animator && !unit.hasAnimator()) unit.AddAnimator({.animator = animator});

    if (UnitSettingsOf(unit).showHealthBar) {
        CreateShownEntity(_context, _gameSettings.healthBarAsset).AddHealthBar({.target = unit});
    }
}

}  // namespace Game
