// Plays one level as a person does: by the joystick and by buttons that are on the screen, with one finger, and with no
// gift of resources or health. It does what the tutorial's hand points at.
#pragma once

#include <optional>

#include "support/GameDriver.h"
#include "support/player/Steward.h"
#include "support/player/Tactics.h"

namespace support {

class AutoPlayer {
public:
    // The level and its hero must be set up.
    explicit AutoPlayer(GameDriver& game) : _game(game) {}
    ~AutoPlayer() { _game.LetGo(); }

    // Looks at the battle, makes one move, and runs the few frames that it takes.
    void Act();
    void Play(float seconds);

private:
    bool TryPress(const Errand& errand);
    Vec2 ChooseWay(const std::vector<Errand>& errands);

    GameDriver& _game;
    Tactics _tactics;
};

// Whether the level has been won or lost and its pop-up is up.
bool IsLevelOver(const GameDriver& game);

}  // namespace support
