// Plays one launch of the game at random: touches of every kind, a window that changes, a calendar that jumps, loads
// and advertisements that fail, and strokes of luck that bring battles to their end. It throws when the game breaks.
#pragma once

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Control.h"
#include "playtest/abuse/Watchdog.h"
#include "support/GameDriver.h"

namespace playtest {

using namespace support;

class Monkey {
public:
    Monkey(GameDriver& game, std::uint64_t seed);
    ~Monkey();

    void Play(std::int64_t frames);
    // Stops the mischief and takes the ways out that the screens offer, until the start panel shows.
    void GoHome();

    // How often it went for each control, by name: what a run has and has not covered.
    using Tally = std::map<std::string, int>;
    const Tally& touched() const { return _touched; }

private:
    struct Trick {
        int weight;
        void (Monkey::*play)();
    };

    void PlayTrick();

    void TapControl();
    void HammerControl();
    void TapTwoControls();
    void HoldControl();
    void TapAnywhere();
    void Drag();
    void Steer();
    void UseSecondFinger();
    void Type();
    void Wait();

    void Resize();
    void Pause();
    void ChangeDate();
    void ToggleFailingLoads();
    void FailAdvertisements();

    void GrantStock();
    void RoutEnemies();
    void HurtOurSide();

    void Step(int frames = 1);
    void Tap(Vec2 point, int frames = 1);
    Vec2 AnyPoint();
    // The centre of a control within reach, or any point when there is none.
    Vec2 AnyControl();

    GameDriver& _game;
    RandomStream _random;
    Watchdog _watchdog;
    // The chance that it passes the pause button by. A restless monkey never sees a battle end.
    float _patience = _random.Chance(0.7f) ? 0.95f : 0;
    float _loadFailureChance = 0;
    Tally _touched;
};

}  // namespace playtest
