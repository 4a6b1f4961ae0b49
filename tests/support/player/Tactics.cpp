/*
 * Steers the auto-player's hero by scoring enemies, coins and resting spots by distance and
 * turning the winner into a joystick deflection. An empty plan means that it does not apply, while
 * a zero vector is a real plan to stand still. The walking plans all go through WalkTo, which
 * stops the hero once he is near enough. Only Recover changes state, the flag that carries a
 * retreat from one call to the next.
 */
#include "support/player/Tactics.h"

#include <limits>

#include "engine/navigation/Footprint.h"
#include "game/utils/Fighters.h"
#include "game/utils/Nearest.h"
#include "game/utils/Upgrades.h"
#include "support/player/Battlefield.h"

namespace support {

using namespace engine;
using namespace Game;

namespace {

constexpr float kHurtBelow = 0.45f;
constexpr float kWellAbove = 0.85f;
// Distances from the castle: within its heal zone, of the enemies worth going out to, of the coins worth fetching.
constexpr float kRestRange = 6.5f;
constexpr float kDefendedRange = 21;
constexpr float kCoinRange = 28;
// Enough to turn the hero without walking far.
constexpr float kNudge = 0.35f;

GameEntity NearestEnemy(Vec3 point) {
    return Nearest(LivingEnemies(), [&](GameEntity enemy) { return DistanceBetween(point, PlaceOf(enemy)); });
}

}  // namespace

Tactics::Plan Tactics::Recover() {
    const float health = static_cast<float>(_hero.unit().health) / static_cast<float>(FullHealth(_hero));
    // Two thresholds keep the hero from wavering at the edge. With a full health of 100 he
    // retreats at 44, is still retreating at 60 and is released at 86.
    _recovering = health < (_recovering ? kWellAbove : kHurtBelow);
    if (!_recovering) return std::nullopt;
    return WalkTo(SafestSpot(), 1);
}

Tactics::Plan Tactics::Fight() const {
    const GameEntity foe = ChooseFoe();
    if (!foe) return std::nullopt;
    if (!IsInAttackRange(_hero, foe)) return WalkTo(PlaceOf(foe));
    // The factor has him turn before the foe slips out of his attack angle. With an angle of 30 he
    // stands still below 21 and is otherwise nudged toward the foe.
    const bool facing = AngleOffFacing(_hero, PlaceOf(foe)) < UnitSettingsOf(_hero).attackAngle * 0.7f;
    return facing ? Vec2(0) : Normalized(OnGround(PlaceOf(foe) - PlaceOf(_hero))) * kNudge;
}

Tactics::Plan Tactics::CollectCoins() const {
    const GameEntity coin = Nearest(DroppedCoins(), [&](GameEntity drop) {
        const bool near = DistanceBetween(PlaceOf(drop), PlaceOf(_castle)) < kCoinRange;
        return near ? DistanceBetween(PlaceOf(drop), PlaceOf(_hero)) : kOutOfReach;
    });
    return coin ? Plan(WalkTo(PlaceOf(coin))) : std::nullopt;
}

Vec2 Tactics::StandGuard() const {
    const Vec3 castle = PlaceOf(_castle);
    const GameEntity enemy = NearestEnemy(castle);
    const Vec3 side = enemy ? Normalized(Flat(PlaceOf(enemy) - castle)) : -kForward;
    return WalkTo(castle + side * kRestRange, 1);
}

Vec2 Tactics::WalkTo(Vec3 goal, float nearEnough) const {
    return DistanceBetween(PlaceOf(_hero), goal) <= nearEnough ? Vec2(0) : WayToward(_hero, goal);
}

GameEntity Tactics::ChooseFoe() const {
    // How much an enemy's distance from the castle counts beside his distance from the hero.
    constexpr float kCastleWeight = 0.8f;
    return Nearest(LivingEnemies(), [&](GameEntity enemy) {
        const GameEntity target = enemy.unit().target;
        const float toCastle = DistanceBetween(PlaceOf(enemy), PlaceOf(_castle));
        const float toHero = DistanceBetween(PlaceOf(enemy), PlaceOf(_hero));
        const bool engaged = enemy.hasAttack() || target.hasUnit() || target.isTower();
        if (toCastle > kDefendedRange && !engaged) return kOutOfReach;
        // The lowest score wins. An enemy 10 from the hero and 5 from the castle scores 10 + 5 *
        // 0.8 = 14, but just 10 if he targets the castle from within 13.
        const bool stormsCastle = target.isCastle() && toCastle < 2 * kRestRange;
        return stormsCastle ? toHero : toHero + toCastle * kCastleWeight;
    });
}

Vec3 Tactics::SafestSpot() const {
    constexpr int kSpots = 12;
    // Beyond this an enemy is no reason to move.
    constexpr float kSafeDistance = 9;
    Vec3 safest = PlaceOf(_castle);
    float best = std::numeric_limits<float>::lowest();
    for (int i = 0; i < kSpots; ++i) {
        const Vec3 spot = PlaceOf(_castle) + Yaw(360.0f * static_cast<float>(i) / kSpots) * kForward * kRestRange;
        const GameEntity enemy = NearestEnemy(spot);
        const float room = enemy ? std::min(DistanceBetween(spot, PlaceOf(enemy)), kSafeDistance) : kSafeDistance;
        // Room counts three times as much as the walk. An enemy 4 from the spot and the hero 2
        // from it give 12 - 2 = 10, while full room and a walk of 10 give 27 - 10 = 17 and win.
        if (const float score = 3 * room - DistanceBetween(spot, PlaceOf(_hero)); score > best) {
            best = score;
            safest = spot;
        }
    }
    return safest;
}

}  // namespace support
