// The fixture of tests that stage a fight before the gate of a real level, with units whose numbers are their own.
#pragma once

#include <deque>

#include "game/controllers/battle/BuildingController.h"
#include "game/managers/LevelManager.h"
#include "game/utils/Fighters.h"
#include "support/BattleWatch.h"
#include "support/GameTest.h"
#include "support/Staging.h"

namespace support {

class FightTest : public GameTest {
protected:
    enum class Walls { Down, Up };

    ~FightTest() override { Quit(); }

    void Stage(Walls walls, int id = FirstWalledLevel()) {
        Quit();
        catalog = StagedCatalog(id, walls == Walls::Up);
        level = &catalog->campaign.levels.at(id);
        Launch({.catalog = catalog});
        game->StartLevel(id);
        hero().unit().health = 1'000'000;
    }

    // A copy of a shipped unit's settings, to be changed.
    UnitSettings& Kind(std::string_view name, int health = 100, int damage = 1) {
        UnitSettings& kind = _kinds.emplace_back(ShippedCatalog()->units.find(name)->second);
        kind.health = health;
        kind.damage = damage;
        return kind;
    }

    // A unit that stays where it is put and sees nothing.
    UnitSettings& Dummy(int health = 100) {
        UnitSettings& kind = Kind("raider", health, 0);
        kind.speed = 1e-4f;
        kind.findTargetRange = 0;
        return kind;
    }

    // A point so far out of the gate (negative: inside), and so far to its side.
    Vec2 AtGate(double out, double aside = 0) const {
        const Rampart& rampart = *level->map->rampart;
        return rampart.gate + Heading(rampart.gateYaw) * static_cast<float>(out) +
               Heading(rampart.gateYaw + 90) * static_cast<float>(aside);
    }

    static GameEntity hero() { return world().heroEntity(); }
    static void Put(GameEntity unit, Vec2 point) { ObjectOf(unit)->setPosition({point.x, 0, point.y}); }

    // Builds on a plot as the player does, and waits until the building stands.
    void Raise(GameEntity building) {
        LevelManager::instance->levelData().resources = {999, 999, 999, 999};
        ControllerOf(building).buildButtonClick();
        Await([&] { return building.isConstructed(); }, 30);
    }

    void Await(const std::function<bool()>& condition, float seconds = 10) {
        game->RunUntil(
            [&] {
                watch.Look();
                return condition();
            },
            seconds);
    }

    void Watch(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / GameDriver::kStep); ++frame) {
            game->Step();
            watch.Look();
        }
    }

    std::shared_ptr<Catalog> catalog;
    const LevelLayout* level = nullptr;
    BattleWatch watch;

private:
    std::deque<UnitSettings> _kinds;
};

}  // namespace support
