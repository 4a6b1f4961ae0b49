/*
 * Starts the fullest level of each map with its plots built and asks the navigation for paths from
 * the origin. Soldiers' doorsteps and the roads' spawn points must be reachable through the gate,
 * and the ground outside it must not be once the gate is left out of the mask.
 */
#include "engine/navigation/Navigation.h"
#include "game/data/NavAreas.h"
#include "support/GameTest.h"

namespace support {
namespace {

// A path that is found may still end short of the goal, so its last point is measured too.
bool CanWalkTo(Vec2 goal, AreaMask areas, float within = 0.5f) {
    const auto path = Navigation::current().FindPath(Vec3(0), {goal.x, 0, goal.y}, areas);
    return !path.empty() && glm::distance(OnGround(path.back()), goal) <= within;
}

// Each map is tried with the level that builds the most on it, and with all of that standing.
class WaysTest : public GameTest {
protected:
    WaysTest() {
        for (LevelLayout& level : catalog->campaign.levels) {
            if (level.waves.empty()) continue;
            for (Plot& plot : level.plots) plot.startLevel = BuildingLevel::Constructed;
            // A reference into the map, null at first, so that assigning `chosen` updates the
            // entry. On a tie the earlier level stays.
            const LevelLayout*& chosen = fullest[level.map->name];
            if (!chosen || level.plots.size() > chosen->plots.size()) chosen = &level;
        }
        Launch({.catalog = catalog});
    }

    std::shared_ptr<Catalog> catalog = EditableCatalog();
    std::map<std::string, const LevelLayout*> fullest;
};

TEST_F(WaysTest, BuildingsShutNobodyInAndAWallLeavesNoWayButItsGate) {
    game->WaitForMenu();
    for (const auto& [name, level] : fullest) {
        SCOPED_TRACE(name);
        game->StartLevel(level->id);
        game->Step(3);

        for (const Plot& plot : level->plots) {
            if (catalog->building(plot.type).soldierProductionSettings.empty()) continue;
            // A point 1.2 beyond the front edge: for a building 4 deep, 3.2 from its centre.
            const Vec2 doorstep = plot.position + Heading(plot.yaw) * (GroundSizeOf(plot.type).y / 2 + 1.2f);
            EXPECT_TRUE(CanWalkTo(doorstep, kWalkableMask | kGateMask)) << NameOf(plot.type);
        }
        for (const Road& road : level->map->roads) {
            EXPECT_TRUE(CanWalkTo(road.spawnPoint(), kWalkableMask | kGateMask)) << road.name;
        }
        if (const auto& rampart = level->map->rampart) {
            EXPECT_FALSE(CanWalkTo(rampart->gate + Heading(rampart->gateYaw) * 3.0f, kWalkableMask));
        }
    }
}

}  // namespace
}  // namespace support
