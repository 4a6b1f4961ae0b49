// The records of units and of their fighting.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/components/Entities.h"
#include "game/settings/UnitSettings.h"

namespace engine {
class AnimationController;
class ArcPath;
class NavAgent;
class NavObstacle;
class PathFollower;
}  // namespace engine

namespace Game {

struct Unit {
    const UnitSettings* unitSettings = nullptr;
    int health = 0;
    GameEntity target{};
};

struct Hero {
    int id = 0;
};

struct Animator {
    Handle<AnimationController> animator{};
};

struct Move {
    Handle<NavAgent> navMeshAgent{};
    Handle<NavObstacle> navMeshObstacle{};
    bool enabled = false;  // whether the unit may walk
    Vec3 destination{};
    float timer = 0;  // for how long it has stood on its obstacle
};

// On a unit an attack in progress, whose timer counts up. On a building the wait for its next shot, counting down.
struct Attack {
    float duration = 0;
    float hitTime = 0;
    float timer = 0;
};

// The hits taken in this frame.
struct Damage {
    std::vector<int> hits{};
};

struct Death {
    float timer = 0;  // elapsed
};

struct Heal {
    float timer = 0;  // left until the next point of health
};

// A projectile in flight. Its path and distance are filled in once it shows.
struct Arrow {
    Vec3 target{};
    int damage = 0;
    float heightPerDistance = 0;
    float speed = 0;
    Handle<PathFollower> splineAnimate{};
    Handle<ArcPath> splineContainer{};
    float distance = 0;
};

}  // namespace Game
