/*
 * Checks how joystick input becomes hero movement, first on the filter's bare numbers and then on
 * a hero walking in a staged level. The level tests compare the hero's displacement or velocity
 * with its agent's speed, so they hold whatever speed the unit settings give.
 */
#include "engine/physics/TerrainCollider.h"
#include "game/systems/input/HeroMoveDataFilterSystem.h"
#include "game/systems/units/FightTest.h"

namespace support {
namespace {

using HeroMoveTest = FightTest;

TEST(HeroMoveFilterTest, ConditionsApplyInTurnAndOneThatLacksAValueIsSkipped) {
    using enum HeroMoveDataFilterKey;
    const Curve identity{{{-1, -1}, {1, 1}}};
    HeroMoveDataFilterSystem::Values values{{JoystickSpeed, 0.5f}};

    // The first condition makes 0.5 * 0.5 = 0.25. The second needs CosDirection, which the map
    // lacks, and must not add it either. The third, with its flag set, multiplies by -0.5, which
    // equals 2 * 0.25 - 1, and leaves -0.125.
    HeroMoveDataFilterSystem::Run(values, {{JoystickSpeed, JoystickSpeed, false, identity},
                                           {CosDirection, JoystickSpeed, false, identity},
                                           {JoystickSpeed, JoystickSpeed, true, identity}});
    EXPECT_THAT(values, testing::ElementsAre(testing::Pair(JoystickSpeed, 0.25f * -0.5f)));
}

TEST_F(HeroMoveTest, TheHeroStartsAndStopsWithTheJoystick) {
    Stage(Walls::Down);
    game->Steer({1, 0});
    game->Step(3);
    const Vec3 before = PositionOf(hero());
    game->Step();
    EXPECT_GT(PositionOf(hero()).x - before.x, AgentOf(hero()).speed() * GameDriver::kStep / 2);

    game->LetGo();
    game->Step();
    const Vec3 stoppedAt = PositionOf(hero());
    game->Run(1);
    EXPECT_EQ(PositionOf(hero()), stoppedAt);
}

TEST_F(HeroMoveTest, TheHeroIsSlowerUphillButNoFasterDownhill) {
    Stage(Walls::Down);
    // Without conditions the joystick filter cannot alter the pace, which leaves the slope as the
    // one influence measured.
    catalog->game.heroMoveDataFilterSettings.conditions.clear();
    const auto paceOn = [this](float slopeDegrees) {
        // Only the hero's ray meets this slope: it passes just under its feet.
        Put(hero(), {0, 0});
        game->Step();
        const Vec3 feet = PositionOf(hero());
        // A plane through a point 0.01 below the feet, rising along x, the way the hero is
        // steered: a positive angle is uphill.
        const auto heightAt = [&](Vec2 p) { return feet.y - 0.01f + (p.x - feet.x) * std::tan(Radians(slopeDegrees)); };
        SceneObject& slope = Scene::current().Create("Slope");
        slope.Add<TerrainCollider>(std::make_shared<Heightfield>(Vec2(-5), Vec2(5), 1.0f, heightAt));
        game->Step();
        slope.Destroy();
        return glm::length(AgentOf(hero()).velocity()) / AgentOf(hero()).speed();
    };
    game->Steer({1, 0});
    game->Run(0.4f);

    EXPECT_NEAR(paceOn(30), 0.5556f, 0.01f);
    EXPECT_NEAR(paceOn(-30), 1, 0.01f);
}

}  // namespace
}  // namespace support
