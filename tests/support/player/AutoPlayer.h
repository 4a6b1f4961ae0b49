// Plays one level as a person does: by the joystick and by buttons that are on the screen, with one finger, and with no
// gift of resources or health. It does what the tutorial's hand points at.
#pragma once

#include <optional>

#include "support/GameDriver.h"
#include "support/player/Steward.h"
#include "support/player/Tactics.h"

namespace support {

// Is told of each press that the auto-player makes on a button, frame by frame.
class PressWatcher {
public:
    virtual ~PressWatcher() = default;

    // The finger has come down on the button, and nothing has been answered yet.
    virtual void Pressing(const Errand& errand) = 0;
    // After each further frame, until the press has been answered.
    virtual void Stepped(const Errand& errand) = 0;
    virtual void Done(const Errand& errand) = 0;
};

class AutoPlayer {
public:
    // The level and its hero must be set up.
    explicit AutoPlayer(GameDriver& game) : _game(game) {}
    ~AutoPlayer() { _game.LetGo(); }

    // Looks at the battle, makes one move, and runs the few frames that it takes.
    void Act();
    void Play(float seconds);
    // None for none; it must outlive the auto-player or be replaced first.
    void Watch(PressWatcher* watcher) { _watcher = watcher; }

private:
    bool TryPress(const Errand& errand);
    void Press(const Errand& errand);
    Vec2 ChooseWay(const std::vector<Errand>& errands);

    GameDriver& _game;
    Tactics _tactics;
    PressWatcher* _watcher = nullptr;
};

// Whether the level has been won or lost and its pop-up is up.
bool IsLevelOver(const GameDriver& game);

}  // namespace support
