// Keeps each health bar above its unit on the screen and filled with the unit's health.
#pragma once

#include "game/world/System.h"

namespace Game {

class HealthBarSystem : public System {
public:
    HealthBarSystem(GameContext& context, Handle<UiRect> root);

    void Execute() override;

private:
    void SetUp(GameEntity entity) const;
    void Update(GameEntity entity) const;

    Handle<UiRect> _root;
    GameGroup _notInitedHealthBarGroup;
    GameGroup _healthBarGroup;
    Handle<Camera> _mainCamera;
};

}  // namespace Game
