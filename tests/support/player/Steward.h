// Decides how the auto-player spends the level's stock: what to build, repair, upgrade and train, and in which order.
#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "game/data/Resources.h"
#include "game/world/Contexts.h"

namespace support {

// One button worth pressing.
struct Errand {
    GameEntity building;
    engine::Handle<engine::Control> button;
    Game::Resources cost{};
    // Held rather than tapped.
    bool held = false;
};

// What can be paid for now without delaying anything more pressing, the most pressing first.
std::vector<Errand> DueErrands(Game::Resources stock);

}  // namespace support
