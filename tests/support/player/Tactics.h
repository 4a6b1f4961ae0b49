// Decides where the auto-player's hero goes. Each plan is a deflection of the joystick, or none when it does not apply.
#pragma once

#include <optional>

#include "game/world/Contexts.h"

namespace support {

class Tactics {
public:
    using Plan = std::optional<engine::Vec2>;

    // Back to the castle's heal zone once badly hurt, and there away from the enemy, until nearly well again.
    Plan Recover();
    // At the enemy who does or is about to do the most harm.
    Plan Fight() const;
    Plan CollectCoins() const;
    // To the side of the castle from which the enemy is coming.
    engine::Vec2 StandGuard() const;
    engine::Vec2 WalkTo(engine::Vec3 goal, float nearEnough = 0) const;

private:
    GameEntity ChooseFoe() const;
    engine::Vec3 SafestSpot() const;

    GameEntity _hero = Contexts::sharedInstance().game.heroEntity();
    GameEntity _castle = Contexts::sharedInstance().game.castleEntity();
    bool _recovering = false;
};

}  // namespace support
