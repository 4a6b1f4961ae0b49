/*
 * Carries each projectile from the place it was created to a fixed target point and applies its
 * damage there. A new projectile borrows a path from the pool, gets three knots and has its
 * follower put at the start; each frame then moves the follower on. The victim is looked up around
 * the target point on landing, not remembered from the shot. The path goes back to the pool once
 * the projectile is being destroyed.
 */
#include "game/systems/units/ArrowSystem.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ArcPath.h"
#include "engine/tween/PathFollower.h"
#include "game/utils/Fighters.h"
#include "game/utils/Hits.h"
#include "game/utils/Nearest.h"

namespace Game {
namespace {

// A little more than the height above a building's foot at which it is shot at.
constexpr float kBuildingSqrReach = 1.1f;

Handle<ArcPath> MakePath() {
    return Scene::current().Create("Projectile path").Add<ArcPath>();
}

// A unit counts when the point is within its own radius, a building when the squared distance is
// at most the constant above; kOutOfReach rules out the rest.
GameEntity GetNearest(Vec3 point, const GameGroup& candidates) {
    return Nearest(candidates, [point](GameEntity candidate) {
        const float sqrDistance = SqrDistance(point, AimPointOf(candidate, point));
        const float sqrReach = candidate.hasMove() ? Square(RadiusOf(candidate)) : kBuildingSqrReach;
        return sqrDistance <= sqrReach ? sqrDistance : kOutOfReach;
    });
}

}  // namespace

ArrowSystem::ArrowSystem(GameContext& context)
    : _context(context),
      _notInitedArrowGroup(context.GetGroup(NotInited(GameMatcher::Arrow))),
      _arrowGroup(context.GetGroup(Shown(GameMatcher::Arrow))),
      _unitGroup(context.GetGroup(kLivingUnits.AllOf(GameMatcher::Move))),
      _buildingGroup(context.GetGroup(kStandingDefences)),
      _splineContainersPool({.create = MakePath,
                             .onGet = [](const Handle<ArcPath>& path) { path->Clear(); },
                             .onDiscard = [](const Handle<ArcPath>& path) { path->object().Destroy(); }}) {}

void ArrowSystem::Execute() {
    InitShownObjects(_notInitedArrowGroup, [this](GameEntity projectile) { Launch(projectile); });
    for (GameEntity projectile : _arrowGroup) {
        if (IsDisplaying(projectile)) Fly(projectile);
        // Also when the level is left with the projectile still in the air.
        Handle<ArcPath>& path = projectile.arrow().splineContainer;
        // Emptying the handle as the path is released keeps the same path from going to the pool
        // twice.
        if (IsDestroying(projectile) && path) _splineContainersPool.Release(std::exchange(path, nullptr));
    }
}

void ArrowSystem::Launch(GameEntity projectile) {
    Arrow& arrow = projectile.arrow();
    const Vec3 start = PositionOf(projectile);
    arrow.distance = glm::length(Flat(arrow.target - start));

    arrow.splineContainer = _splineContainersPool.Get();
    arrow.splineContainer->AddKnot(start);
    // Over a flat distance of 10 with 0.2 height per distance, the middle knot lies 2 above the
    // midpoint.
    arrow.splineContainer->AddKnot(Lerp(start, arrow.target, 0.5f) + kUp * (arrow.distance * arrow.heightPerDistance));
    arrow.splineContainer->AddKnot(arrow.target);

    arrow.splineAnimate = ObjectOf(projectile)->Get<PathFollower>();
    arrow.splineAnimate->setPath(arrow.splineContainer);
    arrow.splineAnimate->setNormalizedTime(0);
}

void ArrowSystem::Fly(GameEntity projectile) {
    const Arrow& arrow = projectile.arrow();
    PathFollower& follower = *arrow.splineAnimate;
    // At speed 20 over a distance of 10, a frame of 0.1 s advances 0.2 of the path. With no flat
    // distance one step covers it all, which avoids dividing by zero.
    const float step = arrow.distance > 0 ? DeltaTime() * arrow.speed / arrow.distance : 1;
    follower.setNormalizedTime(follower.normalizedTime() + step);
    if (follower.normalizedTime() == 1) Land(projectile);
}

void ArrowSystem::Land(GameEntity projectile) {
    const Arrow& arrow = projectile.arrow();
    GameEntity struck = GetNearest(arrow.target, _unitGroup);
    // Buildings are looked at only when no unit was struck.
    if (!struck) struck = GetNearest(arrow.target, _buildingGroup);
    if (struck) LandHit(_context, struck, arrow.damage);

    ObjectOf(projectile)->SetActive(false);
    GiveUpObject(projectile);
}

}  // namespace Game
