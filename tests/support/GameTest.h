// The fixture of tests that play the game: a launched game with a temporary save, whose log must hold no error that
// the test has not taken.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "support/GameDriver.h"
#include "support/TemporaryFolder.h"

namespace support {

class GameTest : public testing::Test {
protected:
    GameTest() { Launch(); }
    ~GameTest() override { Quit(); }

    // Quits the game and launches it again on the same save.
    void Launch(DriverOptions options = {}) {
        Quit();
        options.engine.folders = UserFolders::Under(home.path());
        game.emplace(options);
    }

    void Quit() {
        if (!game) return;
        Scene::current().Clear();
        EXPECT_THAT(game->errors(), testing::IsEmpty());
        game.reset();
    }

    static GameContext& world() { return GameDriver::world(); }

    TemporaryFolder home;
    std::optional<GameDriver> game;
};

}  // namespace support
