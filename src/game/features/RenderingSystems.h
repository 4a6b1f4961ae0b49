// Shows the frame's result: the camera, the heads-up display and the outcome.
#pragma once

#include "game/features/GameControllerFields.h"
#include "game/world/Feature.h"

class Contexts;

namespace Game {

struct LevelData;

class RenderingSystems : public Feature {
public:
    RenderingSystems(Contexts& contexts, LevelData& levelData, const GameControllerFields& scene);
};

}  // namespace Game
