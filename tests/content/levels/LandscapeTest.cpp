/*
 * Checks the ground of every shipped map against three things that must agree with it: the height
 * at which units walk, the scenery planted on it, and the stretch that the camera can see. Each
 * test hands its check to ForOneLevelOfEachMap, which supplies a level and a fresh Terrain for
 * each map.
 */
#include "content/levels/Landscape.h"

#include <gtest/gtest.h>

#include "content/levels/Planter.h"
#include "content/levels/WalkableGround.h"
#include "engine/render/Camera.h"
#include "support/ShippedContent.h"

namespace content {
namespace {

class LandscapeTest : public testing::Test {
protected:
    // A failed ASSERT inside `check` leaves only that call, so the other maps are still tried. A
    // map that no level uses ends the loop.
    template <class Check>
    void ForOneLevelOfEachMap(Check check) {
        for (const auto& [name, map] : catalog.campaign.maps) {
            SCOPED_TRACE(name);
            const auto level = std::ranges::find(catalog.campaign.levels, &map, &LevelLayout::map);
            ASSERT_NE(level, catalog.campaign.levels.end()) << "no level is played on this map";
            check(*level, Terrain(map));
        }
    }

    // Samples a grid one unit apart and leaves out points with a clearance of half a unit or less,
    // so the rim of the walkable ground goes untested.
    static std::vector<Vec2> WalkablePoints(const Terrain& terrain) {
        std::vector<Vec2> points;
        for (float z = terrain.bounds().min().y; z < terrain.bounds().max().y; ++z) {
            for (float x = terrain.bounds().min().x; x < terrain.bounds().max().x; ++x) {
                if (terrain.ClearanceAt({x, z}) > 0.5f) points.emplace_back(x, z);
            }
        }
        return points;
    }

    const Catalog& catalog = *support::ShippedCatalog();
};

TEST_F(LandscapeTest, WalkableGroundIsGentleAndWhereItIsDrawn) {
    ForOneLevelOfEachMap([](const LevelLayout&, const Terrain& terrain) {
        const NavLayout layout = WalkableGround(terrain);
        EXPECT_NEAR(layout.ground->HeightAt(Vec2(0)), 0, 0.01f);
        for (const Vec2& point : WalkablePoints(terrain)) {
            SCOPED_TRACE(ToString({point.x, 0, point.y}));
            ASSERT_TRUE(layout.isWalkable(point));
            ASSERT_LT(Angle(layout.ground->NormalAt(point), kUp), 30);
            // On a bridge units walk at height 0, whatever the terrain's surface does beneath it.
            const float drawn = terrain.DistanceToBridges(point) < 0 ? 0 : terrain.SurfaceHeight(terrain.SpotAt(point));
            ASSERT_NEAR(layout.ground->HeightAt(point), drawn, 0.15f);
        }
    });
}

TEST_F(LandscapeTest, NothingTallStandsWhereUnitsWalk) {
    ForOneLevelOfEachMap([&](const LevelLayout& level, const Terrain& terrain) {
        for (const Planting& planting : Planter::PlantAll(terrain, level)) {
            if (terrain.ClearanceAt(OnGround(planting.position)) <= 0) continue;
            const auto model =
                catalog.art.model("scenery/" + level.map->land->name + "_" + std::string(planting.piece->name));
            // The scale counts: a model 2 high passes at scale 0.4, as 0.8, but not at 0.5, which
            // gives exactly 1.
            ASSERT_LT(model->bounds().max.y * planting.scale, 1) << planting.piece->name << ToString(planting.position);
        }
    });
}

// The camera sees most in depth on a 9:20 phone, and most across on a 20:9 window.
TEST_F(LandscapeTest, NeitherAWideWindowNorATallPhoneSeesTheEdgeOfTheWorld) {
    ForOneLevelOfEachMap([&](const LevelLayout& level, const Terrain& terrain) {
        EXPECT_NO_THROW(BuildLandscape(catalog.art, level));
        for (const float aspect : {9.0f / 20, 16.0f / 9, 20.0f / 9}) {
            const Viewpoint camera =
                Viewpoint::LookingAt(catalog.rendering.cameraPosition, Vec3(0), Camera::FieldOfView({}, aspect));
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec3 ray = camera.RayThrough(corner, aspect);
                // Follows the ray down to height 0: from a height of 20 with a `ray.y` of -0.8 the
                // factor is -25, and 20 - 0.8 * 25 = 0. As the camera looks at the origin, `seen`
                // is an offset, which can be added to either extreme corner of the ground.
                const Vec2 seen = OnGround(camera.position - ray * (camera.position.y / ray.y));
                EXPECT_TRUE(terrain.visibleBounds().Contains(terrain.bounds().min() + seen));
                EXPECT_TRUE(terrain.visibleBounds().Contains(terrain.bounds().max() + seen));
            }
        }
    });
}

}  // namespace
}  // namespace content
