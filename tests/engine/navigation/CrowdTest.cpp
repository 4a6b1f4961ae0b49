/*
 * Lets walkers move over a small flat field and checks where they are after some seconds. Two
 * things stand in their way: holes in the navigation mesh, which shape their routes, and barriers,
 * which are passed to each crowd update. Raise sets a barrier and, if it carves, a hole of the
 * same shape. Run rebuilds the mesh before each update, so holes added or removed between two runs
 * count from the next frame on.
 */
#include "engine/navigation/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace engine {
namespace {

constexpr float kStep = 1.0f / 30;
constexpr AreaMask kMoat = 16;

// A flat field 40 m square, with a moat area across it at z = 12 that has a ford at its east end.
NavLayout Field() {
    return {.ground = std::make_shared<Heightfield>(Vec2(-20), Vec2(20), 1.0f, [](Vec2) { return 0.0f; }),
            .min = Vec2(-20),
            .max = Vec2(20),
            .areas = {{Footprint::Strip({-20, 12}, {10, 12}, 1), kMoat}}};
}

class CrowdTest : public testing::Test {
protected:
    CrowdTest() { crowd.SetMesh(&mesh); }

    Walker& Spawn(Vec2 position, std::optional<Vec2> destination = {}) {
        crowd.Add(walkers.emplace_back(
            Walker{.speed = 4, .acceleration = 30, .destination = destination, .position = position}));
        return walkers.back();
    }

    void SpawnArmy(Vec2 destination) {
        // 200 walkers, 1.1 m apart: x from -11 to 9.9, y from -6.6 back to -16.5.
        for (int row = 0; row < 10; ++row) {
            for (int file = 0; file < 20; ++file) Spawn(Vec2(file - 10, -6 - row) * 1.1f, destination);
        }
    }

    void Raise(const Footprint& footprint, bool carves) {
        barriers.Add(footprint, carves);
        if (carves) mesh.AddHole(footprint);
    }

    void Run(float seconds) {
        // Rounded, because 1/30 is not exact in binary and cutting off could lose a frame.
        for (int frame = 0; frame < std::lround(seconds / kStep); ++frame) {
            mesh.Rebuild();
            crowd.Update(kStep, barriers);
        }
    }

    auto CountNorthOf(float z) const {
        return std::ranges::count_if(walkers, [&](const Walker& walker) { return walker.position.y > z; });
    }

    // Declared before the crowd, which keeps its address, and so destroyed after it.
    NavMesh mesh{Field()};
    Barriers barriers;
    // The crowd moves these very objects, and tests hold references to them. A deque leaves its
    // elements in place as it grows at the end, where a vector would move them.
    std::deque<Walker> walkers;
    Crowd crowd;
};

class CrowdAtAWall : public CrowdTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Carving, CrowdAtAWall, testing::Bool());

TEST_P(CrowdAtAWall, NeverPassesItHoweverHardItPresses) {
    // The two strips form a wedge that points north and gathers the crowd at its tip. They reach
    // past the field's edge at 20, so there is no way round.
    Raise(Footprint::Strip({-21, -2}, {0, 0}, 1), GetParam());
    Raise(Footprint::Strip({0, 0}, {21, -2}, 1), GetParam());
    SpawnArmy({0, 6});

    for (int second = 0; second < 15; ++second) {
        Run(1);
        // Holes that open among the foremost must not throw anyone over the wall either.
        const auto hole = mesh.AddHole(Footprint::Circle({second - 7, -2}, 2));
        Run(0.5f);
        mesh.RemoveHole(hole);
        // The centre line of the wall lies at -|x| / 10.5, and everyone must stay more than half a
        // metre south of it: at x = 10.5 below -1.5.
        for (const Walker& walker : walkers) ASSERT_LT(walker.position.y, -std::abs(walker.position.x) / 10.5f - 0.5f);
    }
    // Shows that the crowd did press against the wall instead of giving up far from it.
    EXPECT_GT(CountNorthOf(-4), 20);
}

TEST_P(CrowdAtAWall, IsNotTrappedByOneRaisedOnTopOfIt) {
    // Stands on the army's destination, so the walkers must get out although they want to go in.
    const Footprint house = Footprint::Box({0, -11}, {7, 7}, 30);
    SpawnArmy({0, -11});
    Run(1);
    Raise(house, GetParam());
    Run(2);
    for (const Walker& walker : walkers) ASSERT_GT(house.DistanceTo(walker.position), 0);
}

TEST_F(CrowdTest, StreamsThroughAGap) {
    Raise(Footprint::Strip({-21, 0}, {3, 0}, 1), true);
    Raise(Footprint::Strip({7, 0}, {21, 0}, 1), true);
    SpawnArmy({-5, 15});
    Run(45);
    EXPECT_EQ(CountNorthOf(0), 200);
}

TEST_F(CrowdTest, KeepsToTheAreasOfEachMask) {
    Walker& swimmer = Spawn({-10, 8}, Vec2(-10, 16));
    Walker& dry = Spawn({0, 8}, Vec2(0, 16));
    dry.areaMask = kGroundArea;
    Run(3);
    EXPECT_LT(glm::distance(swimmer.position, {-10, 16}), 0.3f);
    // The swimmer goes 8 m straight through the moat. The dry one must take the ford beyond x =
    // 10, about 21.5 m or 5.4 s at speed 4, so after 3 s it is still far out to the east.
    EXPECT_GT(dry.position.x, 8);
    Run(5);
    EXPECT_LT(glm::distance(dry.position, {0, 16}), 0.3f);
}

TEST_F(CrowdTest, TakesAWayThatOpensAndStopsAtItsStoppingDistance) {
    // Only a hole, without a barrier: the mesh alone must hold the walker back.
    const auto wall = mesh.AddHole(Footprint::Strip({-21, 0}, {21, 0}, 1));
    Walker& walker = Spawn({0, -8}, Vec2(0, 8));
    walker.stoppingDistance = 3;
    Run(4);
    EXPECT_LT(walker.position.y, 0);

    mesh.RemoveHole(wall);
    Run(4);
    EXPECT_NEAR(glm::distance(walker.position, {0, 8}), 3, 0.2f);
    EXPECT_EQ(walker.velocity, Vec2(0));
}

TEST_F(CrowdTest, WalksAroundThoseWhoStandWithoutShovingThem) {
    Walker& sentry = Spawn({0, 0});
    sentry.isRooted = true;
    SpawnArmy({0, 18});
    Run(6);
    EXPECT_EQ(sentry.position, Vec2(0));
    EXPECT_GT(CountNorthOf(1), 100);
}

TEST_F(CrowdTest, ADrivenWalkerStartsAndStopsWithinAFrameAndSlidesAlongWalls) {
    Raise(Footprint::Strip({-21, 2}, {21, 2}, 1), false);
    Walker& hero = Spawn({0, 0});
    hero.drive = Vec2(6, 0);
    Run(kStep);
    // 6 m/s for one frame of 1/30 s is 0.2 m. The second that follows adds nothing, as a drive
    // lasts for one update, which is why the loop below sets it anew each frame.
    EXPECT_NEAR(hero.position.x, 0.2f, 1e-4f);
    Run(1);
    EXPECT_NEAR(hero.position.x, 0.2f, 1e-4f);

    for (int frame = 0; frame < 60; ++frame) {
        hero.drive = Vec2(3, 3);
        Run(kStep);
    }
    // 60 frames at 3 m/s add 6 m along the wall, while the push towards it ends at y = 1.
    EXPECT_NEAR(hero.position.x, 6.2f, 0.05f);
    EXPECT_NEAR(hero.position.y, 1, 0.05f);
}

}  // namespace
}  // namespace engine
