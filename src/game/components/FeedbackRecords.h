// The records of entities that only show or sound something: effects, icons, bars and arrows.
#pragma once

#include "engine/assets/SharedAssets.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/components/Entities.h"

namespace engine {
class SceneObject;
class UiRect;
}  // namespace engine

namespace Game {

class HealthBarController;

struct DeathEffect {
    float duration = 0;
    float timer = 0;  // elapsed
};

struct ReviveEffect {
    float duration = 0;
    float timer = 0;  // elapsed
};

struct HitEffect {
    Handle<SceneObject> target{};
    Vec3 offset{};  // in the target's own space
    float duration = 0;
    float timer = 0;  // elapsed
};

struct HealEffect {
    Handle<SceneObject> target{};
    Vec3 offset{};
    float timer = 0;  // left
};

// An icon that flies from a picked-up drop to the resources panel.
struct CollectingEffect {
    Tween tweener{};
    Vec2 from{};
    Vec2 to{};
};

// An icon of income that rises from a building.
struct ProductionEffect {
    Vec2 from{};
    Vec2 offset{};
    Handle<UiRect> root{};
    float timer = 0;  // elapsed
    Tween sequence{};
};

struct HealthBar {
    GameEntity target{};
    Handle<HealthBarController> healthBarController{};  // once the bar shows
};

// Points from the edge of the screen at an enemy beyond it.
struct TrackArrow {
    GameEntity target{};
};

// A request to play a sound once: at its target, or without a position when it has none.
struct SoundEffect {
    Handle<SceneObject> target{};
    AudioClipRef audioClip{};
    float volume = 0;
};

}  // namespace Game
