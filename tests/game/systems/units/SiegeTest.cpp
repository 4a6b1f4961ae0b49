#include <algorithm>

#include "game/systems/units/FightTest.h"

namespace support {
namespace {

using SiegeTest = FightTest;
using testing::IsEmpty;

// For each map, the level with the most plots.
std::vector<int> FullestLevels() {
    std::map<std::string, const LevelLayout*> fullest;
    for (const LevelLayout& level : ShippedCatalog()->campaign.levels) {
        const LevelLayout*& best = fullest[level.map->name];
        if (!level.waves.empty() && (!best || level.plots.size() > best->plots.size())) best = &level;
    }
    std::vector<int> ids;
    for (const auto& [map, level] : fullest) ids.push_back(level->id);
    return ids;
}

class StormTest : public FightTest, public testing::WithParamInterface<int> {};

TEST_P(StormTest, EveryKindFromEveryRoadFightsItsWayToTheCastle) {
    Stage(Walls::Up, GetParam());
    const GameEntity castle = world().castleEntity();
    castle.building().structure = castle.building().structureMax = 1'000'000;
    hero().AddDeath({});
    catalog->game.gameOverDaley = 1e6f;

    std::vector<GameEntity> marching;
    for (const Road& road : level->map->roads) {
        for (int i = 0; const char* name : {"raider", "raider", "skirmisher", "poacher", "brute", "ram", "catapult"}) {
            const Vec2 spot = road.spawnPoint() + Heading(50.0f * static_cast<float>(i++)) * 2.0f;
            marching.push_back(SpawnEnemy(Kind(name, 100, 4), spot));
        }
    }
    const auto allHaveArrived = [&] {
        watch.Look();
        std::erase_if(marching, [&](GameEntity enemy) { return enemy.hasAttack() && enemy.unit().target == castle; });
        return marching.empty();
    };
    EXPECT_TRUE(game->TryRunUntil(allHaveArrived, 150))
        << UnitSettingsOf(marching[0]).name << " is at " << ToString(PositionOf(marching[0]));
    EXPECT_THAT(watch.faults(), IsEmpty()) << level->map->name;
}

INSTANTIATE_TEST_SUITE_P(EveryMap, StormTest, testing::ValuesIn(FullestLevels()), testing::PrintToStringParamName());

}  // namespace
}  // namespace support
