// What must hold after every frame, whatever the player does.
#pragma once

#include <set>
#include <string>

#include "support/GameDriver.h"

namespace playtest {

class Watchdog {
public:
    explicit Watchdog(support::GameDriver& game) : _game(game) {}

    void ExpectFailedLoad(const engine::AssetReference& reference);
    // Throws an error that says what is wrong.
    void Check();

private:
    void CheckLog();
    static void CheckStock();
    static void CheckUnits();
    void CheckTransitions();

    support::GameDriver& _game;
    std::set<std::string> _expectedErrors;
    int _framesInTransition = 0;
};

}  // namespace playtest
