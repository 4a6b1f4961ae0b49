/*
 * Moves agents and obstacles over a sloping surface, frame by frame, and checks where they end up.
 * The fixture puts the surface on one object and an agent on another. Destinations go through the
 * agent, while openness is asked of Navigation directly. Points in plan are Vec2, whose y is the
 * world's z. What an obstacle does to the surface is looked at only after a frame has run.
 */
#include "engine/navigation/Navigation.h"

#include "engine/EngineTest.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"

namespace engine {
namespace {

// A slope that rises to the east, with a lake in the north.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        _land->Add<NavSurface>(NavLayout{
            .ground = std::make_shared<Heightfield>(Vec2(-20), Vec2(20), 1.0f, [](Vec2 p) { return p.x / 4; }),
            .min = Vec2(-20),
            .max = Vec2(20),
            .isWalkable = [](Vec2 p) { return p.y < 10; }});
    }

    Handle<SceneObject> _land = Scene::current().Create("land");
    NavAgent& _agent = Scene::current().Create("unit").Add<NavAgent>();
};

TEST_F(NavigationTest, AnAgentWalksOnTheGroundFacingItsWayAndWaitsWhileTimeStands) {
    ASSERT_TRUE(_agent.SetDestination({8, 0, 0}));
    Clock::current().setTimeScale(0);
    Run(1);
    EXPECT_EQ(_agent.object().position().x, 0);

    Clock::current().setTimeScale(1);
    Run(4);
    // The ground at x = 8 is 8 / 4 = 2 high, so the agent must have climbed although its
    // destination was given at height 0. It still faces level east, not up the slope of about 14
    // degrees.
    EXPECT_LT(glm::distance(_agent.object().position(), {8, 2, 0}), 0.25f);
    EXPECT_LT(Angle(_agent.object().forward(), kRight), 2);
}

TEST_F(NavigationTest, ADestinationIsPlacedOnTheSurfaceOrRefused) {
    ASSERT_TRUE(_agent.SetDestination({0, 0, 18}));
    // Walkable ground ends at z = 10, and the destination lands half a unit short of that edge.
    EXPECT_NEAR(_agent.destination().z, 9.5f, 0.1f);
    EXPECT_FALSE(_agent.SetDestination({0, 0, 500}));
    _land->Destroy();
    EXPECT_FALSE(_agent.SetDestination({1, 0, 1}));
    // A frame must also pass with an agent whose surface is gone.
    Step();
}

TEST_F(NavigationTest, AnObstacleCarvesWhereItsObjectStandsAndOnlyWhileEnabled) {
    SceneObject& wall = Scene::current().Create("wall", false);
    wall.setPosition({-8, 0, 0});
    wall.setRotation(Yaw(45));
    auto& obstacle = wall.Add<NavObstacle>(NavObstacleFields{._footprint = Footprint::Box({0, 0}, {12, 1})});
    wall.SetActive(true);
    const auto isOpenAt = [this](Vec3 point) {
        Step();
        return Navigation::current().FindNearest(point, 0.1f).has_value();
    };

    EXPECT_TRUE(isOpenAt({-5, 0, -3}));
    obstacle.setCarving(true);
    // Turned by 45 degrees, the wall runs toward +x and -z: this point lies 4.24 along it, and
    // (-5, 3) as far across it. A turn the wrong way would swap the two answers.
    EXPECT_FALSE(isOpenAt({-5, 0, -3}));
    EXPECT_TRUE(isOpenAt({-5, 0, 3}));
    obstacle.setEnabled(false);
    EXPECT_TRUE(isOpenAt({-5, 0, -3}));
}

TEST_F(NavigationTest, AgentsAndStandingBodiesGlideOutOfABuildingRaisedOnTopOfThem) {
    SceneObject& sentry = Scene::current().Create("sentry");
    sentry.setPosition({1.2f, 0, 0});
    sentry.Add<NavObstacle>(NavObstacleFields{._footprint = Footprint::Circle({}, 0.5f), ._isBody = true});
    const Footprint house = Footprint::Box({0, 0}, {5, 4});
    Scene::current().Create("house").Add<NavObstacle>(NavObstacleFields{._footprint = house, ._carving = true});

    for (int frame = 0; frame < 48; ++frame) {
        const Vec3 before = _agent.object().position();
        Step();
        // The bound on each frame's move makes a single jump to the outside fail, even if it ends
        // in the right place.
        ASSERT_LT(glm::distance(_agent.object().position(), before), 0.3f);
    }
    EXPECT_GT(house.DistanceTo(OnGround(_agent.object().position())), 0);
    EXPECT_GT(house.DistanceTo(OnGround(sentry.position())), 0);
}

}  // namespace
}  // namespace engine
