#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Where two areas meet at a slant their outlines must agree, or the seam becomes a wall that nobody can see.
TEST(NavMeshTest, OpenGroundHasNoSeamsWhereverItsAreasMeet) {
    RandomStream random(1);
    const auto anywhere = [&] { return Vec2{random.Range(-14.0f, 14.0f), random.Range(-14.0f, 14.0f)}; };
    const auto flat = std::make_shared<Heightfield>(Vec2(-16), Vec2(16), 1.0f, [](Vec2) { return 0.0f; });

    for (int map = 0; map < 30; ++map) {
        NavLayout layout{.ground = flat, .min = Vec2(-16), .max = Vec2(16)};
        for (int i = 0; i < 4; ++i) layout.areas.push_back({Footprint::Strip(anywhere(), anywhere(), 1), 16});
        const NavMesh mesh(layout);

        for (int step = 0; step < 3000; ++step) {
            const Vec2 point = anywhere();
            ASSERT_TRUE(mesh.FindNearest(point, 0.01f, kAllAreas))
                << "map " << map << " has a gap at " << point.x << ", " << point.y;
        }
    }
}

}  // namespace
}  // namespace engine
