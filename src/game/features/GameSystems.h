// The rules of the battle, in the order in which each frame applies them.
#pragma once

#include "game/features/GameControllerFields.h"
#include "game/world/Feature.h"

class Contexts;

namespace Game {

struct LevelData;

class GameSystems : public Feature {
public:
    GameSystems(Contexts& contexts, LevelData& levelData, const GameControllerFields& scene);
};

}  // namespace Game
