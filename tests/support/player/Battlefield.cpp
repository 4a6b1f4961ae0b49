/*
 * Answers questions about the running world from the entity groups of the shared game context, and
 * turns a navigation path into a single heading to steer by.
 */
#include "support/player/Battlefield.h"

#include "engine/navigation/Navigation.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/utils/Buildings.h"
#include "game/utils/Fighters.h"

namespace support {

using namespace engine;
using namespace Game;

namespace {

// A corner nearer than this counts as turned.
constexpr float kCornerRange = 0.35f;

GameGroup GroupOf(const ecs::Matcher& matcher) {
    return Contexts::sharedInstance().game.GetGroup(matcher);
}

}  // namespace

GameGroup LivingUnits() {
    return GroupOf(kLivingUnits);
}

GameGroup LivingEnemies() {
    return GroupOf(kLivingEnemies);
}

GameGroup DroppedCoins() {
    return GroupOf(Shown(GameMatcher::Resource));
}

GameGroup Buildings() {
    return GroupOf(kBuildings);
}

std::vector<GameEntity> BuildingsOf(BuildingType type) {
    std::vector<GameEntity> found;
    for (GameEntity building : Buildings()) {
        if (ControllerOf(building).type() == type) found.push_back(building);
    }
    return found;
}

Vec3 PlaceOf(GameEntity entity) {
    // A building is placed by its controller's scene object, anything else by its own position.
    return entity.hasBuilding() ? ControllerOf(entity).object().position() : PositionOf(entity);
}

float DistanceBetween(Vec3 a, Vec3 b) {
    return glm::length(Flat(a - b));
}

Vec2 WayToward(GameEntity unit, Vec3 goal) {
    const Vec3 here = PositionOf(unit);
    // Corners within range are passed over, or the unit would steer at the spot where it stands:
    // with corners 0, 0.2 and 3 away, it heads for the third. An empty path gives zero.
    for (const Vec3& corner : Navigation::current().FindPath(here, goal, AgentOf(unit).areaMask())) {
        if (DistanceBetween(here, corner) > kCornerRange) return Normalized(OnGround(corner - here));
    }
    return Vec2(0);
}

}  // namespace support
