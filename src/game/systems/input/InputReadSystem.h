// Reads the joystick into a new input entity each frame, and carries the level's taps and holds to its buttons.
#pragma once

#include "game/input/GameInputActions.h"
#include "game/world/System.h"

namespace engine {
class Joystick;
}

namespace Game {

class InputReadSystem : public System, public GameInputActions::IGameActions {
public:
    InputReadSystem(InputContext& context, Handle<Joystick> joystick, GameInputActions& gameInputActions);

    void Execute() override;

    void OnPoint(const ActionEvent& /*event*/) override {}
    void OnDown(const ActionEvent& event) override;
    void OnClick(const ActionEvent& event) override;
    void OnPress(const ActionEvent& event) override;

private:
    InputContext& _context;
    Handle<Joystick> _joystick;
};

}  // namespace Game
