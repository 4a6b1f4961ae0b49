// The root of the level scene. It builds the tree of systems, runs it once a frame, prices the buildings' buttons once
// more before they are drawn, and empties the entity world when the scene closes; it holds no rule of its own.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/features/GameControllerFields.h"

class Feature;
class GameInputActions;

namespace Game {

class GameController : public Component, private GameControllerFields {
public:
    explicit GameController(const GameControllerFields& fields);
    ~GameController() override;

    Handle<Toggle> bannerToggle() const { return _bannerToggle; }

private:
    void OnWake() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Both stay empty in a scene that was opened before the boot scene had run.
    std::unique_ptr<GameInputActions> _gameInputActions;
    std::unique_ptr<Feature> _systems;
};

}  // namespace Game
