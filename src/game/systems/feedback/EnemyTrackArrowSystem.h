// Shows an arrow on the border of the screen for each living enemy beyond it.
#pragma once

#include "game/world/System.h"

namespace Game {

class EnemyTrackArrowSystem : public System {
public:
    EnemyTrackArrowSystem(GameContext& context, Handle<UiRect> arrowsRoot);

    void Execute() override;

private:
    void Track(GameEntity arrow) const;

    Handle<UiRect> _arrowsRoot;
    GameGroup _notInitedTrackArrowGroup;
    GameGroup _trackArrowGroup;
    Handle<Camera> _mainCamera;
};

}  // namespace Game
