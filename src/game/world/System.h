// All that the header of a system needs: its base classes and the entity world.
#pragma once

#include "engine/ecs/ReactiveSystem.h"
#include "engine/ecs/System.h"
#include "game/world/Contexts.h"

namespace Game {

using engine::ecs::System;
using ReactiveSystem = engine::ecs::ReactiveSystem<GameEntity>;

}  // namespace Game
